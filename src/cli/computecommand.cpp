/*
 * Computes a project described in JSON and writes it back with its results: the context builds the
 * project, then writeDocument validates and serialises it.
 */
#include "cli/computecommand.h"

#include "cli/clicontext.h"
#include "cli/jsonwriter.h"
#include "cli/projectjsonwriter.h"

#include "core/project/project.h"
#include "core/validation/validationproblems.h"

namespace gx
{
namespace cli
{

int writeDocument(const CliContext &ctx, TGxTavProject &project, const MeasureOrder *order)
{
    // The document is complete in memory before writeOutput is called, so a failure while
    // validating or serialising leaves the output untouched.
    QByteArray bytes;
    try {
        const ValidationProblems problems = BuildValidationProblems(project);
        JsonWriter w;
        WriteProjectDocument(w, project, ProjectRunInfo{problems, ctx.log.messages(), order});
        bytes = w.finish();
    } catch (const std::exception &e) {
        ctx.error(QString::fromUtf8(e.what()));
        return ExitFailure;
    }
    return ctx.writeOutput(bytes) ? ExitSuccess : ExitFailure;
}

int runCompute(const CliContext &ctx)
{
    MeasureOrder order;
    auto project = ctx.readJsonProject(ctx.paths.at(0), order);
    if (!project)
        return ExitFailure;
    return writeDocument(ctx, *project, &order);
}

} // namespace cli
} // namespace gx
