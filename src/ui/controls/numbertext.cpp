#include "ui/controls/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gx::ui
{

QChar DecimalSeparator(const QLocale &locale)
{
    const QString sep = locale.decimalPoint();
    return sep.isEmpty() ? QLatin1Char('.') : sep.at(0);
}

QChar ThousandsSeparator(const QLocale &locale)
{
    const QString sep = locale.groupSeparator();
    return sep.isEmpty() ? QChar() : sep.at(0);
}

double TextToNumber(const QString &text, const QLocale &locale)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return 0;
    const QChar group = ThousandsSeparator(locale);
    if (!group.isNull())
        s.remove(group);
    s.remove(QLatin1Char(' '));
    const QChar decimal = DecimalSeparator(locale);
    const int first = s.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (first < s.size() && s.at(first) == decimal)
        s.insert(first, QLatin1Char('0'));
    // Only the locale's separator is a decimal separator: a period in a comma locale spoils the text.
    if (decimal != QLatin1Char('.')) {
        if (s.contains(QLatin1Char('.')))
            return 0;
        s.replace(decimal, QLatin1Char('.'));
    }
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(s, &ok);
    return ok && std::isfinite(value) ? value : 0;
}

double RoundHalfAwayFromZero(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // Scaling by 10^d (exact in extended precision) rather than dividing by 10^-d keeps exact halves
    // such as 1.125 on their half: 0.01 has no exact binary form.
    const long double factor = std::pow(10.0L, static_cast<long double>(std::abs(decimals)));
    const long double scaled = decimals >= 0 ? value * factor : value / factor;
    // Past 2^63 the scaled number has no fraction left to round.
    if (std::fabs(scaled) >= 9.2e18L)
        return value;
    const long double rounded = scaled >= 0 ? std::trunc(scaled + 0.5L) : std::trunc(scaled - 0.5L);
    const double result = static_cast<double>(decimals >= 0 ? rounded / factor : rounded * factor);
    return result == 0 ? 0.0 : result; // no "-0"
}

QString FormatNumber(double value, int decimals, bool grouped, const QLocale &locale)
{
    QLocale loc = locale;
    QLocale::NumberOptions options = loc.numberOptions();
    if (grouped)
        options &= ~QLocale::OmitGroupSeparator;
    else
        options |= QLocale::OmitGroupSeparator;
    loc.setNumberOptions(options);
    const int shown = grouped ? std::max(decimals, 0) : 0;
    const double x = grouped ? value : RoundHalfAwayFromZero(value, 0);
    QString text = loc.toString(x == 0 ? 0.0 : x, 'f', shown);
    const QString minus = loc.negativeSign();
    if (minus != QLatin1String("-") && text.startsWith(minus))
        text.replace(0, minus.size(), QLatin1Char('-'));
    return text;
}

bool SameValue(double a, double b)
{
    const double epsilon = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    return std::fabs(a - b) <= epsilon;
}

} // namespace gx::ui
