// The numeric field's number: reading while typing, leaving the field, bounds, silent assignments,
// state texts, pasting, the reset key and the second unit.
#include "controlstest.h"

#include "ui/controls/gxdxlabel.h"
#include "ui/controls/silcontrolparameters.h"
#include "ui/controls/systemcolors.h"
#include "ui/controls/unitlabels.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

namespace gx::ui::test
{
namespace
{

// Counts what the fields announce through the shared dispatcher.
class EventCounter : public IGxApplicationEventHandler
{
public:
    // The dispatcher outlives each test, so the destructor has to take the handler out again, or a
    // later announcement would reach a destroyed object.
    EventCounter() { SilControlParameters().RegisterEventHandler(this); }
    ~EventCounter() override { SilControlParameters().UnRegisterEventHandler(this); }
    // The sender is ignored: an announcement from any control counts, so a test using this must
    // change only the field it watches.
    void HandleApplicationEvents(QObject *, TGxApplicationEvents) override { ++count; }
    int count = 0;
};

class EditNumber : public ControlsTest
{
protected:
    // Moves the focus into the field, types, and moves it on to another control of the window.
    void typeAndLeave(TGxdxEditNumber *edit, const QString &keys, int backspaces = 0)
    {
        // Leaving is only real when another widget takes the focus, so the helper adds a second
        // one to the same window.
        auto *other = new QLineEdit(host.get());
        host->show();
        QApplication::setActiveWindow(host.get());
        // Focus is given only in an active window. The ASSERT macros return from the enclosing
        // function, so the helper has to return void, and a failure here ends the helper but not
        // the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        edit->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(edit->hasFocus());
        // Puts the cursor at the end with nothing selected, so that keys are appended and a
        // backspace removes one character, not the whole text.
        edit->end(false);
        QTest::keyClicks(edit, keys);
        for (int i = 0; i < backspaces; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        // This is the step that makes the field normalise its text.
        other->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(edit->hasFocus());
    }
};

TEST_F(EditNumber, ValueReadsClampedWhileTextShowsTypedDigits)
{
    TGxdxEditNumber *edit = configured("edPuissance");
    QTest::keyClicks(edit, QStringLiteral("2500"));
    // The bound applies to what is read, not to what is shown: 2500 stays in the text while the
    // user is still typing, and Value() already gives the maximum, 2000.
    EXPECT_EQ(edit->Value(), 2000);
    EXPECT_EQ(edit->text(), QStringLiteral("2500"));
}

// The keys in typed come first, then the backspaces, then the field is left; shown and value are
// read after that.
struct ExitCase {
    const char *name;
    const char *field;
    const char *typed;
    int backspaces;
    const char *shown; // "_" stands for the no-break space
    double value;
};

std::ostream &operator<<(std::ostream &os, const ExitCase &c)
{
    return os << c.field << " typed \"" << c.typed << "\" " << c.backspaces << " backspaces";
}

// Built on EditNumber for typeAndLeave, with the parameter interface added because the fixture
// already derives from Test.
class LeavingField : public EditNumber, public ::testing::WithParamInterface<ExitCase>
{
};

TEST_P(LeavingField, NormalisesTheText)
{
    const ExitCase &c = GetParam();
    TGxdxEditNumber *edit = configured(c.field);
    // Attached after the configuration, so that setting up the field is not counted.
    QSignalSpy changes(edit, &TGxdxEdit::changed);
    typeAndLeave(edit, QString::fromLatin1(c.typed), c.backspaces);
    // One change for each character and each backspace: "5" with one backspace gives 2, "2500"
    // gives 4.
    const int changesWhileTyping = int(QString::fromLatin1(c.typed).size()) + c.backspaces;

    EXPECT_EQ(edit->text(), fr(c.shown));
    EXPECT_EQ(edit->Value(), c.value);
    // The rewrite on leaving raises no change event of its own.
    EXPECT_EQ(changes.count(), changesWhileTyping);
}

// An empty text and a lone minus both read as 0, which is then clamped. In edNewNumberOfSites the
// single backspace removes the initial "1", and leaving brings it back because 0 is raised to the
// minimum of 1. The lone minus needs a field that accepts negative numbers, or the key itself
// would be refused.
INSTANTIATE_TEST_SUITE_P(
    Table, LeavingField,
    ::testing::Values(ExitCase{"GroupsTheDigits", "edSiteConsElectric", "1234567", 0, "1_234_567", 1234567},
                      ExitCase{"ClampsToTheMaximum", "edPuissance", "2500", 0, "2_000", 2000},
                      ExitCase{"EmptiedShowsZero", "edSiteConsElectric", "5", 1, "0", 0},
                      ExitCase{"EmptiedShowsTheMinimum", "edNewNumberOfSites", "", 1, "1", 1},
                      ExitCase{"LoneMinusShowsZero", "edMesureDetailPourcentage", "-", 0, "0", 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditNumber, LeavingWithoutTypingKeepsTheText)
{
    TGxdxEditNumber *edit = configured("edPuissance");
    edit->SetValue(5000); // shown as assigned, kept clamped
    // No keys and no backspaces: gaining and losing the focus alone must not rewrite the text to
    // the clamped 2 000.
    typeAndLeave(edit, QString());
    EXPECT_EQ(edit->text(), fr("5_000"));
}

// An assignment from code writes the number as given, while both getters return the bound, so the
// text cannot be used to learn the value.
TEST_F(EditNumber, AssigningAboveMaximumShowsTheNumberButKeepsTheBound)
{
    TGxdxEditNumber *edit = configured("edPuissance");
    edit->SetValue(5000);
    EXPECT_EQ(edit->text(), fr("5_000"));
    EXPECT_EQ(edit->Value(), 2000);
    EXPECT_EQ(edit->IPValue(), 2000);
}

TEST_F(EditNumber, LoweringMaxValuePushesTheValueDown)
{
    TGxdxEditNumber *edit = configured("edMesureDetailSuperficie");
    edit->SetIPValue(1500);
    QSignalSpy changes(edit, &TGxdxEdit::changed);

    // Unlike an assignment above the bound, lowering the bound rewrites the text too: 1500 becomes
    // 500 in both places.
    edit->SetMaxValue(500);

    EXPECT_EQ(edit->IPValue(), 500);
    EXPECT_EQ(edit->text(), QStringLiteral("500"));
    // Only a minimum is checked, so the number of changes raised along the way is left open.
    EXPECT_GE(changes.count(), 1);
    // A higher bound leaves the number alone.
    edit->SetMaxValue(10000);
    EXPECT_EQ(edit->IPValue(), 500);
}

TEST_F(EditNumber, IPValueOfTheStoredNumberIsSilent)
{
    TGxdxEditNumber *edit = configured("edSiteConsGazNaturel");
    edit->SetIPValue(300);
    // Registered after the first assignment, so that both counters start from a stored 300.
    EventCounter events;
    QSignalSpy changes(edit, &TGxdxEdit::changed);

    // Assigning the stored number again raises neither the signal nor the application event; 301
    // then raises each exactly once.
    edit->SetIPValue(300);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(events.count, 0);

    edit->SetIPValue(301);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(events.count, 1);
    EXPECT_EQ(edit->text(), QStringLiteral("301"));
}

TEST_F(EditNumber, FieldWithoutApplicationEventsStillRaisesItsChange)
{
    TGxdxEditNumber *edit = configured("edNewNumberOfSites");
    EXPECT_EQ(edit->text(), QStringLiteral("1")); // its initial value shows at once
    QSignalSpy changes(edit, &TGxdxEdit::changed);
    edit->SetIPValue(12);
    EXPECT_EQ(changes.count(), 1);
    // An empty event set silences only the shared dispatcher; the field's own signal at the line
    // above still fires.
    EXPECT_TRUE(edit->ApplicationEvents().empty());
}

struct StateCase {
    const char *name;
    TGxEditNumberState state;
    const char *text;
};

std::ostream &operator<<(std::ostream &os, const StateCase &c)
{
    return os << c.text;
}

class StateTexts : public ControlsTest, public ::testing::WithParamInterface<StateCase>
{
};

TEST_P(StateTexts, ShowFixedTextAndReadAsClampedZero)
{
    TGxdxEditNumber *edit = configured("edNewNumberOfSites");
    // A number other than the minimum, so that the later 1 cannot be mistaken for the old value.
    edit->SetIPValue(42);
    QSignalSpy changes(edit, &TGxdxEdit::changed);

    edit->SetState(GetParam().state);

    EXPECT_EQ(edit->text(), QString::fromLatin1(GetParam().text));
    EXPECT_EQ(changes.count(), 0); // written silently
    EXPECT_EQ(edit->Value(), 1);   // 0, clamped to the field's minimum
    // Going back to number edition does not restore 42: the field shows the clamped zero. Lifting
    // the not-used option, in contrast, brings the number back, as
    // NumberComesBackWhenTheOptionIsLifted checks.
    edit->SetState(TGxEditNumberState::ensNumberEdition);
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Table, StateTexts,
                         ::testing::Values(StateCase{"NotANumber", TGxEditNumberState::ensNotANumber, "NAN"},
                                           StateCase{"NotAvailable", TGxEditNumberState::ensNotAvailable,
                                                     "N/D"},
                                           StateCase{"MissingInfoToCalculate",
                                                     TGxEditNumberState::ensMissingInfoToCalculate, "-?\?-"},
                                           StateCase{"WillBeCalculatedLater",
                                                     TGxEditNumberState::ensWillBeCalculateLater, "(auto)"},
                                           StateCase{"NotUsed", TGxEditNumberState::ensNotUsed, "--"}),
                         [](const auto &info) { return std::string(info.param.name); });

// An underscore in clipboard stands for the no-break space; value is what the field reads before
// it is left.
struct PasteCase {
    const char *name;
    const char *field;
    const char *clipboard;
    double value;
};

std::ostream &operator<<(std::ostream &os, const PasteCase &c)
{
    return os << c.field << " pasted \"" << c.clipboard << '"';
}

class Pasting : public ControlsTest, public ::testing::WithParamInterface<PasteCase>
{
};

TEST_P(Pasting, ReadsThePastedText)
{
    TGxdxEditNumber *edit = configured(GetParam().field);
    QApplication::clipboard()->setText(fr(GetParam().clipboard));
    // Selecting everything makes the paste replace the present text, such as the initial "1" of
    // edNewNumberOfSites.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // Pasted text does not pass through the refusal of single keys: even letters go in without a
    // beep and stay visible, and only the value shows that they were not understood.
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(edit->text(), fr(GetParam().clipboard));
    EXPECT_EQ(edit->Value(), GetParam().value);
}

// Halves round away from zero, so 0,5 gives 1 and -2,5 gives -3. With the comma as decimal
// separator "12.5" is no number at all and reads as 0, not as 12 or 125. Where the minimum is 1,
// unreadable text reads as 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Pasting,
    ::testing::Values(PasteCase{"SpaceGroups", "edSiteConsElectric", "12 345", 12345},
                      PasteCase{"NoBreakSpaceGroups", "edSiteConsElectric", "12_345", 12345},
                      PasteCase{"HalfRoundsUp", "edSiteConsElectric", "0,5", 1},
                      PasteCase{"NegativeHalfRoundsAwayFromZero", "edAutreConsElectric", "-2,5", -3},
                      PasteCase{"DotIsNotTheSeparator", "edSiteConsElectric", "12.5", 0},
                      PasteCase{"LettersReadAsZero", "edSiteConsElectric", "abc", 0},
                      PasteCase{"LettersReadAsTheMinimum", "edNewNumberOfSites", "abc", 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditNumber, F2PutsTheDefaultBackAfterTheUserAgrees)
{
    TGxdxEditNumber *edit = configured("edOverrideNbHeure");
    QStringList questions;
    bool answer = false;
    // The lambda holds answer by reference, so changing the variable later changes the reply
    // without installing a new function.
    edit->SetConfirmFunction([&](const QString &q) {
        questions << q;
        return answer;
    });
    edit->SetShowModified(true);
    // Setting the default also writes it into the field, and the text is green for as long as it
    // stands.
    edit->SetDefModifiedValue(34);
    ASSERT_EQ(edit->text(), QStringLiteral("34"));
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Text), GxColorGreen());

    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("50"));
    // Typing over the default marks the field as modified and turns its text orange.
    EXPECT_TRUE(edit->DefModified());
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Text), GxColorOrange());

    QTest::keyClick(edit, Qt::Key_F2);
    EXPECT_EQ(edit->text(), QStringLiteral("50")); // "Non" changes nothing

    answer = true;
    QTest::keyClick(edit, Qt::Key_F2);
    // One question for each press of F2, the refused one included.
    EXPECT_EQ(questions, QStringList(2, QStringLiteral("Réinitialiser à la valeur par défaut ?")));
    EXPECT_FALSE(edit->DefModified());
    EXPECT_EQ(edit->text(), QStringLiteral("34"));
    EXPECT_EQ(edit->IPValue(), 34);
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Text), GxColorGreen());
}

TEST_F(EditNumber, F2WithoutDefaultTrackingAsksNothing)
{
    TGxdxEditNumber *edit = configured("edOverrideNbHeure");
    int asked = 0;
    // The function would agree if it were called, so a wrongly asked question would show up in the
    // count.
    edit->SetConfirmFunction([&](const QString &) { return ++asked > 0; });
    QTest::keyClicks(edit, QStringLiteral("50"));
    QTest::keyClick(edit, Qt::Key_F2);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(edit->text(), QStringLiteral("50"));
}

class SecondUnit : public ControlsTest
{
protected:
    void SetUp() override
    {
        // Must come first: the controls below need the host and the French locale that the base
        // sets up.
        ControlsTest::SetUp();
        unit = new TGxdxLabel(QString(), host.get());
        edit = new TGxdxEditNumber(host.get());
        // Fahrenheit as the base unit, Celsius as the second: F = C x 1.8 + 32.
        edit->SetMinValue(-459.67);
        edit->SetDecimals(1);
        edit->SetAssociateUnit(unit);
        edit->SetUnitSIConversion(1.8);
        edit->SetUnitOffsetSIConversion(32);
        edit->SetMeasuringUnit(TGxMeasuringUnitsType::gmutTemperature, GxUnitLabels());
        // 212 °F is (212 - 32) / 1.8 = 100 °C, so the tests get round numbers in both units.
        edit->SetValue(212);
    }

    // Both widgets belong to the host, which deletes them in TearDown.
    TGxdxLabel *unit = nullptr;
    TGxdxEditNumber *edit = nullptr;
};

TEST_F(SecondUnit, ShowsTheConvertedNumberAndKeepsTheBaseValue)
{
    EXPECT_EQ(unit->text(), QStringLiteral("°F"));
    edit->SetDisplaySIUnit(true);
    EXPECT_EQ(edit->text(), QStringLiteral("100,0"));
    EXPECT_EQ(unit->text(), QStringLiteral("°C"));
    // Switching the display leaves the base value alone; only the text and the unit label change.
    EXPECT_DOUBLE_EQ(edit->Value(), 212);

    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("0"));
    // What is typed is taken in the displayed unit and converted back: 0 x 1.8 + 32 = 32.
    EXPECT_DOUBLE_EQ(edit->Value(), 32);

    edit->SetDisplaySIUnit(false);
    EXPECT_EQ(edit->text(), QStringLiteral("32,0"));
    EXPECT_EQ(unit->text(), QStringLiteral("°F"));
}

TEST_F(SecondUnit, HandlerMayRefuseTheSwitch)
{
    // The handler is asked before the switch and answers through the reference; on false the text,
    // the label and the flag all stay as they were.
    edit->SetOnUnitChanging([](TGxdxEditNumber *, bool &allow) { allow = false; });
    edit->SetDisplaySIUnit(true);
    EXPECT_FALSE(edit->DisplaySIUnit());
    EXPECT_EQ(edit->text(), QStringLiteral("212,0"));
    EXPECT_EQ(unit->text(), QStringLiteral("°F"));
}

TEST_F(ControlsTest, ConfiguredFieldsKeepTheFormsLimits)
{
    const auto &configs = NumericFieldConfigs();
    // Adding or removing a field configuration means changing this count.
    EXPECT_EQ(configs.size(), 31u);
    QStringList names;
    for (const TGxNumericFieldConfig &config : configs) {
        // Fields are looked up by name, so two entries with the same name could not be told apart.
        EXPECT_FALSE(names.contains(config.name)) << config.name.toStdString();
        names << config.name;
        // Goes through the lookup by name, so each entry is also checked to be findable.
        TGxdxEditNumber *edit = configured(config.name.toLatin1().constData());
        // Bounds are stored before the sign setting, so a positive-only field refuses the minus.
        EXPECT_EQ(edit->FMinimum() >= 0, config.positiveOnly) << config.name.toStdString();
        EXPECT_EQ(edit->MaxValue(), config.maxValue);
        EXPECT_EQ(edit->State(), TGxEditNumberState::ensNumberEdition);
    }
    TGxdxEditNumber *hours = configured("edOverrideNbHeure");
    // Init() is what puts the starting number, 34, into the field.
    hours->Init();
    EXPECT_EQ(hours->text(), QStringLiteral("34"));
    EXPECT_EQ(hours->ButtonCount(), 2);
    EXPECT_EQ(FindNumericFieldConfig(QStringLiteral("edAutreConsMazout"))->minValue, -50000000);
}

} // namespace
} // namespace gx::ui::test
