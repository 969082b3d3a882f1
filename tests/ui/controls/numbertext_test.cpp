// Reading, rounding and writing numbers in the user's separators (here French Canada).
#include "controlstest.h"

#include "ui/controls/numbertext.h"

namespace gx::ui::test
{
namespace
{

// One text and the number it must be read as. Texts that cannot be read expect 0, the same result
// as an empty field.
struct ReadCase {
    const char *name;
    const char *text; // "_" stands for the no-break space
    double value;
};

// The quotes make empty and blank texts visible in a failure message.
std::ostream &operator<<(std::ostream &os, const ReadCase &c)
{
    return os << '"' << c.text << '"';
}

class TextToNumberTable : public ControlsTest, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(TextToNumberTable, Reads)
{
    // The comparison is exact, which works because the expected values, such as 0.5 and -12.25,
    // have exact binary forms. A row with a value like 0.1 would depend on how the reader rounds.
    EXPECT_EQ(TextToNumber(fr(GetParam().text), QLocale()), GetParam().value) << GetParam().text;
}

// Blanks and no-break spaces are dropped as group marks, so " 12 345 " gives 12345. The dot is not
// taken for a comma: "12.5" gives 0, not 12.5 or 125. The words nan and inf and the overflowing
// "1e999" also give 0, so no infinity or NaN comes out of these texts.
INSTANTIATE_TEST_SUITE_P(Table, TextToNumberTable,
                         ::testing::Values(ReadCase{"Empty", "", 0}, ReadCase{"Blanks", "  ", 0},
                                           ReadCase{"NoBreakSpaceGroups", "1_234_567", 1234567},
                                           ReadCase{"SpaceGroupsAndPadding", " 12 345 ", 12345},
                                           ReadCase{"LeadingComma", ",5", 0.5},
                                           ReadCase{"NegativeLeadingComma", "-,5", -0.5},
                                           ReadCase{"NegativeDecimals", "-12,25", -12.25},
                                           ReadCase{"DotIsNotTheSeparator", "12.5", 0},
                                           ReadCase{"Letters", "abc", 0}, ReadCase{"LoneMinus", "-", 0},
                                           ReadCase{"TwoCommas", "1,2,3", 0}, ReadCase{"NanWord", "nan", 0},
                                           ReadCase{"InfWord", "inf", 0}, ReadCase{"Overflow", "1e999", 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// A value, the number of decimals to keep and the expected result.
struct RoundCase {
    const char *name;
    double value;
    int decimals;
    double rounded;
};

std::ostream &operator<<(std::ostream &os, const RoundCase &c)
{
    return os << c.value << " to " << c.decimals << " decimals";
}

// Rounding does not depend on separators, so this suite does without the ControlsTest fixture.
class Rounding : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(Rounding, HalfAwayFromZero)
{
    // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, as results such as
    // 1.13 have no exact binary form.
    EXPECT_DOUBLE_EQ(RoundHalfAwayFromZero(GetParam().value, GetParam().decimals), GetParam().rounded);
}

// 1.125 is exactly nine eighths, a true half at two decimals, so it goes away from zero to 1.13.
// The rows near 1.7e308 check the top of the range: multiplying by 100 for two decimals would
// overflow to infinity, yet the value must come back unchanged.
INSTANTIATE_TEST_SUITE_P(Table, Rounding,
                         ::testing::Values(RoundCase{"HalfUp", 0.5, 0, 1},
                                           RoundCase{"NegativeHalfAwayFromZero", -2.5, 0, -3},
                                           RoundCase{"JustBelowHalf", 2.4999, 0, 2},
                                           RoundCase{"HalfAtTwoDecimals", 1.125, 2, 1.13},
                                           RoundCase{"NegativeHalfAtTwoDecimals", -1.125, 2, -1.13},
                                           // 1.005 is stored just below the half
                                           RoundCase{"StoredJustBelowHalf", 1.005, 2, 1.0},
                                           RoundCase{"AboveHalf", 22.74, 0, 23},
                                           RoundCase{"LargestPositive", 1.7e308, 0, 1.7e308},
                                           RoundCase{"LargestNegative", -1.7e308, 2, -1.7e308}),
                         [](const auto &info) { return std::string(info.param.name); });

// -0.4 rounds to zero, and ordinary floating-point rounding would keep its minus sign. Such a zero
// could be written as "-0".
TEST(Rounding, NeverGivesNegativeZero)
{
    // The sign bit is read directly because -0.0 == 0.0 is true, so an equality check would miss
    // it.
    EXPECT_FALSE(std::signbit(RoundHalfAwayFromZero(-0.4, 0)));
}

// The second argument is the exact number of decimals, padded with zeros when needed: 0.5 with 3
// gives "0,500". The third turns grouping on or off.
TEST_F(ControlsTest, FormatsGroupedWithExactDecimals)
{
    const QLocale locale;
    EXPECT_EQ(FormatNumber(1234567, 0, true, locale), fr("1_234_567"));
    EXPECT_EQ(FormatNumber(0.5, 3, true, locale), QStringLiteral("0,500"));
    EXPECT_EQ(FormatNumber(-2000, 0, true, locale), fr("-2_000"));
    // Without decimals the .4 is rounded away, and without grouping the digits run together.
    EXPECT_EQ(FormatNumber(1234567.4, 0, false, locale), QStringLiteral("1234567"));
    // Grouping follows the locale's separators even where the locale omits them by default.
    EXPECT_EQ(FormatNumber(1234.5, 1, true, QLocale::c()), QStringLiteral("1,234.5"));
}

} // namespace
} // namespace gx::ui::test
