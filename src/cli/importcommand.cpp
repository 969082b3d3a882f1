#include "cli/importcommand.h"

#include "cli/clicontext.h"
#include "cli/lockcheck.h"

#include "core/project/project.h"

namespace gx
{
namespace cli
{

int runImport(const CliContext &ctx)
{
    MeasureOrder order;
    auto project = ctx.readJsonProject(ctx.paths.at(0), order);
    if (!project)
        return ExitFailure;
    ProjectOutputLock lock;
    if (!lock.take(ctx, ctx.outputPath))
        return ExitFailure;
    try {
        if (!project->SaveToFile(ctx.outputPath))
            return ExitFailure;
    } catch (const std::exception &e) {
        ctx.error(QStringLiteral("Impossible d'enregistrer le fichier %1 : %2")
                      .arg(ctx.outputPath, QString::fromUtf8(e.what())));
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace cli
} // namespace gx
