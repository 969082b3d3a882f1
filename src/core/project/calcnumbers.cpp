/*
 * Converts, adds and rounds calculation results under fixed rules, refusing with TGxRefusal a
 * value that does not fit its integer type.
 */
#include "core/project/calcnumbers.h"

#include "core/project/refusal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace gx
{

std::int64_t truncTo64(long double value)
{
    // 2^63 is exactly representable; anything at or beyond it (or NaN) has no 64-bit integer part.
    constexpr long double limit = 9223372036854775808.0L;
    const long double t = std::trunc(value);
    // The negated test also catches NaN, for which both comparisons are false. The lower bound
    // itself, -2^63, is accepted.
    if (!(t < limit && t >= -limit))
        throw TGxRefusal(
            QStringLiteral("Valeur hors limites : le résultat ne tient pas dans un entier de 64 bits"));
    return static_cast<std::int64_t>(t);
}

int truncTo32(long double value)
{
    // The range is checked in 64 bits before narrowing: 2147483647.9 truncates to 2147483647 and
    // passes, while 2147483648 is refused.
    const std::int64_t t = truncTo64(value);
    if (t < std::numeric_limits<std::int32_t>::min() || t > std::numeric_limits<std::int32_t>::max())
        throw TGxRefusal(
            QStringLiteral("Valeur hors limites : %1 ne tient pas dans un entier de 32 bits").arg(t));
    return static_cast<int>(t);
}

int checkedAdd(int a, int b)
{
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw TGxRefusal(QStringLiteral("Dépassement de capacité : %1 + %2").arg(a).arg(b));
    return sum;
}

double roundHalfEven(long double value)
{
    // Because floor goes downward, diff is not negative even for negative values: -2.5 gives floor
    // -3 and diff 0.5, and as -3 is odd the result is -2.
    const long double floor = std::floor(value);
    const long double diff = value - floor;
    long double result = floor;
    if (diff > 0.5L)
        result = floor + 1;
    else if (diff == 0.5L)
        result = std::fmod(floor, 2.0L) == 0 ? floor : floor + 1;
    return static_cast<double>(result);
}

double orderIndependentSum(std::vector<double> values)
{
    // Sorting the local copy fixes the order of the roundings: 0.1 + 0.2 + 0.3 gives
    // 0.6000000000000001, but 0.3 + 0.2 + 0.1 gives 0.6. The values must not contain NaN, which
    // has no place in the ordering.
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (const double value : values)
        sum += value;
    return sum;
}

} // namespace gx
