// Keys typed into the numeric field: what is accepted where, and that a refused key beeps and changes
// nothing (text, caret and selection).
#include "controlstest.h"

#include <QTest>

namespace gx::ui::test
{
namespace
{

// One row of the key table: the field and its text before the key, the key pressed, and what must
// be left afterwards. The text is written out in full even when the key is refused.
struct KeyCase {
    const char *name;
    const char *field; // a configured field of the forms
    int decimals;
    const char *before;
    int caret;           // selection start when selecting
    int selectionLength; // 0: caret only
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *after;
    // Read for accepted keys only. A row that beeps is compared with caret instead, so its
    // caretAfter has no effect on the result.
    int caretAfter;
    bool beeps;
};

// GoogleTest finds this by argument lookup and prints the row's name for a failing case. It has to
// stay in the same namespace as KeyCase.
std::ostream &operator<<(std::ostream &os, const KeyCase &c)
{
    return os << c.name;
}

const Qt::KeyboardModifiers None = Qt::NoModifier;
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
// edPuissance: 0 to 2000, positive only. edMesureDetailPourcentage: at most 100, a minus allowed.
const char *const Power = "edPuissance";
const char *const Percent = "edMesureDetailPourcentage";

const KeyCase keyCases[] = {
    {"DigitAppends", Power, 0, "12", 2, 0, Qt::Key_5, None, "125", 3, false},
    {"DigitInsertsAtCaret", Power, 0, "12", 0, 0, Qt::Key_9, None, "912", 1, false},
    {"PeriodWithoutDecimalsBeeps", Power, 0, "12", 2, 0, Qt::Key_Period, None, "12", 2, true},
    {"CommaWithoutDecimalsBeeps", Power, 0, "12", 2, 0, Qt::Key_Comma, None, "12", 2, true},
    {"PeriodTypesTheDecimalComma", Percent, 2, "12", 2, 0, Qt::Key_Period, None, "12,", 3, false},
    {"CommaTypesItself", Percent, 2, "12", 1, 0, Qt::Key_Comma, None, "1,2", 2, false},
    {"SecondSeparatorBeeps", Percent, 2, "12,5", 4, 0, Qt::Key_Period, None, "12,5", 4, true},
    {"SeparatorReplacesSelectionCoveringIt", Percent, 2, "12,5", 1, 2, Qt::Key_Comma, None, "1,5", 2, false},
    {"SelectionPastSeparatorBeeps", Percent, 2, "12,50", 3, 2, Qt::Key_Comma, None, "12,50", 3, true},
    {"DigitPastDecimalsBeeps", Percent, 2, "1,25", 4, 0, Qt::Key_7, None, "1,25", 4, true},
    {"DigitWithinDecimalsAccepted", Percent, 2, "1,2", 3, 0, Qt::Key_7, None, "1,27", 4, false},
    {"DigitBeforeSeparatorAccepted", Percent, 2, "1,25", 0, 0, Qt::Key_7, None, "71,25", 1, false},
    {"DigitOverSelectedDecimalAccepted", Percent, 2, "1,25", 3, 1, Qt::Key_7, None, "1,27", 4, false},
    {"MinusWithPositiveOnlyBeeps", Power, 0, "", 0, 0, Qt::Key_Minus, None, "", 0, true},
    {"MinusFirstWithNegativeFloor", Percent, 0, "5", 0, 0, Qt::Key_Minus, None, "-5", 1, false},
    {"MinusAfterStartBeeps", Percent, 0, "5", 1, 0, Qt::Key_Minus, None, "5", 1, true},
    {"SecondMinusBeeps", Percent, 0, "-5", 0, 0, Qt::Key_Minus, None, "-5", 0, true},
    {"MinusOverSelectedMinusAccepted", Percent, 0, "-5", 0, 1, Qt::Key_Minus, None, "-5", 1, false},
    {"LetterBeeps", Power, 0, "12", 2, 0, Qt::Key_A, None, "12", 2, true},
    {"BlankBeeps", Power, 0, "12", 1, 0, Qt::Key_Space, None, "12", 1, true},
    {"BackspaceAccepted", Power, 0, "12", 2, 0, Qt::Key_Backspace, None, "1", 1, false},
    {"CtrlXBeepsAndKeepsSelection", Power, 0, "123", 0, 2, Qt::Key_X, Ctrl, "123", 0, true},
    // Ctrl+A selects the number, as in a spin box (the next digit replaces it: fieldkeys_test).
    {"CtrlASelectsAll", Power, 0, "123", 1, 0, Qt::Key_A, Ctrl, "123", 3, false},
    {"CtrlZBeeps", Power, 0, "123", 3, 0, Qt::Key_Z, Ctrl, "123", 3, true},
    {"EnterBeeps", Power, 0, "123", 3, 0, Qt::Key_Return, None, "123", 3, true},
    {"EscapeBeeps", Power, 0, "123", 3, 0, Qt::Key_Escape, None, "123", 3, true},
    {"DeleteIsNotFiltered", Power, 0, "123", 0, 0, Qt::Key_Delete, None, "23", 0, false},
};

class NumberKeys : public ControlsTest, public ::testing::WithParamInterface<KeyCase>
{
};

// Brings the field to the row's starting state, sends one key and compares the text, the number of
// beeps and then either the untouched selection or the new caret.
TEST_P(NumberKeys, TypesOrRefuses)
{
    const KeyCase &c = GetParam();
    TGxdxEditNumber *edit = configured(c.field);
    edit->SetDecimals(c.decimals);
    edit->setText(QString::fromUtf8(c.before));
    // For a selection, caret is its first character. "12,5" with caret 1 and length 2 selects
    // "2,".
    if (c.selectionLength > 0)
        edit->setSelection(c.caret, c.selectionLength);
    else
        edit->setCursorPosition(c.caret);
    // Taken before the key, since a refused key must leave this same text selected.
    const QString selectedBefore = edit->selectedText();

    // keyClick delivers the press and the release before it returns, so the checks below can read
    // the field at once.
    QTest::keyClick(edit, c.key, c.modifiers);

    EXPECT_EQ(edit->text(), QString::fromUtf8(c.after));
    // The count is compared exactly: a refused key that beeped twice would fail as well.
    EXPECT_EQ(beeps, c.beeps ? 1 : 0);
    if (c.beeps) {
        // Nothing moved: the selection (or the caret) is where it was.
        EXPECT_EQ(edit->selectedText(), selectedBefore);
        // With a selection, caret is the start and the cursor may stand at the other end, so the
        // position is compared only when nothing was selected.
        if (c.selectionLength == 0) {
            EXPECT_EQ(edit->cursorPosition(), c.caret);
        }
    } else {
        EXPECT_EQ(edit->cursorPosition(), c.caretAfter);
    }
}

// The row's name replaces the default numeric suffix, so a failure reads as
// Table/NumberKeys.TypesOrRefuses/LetterBeeps.
INSTANTIATE_TEST_SUITE_P(Table, NumberKeys, ::testing::ValuesIn(keyCases),
                         [](const ::testing::TestParamInfo<KeyCase> &info) { return info.param.name; });

TEST_F(ControlsTest, ReadOnlyFieldRefusesDigits)
{
    TGxdxEditNumber *edit = configured(Power);
    edit->SetValue(12);
    // This option is what makes the field refuse input here. The same digit after "12" is accepted
    // in the DigitAppends row.
    edit->SetControlOptionComputed(true);
    QTest::keyClick(edit, Qt::Key_5);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(beeps, 1);
}

// The state text is not a number to extend: the digit must replace it whole, giving "5" and
// neither "N/D5" nor the former value with a digit added.
TEST_F(ControlsTest, DigitTypedOverStateTextReplacesIt)
{
    TGxdxEditNumber *edit = configured(Power);
    edit->SetValue(300);
    edit->SetState(TGxEditNumberState::ensNotAvailable);
    // Stops the test here if the state text is not shown, as the steps after it would then prove
    // nothing.
    ASSERT_EQ(edit->text(), QStringLiteral("N/D"));
    // Puts the caret after the last of the three characters, where an ordinary insertion would
    // append.
    edit->setCursorPosition(3);

    QTest::keyClick(edit, Qt::Key_5);

    EXPECT_EQ(edit->State(), TGxEditNumberState::ensNumberEdition);
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
    EXPECT_EQ(edit->Value(), 5);
    EXPECT_EQ(beeps, 0);
}

} // namespace
} // namespace gx::ui::test
