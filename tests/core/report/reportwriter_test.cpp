// The report's escaping, written in one piece or appended to the line being built: the same text as
// QString::toHtmlEscaped, and with non-breaking spaces for the values that must not wrap.

#include "core/report/reportwriter.h"

#include <gtest/gtest.h>

namespace gx
{
namespace
{

struct EscapeCase {
    const char *text;
    const char *nonBreaking; // appendEscaped with nonBreaking
};

const EscapeCase EscapeCases[] = {
    {"", ""},
    {"Luminaire", "Luminaire"},
    {"Qté. 3", "Qté.&nbsp;3"},
    {"<b>", "&lt;b&gt;"}, // replaced characters at both ends
    {"A & \"B\" > C", "A&nbsp;&amp;&nbsp;&quot;B&quot;&nbsp;&gt;&nbsp;C"},
    {"  ", "&nbsp;&nbsp;"},                                      // nothing but replaced characters
    {"T° < 0°C → DEL", "T°&nbsp;&lt;&nbsp;0°C&nbsp;→&nbsp;DEL"}, // non-Latin-1 kept
    {"1\u00a0234 ?=@;", "1\u00a0234&nbsp;?=@;"},                 // close to the replaced ones, kept
};

TEST(ReportEscape, SameTextAsQtAndNonBreakingSpacesOnRequest)
{
    for (const EscapeCase &c : EscapeCases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(report::escape(text), text.toHtmlEscaped());

        // Appended after what the line already holds, which stays as it was.
        QString line = QStringLiteral("<td>");
        report::appendEscaped(line, text);
        EXPECT_EQ(line, QStringLiteral("<td>") + text.toHtmlEscaped());

        line = QStringLiteral("<td>");
        report::appendEscaped(line, text, true);
        EXPECT_EQ(line, QStringLiteral("<td>") + QString::fromUtf8(c.nonBreaking));
        // What the value cell used to be made with: escaped, then spaces replaced.
        EXPECT_EQ(line.sliced(4), text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;")));
    }
}

} // namespace
} // namespace gx
