#include "core/file/projectlock.h"

#include <QFileInfo>
#include <QLockFile>

namespace gx
{

TGxProjectLock::TGxProjectLock(const QString &projectPath)
    : m_projectPath(projectPath), m_lock(std::make_unique<QLockFile>(LockPathOf(projectPath)))
{
    // Held as long as the project is open: only a dead process makes it stale, never its age.
    m_lock->setStaleLockTime(0);
}

TGxProjectLock::~TGxProjectLock() = default;

QString TGxProjectLock::LockPathOf(const QString &projectPath)
{
    const QFileInfo file(projectPath);
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".lock");
}

TGxProjectLock::Outcome TGxProjectLock::TryTake()
{
    if (m_lock->isLocked() || m_lock->tryLock(0))
        return Outcome::Taken;
    return m_lock->error() == QLockFile::LockFailedError ? Outcome::HeldElsewhere : Outcome::Unavailable;
}

bool TGxProjectLock::IsHeld() const
{
    return m_lock->isLocked();
}

QString TGxProjectLock::Holder() const
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (!m_lock->getLockInfo(&pid, &host, &program))
        return QString();
    return QStringLiteral("le processus %1 sur le poste %2").arg(pid).arg(host);
}

QString TGxProjectLock::HeldMessage() const
{
    const QString holder = Holder();
    return QStringLiteral("Le projet « %1 » est déjà ouvert dans un autre exemplaire du programme%2.")
        .arg(QFileInfo(m_projectPath).fileName(),
             holder.isEmpty() ? QString() : QStringLiteral(" (") + holder + QStringLiteral(")"));
}

} // namespace gx
