#include "core/app/morvdebuginfo.h"

#include "buildinfo.h"
#include "core/file/atomicfilereplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gx
{

namespace
{

QString withSeparator(const QString &folder)
{
    QString path = QDir(folder).absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// Writes the output when the process ends, after the application object is gone.
struct DebugInfoHolder {
    TMorvDebugInfo info;
    ~DebugInfoHolder() { info.WriteOutput(); }
};

} // namespace

TMorvDebugInfo &TMorvDebugInfo::Instance()
{
    // Built on first use, so a module registering during static initialisation finds the list
    // ready, whatever the order in which the source files are initialised.
    static DebugInfoHolder holder;
    return holder.info;
}

void TMorvDebugInfo::Activate(const QString &programFolder, const QStringList &arguments, const Warning &warn)
{
    FFolder = withSeparator(programFolder);
    FActive = QFileInfo::exists(FFolder + QLatin1String(IniFileName));
    for (const QString &argument : arguments) {
        if (!argument.startsWith(QLatin1String("/MDPATH"), Qt::CaseInsensitive))
            continue;
        FActive = true;
        // "/MDPATH" has 7 characters, so a colon is expected at index 7 and the folder starts at
        // 8: "/MDPATH:/tmp/x" gives "/tmp/x". Without the colon, diagnostics are on and the folder
        // stays as it was.
        if (argument.size() <= 7 || argument.at(7) != QLatin1Char(':'))
            continue;
        const QString folder = argument.mid(8);
        if (QFileInfo(folder).isDir()) {
            FFolder = withSeparator(folder);
        } else {
            // A missing folder overrides the ini file and earlier arguments, and the remaining
            // arguments are not read.
            FActive = false;
            if (warn)
                warn(QStringLiteral("DEBUG"),
                     QStringLiteral("Dossier pour debuggage (%1) inexistant !\n\nDebuggage désactivé")
                         .arg(folder));
            return;
        }
    }
}

bool TMorvDebugInfo::WriteOutput() const
{
    if (!FActive)
        return false;
    QByteArray bytes;
    for (const QString &line : FUnitList)
        bytes += line.toUtf8() + '\n';
    try {
        TGxAtomicFileReplace::WriteFile(FFolder + QLatin1String(OutputFileName), bytes,
                                        TGxNewFileAccess::Shared);
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

TMorvDebugModule::TMorvDebugModule(const char *source)
{
    const QString revision = QStringLiteral("%1.%2.%3.%4")
                                 .arg(build::VersionMajor)
                                 .arg(build::VersionMinor)
                                 .arg(build::VersionRelease)
                                 .arg(build::VersionBuild);
    TMorvDebugInfo::Instance().RegisterModule(QLatin1String(source) + QLatin1Char(' ') + revision);
}

} // namespace gx
