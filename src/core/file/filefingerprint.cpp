#include "core/file/filefingerprint.h"

#include <QFile>

#include <openssl/evp.h>

#include <memory>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gx
{

namespace
{

// SHA-256 of what the descriptor reads, empty when a read fails. OpenSSL's, which uses the
// processor's instructions for it: the window takes a fingerprint at each opening and each save, and
// a large project must not open noticeably slower for it (Qt's own is eight times slower here).
QByteArray checksumOf(int fd)
{
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return QByteArray();
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), static_cast<size_t>(buffer.size()));
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return QByteArray();
        }
        EVP_DigestUpdate(context.get(), buffer.constData(), static_cast<size_t>(got));
    }
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned length = 0;
    if (EVP_DigestFinal_ex(context.get(), reinterpret_cast<unsigned char *>(digest.data()), &length) != 1)
        return QByteArray();
    digest.resize(static_cast<int>(length));
    return digest;
}

} // namespace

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
    print.checksum = checksumOf(fd);
    ::close(fd);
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
