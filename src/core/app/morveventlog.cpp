/*
 * Forwards events to syslog, turning each severity into a facility combined with a level, and
 * opens the connection only when there is something to log.
 */
#include "core/app/morveventlog.h"

#include <syslog.h>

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

} // namespace

TMorvEventLog::~TMorvEventLog()
{
    // closelog acts on the connection of the whole process, so a log that never opened it leaves
    // it alone.
    if (FOpen)
        closelog();
}

void TMorvEventLog::Log(TMorvEventSeverity severity, const QString &message)
{
    if (!FOpen) {
        openlog(FSource.constData(), LOG_PID, LOG_USER);
        FOpen = true;
    }
    // The message is data, never a format.
    syslog(priority(severity), "%s", message.toUtf8().constData());
}

} // namespace gx
