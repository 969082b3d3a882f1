#include "cli/checkcommand.h"

#include "cli/clicontext.h"
#include "cli/jsonwriter.h"
#include "cli/projectjsonwriter.h"

#include "core/file/filechecks.h"
#include "core/project/project.h"
#include "core/validation/validationproblems.h"

#include <cmath>

namespace gx
{
namespace cli
{

namespace
{

QString yesNo(bool value)
{
    return value ? QStringLiteral("oui") : QStringLiteral("non");
}

// file, program, buildings, admissible kWh, support $, admissible, valid, number of problems; tabs
// between fields, plain numbers, so that a spreadsheet or a script reads them as they are. A file
// name is the one field a user chooses: its control characters are shown as escapes, so that a name
// holding a tab or a line break cannot shift the fields or forge a line.
const char *const SummaryHeader =
    "fichier\tprogramme\tbâtiments\tkWh admissibles\tappui $\tadmissible\tvalide\tproblèmes\n";

QByteArray summaryLine(const QString &file, const TGxTavProject &project, const ValidationProblems &problems)
{
    const QStringList fields{EscapeControlCharacters(file),
                             QString::number(project.GxProg()),
                             QString::number(project.Sites().size()),
                             QString::number(project.EconomiesAdmissiblesTotal()),
                             QString::number(std::llround(project.GetAppuiTotal())),
                             yesNo(project.GetIsAdmissible()),
                             yesNo(project.IsValid()),
                             QString::number(problems.texts().size())};
    return fields.join(QLatin1Char('\t')).toUtf8() + '\n';
}

} // namespace

int runCheck(const CliContext &ctx)
{
    bool allRead = true;
    QByteArray lines(SummaryHeader);
    JsonWriter json;
    json.beginArray();
    for (int i = 0; i < ctx.paths.size(); ++i) {
        const QString &file = ctx.args.files.at(i);
        const int mark = ctx.log.mark();
        // Every message about this file names it, as given on the command line.
        ctx.log.setSubject(file);
        auto project = ctx.openProjectFile(ctx.paths.at(i));
        if (!project) {
            ctx.log.setSubject(QString());
            allRead = false;
            continue;
        }
        try {
            const ValidationProblems problems = BuildValidationProblems(*project);
            if (ctx.args.json) {
                const ProjectRunInfo info{problems, ctx.log.messagesSince(mark)};
                // A trial run first, so that a file whose results cannot be computed leaves no
                // half-written entry in the array.
                JsonWriter trial;
                WriteProjectResults(trial, file, *project, info);
                WriteProjectResults(json, file, *project, info);
            } else {
                lines += summaryLine(file, *project, problems);
            }
        } catch (const std::exception &e) {
            ctx.error(QString::fromUtf8(e.what()));
            allRead = false;
        }
        ctx.log.setSubject(QString());
    }
    json.endArray();
    const bool written = ctx.writeOutput(ctx.args.json ? json.finish() : lines);
    return allRead && written ? ExitSuccess : ExitFailure;
}

} // namespace cli
} // namespace gx
