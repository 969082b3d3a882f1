// The shared parameters: the style table, the event dispatcher and the display counter.
#include "ui/controls/silcontrolparameters.h"
#include "ui/controls/systemcolors.h"

#include <QFont>
#include <gtest/gtest.h>

#include <stdexcept>

namespace gx::ui::test
{
namespace
{

// Writes its number into a log shared with the other handlers, so the order of the calls can be
// read from the log. It keeps a reference, so the log must outlive it.
class Recorder : public IGxApplicationEventHandler
{
public:
    Recorder(std::vector<int> &log, int id) : FLog(log), FId(id) {}
    void HandleApplicationEvents(QObject *, TGxApplicationEvents) override { FLog.push_back(FId); }

private:
    std::vector<int> &FLog;
    int FId;
};

// After first, second and first again, the registered order is second, first. With the assigned
// handler in front the log reads 0, 2, 1.
TEST(SilControlParameters, CallsTheAssignedHandlerThenTheRegisteredOnesInOrder)
{
    TGxSilControlParameters parameters;
    std::vector<int> log;
    Recorder first(log, 1), second(log, 2);
    parameters.SetOnApplicationEvents([&](QObject *, TGxApplicationEvents) { log.push_back(0); });
    parameters.RegisterEventHandler(&first);
    parameters.RegisterEventHandler(&second);
    parameters.RegisterEventHandler(&first); // moves to the end, once

    parameters.HandleEvents(nullptr, {TGxApplicationEvent::aeProjectChanged});
    EXPECT_EQ(log, (std::vector<int>{0, 2, 1}));

    EXPECT_TRUE(parameters.UnRegisterEventHandler(&second));
    // The second removal finds nothing and says so by returning false, without an error.
    EXPECT_FALSE(parameters.UnRegisterEventHandler(&second));
    log.clear();
    // An empty set of events still reaches the handlers. The log now lacks 2 because second was
    // removed.
    parameters.HandleEvents(nullptr, {});
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
}

// The switch is a counter, so nested displays can overlap: two calls with true and one with false
// leave it at 1, still displaying. The next false brings it to 0, and one more throws.
TEST(SilControlParameters, DisplayingDataCountsAndRefusesToGoBelowZero)
{
    TGxSilControlParameters parameters;
    parameters.SetDisplayingData(true);
    parameters.SetDisplayingData(true);
    parameters.SetDisplayingData(false);
    EXPECT_TRUE(parameters.DisplayingData());
    parameters.SetDisplayingData(false);
    EXPECT_FALSE(parameters.DisplayingData());
    // Caught by hand rather than with EXPECT_THROW, so that the message can be compared too.
    try {
        parameters.SetDisplayingData(false);
        FAIL() << "no error at zero";
    } catch (const std::logic_error &e) {
        EXPECT_STREQ(e.what(), "ERREUR : DisplayingData à Zero !!!");
    }
}

// Checks two entries of the built-in table, then applies a style that was given nothing but bold.
TEST(SilControlParameters, StyleTableAndAssignedAttributes)
{
    const TGxSilControlParameters parameters;
    const TGxCtrlStyle &modified = parameters.ControlStyles(TGxControlStyle::csEditableAvecDefautModifie);
    EXPECT_EQ(modified.FontColor(), GxColorOrange());
    EXPECT_EQ(parameters.ControlStyles(TGxControlStyle::csNonUtilise).BackColor(),
              SystemColor(TGxSystemColor::clBtnFace));

    // Only what a style was given is imposed.
    TGxCtrlStyle style;
    QFont font;
    // Italic is set beforehand to show that the style adds bold to the font it receives instead of
    // replacing the font.
    font.setItalic(true);
    QColor color(Qt::blue);
    style.SetFontStyleBold(true);
    style.UpdateFontStyle(font, color);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(color, QColor(Qt::blue));
    // No back colour was given to this style, so the colour passed as the fallback comes back.
    EXPECT_EQ(style.GetBackColor(Qt::yellow), QColor(Qt::yellow));
}

} // namespace
} // namespace gx::ui::test
