#include "core/app/consoledialogservice.h"

#include "core/file/filechecks.h"

namespace gx
{

namespace
{

void writeLine(FILE *out, const QString &text)
{
    if (text.isEmpty())
        return;
    // One message per line: embedded line breaks would split a message across lines. Any other
    // control character a file brought into the text (a NUL would end it early, an escape sequence
    // would drive the terminal) is shown as an escape, and the whole text is written.
    QString flat = text;
    flat.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray line = EscapeControlCharacters(flat, false).toUtf8() + '\n';
    fwrite(line.constData(), 1, size_t(line.size()), out);
}

} // namespace

DialogReply ConsoleDialogService::show(const DialogRequest &request)
{
    writeLine(m_out, request.message);
    writeLine(m_out, request.content);
    writeLine(m_out, request.expanded);
    fflush(m_out);
    return DialogReply{};
}

} // namespace gx
