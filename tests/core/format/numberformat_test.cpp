#include "core/format/numberformat.h"
#include "core/format/textcompare.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace gx
{
namespace
{

struct FormatCase {
    double value;
    const char *pattern;
    const char *expected; // "_" stands for the locale's group separator
};

QString expand(const char *expected, const QLocale &locale)
{
    return QString::fromUtf8(expected).replace(QLatin1Char('_'), locale.groupSeparator());
}

const FormatCase Cases[] = {
    {1234567, "#,##0", "1_234_567"},
    {-1234567, "#,##0", "-1_234_567"},
    {999.5, "#,##0", "1_000"}, // half away from zero, with a carry into a new group
    {-2.5, "#,##0", "-3"},     // half away from zero
    {-0.4, "#,##0", "0"},      // no sign on a value shown as zero
    {1234.4, "#,0", "1_234"},
    {1234, "#,#0", "1_234"},
    {12, "#,#0", "12"},
    {1234567, "#0", "1234567"}, // no grouping
    {-0.0, "#,##0", "0"},
    {999999999999999, "#,##0", "999_999_999_999_999"}, // the largest whole number written directly
    {1e15, "#,##0", "1_000_000_000_000_000"},
    {123456789012345678.0, "#0", "123456789012346000"}, // 15 significant digits
    {0, "#0", "0"},
    {0.125, "#,0.000", "0.125"},
    {1234.5675, "#,0.000", "1_234.568"},
    {999.9996, "#,0.000", "1_000.000"},
    {0.12, "#0.00", "0.12"},
    {1.005, "#0.00", "1.01"}, // rounded on the decimal value, not on the binary one
    {12345.678, "#0.00", "12345.68"},
    {0.1 + 0.2, "0.000", "0.300"},
    {0, "0.000", "0.000"},
    {0.125, "#0.00", "0.13"},   // a half exact in binary rounds away from zero
    {-0.125, "#0.00", "-0.13"}, // and so does its negative
    {0.5, "#0", "1"},
    {-0.5, "#,##0", "-1"},
    {-0.004, "#0.00", "0.00"}, // no sign on a value shown as zero, decimals kept
    {-1234.5, "#,#0", "-1_235"},
    {-1234567.125, "#,0.000", "-1_234_567.125"},
};

TEST(NumberFormat, PatternsWithTheSeparatorsOfTheLocale)
{
    for (const QLocale &locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::French, QLocale::Canada)}) {
        // One formatter for every case, as a document uses it: what it keeps of the locale must
        // serve every pattern and sign.
        const NumberFormatter formatter(locale);
        for (const FormatCase &c : Cases) {
            SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value) + " " +
                         locale.name().toStdString());
            QString expected = expand(c.expected, locale);
            expected.replace(QLatin1Char('.'), locale.decimalPoint());
            EXPECT_EQ(formatNumber(c.value, QString::fromUtf8(c.pattern), locale), expected);
            EXPECT_EQ(formatter.format(c.value, QLatin1StringView(c.pattern)), expected);
            // Appended, as a document writes it into the line it builds: after the text already
            // there, which stays as it was.
            QString line = QStringLiteral("<td>");
            formatter.appendTo(line, c.value, QLatin1StringView(c.pattern));
            EXPECT_EQ(line, QStringLiteral("<td>") + expected);
        }
    }
}

TEST(NumberFormat, FrenchCanadianSeparatorsAreNotTheEnglishOnes)
{
    const QLocale fr(QLocale::French, QLocale::Canada);
    EXPECT_EQ(fr.decimalPoint(), QStringLiteral(","));
    EXPECT_NE(fr.groupSeparator(), QStringLiteral(","));
    EXPECT_EQ(formatNumber(1234.5, "#,0.000", fr), QStringLiteral("1") + fr.groupSeparator() + "234,500");
    EXPECT_EQ(formatNumber(1234.5, "#,0.000", QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("1,234.500"));
}

TEST(TextCompare, FrenchOrderIgnoresCaseAndAccents)
{
    QStringList names{"Enveloppe", "éclairage", "Réfrigération", "appareils", "Éclairage",
                      "Autres",    "CVCA",      "Œuvres",        "Oeuf"};
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return compareFrenchText(a, b) < 0; });
    EXPECT_EQ(names, (QStringList{"appareils", "Autres", "CVCA", "Éclairage", "éclairage", "Enveloppe",
                                  "Oeuf", "Œuvres", "Réfrigération"}));
    EXPECT_EQ(compareFrenchText("Été", "Été"), 0);
}

} // namespace
} // namespace gx
