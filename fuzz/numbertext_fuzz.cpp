// Entry fields: TextToNumber over any text in the locales whose separators differ (comma and
// space, period and comma, apostrophe, none), and the round trip of a number through the field's
// own formatting: what the field writes, it must read back to the shown value.

#include "fuzzsupport.h"
#include "ui/controls/numbertext.h"

#include <cmath>
#include <cstring>

using namespace gx;

namespace
{

const QLocale &locale(std::size_t index)
{
    static const QLocale locales[] = {QLocale(QLocale::French, QLocale::Canada),
                                      QLocale(QLocale::English, QLocale::Canada),
                                      QLocale(QLocale::German, QLocale::Switzerland), QLocale::c(),
                                      QLocale(QLocale::French, QLocale::France)};
    return locales[index % (sizeof locales / sizeof locales[0])];
}

void roundTrip(double value, int decimals, bool grouped, const QLocale &loc)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e12)
        return;
    const QString text = ui::FormatNumber(value, decimals, grouped, loc);
    const double read = ui::TextToNumber(text, loc);
    const double shown = ui::RoundHalfAwayFromZero(value, grouped ? decimals : 0);
    // The text holds the value rounded to what it shows; allow one unit of its last digit.
    const double unit = std::pow(10.0, -(grouped ? decimals : 0));
    if (!(std::fabs(read - shown) <= unit))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QLocale &loc = locale(data[0]);
    const QByteArray rest = fuzz::bytes(data + 1, size - 1);
    for (const QString &text : {QString::fromUtf8(rest), QString::fromLatin1(rest)})
        if (!std::isfinite(ui::TextToNumber(text, loc)))
            __builtin_trap();
    if (rest.size() >= int(sizeof(double))) {
        double value = 0;
        std::memcpy(&value, rest.constData(), sizeof value);
        roundTrip(value, data[0] % 5, (data[0] & 0x80) != 0, loc);
    }
    return 0;
}
