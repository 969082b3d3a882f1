#include "cli/versionscommand.h"

#include "cli/clicontext.h"
#include "cli/jsonwriter.h"
#include "cli/lockcheck.h"

#include "core/file/atomicfilereplace.h"
#include "core/file/projectfile.h"
#include "core/file/projectversions.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>

namespace gx
{
namespace cli
{

namespace
{

QString countText(int count)
{
    return count < 0 ? QStringLiteral("?") : QString::number(count);
}

QByteArray listText(const std::vector<TGxProjectVersion> &versions, const QLocale &locale)
{
    if (versions.empty())
        return QByteArrayLiteral("Aucune version précédente.\n");
    QString text = QStringLiteral("N°  Enregistré le         Bâtiments  Mesures  Taille\n");
    for (std::size_t i = 0; i < versions.size(); ++i) {
        const auto &v = versions[i];
        text += QStringLiteral("%1  %2  %3  %4  %5 octets\n")
                    .arg(i + 1, 2)
                    .arg(v.savedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), -20)
                    .arg(countText(v.buildings), 9)
                    .arg(countText(v.measures), 7)
                    .arg(locale.toString(v.size));
    }
    return text.toUtf8();
}

QByteArray listJson(const QString &project, const std::vector<TGxProjectVersion> &versions)
{
    JsonWriter json;
    json.beginObject();
    json.value("projet", project);
    json.beginArray("versions");
    for (std::size_t i = 0; i < versions.size(); ++i) {
        const auto &v = versions[i];
        json.beginObject();
        json.value("numero", static_cast<int>(i + 1));
        json.value("enregistre", v.savedAt.toUTC().toString(Qt::ISODateWithMs));
        if (v.buildings >= 0)
            json.value("batiments", v.buildings);
        if (v.measures >= 0)
            json.value("mesures", v.measures);
        json.value("taille", static_cast<double>(v.size));
        json.value("fichier", v.path);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.finish();
}

} // namespace

int runVersions(const CliContext &ctx)
{
    const QString project = ctx.paths.at(0);
    const TGxProjectVersions kept(TGxProjectVersions::DefaultRoot(), project);
    // Only a list shows the counts: a version whose save did not know them is counted for it.
    const auto versions = ctx.args.restore == 0
                              ? kept.ListCounted(TGxTavProjectFile::FileKey(ctx.projectContext))
                              : kept.List();
    if (ctx.args.restore == 0) {
        const QByteArray out =
            ctx.args.json ? listJson(project, versions) : listText(versions, ctx.projectContext.locale);
        return fwrite(out.constData(), 1, out.size(), stdout) == static_cast<size_t>(out.size())
                   ? ExitSuccess
                   : ExitFailure;
    }
    if (ctx.args.restore > static_cast<int>(versions.size())) {
        ctx.error(QStringLiteral("Le projet %1 n’a pas de version %2 (%3 versions gardées).")
                      .arg(project)
                      .arg(ctx.args.restore)
                      .arg(versions.size()));
        return ExitFailure;
    }
    ProjectOutputLock lock;
    if (!lock.take(ctx, ctx.outputPath))
        return ExitFailure;
    const TGxProjectVersion &version = versions[ctx.args.restore - 1];
    QFile copy(version.path);
    if (!copy.open(QIODevice::ReadOnly)) {
        ctx.error(
            QStringLiteral("Impossible de lire la version %1 : %2").arg(version.path, copy.errorString()));
        return ExitFailure;
    }
    try {
        // A project file, hence its owner's alone, as a save makes it.
        TGxAtomicFileReplace::WriteFile(ctx.outputPath, copy.readAll(), TGxNewFileAccess::OwnerOnly);
    } catch (const std::exception &e) {
        ctx.error(QString::fromUtf8(e.what()));
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace cli
} // namespace gx
