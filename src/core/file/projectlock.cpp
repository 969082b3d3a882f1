#include "core/file/projectlock.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gx
{

TGxProjectLock::TGxProjectLock(const QString &projectPath)
    : m_projectPath(projectPath), m_lock(std::make_unique<QLockFile>(LockPathOf(projectPath)))
{
    // Held as long as the project is open: its age says nothing; RemoveUnlessHeld tells a dead
    // holder from a live one before each attempt.
    m_lock->setStaleLockTime(0);
}

TGxProjectLock::~TGxProjectLock() = default;

QString TGxProjectLock::LockPathOf(const QString &projectPath)
{
    const QFileInfo file(projectPath);
    // For "/home/a/plan.x" this gives "/home/a/.plan.x.lock"; a relative path is made absolute
    // first, so both spellings reach one lock.
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".lock");
}

namespace
{

enum class Holder { Nobody, Live, Stale };

// What a lock file says of its holder. QLockFile writes the process number, the program's name, the
// host name and, on Linux, the machine's and the boot's identities, one a line; while it holds the
// lock it also holds an flock(2) on the file, which the system releases when the process ends.
Holder holderOf(int fd)
{
    char buffer[4096];
    ssize_t size = 0;
    for (;;) {
        size = ::read(fd, buffer, sizeof buffer);
        if (size >= 0 || errno != EINTR)
            break;
    }
    if (size <= 0)
        return Holder::Stale; // empty, or unreadable
    const QList<QByteArray> lines = QByteArray(buffer, int(size)).split('\n');
    bool number = false;
    const qint64 pid = lines.value(0).toLongLong(&number);
    if (!number || pid <= 0 || lines.size() < 3)
        return Holder::Stale; // garbled
    const QString host = QString::fromUtf8(lines.value(2));
    const bool thisMachine =
        host == QSysInfo::machineHostName() ||
        (lines.size() > 4 && !lines.value(3).isEmpty() && lines.value(3) == QSysInfo::machineUniqueId());
    if (!thisMachine)
        return Holder::Live; // nothing here can tell; its program is named to the person
    const QByteArray boot = lines.value(4);
    if (!boot.isEmpty() && boot != QSysInfo::bootUniqueId())
        return Holder::Stale; // written before the machine last started
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return Holder::Stale;
    // The number may now belong to another process: only the live holder keeps its flock.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return Holder::Stale;
    return Holder::Live;
}

} // namespace

bool TGxProjectLock::RemoveUnlessHeld(const QString &lockPath)
{
    const QByteArray native = QFile::encodeName(lockPath);
    struct stat named {
    };
    if (::lstat(native.constData(), &named) != 0)
        return errno == ENOENT;
    if (!S_ISREG(named.st_mode))
        return ::unlink(native.constData()) == 0 || errno == ENOENT;
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    struct stat opened {
    };
    bool free = false;
    if (::fstat(fd, &opened) == 0 && holderOf(fd) == Holder::Stale) {
        // Only the file judged: a program that took the lock meanwhile made a new one.
        struct stat now {
        };
        if (::lstat(native.constData(), &now) != 0)
            free = errno == ENOENT;
        else if (now.st_dev == opened.st_dev && now.st_ino == opened.st_ino)
            free = ::unlink(native.constData()) == 0;
    }
    ::close(fd);
    return free;
}

TGxProjectLock::Outcome TGxProjectLock::TryTake()
{
    if (m_lock->isLocked())
        return Outcome::Taken;
    RemoveUnlessHeld(m_lock->fileName());
    if (m_lock->tryLock(0))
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
