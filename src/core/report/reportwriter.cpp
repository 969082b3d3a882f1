#include "core/report/reportwriter.h"

#include "core/project/project.h"

#include <algorithm>

namespace gx
{
namespace report
{

namespace
{

// What QString::toHtmlEscaped writes for a character; empty when it is kept.
QStringView entityOf(QChar c)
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
    default:
        return {};
    }
}

} // namespace

QString escape(const QString &text)
{
    // The text of QString::toHtmlEscaped, written in one piece: most texts hold nothing to escape and
    // are shared as they are; the others (every measure's "path >> name") are measured first, then
    // copied once, where toHtmlEscaped appends character by character.
    qsizetype extra = 0;
    for (const QChar c : text) {
        // Letters and most accented ones come after '>': only the few characters below it are
        // looked at.
        if (c.unicode() > u'>')
            continue;
        const QStringView entity = entityOf(c);
        if (!entity.isEmpty())
            extra += entity.size() - 1;
    }
    if (extra == 0)
        return text;
    QString html(text.size() + extra, Qt::Uninitialized);
    QChar *out = html.data();
    for (const QChar c : text) {
        const QStringView entity = c.unicode() > u'>' ? QStringView() : entityOf(c);
        if (entity.isEmpty())
            *out++ = c;
        else
            out = std::copy(entity.begin(), entity.end(), out);
    }
    return html;
}

void appendEscaped(QString &html, QStringView text, bool nonBreaking)
{
    // Runs of characters that stay as they are are copied whole; only the characters replaced break
    // them.
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() > u'>')
            continue;
        const QStringView entity = nonBreaking && c == u' ' ? QStringView(u"&nbsp;") : entityOf(c);
        if (entity.isEmpty())
            continue;
        html += text.sliced(run, i - run);
        html += entity;
        run = i + 1;
    }
    html += text.sliced(run);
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
    add(row(cell(caption) + cell(value, QStringLiteral("GrilleDetailDroite"))));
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
