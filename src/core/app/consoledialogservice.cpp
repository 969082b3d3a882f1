#include "app/consoledialogservice.h"

namespace gx
{

namespace
{

void writeLine(FILE *out, const QString &text)
{
    if (text.isEmpty())
        return;
    // One message per line: embedded line breaks would split a message across lines.
    QString flat = text;
    flat.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    fprintf(out, "%s\n", flat.toUtf8().constData());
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
