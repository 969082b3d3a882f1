#include "cli/clicontext.h"

#include "core/app/deploymentsettings.h"
#include "core/app/morvconfig.h"
#include "core/file/atomicfilereplace.h"
#include "core/file/filechecks.h"
#include "core/project/project.h"
#include "spreadsheet/inventoryfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace gx
{
namespace cli
{

void CliContext::error(const QString &message) const
{
    projectContext.ShowDialogError(message);
}

std::unique_ptr<TGxTavProject> CliContext::openProjectFile(const QString &path) const
{
    // Messages name the file, unless the command already names it (check, over many files).
    const bool named = log.subject().isEmpty();
    if (named)
        log.setSubject(path);
    std::unique_ptr<TGxTavProject> project;
    // A missing or unreadable file is told as such; the core calls anything it cannot read "not
    // a project file", which is true but does not say what to fix.
    const QByteArray native = QFile::encodeName(path);
    struct stat st {
    };
    if (::stat(native.constData(), &st) != 0) {
        error(errno == ENOENT
                  ? QStringLiteral("Fichier introuvable")
                  : QStringLiteral("Impossible d'ouvrir le fichier : %1").arg(FrenchSystemReason(errno)));
    } else if (S_ISREG(st.st_mode) && ::access(native.constData(), R_OK) != 0) {
        error(QStringLiteral("Impossible d'ouvrir le fichier : %1").arg(FrenchSystemReason(errno)));
    } else {
        project = std::make_unique<TGxTavProject>(projectContext);
        if (!project->LoadFromFile(path))
            project.reset();
    }
    if (named)
        log.setSubject(QString());
    return project;
}

std::unique_ptr<TGxTavProject> CliContext::readJsonProject(const QString &path, MeasureOrder &order) const
{
    QByteArray json;
    const QString reason = ReadInputDocument(path, json, MaxProjectDocumentBytes);
    if (!reason.isEmpty()) {
        error(QStringLiteral("Impossible d'ouvrir le fichier %1 : %2").arg(path, reason));
        return nullptr;
    }
    auto project = std::make_unique<TGxTavProject>(projectContext);
    try {
        order = ProjectJsonReader(*project).Read(std::move(json));
    } catch (const std::exception &e) {
        error(QStringLiteral("%1 : %2").arg(path, QString::fromUtf8(e.what())));
        return nullptr;
    }
    project->ClearModified();
    return project;
}

bool FlushStandardOutput(QString &reason, int writeError)
{
    errno = 0;
    const bool flushed = fflush(stdout) == 0;
    if (flushed && !ferror(stdout))
        return true;
    const int error = writeError != 0 ? writeError : errno != 0 ? errno : EIO;
    reason = QStringLiteral("Impossible d'écrire sur la sortie standard : %1").arg(FrenchSystemReason(error));
    return false;
}

bool CliContext::writeOutput(const QByteArray &bytes) const
{
    if (outputPath.isEmpty()) {
        errno = 0;
        const bool written =
            fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
        QString reason;
        if (FlushStandardOutput(reason, written ? 0 : errno))
            return true;
        error(reason);
        return false;
    }
    // Written as the program writes every output: whole or not at all, an earlier file kept as it
    // was on any failure, a device written in place, a pipe or a folder refused.
    try {
        TGxAtomicFileReplace::WriteFile(outputPath, bytes, TGxNewFileAccess::Shared);
    } catch (const std::exception &e) {
        error(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

QString ReferenceCataloguePath()
{
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const auto config = loadConfigOptions(folder);
    return QDir::cleanPath(resolveDeploymentSettings(folder, config.get()).referenceDbPath);
}

QStringList CliContext::outputFiles() const
{
    if (outputPath.isEmpty())
        return {};
    QStringList outputs{outputPath};
    if (args.command == QLatin1String("inventory-template"))
        outputs = spreadsheet::InventoryTemplateFiles(outputPath);
    return outputs;
}

bool CliContext::outputIsNotAnInput() const
{
    const QStringList inputs = QStringList(paths) << ReferenceCataloguePath();
    for (const QString &output : outputFiles()) {
        for (const QString &input : inputs) {
            if (IsSameFile(input, output)) {
                error(QStringLiteral(
                          "Le fichier de sortie %1 est aussi un fichier d'entrée : il n'est pas remplacé.")
                          .arg(output));
                return false;
            }
        }
    }
    return true;
}

} // namespace cli
} // namespace gx
