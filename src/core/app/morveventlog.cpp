#include "core/app/morveventlog.h"

#include "core/file/filechecks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

namespace gx
{

namespace
{

int priority(TMorvEventSeverity severity)
{
    switch (severity) {
    case TMorvEventSeverity::mesSuccess:
        return LOG_USER | LOG_NOTICE;
    case TMorvEventSeverity::mesError:
        return LOG_USER | LOG_ERR;
    case TMorvEventSeverity::mesWarning:
        return LOG_USER | LOG_WARNING;
    case TMorvEventSeverity::mesInfo:
        return LOG_USER | LOG_INFO;
    // A facility given with the message takes precedence over the LOG_USER default passed to
    // openlog.
    case TMorvEventSeverity::mesAudit_Success:
        return LOG_AUTHPRIV | LOG_NOTICE;
    case TMorvEventSeverity::mes_Audit_Failure:
        return LOG_AUTHPRIV | LOG_WARNING;
    }
    return LOG_USER | LOG_INFO;
}

const char *severityName(TMorvEventSeverity severity)
{
    switch (severity) {
    case TMorvEventSeverity::mesSuccess:
        return "succès";
    case TMorvEventSeverity::mesError:
        return "erreur";
    case TMorvEventSeverity::mesWarning:
        return "avertissement";
    case TMorvEventSeverity::mesInfo:
        return "information";
    case TMorvEventSeverity::mesAudit_Success:
        return "audit réussi";
    case TMorvEventSeverity::mes_Audit_Failure:
        return "audit échoué";
    }
    return "information";
}

// True when something answers on the system log's socket (syslog itself would drop the events
// without a word).
bool systemLogListens(const QString &socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    for (const int type : {SOCK_DGRAM, SOCK_STREAM}) {
        const int fd = ::socket(AF_UNIX, type | SOCK_CLOEXEC, 0);
        if (fd < 0)
            continue;
        const bool connected =
            ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        if (connected)
            return true;
    }
    return false;
}

// Opens the log file for appending: only a regular file of the user's, never through a link, never
// waiting (a pipe put there).
int openLogFile(const QByteArray &path)
{
    const int fd =
        ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QString EventLogFilePath()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(state) + QStringLiteral("/gx-orn/evenements.log");
}

bool EventLogGoesToFile(const QString &systemLogSocket)
{
    return !systemLogListens(systemLogSocket);
}

TMorvEventLog::~TMorvEventLog()
{
    if (FOpen && !FToFile)
        closelog();
}

void TMorvEventLog::Log(TMorvEventSeverity severity, const QString &message)
{
    if (!FOpen) {
        FToFile = EventLogGoesToFile(FSystemLogSocket);
        if (!FToFile)
            openlog(FSource.constData(), LOG_PID, LOG_USER);
        FOpen = true;
    }
    if (FToFile) {
        appendToFile(severity, message);
        return;
    }
    // The message is data, never a format.
    syslog(priority(severity), "%s", message.toUtf8().constData());
}

void TMorvEventLog::appendToFile(TMorvEventSeverity severity, const QString &message)
{
    const QString path = EventLogFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // One line an event, as syslog writes them; a message's line breaks are shown escaped.
    const QByteArray line = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + ' ' +
                            FSource + '[' + QByteArray::number(QCoreApplication::applicationPid()) + "] " +
                            severityName(severity) + " : " +
                            EscapeControlCharacters(message, false).toUtf8() + '\n';
    const QByteArray native = QFile::encodeName(path);
    int fd = openLogFile(native);
    if (fd < 0)
        return;
    struct stat st {
    };
    if (::fstat(fd, &st) == 0 && st.st_size + line.size() > EventLogFileMaxBytes) {
        // Turned over: the full file is kept as the one before, and a new one starts.
        ::close(fd);
        ::rename(native.constData(), (native + ".1").constData());
        fd = openLogFile(native);
        if (fd < 0)
            return;
    }
    const char *data = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data += n;
        left -= n;
    }
    ::close(fd);
}

} // namespace gx
