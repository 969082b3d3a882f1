#include "core/format/numberformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace gx
{

namespace
{

struct Pattern {
    bool grouping = false;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
};

// The integer part is what comes before the first point, the decimal part what follows it.
template <typename View> Pattern parsePattern(View pattern)
{
    Pattern p;
    bool decimals = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const char16_t c = QChar(pattern[i]).unicode();
        if (!decimals) {
            if (c == u'.')
                decimals = true;
            else if (c == u',')
                p.grouping = true;
            else if (c == u'0')
                ++p.minIntegerDigits;
        } else if (c == u'0') {
            ++p.maxDecimals;
            p.minDecimals = p.maxDecimals;
        } else if (c == u'#') {
            ++p.maxDecimals;
        }
    }
    return p;
}

// The absolute value as decimal digits with the point after `pointPos` digits, 15 significant digits
// (the text of printf's "%.14e", made without the C library's slower formatting).
void decimalDigits(double value, std::string &digits, int &pointPos)
{
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14)
            .ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    digits.assign(text.substr(0, 1));
    digits.append(text.substr(2, e - 2));
    pointPos = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
}

// Rounds the digit string half away from zero so that `decimals` digits follow the point; returns
// the integer digits and the decimal digits.
void roundDigits(std::string digits, int pointPos, int decimals, std::string &integer, std::string &fraction)
{
    // Pad so that the point lies inside the string and every kept digit exists.
    if (pointPos < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - pointPos), '0');
        pointPos = 1;
    }
    const int keep = pointPos + decimals;
    if (static_cast<int>(digits.size()) < keep + 1)
        digits.append(static_cast<std::size_t>(keep + 1 - static_cast<int>(digits.size())), '0');
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(0, 1, '1');
            ++pointPos;
        }
    }
    integer = digits.substr(0, static_cast<std::size_t>(pointPos));
    fraction = digits.substr(static_cast<std::size_t>(pointPos));
    const std::size_t firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? std::string() : integer.substr(firstNonZero);
}

void append(QChar *&out, const QString &text)
{
    out = std::copy(text.cbegin(), text.cend(), out);
}

} // namespace

QString formatNumber(double value, const QString &pattern, const QLocale &locale)
{
    return NumberFormatter(locale).format(value, QStringView(pattern));
}

QString NumberFormatter::format(double value, QStringView pattern) const
{
    QString text;
    appendWith(text, value, pattern);
    return text;
}

QString NumberFormatter::format(double value, QLatin1StringView pattern) const
{
    QString text;
    appendWith(text, value, pattern);
    return text;
}

void NumberFormatter::appendTo(QString &out, double value, QLatin1StringView pattern) const
{
    appendWith(out, value, pattern);
}

const QString &NumberFormatter::groupSeparator() const
{
    if (m_group.isNull())
        m_group = m_locale.groupSeparator();
    return m_group;
}

const QString &NumberFormatter::decimalPoint() const
{
    if (m_decimal.isNull())
        m_decimal = m_locale.decimalPoint();
    return m_decimal;
}

const QString &NumberFormatter::negativeSign() const
{
    if (m_negative.isNull())
        m_negative = m_locale.negativeSign();
    return m_negative;
}

template <typename View> void NumberFormatter::appendWith(QString &out, double value, View pattern) const
{
    if (std::isnan(value)) {
        out += u"NAN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? u"-INF" : u"INF";
        return;
    }

    const Pattern p = parsePattern(pattern);
    std::string integer;
    std::string fraction;
    if (p.maxDecimals == 0 && std::fabs(value) < 1e15 && value == std::trunc(value)) {
        // A whole number shown without decimals (most numbers of a document): its 15 significant
        // digits are the number itself and nothing rounds, so its digits are written directly.
        const auto whole = static_cast<unsigned long long>(std::fabs(value));
        if (whole != 0)
            integer = std::to_string(whole);
    } else {
        std::string digits;
        int pointPos = 0;
        decimalDigits(value, digits, pointPos);
        roundDigits(digits, pointPos, p.maxDecimals, integer, fraction);
    }
    while (static_cast<int>(fraction.size()) > p.minDecimals && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (static_cast<int>(integer.size()) < p.minIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(p.minIntegerDigits) - integer.size(), '0');

    // A value that rounds to zero shows without a sign.
    const bool isZero = integer.find_first_not_of('0') == std::string::npos &&
                        fraction.find_first_not_of('0') == std::string::npos;
    const QString none;
    const QString &sign = value < 0 && !isZero ? negativeSign() : none;
    const qsizetype n = static_cast<qsizetype>(integer.size());
    const qsizetype groups = p.grouping && n > 0 ? (n - 1) / 3 : 0;
    const QString &separator = groups > 0 ? groupSeparator() : none;
    const QString &point = fraction.empty() ? none : decimalPoint();

    // Sized once, then written in place after what `out` already holds.
    const qsizetype start = out.size();
    out.resize(start + sign.size() + n + groups * separator.size() + point.size() +
               static_cast<qsizetype>(fraction.size()));
    QChar *next = out.data() + start;
    append(next, sign);
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && groups > 0 && (n - i) % 3 == 0)
            append(next, separator);
        *next++ = QLatin1Char(integer[static_cast<std::size_t>(i)]);
    }
    append(next, point);
    for (const char digit : fraction)
        *next++ = QLatin1Char(digit);
}

} // namespace gx
