#include "core/report/reportwriter.h"

#include "core/project/project.h"

#include <algorithm>

namespace gx
{
namespace report
{

namespace
{

// The characters that escaping replaces, one bit each (all come before '@'): tested with one shift
// before any call, since every character of the document passes here.
constexpr quint64 EntityBits = (1ULL << '"') | (1ULL << '&') | (1ULL << '<') | (1ULL << '>');
constexpr quint64 NonBreakingBits = EntityBits | (1ULL << ' ');

bool isReplaced(QChar c, bool nonBreaking)
{
    return c.unicode() < 64 && ((nonBreaking ? NonBreakingBits : EntityBits) >> c.unicode()) & 1;
}

// What QString::toHtmlEscaped writes for a character, or with nonBreaking "&nbsp;" for a space;
// empty when the character is kept (isReplaced tells which are not).
QStringView entityOf(QChar c, bool nonBreaking)
{
    switch (c.unicode()) {
    case u'<':
        return u"&lt;";
    case u'>':
        return u"&gt;";
    case u'&':
        return u"&amp;";
    case u'"':
        return u"&quot;";
    case u' ':
        return nonBreaking ? QStringView(u"&nbsp;") : QStringView();
    default:
        return {};
    }
}

// How many characters escaping adds to the text.
qsizetype escapedExtra(QStringView text, bool nonBreaking)
{
    qsizetype extra = 0;
    for (const QChar c : text) {
        if (isReplaced(c, nonBreaking))
            extra += entityOf(c, nonBreaking).size() - 1;
    }
    return extra;
}

// Writes the escaped text from `out`, which has room for it.
void writeEscaped(QChar *out, QStringView text, bool nonBreaking)
{
    for (const QChar c : text) {
        if (isReplaced(c, nonBreaking)) {
            const QStringView entity = entityOf(c, nonBreaking);
            out = std::copy(entity.begin(), entity.end(), out);
        } else {
            *out++ = c;
        }
    }
}

} // namespace

QString escape(const QString &text)
{
    // The text of QString::toHtmlEscaped, written in one piece: most texts hold nothing to escape and
    // are shared as they are; the others (every measure's "path >> name") are measured first, then
    // copied once, where toHtmlEscaped appends character by character.
    const qsizetype extra = escapedExtra(text, false);
    if (extra == 0)
        return text;
    QString html(text.size() + extra, Qt::Uninitialized);
    writeEscaped(html.data(), text, false);
    return html;
}

void appendEscaped(QString &html, QStringView text, bool nonBreaking)
{
    // Measured, then written in place: a value's text has a space every few characters, and an
    // append for each piece between them cost more than the text itself.
    const qsizetype start = html.size();
    html.resize(start + text.size() + escapedExtra(text, nonBreaking));
    writeEscaped(html.data() + start, text, nonBreaking);
}

QString cell(const QString &html, const QString &cssClass, int span)
{
    // Sized once: a document writes tens of thousands of cells.
    QString text;
    text.reserve(html.size() + cssClass.size() + 40);
    text += u"<td";
    if (span > 1) {
        text += u" colspan=\"";
        text += QString::number(span);
        text += u'"';
    }
    if (!cssClass.isEmpty()) {
        text += u" class=\"";
        text += cssClass;
        text += u'"';
    }
    text += u'>';
    text += html;
    text += u"</td>";
    return text;
}

QString row(const QString &cells, const QString &cssClass)
{
    QString text;
    text.reserve(cells.size() + cssClass.size() + 20);
    if (cssClass.isEmpty()) {
        text += u"<tr>";
    } else {
        text += u"<tr class=\"";
        text += cssClass;
        text += u"\">";
    }
    text += cells;
    text += u"</tr>";
    return text;
}

int ReportWriter::programme() const
{
    return project.GxProg();
}

QString ReportWriter::number(double value, const char *pattern) const
{
    return numbers.format(value, QLatin1StringView(pattern));
}

void ReportWriter::appendNumber(QString &text, double value, const char *pattern) const
{
    numbers.appendTo(text, value, QLatin1StringView(pattern));
}

void ReportWriter::endLine()
{
    lines << QString(line.constData(), line.size());
    // truncate, not clear: clear would give the capacity back.
    line.truncate(0);
}

void ReportWriter::addValueRow(const QString &caption, const QString &value)
{
    // row(cell(caption) + cell(value, "GrilleDetailDroite")), written in one piece.
    line += u"<tr><td>";
    line += caption;
    line += u"</td><td class=\"GrilleDetailDroite\">";
    line += value;
    line += u"</td></tr>";
    endLine();
}

void ReportWriter::beginInnerTable(const QString &tableAttributes)
{
    add(QStringLiteral("<tr><td colspan=\"2\">"));
    const QString attributes = tableAttributes.isEmpty() ? QString() : QLatin1Char(' ') + tableAttributes;
    add(QStringLiteral("<table%1 class=\"SousGrille\">").arg(attributes));
}

void ReportWriter::endInnerTable()
{
    add(QStringLiteral("</table>"));
    add(QStringLiteral("</td></tr>"));
}

} // namespace report
} // namespace gx
