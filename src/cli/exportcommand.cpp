/*
 * Opens a project file and passes it to writeDocument, with a null order because no JSON document
 * supplied one.
 */
#include "cli/exportcommand.h"

#include "cli/clicontext.h"
#include "cli/computecommand.h"

#include "core/project/project.h"

namespace gx
{
namespace cli
{

int runExport(const CliContext &ctx)
{
    auto project = ctx.openProjectFile(ctx.paths.at(0));
    if (!project)
        return ExitFailure;
    return writeDocument(ctx, *project, nullptr);
}

} // namespace cli
} // namespace gx
