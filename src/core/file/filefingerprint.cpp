#include "core/file/filefingerprint.h"

#include <QCryptographicHash>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gx
{

TGxFileFingerprint TGxFileFingerprint::Of(const QString &path)
{
    TGxFileFingerprint print;
    // Identity and content are read through one descriptor, so that a rename between the two cannot
    // pair the inode of one file with the bytes of another. A pipe put in the file's place must not
    // block the window: the file is opened without waiting and only a regular file is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return print;
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // Something is there, but not a project file: that is a change, never "the same".
        print.exists = true;
        return print;
    }
    print.exists = true;
    print.device = static_cast<quint64>(st.st_dev);
    print.inode = static_cast<quint64>(st.st_ino);
    print.size = static_cast<qint64>(st.st_size);
    print.modifiedNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    QFile file;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (hash.addData(&file))
            print.checksum = hash.result();
    } else {
        ::close(fd);
    }
    return print;
}

bool TGxFileFingerprint::SameIdentity(const TGxFileFingerprint &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs;
}

TGxFileFingerprint::Change TGxFileFingerprint::ChangeOf(const TGxFileFingerprint &now) const
{
    if (!now.exists)
        return Change::Gone;
    if (!exists)
        return Change::Changed; // a file appeared where there was none
    // Unreadable content is never taken for the same content.
    if (now.checksum.isEmpty() || now.checksum != checksum)
        return Change::Changed;
    return Change::None;
}

} // namespace gx
