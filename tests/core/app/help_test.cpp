/*
 * Checks how the application object turns help requests into calls on a help service. A recording
 * service writes each request down as text, and every case makes the same ShowHelp call twice,
 * before and after the service is installed.
 */
#include "core/app/morvapplication.h"
#include "support/recordingdialogservice.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace gx;

namespace
{

// Writes down what the application object asks of the guide.
class RecordingHelp : public IHelpService
{
public:
    bool showTopic(int contextId) override { return record(QString("topic %1").arg(contextId)); }
    bool showPage(const QString &topicUrl) override { return record("page " + topicUrl); }
    bool showContents() override { return record("contents"); }
    QStringList calls;

private:
    // Answers true in all cases, so the result of ShowHelp in the test depends on whether a
    // service was reached.
    bool record(const QString &call)
    {
        calls << call;
        return true;
    }
};

struct HelpCase {
    const char *label;
    std::function<bool(TMorvApplication &)> call;
    const char *expected;
};

void PrintTo(const HelpCase &c, std::ostream *os)
{
    *os << c.label;
}

class ShowHelpTest : public ::testing::TestWithParam<HelpCase>
{
protected:
    TMorvApplication app{QStringList{}, std::make_shared<test::RecordingDialogService>()};
};

TEST_P(ShowHelpTest, ReachesTheTopicOrTheContentsThroughTheHelpService)
{
    const HelpCase &c = GetParam();
    // Without a service the call returns false and, as the full list compared below shows, it is
    // not replayed once a service arrives.
    EXPECT_FALSE(c.call(app)) << "no help service, no help window";
    auto help = std::make_shared<RecordingHelp>();
    app.SetHelpService(help);
    EXPECT_TRUE(c.call(app));
    // Comparing the whole list also proves that exactly one request was made.
    EXPECT_EQ(help->calls, QStringList{c.expected});
}

// Only a positive number names a topic: 10605 is passed on, while 0 and -3 open the contents.
// Likewise an empty page address falls back to the contents. The explicit QString selects the page
// overload.
INSTANTIATE_TEST_SUITE_P(
    Calls, ShowHelpTest,
    ::testing::Values(
        HelpCase{"topic", [](TMorvApplication &a) { return a.ShowHelp(10605); }, "topic 10605"},
        HelpCase{"zero", [](TMorvApplication &a) { return a.ShowHelp(0); }, "contents"},
        HelpCase{"negative", [](TMorvApplication &a) { return a.ShowHelp(-3); }, "contents"},
        HelpCase{"page", [](TMorvApplication &a) { return a.ShowHelp(QString("saisie.html#dlc")); },
                 "page saisie.html#dlc"},
        HelpCase{"empty_page", [](TMorvApplication &a) { return a.ShowHelp(QString()); }, "contents"},
        HelpCase{"contents", [](TMorvApplication &a) { return a.ShowHelp(); }, "contents"}),
    [](const ::testing::TestParamInfo<HelpCase> &info) { return std::string(info.param.label); });

} // namespace
