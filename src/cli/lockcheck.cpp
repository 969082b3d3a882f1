#include "cli/lockcheck.h"

#include "cli/clicontext.h"

#include "core/file/projectlock.h"

namespace gx
{
namespace cli
{

ProjectOutputLock::ProjectOutputLock() = default;
ProjectOutputLock::~ProjectOutputLock() = default;

bool ProjectOutputLock::take(const CliContext &ctx, const QString &projectPath)
{
    auto lock = std::make_unique<TGxProjectLock>(projectPath);
    switch (lock->TryTake()) {
    case TGxProjectLock::Outcome::Taken:
        m_lock = std::move(lock);
        return true;
    case TGxProjectLock::Outcome::Unavailable:
        // No lock can be made in that folder: no window can hold one there either.
        return true;
    case TGxProjectLock::Outcome::HeldElsewhere:
        break;
    }
    // With --force the file is written all the same; the window keeps its lock, and sees the file
    // changed under it.
    if (ctx.args.force)
        return true;
    ctx.error(lock->HeldMessage() +
              QStringLiteral(
                  " Il n’est pas remplacé : fermez-le, ou ajoutez --force pour le remplacer quand même."));
    return false;
}

} // namespace cli
} // namespace gx
