#include "cli/reportcommand.h"

#include "cli/clicontext.h"
#include "cli/pdfwriter.h"

#include "core/project/project.h"
#include "core/report/report.h"
#include "core/validation/validationproblems.h"

namespace gx
{
namespace cli
{

int runReport(const CliContext &ctx)
{
    auto project = ctx.openProjectFile(ctx.paths.at(0));
    if (!project)
        return ExitFailure;
    const ReportKind kind =
        ctx.args.kind == QLatin1String("saisie") ? ReportKind::Saisie : ReportKind::Synthese;
    QString html;
    try {
        // Opening a project in the window shows its validation, which decides whether the support
        // amounts may be shown; the report must see the same state.
        BuildValidationProblems(*project);
        html = BuildReport(*project, kind, ctx.args.analyse).join(QLatin1Char('\n')) + QLatin1Char('\n');
    } catch (const std::exception &e) {
        ctx.error(QString::fromUtf8(e.what()));
        return ExitFailure;
    }
    if (!ctx.args.pdfOutput())
        return ctx.writeOutput(html.toUtf8()) ? ExitSuccess : ExitFailure;
    QByteArray pdf;
    const QString failure = renderPdf(html, pdf);
    if (!failure.isEmpty()) {
        ctx.error(failure);
        return ExitFailure;
    }
    return ctx.writeOutput(pdf) ? ExitSuccess : ExitFailure;
}

} // namespace cli
} // namespace gx
