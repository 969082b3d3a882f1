#include "core/report/reportwriter.h"

#include "core/format/numberformat.h"
#include "core/project/project.h"

namespace gx
{
namespace report
{

QString escape(const QString &text)
{
    // Most texts hold nothing to escape: they are shared as they are rather than copied.
    for (const QChar c : text)
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&') || c == QLatin1Char('"'))
            return text.toHtmlEscaped();
    return text;
}

QString cell(const QString &html, const QString &cssClass, int span)
{
    QString open = QStringLiteral("<td");
    if (span > 1)
        open += QStringLiteral(" colspan=\"%1\"").arg(span);
    if (!cssClass.isEmpty())
        open += QStringLiteral(" class=\"%1\"").arg(cssClass);
    return open + QLatin1Char('>') + html + QStringLiteral("</td>");
}

QString row(const QString &cells, const QString &cssClass)
{
    if (cssClass.isEmpty())
        return QStringLiteral("<tr>") + cells + QStringLiteral("</tr>");
    return QStringLiteral("<tr class=\"%1\">").arg(cssClass) + cells + QStringLiteral("</tr>");
}

int ReportWriter::programme() const
{
    return project.GxProg();
}

QString ReportWriter::number(double value, const char *pattern) const
{
    return formatNumber(value, QString::fromLatin1(pattern), locale);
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
