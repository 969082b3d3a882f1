#pragma once

#include <QLocale>
#include <QString>

namespace gx
{

// Formats a number for the user with one of the program's patterns ("#,##0", "#,0", "#,#0", "#0",
// "#,0.000", "#0.00", "0.000") and the separators of the given locale. A comma anywhere in the
// integer part asks for thousands grouping; each "0" after the point is a decimal always shown and
// each "#" after it a decimal shown when not zero; the "0"s before the point give the minimum number
// of integer digits. The shown value is rounded half away from zero at the last decimal shown, on
// its 15-significant-digit decimal form (so 1.005 shows as 1.01, as the user typed it).
QString formatNumber(double value, const QString &pattern, const QLocale &locale);

// formatNumber for many numbers in one locale (a document's thousands of cells): the locale's
// separators are asked once, when first needed, and the text is written in one piece.
class NumberFormatter
{
public:
    explicit NumberFormatter(const QLocale &locale) : m_locale(locale) {}

    QString format(double value, QStringView pattern) const;
    QString format(double value, QLatin1StringView pattern) const;
    // The same text written at the end of `out`: a document writes its numbers straight into the
    // line being built, without a string of their own.
    void appendTo(QString &out, double value, QLatin1StringView pattern) const;

private:
    template <typename Pattern> void appendWith(QString &out, double value, Pattern pattern) const;
    const QString &groupSeparator() const;
    const QString &decimalPoint() const;
    const QString &negativeSign() const;

    QLocale m_locale;
    mutable QString m_group;
    mutable QString m_decimal;
    mutable QString m_negative;
};

} // namespace gx
