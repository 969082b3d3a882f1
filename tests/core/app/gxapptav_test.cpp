/*
 * Exercises the application object built on the bundled reference database: its identity and
 * version, its two nested flags, the confirmation question and its temporary folder. The fixture
 * sets the database path in the environment before SetUp builds the application, and a recording
 * dialog service supplies the answers and keeps the requests. The flag tests reuse that fixture
 * and take the setter and getter to call from their parameter.
 */
#include "core/app/gxapptav.h"
#include "support/recordingdialogservice.h"
#include "support/scopedenv.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

using namespace gx;
using gx::test::RecordingDialogService;
using gx::test::ScopedEnv;

namespace
{

class GxAppTavTest : public ::testing::Test
{
protected:
    GxAppTavTest()
        : referenceDb(DeploymentSettings::EnvReferenceDbPath, test::bundledReferenceDatabase().toUtf8())
    {
    }
    void SetUp() override { app = std::make_unique<TGxAppTav>(QStringList{}, dialogs); }

    // Declared first so that it is destroyed last: the environment setting outlives the
    // application that was built under it.
    ScopedEnv referenceDb;
    std::shared_ptr<RecordingDialogService> dialogs = std::make_shared<RecordingDialogService>();
    std::unique_ptr<TGxAppTav> app;
};

TEST_F(GxAppTavTest, EditionNameAndVersionOfTheDeliveredProgram)
{
    // Both global accessors return the live object, and MorvApp gives null once that object is
    // destroyed.
    EXPECT_EQ(TavApp(), app.get());
    EXPECT_EQ(MorvApp(), app.get());
    EXPECT_EQ(app->ProgrammeMode(), TGxAppTavProgrammeMode::ORN);
    EXPECT_EQ(app->ProgExeName(), "Gx-Orn");
    EXPECT_EQ(app->ProgVersion(), "1.0");
    EXPECT_EQ(app->VersionsInfo().Application().VersionNoMMRB(), "1.0.3.130");
    app.reset();
    EXPECT_EQ(MorvApp(), nullptr);
}

// One counted flag of the application, reached through a setter and a getter so that the same test
// body serves both flags.
struct CounterCase {
    const char *label;
    std::function<void(TGxAppTav &, bool)> set;
    std::function<bool(const TGxAppTav &)> get;
    const char *underflowMessage;
};

// Test names in listings show the case, not its bytes.
void PrintTo(const CounterCase &c, std::ostream *os)
{
    *os << c.label;
}

class CounterTest : public GxAppTavTest, public ::testing::WithParamInterface<CounterCase>
{
};

TEST_P(CounterTest, CountsNestedRaisesAndRefusesToGoBelowZero)
{
    const CounterCase &c = GetParam();
    EXPECT_FALSE(c.get(*app));
    // The count goes 1, 2, 1 and then 0; a plain boolean would already read false after the third
    // call.
    c.set(*app, true);
    c.set(*app, true);
    c.set(*app, false);
    EXPECT_TRUE(c.get(*app)) << "true twice and false once leaves it raised";
    c.set(*app, false);
    EXPECT_FALSE(c.get(*app));
    // Lowering at zero must throw, and the flag must still read false afterwards.
    try {
        c.set(*app, false);
        FAIL() << "lowered at zero";
    } catch (const std::exception &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.underflowMessage));
    }
    EXPECT_FALSE(c.get(*app));
}

INSTANTIATE_TEST_SUITE_P(
    Counters, CounterTest,
    ::testing::Values(CounterCase{"DisplayingData", [](TGxAppTav &a, bool v) { a.SetDisplayingData(v); },
                                  [](const TGxAppTav &a) { return a.DisplayingData(); },
                                  "Display count already at 0"},
                      CounterCase{"UIEventsDisabled", [](TGxAppTav &a, bool v) { a.SetUIEventsDisabled(v); },
                                  [](const TGxAppTav &a) { return a.UIEventsDisabled(); },
                                  "ERREUR : FUIEventsDisabled à Zero !!!"}),
    [](const ::testing::TestParamInfo<CounterCase> &info) { return std::string(info.param.label); });

TEST_F(GxAppTavTest, ConfirmationIsYesOnlyWhenYesIsPressed)
{
    // One answer is used per question, in this order, so the three calls below get yes, no and
    // cancel.
    dialogs->answers = {mrYes, mrNo, mrCancel};
    EXPECT_TRUE(app->AskUserConfirmation("Continuer ?"));
    EXPECT_FALSE(app->AskUserConfirmation("Continuer ?"));
    EXPECT_FALSE(app->AskUserConfirmation("Continuer ?")) << "closed without a button (Escape)";
    // Fatal on purpose, because the next lines index the list.
    ASSERT_EQ(dialogs->requests.size(), 3);
    EXPECT_EQ(dialogs->requests[0].buttons, buttonBit(mmbYes) | buttonBit(mmbNo));
    EXPECT_EQ(dialogs->requests[0].type, TMorvDlgType::Information);
}

TEST_F(GxAppTavTest, TemporaryFolderDefaultsToTheUserTemporaryFolder)
{
    const IMorvTempFolder folder = app->NewTempFolder();
    EXPECT_TRUE(folder->Path().startsWith(app->TempFolder()));
}

} // namespace
