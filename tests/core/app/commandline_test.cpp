/*
 * Checks how program arguments are split into switches, values and positional arguments, and how
 * the options object that receives them reads, changes and lists its INI text. The splitting is
 * table-driven: each case goes through parseCommandLine once, then the filled options and the
 * remaining arguments are compared. The options tests build the object straight from lines of text
 * or through its setters.
 */
#include "core/app/commandline.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>

using gx::TMorvOptions;

namespace
{

struct CommandLineCase {
    const char *label;
    QStringList arguments;
    // When empty, the options must also stay empty as a whole, not just lack a given name.
    QStringList switches;              // switches expected on
    std::map<QString, QString> values; // values expected
    // Compared as a list, so the order of the command line counts.
    QStringList params;                // positional arguments expected
};

// Test names in listings show the case, not its bytes.
void PrintTo(const CommandLineCase &c, std::ostream *os)
{
    *os << c.label;
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CommandLineTest, SplitsSwitchesValuesAndPositionalArguments)
{
    const CommandLineCase &c = GetParam();
    TMorvOptions options;
    QStringList params;
    gx::parseCommandLine(c.arguments, options, params);

    // A switch that is absent reads as off, so a true state shows that it was both recognized and
    // turned on.
    for (const QString &name : c.switches) {
        EXPECT_TRUE(options.GetSwitchState(name)) << name.toStdString();
        EXPECT_TRUE(options.GetSwitchState(name.toLower())) << "switch names ignore case";
    }
    for (const auto &[name, value] : c.values)
        EXPECT_EQ(options.GetParamValue(name), value) << name.toStdString();
    EXPECT_EQ(params, c.params);
    // Catches an argument that would land in both places: comparing the positional list alone
    // would still pass.
    if (c.switches.isEmpty()) {
        EXPECT_TRUE(options.List().isEmpty()) << options.List().join(" ").toStdString();
    }
}

// A name ends at the first colon: "/a:b:c" gives switch "a" with the value "b:c". A leading slash
// does not decide alone, since "/home/utilisateur/projet.gxorn" is a file while "/MDPATH:/tmp/x"
// is a switch. "C:\\a.gxorn" has a colon but no dash or slash in front, so it stays positional.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"dash_switch", {"-Trace"}, {"Trace"}, {}, {}},
        CommandLineCase{"slash_switch_with_value", {"/Lang:EN"}, {"Lang"}, {{"LANG", "EN"}}, {}},
        CommandLineCase{"value_keeps_later_colons", {"/a:b:c"}, {"a"}, {{"a", "b:c"}}, {}},
        CommandLineCase{"absolute_path_is_positional",
                        {"/home/utilisateur/projet.gxorn"},
                        {},
                        {},
                        {"/home/utilisateur/projet.gxorn"}},
        CommandLineCase{
            "folder_value_stays_a_switch", {"/MDPATH:/tmp/x"}, {"MDPATH"}, {{"MDPATH", "/tmp/x"}}, {}},
        CommandLineCase{"windows_path_is_positional", {"C:\\a.gxorn"}, {}, {}, {"C:\\a.gxorn"}},
        CommandLineCase{"mixed_in_order",
                        {"projet.gxorn", "-FORCE_UPDATE", "/tmp/autre.gxorn", "/Lang:FR"},
                        {"FORCE_UPDATE", "Lang"},
                        {{"Lang", "FR"}},
                        {"projet.gxorn", "/tmp/autre.gxorn"}}),
    [](const ::testing::TestParamInfo<CommandLineCase> &info) { return std::string(info.param.label); });

TEST(MorvOptionsTest, ReadsIniTextWithoutRegardToCase)
{
    // The comment, the blank line and the line without an equals sign must not disturb the entries
    // around them, and section names are accepted in any case.
    const TMorvOptions options(QStringList{
        "; commentaire", "[switches]", "CHECK_IS_LATEST_VERSION = 1", "Eteint=0", "Bizarre=oui", "",
        "[VALUES]", "Latest_Version_Info_Url=https://exemple.invalid/v.txt", "ligne sans egal"});
    EXPECT_TRUE(options.GetSwitchState("check_is_latest_version"));
    // The default passed is true, so a false answer proves that the stored 0 was read and not
    // taken for a missing entry.
    EXPECT_FALSE(options.GetSwitchState("Eteint", true));
    // A value that is not a number leaves the default, as a missing one does.
    EXPECT_TRUE(options.GetSwitchState("Bizarre", true));
    EXPECT_FALSE(options.GetSwitchState("Absent"));
    EXPECT_EQ(options.GetParamValue("LATEST_VERSION_INFO_URL"), "https://exemple.invalid/v.txt");
    EXPECT_EQ(options.GetParamValue("Absent", "défaut"), QString::fromUtf8("défaut"));
}

// Setting a name again, in whatever case, changes the value of the existing entry and keeps its
// first spelling: "Trace" then "TRACE" leaves the one line "Trace=0", and "Lang" then "lang"
// leaves "Lang=FR".
TEST(MorvOptionsTest, SettersReplaceAndListGivesTheIniText)
{
    TMorvOptions options;
    options.SetSwitchState("Trace", true);
    options.SetParamValue("Lang", "EN");
    options.SetSwitchState("TRACE", false);
    options.SetParamValue("lang", "FR");
    EXPECT_EQ(options.List(), (QStringList{"[Switches]", "Trace=0", "[Values]", "Lang=FR"}));
    // The listing must parse back to the same listing, so options can be saved as text and loaded
    // again.
    EXPECT_EQ(TMorvOptions(options.List()).List(), options.List());
}

} // namespace
