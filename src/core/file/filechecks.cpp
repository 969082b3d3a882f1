/*
 * Supplies file checks and message text as free functions that share no state. Failures come back
 * as French phrases: ReadInputDocument returns an empty string on success, otherwise a reason of
 * its own or one that FrenchSystemReason derives from errno. Reading is bounded in size, and the
 * kind of file is tested both before and after opening. File identity and the escaping of control
 * characters are separate helpers.
 */
#include "core/file/filechecks.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gx
{

// Returns a fragment without capital or full stop, so that callers can place it after "… : ". An
// unlisted code keeps its number, so 9999 gives "erreur système 9999".
QString FrenchSystemReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
        return QStringLiteral("le disque est plein");
    case EDQUOT:
        return QStringLiteral("le quota du disque est atteint");
    case EFBIG:
        return QStringLiteral("le fichier est trop volumineux");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission refusée");
    case EROFS:
        return QStringLiteral("le système de fichiers est en lecture seule");
    case ENOENT:
        return QStringLiteral("le fichier ou son dossier n'existe pas");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    case EISDIR:
        return QStringLiteral("c'est un dossier");
    case ENAMETOOLONG:
        return QStringLiteral("le nom est trop long");
    case ELOOP:
        return QStringLiteral("trop de liens symboliques");
    case EIO:
        return QStringLiteral("erreur d'entrée-sortie du disque");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("le fichier est occupé");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers ouverts");
    case ENOMEM:
        return QStringLiteral("mémoire insuffisante");
    case EXDEV:
        return QStringLiteral("le fichier temporaire et la cible sont sur deux disques différents");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("aucun périphérique ne répond à ce nom");
    default:
        return QStringLiteral("erreur système %1").arg(errorNumber);
    }
}

bool IsSameFile(const QString &a, const QString &b)
{
    struct stat sa {
    };
    struct stat sb {
    };
    // stat follows symbolic links, so a link matches its target. If either path cannot be examined
    // the answer is false, even when both spellings are identical.
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    // Inode numbers are unique only within one device, so both fields must agree.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

namespace
{

// Reads at most limit + 1 bytes, so that a longer input shows itself without being read whole.
bool readBounded(int fd, QByteArray &bytes, qint64 limit, int &error)
{
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the read before any data arrived; trying again loses nothing.
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        if (n == 0)
            return true;
        bytes.append(buffer, qsizetype(n));
        // Tested after a whole chunk is appended, so bytes may exceed limit by up to 65536: with a
        // limit of 100, a long input can leave 65536 bytes. Returning true therefore does not mean
        // the input fitted; the caller must compare the size.
        if (bytes.size() > limit)
            return true;
    }
}

} // namespace

QString ReadInputDocument(const QString &path, QByteArray &bytes, qint64 maxBytes)
{
    const QString tooLong =
        QStringLiteral("le document dépasse la taille permise (%1 Mio)").arg(maxBytes / (1024 * 1024));
    int error = 0;
    // Standard input skips the tests on the kind of file, so a pipe or terminal is accepted here;
    // only the size is bounded.
    if (path == QLatin1String("-")) {
        if (!readBounded(STDIN_FILENO, bytes, maxBytes, error))
            return FrenchSystemReason(error);
        return bytes.size() > maxBytes ? tooLong : QString();
    }
    // Only a regular file is opened at all: opening some devices has effects of its own. The
    // opening is non-blocking (a pipe put in its place meanwhile would wait for a writer), and the
    // kind of file is asked again of what was opened.
    struct stat named {
    };
    if (::stat(QFile::encodeName(path).constData(), &named) != 0)
        return errno == ENOENT ? QStringLiteral("fichier introuvable") : FrenchSystemReason(errno);
    if (S_ISDIR(named.st_mode))
        return QStringLiteral("c'est un dossier");
    if (!S_ISREG(named.st_mode))
        return QStringLiteral("ce n'est pas un fichier ordinaire");
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // ENOENT is handled again because the file can vanish between stat and open.
    if (fd < 0)
        return errno == ENOENT ? QStringLiteral("fichier introuvable") : FrenchSystemReason(errno);
    struct stat st {
    };
    QString reason;
    // Each branch records a reason instead of returning, so that the descriptor is closed on every
    // path. The size test refuses a long file before reading it. F_SETFL with 0 then drops
    // O_NONBLOCK, no longer needed for a regular file. If that call fails, error is still 0 and
    // errno supplies the reason; if the read fails, error holds the code saved by readBounded.
    if (::fstat(fd, &st) != 0)
        reason = FrenchSystemReason(errno);
    else if (S_ISDIR(st.st_mode))
        reason = QStringLiteral("c'est un dossier");
    else if (!S_ISREG(st.st_mode))
        reason = QStringLiteral("ce n'est pas un fichier ordinaire");
    else if (st.st_size > maxBytes)
        reason = tooLong;
    else if (::fcntl(fd, F_SETFL, 0) != 0 || !readBounded(fd, bytes, maxBytes, error))
        reason = FrenchSystemReason(error ? error : errno);
    else if (bytes.size() > maxBytes) // grew while it was read
        reason = tooLong;
    ::close(fd);
    // A failed or oversized read may have left part of the document in bytes; the caller gets
    // either all of it or nothing.
    if (!reason.isEmpty())
        bytes.clear();
    return reason;
}

QString EscapeControlCharacters(const QString &text, bool escapeBackslash)
{
    QString out;
    out.reserve(text.size());
    // Works on UTF-16 units. Surrogates fall outside the escaped ranges, so characters beyond
    // U+FFFF pass through unchanged.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\':
            // Doubling keeps a typed backslash followed by "n" (written with two backslashes)
            // distinct from a real line break (written with one).
            out += escapeBackslash ? QLatin1String("\\\\") : QLatin1String("\\");
            continue;
        case u'\n':
            out += QLatin1String("\\n");
            continue;
        case u'\r':
            out += QLatin1String("\\r");
            continue;
        case u'\t':
            out += QLatin1String("\\t");
            continue;
        default:
            break;
        }
        // C0 and C1 controls, DEL, and the Unicode line and paragraph separators.
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
            out += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else if (u == 0x2028 || u == 0x2029)
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace gx
