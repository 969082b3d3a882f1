/*
 * Keeps each non-empty text of a dialog as one flattened line in m_messages, then passes the
 * request to m_console, with the prefix and subject put before each non-empty text.
 */
#include "cli/messagelog.h"

#include "core/file/filechecks.h"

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
    const QString lead = m_subject.isEmpty()
                             ? m_prefix
                             : m_prefix + EscapeControlCharacters(m_subject) + QStringLiteral(" : ");
    if (lead.isEmpty())
        return m_console.show(request);
    DialogRequest named = request;
    // An empty text stays empty, since the console skips it but would print a bare lead.
    for (QString *text : {&named.message, &named.content, &named.expanded})
        if (!text->isEmpty())
            *text = lead + *text;
    return m_console.show(named);
}

} // namespace cli
} // namespace gx
