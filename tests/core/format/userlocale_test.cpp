// Numbers follow the user's locale, and French (Canada) when the system names none.
#include "core/format/userlocale.h"

#include <gtest/gtest.h>

using namespace gx;

namespace
{

struct LocaleCase {
    const char *system;
    const char *used;
    // The exact text matters: fr_CA groups with U+00A0 but fr_FR with U+202F, so a plain space
    // would fail either case.
    const char *million; // 1 234 567 as written there
};

void PrintTo(const LocaleCase &c, std::ostream *out)
{
    *out << c.system;
}

class UserLocaleTable : public ::testing::TestWithParam<LocaleCase>
{
};

TEST_P(UserLocaleTable, NumbersOfTheUsersLocaleOrOfFrenchCanada)
{
    const LocaleCase &c = GetParam();
    const QLocale used = UserLocaleFor(QLocale(QString::fromLatin1(c.system)));
    EXPECT_EQ(used.name(), QString::fromLatin1(c.used));
    // The int argument picks QLocale's integer overload, so no decimals appear and the text shows
    // the group separator alone.
    EXPECT_EQ(used.toString(1234567), QString::fromUtf8(c.million));
}

const LocaleCase LocaleCases[] = {
    {"C", "fr_CA", "1\u00a0234\u00a0567"}, {"POSIX", "fr_CA", "1\u00a0234\u00a0567"},
    {"en_US", "en_US", "1,234,567"},       {"fr_FR", "fr_FR", "1\u202f234\u202f567"},
    {"de_DE", "de_DE", "1.234.567"},
};

// The system name becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores: "en_US" works, "en-US" would not.
INSTANTIATE_TEST_SUITE_P(Systems, UserLocaleTable, ::testing::ValuesIn(LocaleCases),
                         [](const auto &info) { return std::string(info.param.system); });

} // namespace
