#include "core/project/calcnumbers.h"

#include <gtest/gtest.h>

#include "core/project/refusal.h"
#include <algorithm>
#include <climits>
#include <cmath>

#include <stdexcept>
#include <vector>

namespace gx
{
namespace
{

TEST(CalcNumbers, TruncationTowardZeroInto32Bits)
{
    const struct {
        long double value;
        int expected;
    } cases[] = {
        {1234.9L, 1234}, {-71.6L, -71}, {-0.9L, 0}, {2147483647.99L, INT_MAX}, {-2147483648.99L, INT_MIN}};
    for (const auto &c : cases)
        EXPECT_EQ(truncTo32(c.value), c.expected) << static_cast<double>(c.value);

    for (long double outside : {2147483648.0L, -2147483649.0L, 1e30L, static_cast<long double>(NAN),
                                static_cast<long double>(INFINITY)})
        EXPECT_THROW(truncTo32(outside), TGxRefusal) << static_cast<double>(outside);
    EXPECT_EQ(truncTo64(-9e18L), static_cast<std::int64_t>(-9e18L));
    EXPECT_THROW(truncTo64(9.3e18L), TGxRefusal);
}

TEST(CalcNumbers, AdditionChecksFor32BitOverflow)
{
    EXPECT_EQ(checkedAdd(INT_MAX - 1, 1), INT_MAX);
    EXPECT_EQ(checkedAdd(INT_MIN, 0), INT_MIN);
    EXPECT_THROW(checkedAdd(INT_MAX, 1), TGxRefusal);
    EXPECT_THROW(checkedAdd(INT_MIN, -1), TGxRefusal);
}

TEST(CalcNumbers, RoundingHalvesToEven)
{
    const struct {
        long double value;
        double expected;
    } cases[] = {{412.5L, 412}, {413.5L, 414},  {0.5L, 0},      {1.5L, 2},      {-0.5L, 0}, {-1.5L, -2},
                 {-2.5L, -2},   {999.6L, 1000}, {12.4999L, 12}, {12.5001L, 13}, {-7.6L, -8}};
    for (const auto &c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << static_cast<double>(c.value);
}

// A building's measures come in an order that changes from one reading of the project to the next:
// their supports must add up to the same sum, to the last bit, in every order. Each case adds up
// differently in some orders of plain addition; the last one's plain sums fall on both sides of a half
// dollar, so that the rounded support changed from one reading to the next.
TEST(CalcNumbers, ASumIsTheSameInEveryOrder)
{
    const std::vector<std::vector<double>> cases = {
        {0.1, 0.2, 0.3, 1e16, -1e16},
        {1e-3, 7.25, 3e15, 0.125, -3e15, 1.0 / 3},
        {1067.19, 2098.89, 3091.29, 865.13},
    };
    for (std::vector<double> values : cases) {
        std::sort(values.begin(), values.end());
        const double first = orderIndependentSum(values);
        std::vector<double> plainSums;
        do {
            EXPECT_EQ(orderIndependentSum(values), first) << values.front();
            double plain = 0;
            for (const double v : values)
                plain += v;
            plainSums.push_back(plain);
        } while (std::next_permutation(values.begin(), values.end()));
        EXPECT_NE(*std::min_element(plainSums.begin(), plainSums.end()),
                  *std::max_element(plainSums.begin(), plainSums.end()))
            << "a case where the order shows in a plain sum";
    }
    EXPECT_EQ(roundHalfEven(orderIndependentSum({865.13, 3091.29, 2098.89, 1067.19})),
              roundHalfEven(orderIndependentSum({1067.19, 2098.89, 3091.29, 865.13})));
}

} // namespace
} // namespace gx
