#pragma once

#include <QByteArray>
#include <QString>

namespace gx
{

enum class TMorvEventSeverity {
    mesSuccess,
    mesError,
    mesWarning,
    mesInfo,
    mesAudit_Success,
    mes_Audit_Failure
};

// The largest the event log file grows before it is turned over: the full file becomes
// "<name>.1" (replacing the one before), and a new one starts.
inline constexpr qint64 EventLogFileMaxBytes = 1024 * 1024;

// Where the events go when no system log listens: "$XDG_STATE_HOME/gx-orn/evenements.log"
// (~/.local/state/gx-orn/evenements.log when XDG_STATE_HOME is unset or not absolute).
QString EventLogFilePath();
// True when the events go to that file: no system log listens at systemLogSocket.
bool EventLogGoesToFile(const QString &systemLogSocket = QStringLiteral("/dev/log"));

// The system event log. On this platform the events go to syslog, under the executable's file name;
// audit events use the security facility. Where no system log listens (no socket at
// systemLogSocket, as in a container or a bare session), they go instead to the file
// EventLogFilePath(), one line each, bounded and turned over, so that the internal-error message
// that sends the person to the event log never sends them to nothing. The choice is made at the
// first event; the source is opened then and closed with the log.
class TMorvEventLog
{
public:
    explicit TMorvEventLog(const QString &sourceName, QString systemLogSocket = QStringLiteral("/dev/log"))
        : FSource(sourceName.toUtf8()), FSystemLogSocket(std::move(systemLogSocket))
    {
    }
    ~TMorvEventLog();

    TMorvEventLog(const TMorvEventLog &) = delete;
    TMorvEventLog &operator=(const TMorvEventLog &) = delete;

    void Log(TMorvEventSeverity severity, const QString &message);
    bool IsOpen() const { return FOpen; }
    // True once the events go to the file (no system log listened at the first event).
    bool WritesToFile() const { return FToFile; }

private:
    void appendToFile(TMorvEventSeverity severity, const QString &message);

    QByteArray FSource; // syslog keeps a pointer to the identity: it lives as long as the log
    QString FSystemLogSocket;
    bool FOpen = false;
    bool FToFile = false;
};

} // namespace gx
