#include "messagelog.h"

namespace gx
{
namespace cli
{

DialogReply MessageLog::show(const DialogRequest &request)
{
    for (const QString *text : {&request.message, &request.content, &request.expanded}) {
        if (text->isEmpty())
            continue;
        // Kept as the console shows it: one line per text.
        QString flat = *text;
        flat.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        m_messages << flat;
    }
    return m_console.show(request);
}

} // namespace cli
} // namespace gx
