// Fields that keep what is typed: a click anywhere in a masked field puts the cursor at its first
// free position, a numeric field's value is replaced by what is typed first after the focus comes to
// it (or after Ctrl+A), and each numeric field's tooltip gives its limits and unit.
#include "controlstest.h"

#include "ui/controls/gxdxedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace gx::ui::test
{
namespace
{

class FieldKeys : public ControlsTest
{
protected:
    void activate()
    {
        host->show();
        QApplication::setActiveWindow(host.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }
};

struct ReplaceCase {
    const char *name;
    // How the person comes to the field before typing.
    std::function<void(TGxdxEditNumber *, QLineEdit *before)> reach;
};

class FirstKeystroke : public FieldKeys, public ::testing::WithParamInterface<ReplaceCase>
{
};

TEST_P(FirstKeystroke, ReplacesTheWholeValue)
{
    auto *before = new QLineEdit(host.get());
    TGxdxEditNumber *edit = configured("edSiteConsElectrickWh");
    edit->SetValue(1000);
    ASSERT_NO_FATAL_FAILURE(activate());
    GetParam().reach(edit, before);
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("12"));
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    before->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->Value(), 12);
}

INSTANTIATE_TEST_SUITE_P(Ways, FirstKeystroke,
                         ::testing::Values(ReplaceCase{"Tab",
                                                       [](TGxdxEditNumber *, QLineEdit *before) {
                                                           before->setFocus(Qt::TabFocusReason);
                                                           QTest::keyClick(before, Qt::Key_Tab);
                                                       }},
                                           ReplaceCase{"ShiftTabBack",
                                                       [](TGxdxEditNumber *edit, QLineEdit *) {
                                                           edit->setFocus(Qt::BacktabFocusReason);
                                                       }},
                                           ReplaceCase{"ClickThenCtrlA",
                                                       [](TGxdxEditNumber *edit, QLineEdit *) {
                                                           QTest::mouseClick(edit, Qt::LeftButton, {},
                                                                             edit->rect().center());
                                                           QTest::keyClick(edit, Qt::Key_A,
                                                                           Qt::ControlModifier);
                                                       }}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FieldKeys, AClickInTheEmptyPartOfAMaskedFieldPutsTheCursorAtTheFirstFreePlace)
{
    auto *edit = new TGxdxEdit(host.get());
    edit->SetEditMask(QStringLiteral(">L0L 0L0;1;_"));
    edit->Loaded();
    edit->resize(200, 24);
    ASSERT_NO_FATAL_FAILURE(activate());
    // Past the mask, then partly filled.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 5, edit->height() / 2));
    EXPECT_EQ(edit->cursorPosition(), 0);
    QTest::keyClicks(edit, QStringLiteral("h2x"));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 5, edit->height() / 2));
    EXPECT_EQ(edit->cursorPosition(), 4);
    QTest::keyClicks(edit, QStringLiteral("1y7"));
    EXPECT_EQ(edit->text(), QStringLiteral("H2X 1Y7"));
}

TEST_F(FieldKeys, ANumericFieldsTooltipGivesItsLimitsAndUnit)
{
    EXPECT_EQ(configured("edSiteConsElectrickWh")->toolTip(), fr("de 0 à 100_000_000 kWh"));
    EXPECT_EQ(configured("edNewNumberOfSites")->toolTip(), fr("de 1 à 100"));
}

} // namespace
} // namespace gx::ui::test
