#include "core/file/atomicfilereplace.h"

#include "core/file/filechecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gx
{

namespace
{

const QLatin1String TemporaryMark(".tmp-");
const QLatin1String JournalMark("-journal");

std::function<void(const QString &)> &beforeRenameHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

[[noreturn]] void failWriting(const QString &path, int error)
{
    fail(QStringLiteral("Impossible d'écrire le fichier %1 : %2").arg(path, FrenchSystemReason(error)));
}

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

bool sameInode(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file a symbolic link names is the one to replace, not the link.
QString resolvedTarget(const QString &target)
{
    const QFileInfo info(target);
    if (info.isSymLink()) {
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical;
    }
    return info.absoluteFilePath();
}

// Makes the rename itself durable. Best effort: the rename is done and the file's content is on
// disk already; some file systems refuse to sync a folder, and that must not turn a completed save
// into a reported failure.
void syncFolder(const QString &folder)
{
    const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

TGxAtomicFileReplace::TGxAtomicFileReplace(const QString &target, TGxNewFileAccess access, bool allowDevice)
    : m_target(resolvedTarget(target)), m_access(access)
{
    checkTarget(allowDevice);
    if (!m_inPlace)
        createTemporary();
}

TGxAtomicFileReplace::~TGxAtomicFileReplace()
{
    if (!m_committed && !m_inPlace)
        removeTemporary();
    if (m_fd >= 0)
        ::close(m_fd);
}

void TGxAtomicFileReplace::checkTarget(bool allowDevice)
{
    struct stat st {
    };
    if (::stat(nativePath(m_target).constData(), &st) != 0) {
        if (errno == ENOENT)
            return; // a new file
        failWriting(m_target, errno);
    }
    if (S_ISDIR(st.st_mode))
        fail(QStringLiteral("Impossible d'écrire le fichier %1 : c'est un dossier.").arg(m_target));
    if (S_ISCHR(st.st_mode) && allowDevice) {
        // A device is written where it is; replacing it by a file would break whoever uses it.
        m_fd = ::open(nativePath(m_target).constData(), O_WRONLY | O_CLOEXEC);
        if (m_fd < 0)
            failWriting(m_target, errno);
        m_inPlace = true;
        return;
    }
    if (S_ISFIFO(st.st_mode))
        fail(QStringLiteral(
                 "Impossible d'écrire le fichier %1 : c'est un tube nommé, pas un fichier ordinaire.")
                 .arg(m_target));
    if (!S_ISREG(st.st_mode))
        fail(QStringLiteral("Impossible d'écrire le fichier %1 : ce n'est pas un fichier ordinaire.")
                 .arg(m_target));
    // Write permission for nobody counts too: the administrator may write anything, yet a file
    // made read-only by its owner is not to be replaced behind their back.
    if ((st.st_mode & 0222) == 0 || ::access(nativePath(m_target).constData(), W_OK) != 0)
        fail(QStringLiteral("Le fichier %1 est en lecture seule.").arg(m_target));
    m_replaces = true;
    m_mode = st.st_mode & 07777;
    m_uid = st.st_uid;
    m_gid = st.st_gid;
}

void TGxAtomicFileReplace::createTemporary()
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString candidate =
            m_target + TemporaryMark +
            QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
        // Owner-only while it is written, whatever the final permissions.
        const int fd = ::open(nativePath(candidate).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            failWriting(m_target, errno);
        }
        m_fd = fd;
        m_temporary = candidate;
        if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0)
            failWriting(m_target, errno);
        return;
    }
    fail(QStringLiteral("Impossible de créer un fichier temporaire pour %1").arg(m_target));
}

void TGxAtomicFileReplace::Write(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failWriting(m_target, errno);
        }
        data += n;
        left -= n;
    }
}

bool TGxAtomicFileReplace::temporaryIsOurs() const
{
    struct stat named {
    };
    struct stat held {
    };
    return ::stat(nativePath(m_temporary).constData(), &named) == 0 && ::fstat(m_fd, &held) == 0 &&
           sameInode(named, held);
}

void TGxAtomicFileReplace::removeTemporary()
{
    // Only our own file: another program may have put its own under this name meanwhile.
    if (m_fd < 0 || !temporaryIsOurs())
        return;
    QFile::remove(m_temporary + JournalMark);
    QFile::remove(m_temporary);
}

void TGxAtomicFileReplace::Commit()
{
    if (m_inPlace) {
        m_committed = true;
        return;
    }
    // A copy: the hook may replace itself while it runs.
    if (const auto hook = beforeRenameHook())
        hook(m_temporary);
    if (::fsync(m_fd) != 0)
        failWriting(m_target, errno);
    mode_t mode = 0600;
    if (m_replaces) {
        mode = mode_t(m_mode);
        // Only the administrator may give the file back to its owner; for anyone else the call is
        // refused and the file stays theirs, as any new file.
        if (::fchown(m_fd, uid_t(m_uid), gid_t(m_gid)) != 0 && errno != EPERM)
            failWriting(m_target, errno);
    } else if (m_access == TGxNewFileAccess::Shared) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(m_fd, mode) != 0)
        failWriting(m_target, errno);
    if (!temporaryIsOurs())
        fail(QStringLiteral(
                 "Impossible d'enregistrer le fichier %1 : son fichier temporaire a été supprimé ou "
                 "remplacé par un autre programme pendant l'enregistrement.")
                 .arg(m_target));
    if (::rename(nativePath(m_temporary).constData(), nativePath(m_target).constData()) != 0)
        fail(QStringLiteral("Impossible de remplacer le fichier %1 : %2")
                 .arg(m_target, FrenchSystemReason(errno)));
    m_committed = true;
    // Another save of the same target may have renamed its own file in the same instant: the one
    // whose file is not in place has lost, and says so.
    struct stat placed {
    };
    struct stat held {
    };
    const bool inPlace = ::stat(nativePath(m_target).constData(), &placed) == 0 &&
                         ::fstat(m_fd, &held) == 0 && sameInode(placed, held);
    ::close(m_fd); // releases the lock
    m_fd = -1;
    syncFolder(QFileInfo(m_target).absolutePath());
    if (!inPlace)
        fail(
            QStringLiteral("Impossible d'enregistrer le fichier %1 : un autre enregistrement l'a remplacé au "
                           "même moment.")
                .arg(m_target));
}

void TGxAtomicFileReplace::WriteFile(const QString &target, const QByteArray &bytes, TGxNewFileAccess access)
{
    TGxAtomicFileReplace replacement(target, access, true);
    replacement.Write(bytes);
    replacement.Commit();
}

void TGxAtomicFileReplace::SetBeforeRenameHook(std::function<void(const QString &)> hook)
{
    beforeRenameHook() = std::move(hook);
}

bool TGxAtomicFileReplace::IsTemporaryOf(const QString &fileName, const QString &targetFileName)
{
    static const QRegularExpression suffix(QStringLiteral("^[0-9a-f]{8}(-journal)?$"));
    const QString prefix = targetFileName + TemporaryMark;
    return fileName.startsWith(prefix) && suffix.match(fileName.mid(prefix.size())).hasMatch();
}

void TGxAtomicFileReplace::RemoveStaleTemporaries(const QString &target)
{
    const QFileInfo info(resolvedTarget(target));
    const QDir folder = info.absoluteDir();
    const QString targetName = info.fileName();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!IsTemporaryOf(name, targetName))
            continue;
        const QString path = folder.filePath(name);
        if (name.endsWith(JournalMark)) {
            // A journal goes with its temporary file; alone, it is left over.
            if (!QFileInfo::exists(path.chopped(JournalMark.size())))
                QFile::remove(path);
            continue;
        }
        const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A save still running holds the lock: its file is not ours to remove.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            QFile::remove(path + JournalMark);
            QFile::remove(path);
        }
        ::close(fd);
    }
}

} // namespace gx
