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

// The system event log. On this platform the events go to syslog, under the executable's file name;
// audit events use the security facility. The source is opened on the first event and closed with
// the log.
class TMorvEventLog
{
public:
    explicit TMorvEventLog(const QString &sourceName) : FSource(sourceName.toUtf8()) {}
    ~TMorvEventLog();

    TMorvEventLog(const TMorvEventLog &) = delete;
    TMorvEventLog &operator=(const TMorvEventLog &) = delete;

    void Log(TMorvEventSeverity severity, const QString &message);
    bool IsOpen() const { return FOpen; }

private:
    QByteArray FSource; // syslog keeps a pointer to the identity: it lives as long as the log
    bool FOpen = false;
};

} // namespace gx
