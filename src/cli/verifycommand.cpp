#include "cli/verifycommand.h"

#include "cli/clicontext.h"
#include "cli/jsonwriter.h"

#include "core/project/project.h"
#include "core/project/projectfingerprint.h"
#include "core/report/report.h"
#include "core/validation/validationproblems.h"

#include <QFile>
#include <QRegularExpression>

namespace gx
{
namespace cli
{

namespace
{

// A report's own description of itself, from the head lines the report writer puts there.
struct ReportHead {
    QString fingerprint;
    ReportKind kind = ReportKind::Saisie;
    bool analysis = false;
    QString localeName;
    bool described = false; // the kind, analysis mode and locale were found
};

QString metaContent(const QString &html, const QString &name)
{
    const QRegularExpression meta(
        QStringLiteral("<meta\\s+name=\"%1\"\\s+content=\"([^\"]*)\"").arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch m = meta.match(html);
    return m.hasMatch() ? m.captured(1) : QString();
}

ReportHead readHead(const QString &html)
{
    ReportHead head;
    head.fingerprint = metaContent(html, QStringLiteral("gx-empreinte"));
    static const QRegularExpression description(
        QStringLiteral("^(saisie|synthese) analyse=([01]) locale=(\\S+)$"));
    const QRegularExpressionMatch m = description.match(metaContent(html, QStringLiteral("gx-rapport")));
    if (m.hasMatch()) {
        head.kind = m.captured(1) == QLatin1String("saisie") ? ReportKind::Saisie : ReportKind::Synthese;
        head.analysis = m.captured(2) == QLatin1String("1");
        head.localeName = m.captured(3);
        head.described = true;
    }
    return head;
}

// The lines that two copies of one report may differ by without their content differing: the file's
// name (a project file may be renamed or copied) and the version of the program that made them.
bool describesTheCopy(const QString &line)
{
    return line.startsWith(QLatin1String("<meta name=\"gx-fichier\"")) ||
           line.contains(QLatin1String(">Nom du fichier </td>")) ||
           line.contains(QLatin1String(">Version du progiciel</td>"));
}

QStringList comparedLines(QStringList lines)
{
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    lines.removeIf(describesTheCopy);
    return lines;
}

struct Verdict {
    bool same = false;
    QString message;
};

void writeJson(const CliContext &ctx, const QString &given, const QString &actual, const Verdict &verdict,
               bool contentCompared, bool contentSame)
{
    JsonWriter json;
    json.beginObject();
    json.value("projet", ctx.args.files.at(0));
    json.value("rapport", ctx.args.files.value(1));
    json.value("empreinteProjet", actual);
    json.value("empreinteDonnee", given);
    json.value("correspond", verdict.same);
    if (contentCompared)
        json.value("contenuIdentique", contentSame);
    json.value("message", verdict.message);
    json.endObject();
    ctx.writeOutput(json.finish());
}

} // namespace

int runVerify(const CliContext &ctx)
{
    const bool byCode = !ctx.args.fingerprint.isNull();
    QString given;
    if (byCode) {
        given = NormalizedFingerprint(ctx.args.fingerprint);
        if (given.isEmpty()) {
            ctx.error(QStringLiteral("empreinte mal formée : « %1 » (16 chiffres de 0 à 9 et de A à F, par "
                                     "groupes de quatre : XXXX-XXXX-XXXX-XXXX)")
                          .arg(ctx.args.fingerprint));
            return ExitUsage;
        }
    }
    QString reportHtml;
    if (!byCode) {
        QFile file(ctx.paths.at(1));
        if (!file.open(QIODevice::ReadOnly)) {
            ctx.error(QStringLiteral("Impossible de lire le rapport %1 : %2")
                          .arg(ctx.args.files.at(1), file.errorString()));
            return ExitFailure;
        }
        reportHtml = QString::fromUtf8(file.readAll());
    }
    const ReportHead head = readHead(reportHtml);
    // The report is made again as it was made: same kind, analysis mode and locale.
    TGxTavProjectContext context = ctx.projectContext;
    if (head.described)
        context.locale = QLocale(head.localeName);
    CliContext projectCtx{ctx.app, context, ctx.log, ctx.args, ctx.paths, ctx.outputPath};
    auto project = projectCtx.openProjectFile(ctx.paths.at(0));
    if (!project)
        return ExitFailure;
    const QString actual = ProjectFingerprint(*project);
    const QString projectName = project->NoDossier();

    Verdict verdict;
    bool contentCompared = false;
    bool contentSame = false;
    if (byCode) {
        verdict.same = given == actual;
        verdict.message =
            verdict.same ? QStringLiteral("L'empreinte %1 est celle du projet « %2 » tel qu'il est "
                                          "enregistré.")
                               .arg(actual, projectName)
                         : QStringLiteral("L'empreinte %1 n'est pas celle du projet « %2 » tel qu'il est "
                                          "enregistré (%3) : le projet a changé depuis, ou le code est mal "
                                          "recopié.")
                               .arg(given, projectName, actual);
    } else if (head.fingerprint.isEmpty()) {
        given = QString();
        verdict.message =
            QStringLiteral("Le rapport ne porte pas d'empreinte de projet : il ne vient pas de ce "
                           "programme, ou d'une version qui n'en imprimait pas.");
    } else {
        given = NormalizedFingerprint(head.fingerprint);
        if (given != actual) {
            verdict.message = QStringLiteral("Le rapport ne correspond pas au projet « %1 » tel qu'il est "
                                             "enregistré : son empreinte est %2, celle du projet est %3.")
                                  .arg(projectName, head.fingerprint, actual);
        } else {
            contentCompared = head.described;
            if (head.described) {
                BuildValidationProblems(*project);
                const QStringList made = BuildReport(*project, head.kind, head.analysis);
                contentSame = comparedLines(made) == comparedLines(reportHtml.split(QLatin1Char('\n')));
            }
            verdict.same = contentSame;
            verdict.message =
                contentSame
                    ? QStringLiteral("Le rapport correspond au projet « %1 » tel qu'il est enregistré "
                                     "(empreinte %2).")
                          .arg(projectName, actual)
                    : QStringLiteral("Le rapport porte l'empreinte du projet « %1 » (%2), mais son "
                                     "contenu n'est pas celui que le projet donne : il a été modifié, "
                                     "ou produit par une autre version du programme.")
                          .arg(projectName, actual);
        }
    }
    if (ctx.args.json)
        writeJson(ctx, given, actual, verdict, contentCompared, contentSame);
    else
        ctx.writeOutput((verdict.message + QLatin1Char('\n')).toUtf8());
    return verdict.same ? ExitSuccess : ExitFailure;
}

} // namespace cli
} // namespace gx
