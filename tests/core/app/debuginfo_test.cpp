/*
 * Checks when debug mode turns on and where its output file goes. Each case may put an ini file in
 * a temporary program folder and passes command-line arguments to Activate, which reports a bad
 * folder through a callback. WriteOutput is then called, and its result and the file on disk must
 * both agree with the active state.
 */
#include "core/app/morvdebuginfo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace gx;

namespace
{

struct DebugCase {
    const char *label;
    bool iniFile;
    QStringList arguments; // "<out>" stands for an existing output folder
    bool active;
    bool toOutputFolder;
    bool warned;
};

// Test names in listings show the case, not its bytes.
void PrintTo(const DebugCase &c, std::ostream *os)
{
    *os << c.label;
}

class DebugInfoTest : public ::testing::TestWithParam<DebugCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(program.isValid() && output.isValid()); }
    QTemporaryDir program;
    QTemporaryDir output;
};

TEST_P(DebugInfoTest, ActivationAndOutputFolder)
{
    const DebugCase &c = GetParam();
    if (c.iniFile) {
        QFile ini(program.filePath("MorvDebug.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    }
    // The case is const and the output folder is known only at run time, so the placeholder is
    // replaced in a copy.
    QStringList arguments = c.arguments;
    arguments.replaceInStrings("<out>", output.path());

    TMorvDebugInfo info;
    info.RegisterModule("premier.cpp 1.0.3.130");
    info.RegisterModule("second.cpp 1.0.3.130");
    QString title, message;
    info.Activate(program.path(), arguments, [&](const QString &t, const QString &m) {
        title = t;
        message = m;
    });

    EXPECT_EQ(info.Active(), c.active);
    // The callback alone fills message, so an empty text means that no warning was given.
    EXPECT_EQ(!message.isEmpty(), c.warned);
    if (c.warned) {
        EXPECT_EQ(title, "DEBUG");
        EXPECT_EQ(message, QString::fromUtf8(
                               "Dossier pour debuggage (/nulle/part) inexistant !\n\nDebuggage désactivé"));
    }
    // When debugging is off, this is the folder in which no output file may appear.
    const QString folder = (c.toOutputFolder ? output.path() : program.path()) + "/";
    EXPECT_EQ(info.WriteOutput(), c.active);
    QFile out(folder + "MorvDebug.Output");
    EXPECT_EQ(out.exists(), c.active);
    if (c.active) {
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        // Modules registered before activation are listed one per line, in the order of
        // registration.
        EXPECT_EQ(out.readAll(), "premier.cpp 1.0.3.130\nsecond.cpp 1.0.3.130\n");
    }
}

// The switch is tried in lower and upper case, and without a folder the output stays beside the
// program. In the last case the ini file alone would activate debugging, but the missing folder
// turns it off.
INSTANTIATE_TEST_SUITE_P(
    Cases, DebugInfoTest,
    ::testing::Values(DebugCase{"off_by_default", false, {"projet.gxorn"}, false, false, false},
                      DebugCase{"ini_file", true, {}, true, false, false},
                      DebugCase{"switch_alone", false, {"/mdpath"}, true, false, false},
                      DebugCase{"switch_with_folder", false, {"/MDPATH:<out>"}, true, true, false},
                      DebugCase{
                          "missing_folder_turns_it_off", true, {"/MDPATH:/nulle/part"}, false, false, true}),
    [](const ::testing::TestParamInfo<DebugCase> &info) { return std::string(info.param.label); });

} // namespace
