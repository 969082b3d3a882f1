// The text field: entry masks of the main window, character case, maximum length, glyph buttons and
// the change announcement.
#include "controlstest.h"

#include "ui/controls/silcontrolparameters.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace gx::ui::test
{
namespace
{

// One mask translation: the input has three parts split by semicolons (pattern, a 0 or 1 for
// keeping the literals, and the blank character), and qtMask is the QLineEdit input mask expected
// from it. The name becomes the last part of the test's name, so it must be unique within the
// table and hold only letters, digits and underscores.
struct MaskCase {
    const char *name;
    const char *mask;
    const char *qtMask;
    bool saveLiterals;
};

// GoogleTest finds this by argument-dependent lookup and prints the parameter with it; otherwise a
// failure would show the struct as raw bytes.
std::ostream &operator<<(std::ostream &os, const MaskCase &c)
{
    return os << '"' << c.mask << '"';
}

// Parsing needs no widget and no locale, so this suite does without the ControlsTest fixture.
class MaskTranslation : public ::testing::TestWithParam<MaskCase>
{
};

TEST_P(MaskTranslation, KeepsTheMeaning)
{
    const TGxEditMask mask = TGxEditMask::parse(QString::fromUtf8(GetParam().mask));
    EXPECT_EQ(mask.qtMask, QString::fromUtf8(GetParam().qtMask));
    EXPECT_EQ(mask.saveLiterals, GetParam().saveLiterals);
}

// The two notations use the digit signs the opposite way round: the required 0 becomes Qt's 9 and
// the optional 9 becomes Qt's 0, so "00009" turns into "99990". H is plain text in the source mask
// but a hexadecimal slot in Qt, hence the added backslash in "\\H". An empty mask must still
// report that literals are kept.
INSTANTIATE_TEST_SUITE_P(Table, MaskTranslation,
                         ::testing::Values(MaskCase{"ProjectNumber", ">LLLA-00009;1;_", ">AAAN-99990;_",
                                                    true},
                                           MaskCase{"PostalCode", ">L0L 0L0;1;_", ">A9A 9A9;_", true},
                                           MaskCase{"CaseOffOptionalSlots", "<>lacC#;0; ", "!anxX#; ", false},
                                           MaskCase{"EscapedLiterals", "\\L0H;1;*", "\\L9\\H;*", true},
                                           MaskCase{"NoMask", "", "", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The expected text includes the blank characters of the slots left unfilled.
struct TypedMaskCase {
    const char *name;
    const char *mask;
    const char *typed;
    const char *shown;
};

std::ostream &operator<<(std::ostream &os, const TypedMaskCase &c)
{
    return os << '"' << c.mask << "\" typed \"" << c.typed << '"';
}

class MaskedTyping : public ControlsTest, public ::testing::WithParamInterface<TypedMaskCase>
{
};

TEST_P(MaskedTyping, UpperCasesAndKeepsLiterals)
{
    auto *edit = new TGxdxEdit(host.get());
    edit->SetCharCase(TGxCharCase::ecUpperCase);
    edit->SetEditMask(QString::fromUtf8(GetParam().mask));
    // Typing starts at the first slot, whatever position setting the mask left the cursor in.
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, QString::fromUtf8(GetParam().typed));
    // displayText() keeps the blanks that text() would drop, so "abcd1234" is seen as "ABCD-1234_"
    // with its last optional digit open.
    EXPECT_EQ(edit->displayText(), QString::fromUtf8(GetParam().shown));
}

// In "1a2b3c" the 1 skips the three letter slots and lands in the fourth, which takes either kind;
// a, b and c then find only digit slots and are dropped. In "hh22" the second h skips a digit slot
// and the second 2 skips a letter slot, which gives "H_H 2_2".
INSTANTIATE_TEST_SUITE_P(
    Table, MaskedTyping,
    ::testing::Values(TypedMaskCase{"ProjectNumberWithDash", ">LLLA-00009;1;_", "abc1-12345", "ABC1-12345"},
                      TypedMaskCase{"ProjectNumberWithoutDash", ">LLLA-00009;1;_", "abcd1234", "ABCD-1234_"},
                      // A character never lands in a slot of the other kind: the mask engine moves it
                      // on to the next slot that takes it, or drops it.
                      TypedMaskCase{"ProjectNumberDigitsFirst", ">LLLA-00009;1;_", "1a2b3c", "___1-23___"},
                      TypedMaskCase{"PostalCode", ">L0L 0L0;1;_", "h2x1y4", "H2X 1Y4"},
                      TypedMaskCase{"PostalCodeKindsOutOfTurn", ">L0L 0L0;1;_", "hh22", "H_H 2_2"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ControlsTest, MaskedValueKeepsTheLiterals)
{
    auto *edit = new TGxdxEdit(host.get());
    edit->SetEditMask(QStringLiteral(">L0L 0L0;1;_"));
    QTest::keyClicks(edit, QStringLiteral("h2x1y4"));
    // The 1 in the mask's second part keeps the space in the value.
    EXPECT_EQ(edit->EditValue(), QStringLiteral("H2X 1Y4"));
}

TEST_F(ControlsTest, UpperCaseWithoutMask)
{
    auto *edit = new TGxdxEdit(host.get());
    edit->SetCharCase(TGxCharCase::ecUpperCase);
    QTest::keyClicks(edit, QStringLiteral("rue "));
    // A key whose character has no key code of its own.
    QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("é"));
    // sendEvent delivers at once and takes no ownership, so the event can live on the stack;
    // postEvent would need one made with new.
    QApplication::sendEvent(edit, &accented);
    EXPECT_EQ(edit->text(), QStringLiteral("RUE É"));
}

TEST_F(ControlsTest, MaximumLengthStopsTyping)
{
    auto *edit = new TGxdxEdit(host.get());
    edit->setMaxLength(100);
    // One key more than the limit, so the last one must be refused.
    QTest::keyClicks(edit, QString(101, QLatin1Char('a')));
    EXPECT_EQ(edit->text().size(), 100);
}

// A long name read from a project shows its beginning, not its end, in a field narrower than it.
TEST_F(ControlsTest, AnAssignedTextShowsItsBeginning)
{
    auto *edit = new TGxdxEdit(host.get());
    edit->resize(80, edit->sizeHint().height());
    edit->AssignText(QStringLiteral("Centre hospitalier universitaire régional"));
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST_F(ControlsTest, GlyphButtonClickCarriesItsIndex)
{
    auto *edit = new TGxdxEdit(host.get());
    EXPECT_EQ(edit->ButtonCount(), 0); // created without buttons
    edit->AddButton(QIcon());
    edit->AddButton(QIcon());
    QSignalSpy clicks(edit, &TGxdxEdit::buttonClicked);
    host->show();

    QToolButton *second = nullptr;
    // QLineEdit shows each action through a tool button of its own. The button is matched by its
    // action, since the order of the children says nothing about the index.
    for (QToolButton *button : edit->findChildren<QToolButton *>()) {
        if (button->defaultAction() == edit->Button(1))
            second = button;
    }
    ASSERT_NE(second, nullptr);
    QTest::mouseClick(second, Qt::LeftButton);

    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
}

TEST_F(ControlsTest, EveryTextChangeIsAnnouncedUnlessSilent)
{
    auto *edit = new TGxdxEdit(host.get());
    QSignalSpy changes(edit, &TGxdxEdit::changed);
    std::vector<TGxApplicationEvents> announced;
    // The handler is shared by all controls, so it filters on the sender. It also holds references
    // to this test's locals.
    SilControlParameters().SetOnApplicationEvents([&](QObject *sender, TGxApplicationEvents events) {
        if (sender == edit)
            announced.push_back(events);
    });

    QTest::keyClicks(edit, QStringLiteral("ab"));
    edit->setText(QStringLiteral("Nom"));
    edit->SetControlOptionNotUsed(true); // empties the text silently

    // Cleared before the locals it captured go out of scope, or a later test's change would call
    // into dead variables.
    SilControlParameters().SetOnApplicationEvents({});
    // Two keys and one setText make three; the silent emptying adds none.
    EXPECT_EQ(changes.count(), 3);
    ASSERT_EQ(announced.size(), 3u);
    EXPECT_EQ(announced.front(), TGxApplicationEvents{TGxApplicationEvent::aeProjectChanged});
}

} // namespace
} // namespace gx::ui::test
