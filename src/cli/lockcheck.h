#pragma once

#include <QString>

#include <memory>

namespace gx
{

class TGxProjectLock;

namespace cli
{

struct CliContext;

// The lock of a project file a command is about to write. A window that has the project open holds
// its lock: the command then refuses, naming the holder as the window does, unless --force was
// given. Otherwise the command holds the lock itself until it has written the file, so that no window
// opens it half written.
class ProjectOutputLock
{
public:
    ProjectOutputLock();
    ~ProjectOutputLock();
    ProjectOutputLock(const ProjectOutputLock &) = delete;
    ProjectOutputLock &operator=(const ProjectOutputLock &) = delete;

    // False, after saying why, when the file may not be written.
    bool take(const CliContext &ctx, const QString &projectPath);

private:
    std::unique_ptr<TGxProjectLock> m_lock;
};

} // namespace cli
} // namespace gx
