/*
 * Filters the keys of a numeric field in three stateless steps. MapPeriod has to come first, since
 * both tests compare with the locale's separator: in a comma locale a raw period fails. One test
 * then looks at the character alone, the other at where it lands in the text.
 */
#include "ui/controls/numberkeyfilter.h"

namespace gx::ui::numberkey
{

QChar MapPeriod(QChar ch, QChar decimalSeparator)
{
    return ch == QLatin1Char('.') ? decimalSeparator : ch;
}

bool PassesCharacterTest(QChar ch, int decimals, double signFloor, QChar decimalSeparator)
{
    const char16_t code = ch.unicode();
    if (code == Backspace || code == CtrlV || code == CtrlC)
        return true;
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
        return true;
    if (ch == decimalSeparator)
        return decimals > 0;
    if (ch == QLatin1Char('-'))
        return signFloor < 0;
    return false;
}

bool PassesPositionTest(QChar ch, const QString &text, int caret, int selectionLength, int decimals,
                        QChar decimalSeparator)
{
    // The key replaces the selection, so a separator or minus inside it is no duplicate: in "1,5",
    // caret 0 with 2 characters selected covers index 1.
    const auto selectionCovers = [&](int at) { return caret <= at && caret + selectionLength > at; };
    const int separator = text.indexOf(decimalSeparator);
    if (ch == decimalSeparator)
        return separator < 0 || selectionCovers(separator);
    if (ch == QLatin1Char('-')) {
        const int minus = text.indexOf(QLatin1Char('-'));
        return caret == 0 && (minus < 0 || selectionCovers(minus));
    }
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
        // With 2 decimals, "1,25" gives 4 - 1 - 1 = 2, so another digit after the separator is
        // refused.
        if (separator >= 0 && caret > separator && selectionLength == 0)
            return text.size() - separator - 1 < decimals;
        return true;
    }
    return true;
}

} // namespace gx::ui::numberkey
