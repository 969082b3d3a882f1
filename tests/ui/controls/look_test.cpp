// Option resolution and the looks it gives the editors and captions.
#include "controlstest.h"

#include "ui/controls/gxlabel.h"
#include "ui/controls/projectkindrule.h"
#include "ui/controls/systemcolors.h"

#include <QSignalSpy>

namespace gx::ui::test
{
namespace
{

using O = TGxControlOption;
using S = TGxSystemColor;

// The four inputs of a resolution: the control's own options, one inherited option, one from a
// rule, and the options to leave out. coUndefined as inherited or rule means that this source has
// no say.
struct ResolveCase {
    const char *name;
    TGxControlOptions options;
    O inherited;
    O rule;
    TGxControlOptions excluded;
    O expected;
};

std::ostream &operator<<(std::ostream &os, const ResolveCase &c)
{
    return os << "options " << c.options.bits() << " inherited " << ControlOptionName(c.inherited) << " rule "
              << ControlOptionName(c.rule) << " excluded " << c.excluded.bits();
}

class Resolution : public ::testing::TestWithParam<ResolveCase>
{
};

TEST_P(Resolution, FollowsThePriority)
{
    const ResolveCase &c = GetParam();
    // Compared as names, so that a failure prints two readable options and not two numbers.
    EXPECT_STREQ(ControlOptionName(ResolveControlOption(c.options, c.inherited, c.rule, c.excluded)),
                 ControlOptionName(c.expected));
}

// Keeps the table narrow; it has to stand before the table that uses it.
const O U = O::coUndefined;
// The rows fix the ranking pair by pair: deleted before hidden, hidden and not used before frozen,
// frozen before to be computed, prescribed before computed. The order inside the braces plays no
// part, as the options are a set. An excluded option is passed over and the next one wins: frozen
// and to be computed, with frozen excluded, gives to be computed. An inherited or rule option can
// also beat the control's own weaker one.
INSTANTIATE_TEST_SUITE_P(
    Table, Resolution,
    ::testing::Values(
        ResolveCase{"NothingSetIsNormal", {}, U, U, {}, O::coNormal},
        ResolveCase{"InexistantAndErrorAreIgnored", {O::coInexistant, O::coError}, U, U, {}, O::coNormal},
        ResolveCase{"HiddenBeforeFrozen", {O::coHidden, O::coFreezed}, U, U, {}, O::coHidden},
        ResolveCase{"NotUsedBeforeFrozen", {O::coFreezed, O::coNotUsed}, U, U, {}, O::coNotUsed},
        ResolveCase{"DeletedBeforeHidden", {O::coHidden, O::coDeleted}, U, U, {}, O::coDeleted},
        ResolveCase{"FrozenBeforeToBeComputed", {O::coFreezed, O::coToBeCompute}, U, U, {}, O::coFreezed},
        ResolveCase{"ExcludedFrozenLeavesToBeComputed",
                    {O::coFreezed, O::coToBeCompute},
                    U,
                    U,
                    {O::coFreezed},
                    O::coToBeCompute},
        ResolveCase{"PrescribedBeforeComputed",
                    {O::coToBeCompute, O::coComputed, O::coPrescribed},
                    U,
                    U,
                    {},
                    O::coPrescribed},
        ResolveCase{"InheritedFrozenBeforeOwnComputed", {O::coComputed}, O::coFreezed, U, {}, O::coFreezed},
        ResolveCase{"RuleNotUsedBeforeOwnComputed", {O::coComputed}, U, O::coNotUsed, {}, O::coNotUsed},
        ResolveCase{"InheritedNormal", {}, O::coNormal, U, {}, O::coNormal}),
    [](const auto &info) { return std::string(info.param.name); });

// The bit is the option's place in the enumeration: hidden is 4 and computed is 9, so together
// they give 16 + 512 = 528. Inserting or reordering members would shift the bits.
TEST(ControlOptions, MemberNIsBitN)
{
    EXPECT_EQ(TGxControlOptions({O::coHidden, O::coComputed}).bits(), quint16((1 << 4) | (1 << 9)));
    EXPECT_EQ(TGxControlOptions({O::coError}).bits(), quint16(1 << 10));
}

// The look an option gives a numeric field.
struct NumberLookCase {
    const char *name;
    TGxControlOptions options;
    // When this is false the columns after it are not checked.
    bool visible;
    bool enabled;
    bool readOnly;
    S font;
    const char *text; // "" keeps the number
};

std::ostream &operator<<(std::ostream &os, const NumberLookCase &c)
{
    return os << c.name;
}

class NumberLook : public ControlsTest, public ::testing::WithParamInterface<NumberLookCase>
{
};

TEST_P(NumberLook, FollowsTheResolvedOption)
{
    const NumberLookCase &c = GetParam();
    TGxdxEditNumber *edit = configured("edSiteConsGazNaturelkWh");
    // A number with a thousands group, so the test also sees that the look keeps the formatting.
    edit->SetIPValue(7750);
    edit->SetControlOptions(c.options);

    // The host is never shown here, so isVisible() would be false for every row; isVisibleTo()
    // asks whether the field would appear along with its host.
    EXPECT_EQ(edit->isVisibleTo(host.get()), c.visible);
    if (!c.visible)
        return;
    EXPECT_EQ(edit->isEnabled(), c.enabled);
    EXPECT_EQ(edit->isReadOnly(), c.readOnly);
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Text), SystemColor(c.font));
    // An empty expected text means that the number must still be there, as "7 750".
    EXPECT_EQ(edit->text(), *c.text ? QString::fromLatin1(c.text) : fr("7_750"));
}

// Not used is the one visible look that also disables the field; the others only make it
// read-only. In the last row two options show at once: the colour is that of frozen, which wins
// the resolution, while the text is still the "(auto)" of to be computed.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberLook,
    ::testing::Values(
        NumberLookCase{"Normal", {}, true, true, false, S::clWindowText, ""},
        NumberLookCase{"Computed", {O::coComputed}, true, true, true, S::clHotLight, ""},
        NumberLookCase{"Frozen", {O::coFreezed}, true, true, true, S::clInactiveCaption, ""},
        NumberLookCase{"NotUsed", {O::coNotUsed}, true, false, true, S::clInactiveCaption, "--"},
        NumberLookCase{"ToBeComputed", {O::coToBeCompute}, true, true, true, S::clHotLight, "(auto)"},
        NumberLookCase{
            "HiddenWinsOverFrozen", {O::coHidden, O::coFreezed}, false, false, false, S::clWindow, ""},
        NumberLookCase{"NotUsedWinsOverFrozen",
                       {O::coNotUsed, O::coFreezed},
                       true,
                       false,
                       true,
                       S::clInactiveCaption,
                       "--"},
        NumberLookCase{"FrozenToBeComputedShowsAuto",
                       {O::coFreezed, O::coToBeCompute},
                       true,
                       true,
                       true,
                       S::clInactiveCaption,
                       "(auto)"}),
    [](const ::testing::TestParamInfo<NumberLookCase> &info) { return info.param.name; });

// The "--" only covers the number: it is kept underneath and written back, grouped, once the
// option is lifted, together with the enabled and editable state.
TEST_F(ControlsTest, NumberComesBackWhenTheOptionIsLifted)
{
    TGxdxEditNumber *edit = configured("edSiteConsGazNaturelkWh");
    edit->SetIPValue(7750);
    edit->SetControlOptionNotUsed(true);
    ASSERT_EQ(edit->text(), QStringLiteral("--"));
    edit->SetControlOptionNotUsed(false);
    EXPECT_EQ(edit->text(), fr("7_750"));
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_FALSE(edit->isReadOnly());
}

TEST_F(ControlsTest, TextEditorEmptiedSilentlyWhenNotUsed)
{
    auto *edit = new TGxdxEdit(host.get());
    edit->setText(QStringLiteral("Montréal"));
    // Attached after the text is set, so the count covers only the emptying.
    QSignalSpy changes(edit, &TGxdxEdit::changed);
    edit->SetControlOptionNotUsed(true);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(edit->isEnabled());
    // The background also takes the colour of a button face, so the field looks inactive.
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Base), SystemColor(S::clBtnFace));
    EXPECT_EQ(changes.count(), 0);
}

// Counts the refreshes of the look by overriding the virtual method the base calls, then lets the
// base do its work so that the field really changes.
class CountingEdit : public TGxdxEdit
{
public:
    using TGxdxEdit::TGxdxEdit;
    void UpdateVisual() override
    {
        ++updates;
        TGxdxEdit::UpdateVisual();
    }
    int updates = 0;
};

TEST_F(ControlsTest, SettingAnOptionTwiceUpdatesOnce)
{
    auto *edit = new CountingEdit(host.get());
    edit->SetControlOptionHidden(true);
    // The option is already set, so this call must stop before it refreshes anything: the count
    // stays at 1.
    edit->SetControlOptionHidden(true);
    EXPECT_EQ(edit->updates, 1);
    EXPECT_TRUE(edit->ControlOptionHidden());
    EXPECT_FALSE(edit->isVisibleTo(host.get()));
}

// There is no name column, because the option's own name serves for the test's name.
struct LabelCase {
    O option;
    bool visible;
    bool enabled;
    S font;
};

std::ostream &operator<<(std::ostream &os, const LabelCase &c)
{
    return os << ControlOptionName(c.option);
}

class LabelLook : public ControlsTest, public ::testing::WithParamInterface<LabelCase>
{
};

TEST_P(LabelLook, FollowsTheOption)
{
    auto *label = new TGxLabel(QStringLiteral("Projet non admissible"), host.get());
    label->SetControlOptions({GetParam().option});
    // Asked relative to the host, which is not shown in this test.
    EXPECT_EQ(label->isVisibleTo(host.get()), GetParam().visible);
    if (!GetParam().visible)
        return;
    EXPECT_EQ(label->isEnabled(), GetParam().enabled);
    EXPECT_EQ(label->FontColor(), SystemColor(GetParam().font));
}

// A caption differs from a field when not used: it is disabled but keeps the normal text colour,
// where the field turns to the inactive one. Since the tests are named after the option, each
// option can stand in the table only once.
INSTANTIATE_TEST_SUITE_P(Table, LabelLook,
                         ::testing::Values(LabelCase{O::coFreezed, true, true, S::clInactiveCaption},
                                           LabelCase{O::coNotUsed, true, false, S::clWindowText},
                                           LabelCase{O::coPrescribed, true, true, S::clHotLight},
                                           LabelCase{O::coComputed, true, true, S::clHotLight},
                                           LabelCase{O::coHidden, false, false, S::clWindow},
                                           LabelCase{O::coDeleted, false, false, S::clWindow}),
                         [](const auto &info) { return std::string(ControlOptionName(info.param.option)); });

TEST_F(ControlsTest, LabelKeepsItsLookForToBeComputed)
{
    auto *caption = new TGxdxLabel(QStringLiteral("Gaz naturel"), host.get());
    auto *edit = new TGxdxEdit(host.get());
    // From here on the caption follows the editor: an option set on the editor reaches the caption
    // without a call on the caption itself.
    edit->SetAssociate(caption);
    edit->SetControlOptionComputed(true);
    ASSERT_EQ(caption->FontColor(), SystemColor(S::clHotLight));

    // Replaces the whole set, so computed is gone and only to be computed is left.
    edit->SetControlOptions({O::coToBeCompute});

    // The caption does record the new option, yet its colour stays the one that computed gave it
    // and it remains visible.
    EXPECT_EQ(caption->ControlOptionByAssociate(), O::coToBeCompute);
    EXPECT_EQ(caption->FontColor(), SystemColor(S::clHotLight));
    EXPECT_TRUE(caption->isVisibleTo(host.get()));
}

TEST_F(ControlsTest, RequiredCaptionIsRedUntilTheFieldIsFilled)
{
    auto *caption = new TGxdxLabel(QStringLiteral("Électricité"), host.get());
    TGxdxEditNumber *edit = configured("edSiteConsElectric");
    edit->SetAssociate(caption);
    // The field still holds no number, so the caption turns red at once.
    edit->SetRequired(true);
    EXPECT_TRUE(caption->Required());
    EXPECT_EQ(caption->FontColor(), GxColorRed());

    edit->SetIPValue(1200);
    // The caption's flag means that a value is still missing, not that the field is required: 1200
    // clears it although the field's own setting has not changed.
    EXPECT_FALSE(caption->Required());
    EXPECT_EQ(caption->FontColor(), SystemColor(S::clWindowText));

    edit->SetIPValue(0); // the value that counts as missing
    EXPECT_EQ(caption->FontColor(), GxColorRed());
}

TEST_F(ControlsTest, RuleOptionTakesPartInTheResolution)
{
    // The rule lives on the stack while the field lives until TearDown, so the field must let go
    // of it before the test ends.
    TGxProjectKindRule rule;
    TGxdxEditNumber *edit = configured("edPuissance");
    edit->SetProjectRule(&rule);
    // The rule passes its new value on to the attached field, which shows "--" without any call on
    // the field.
    rule.SetValue(O::coNotUsed);
    EXPECT_EQ(edit->text(), QStringLiteral("--"));
    // Undefined takes the rule out of the resolution, and with no other option set the result is
    // normal.
    rule.SetValue(O::coUndefined);
    EXPECT_EQ(edit->ResolvedOption(), O::coNormal);
    // Detaches the field before the rule is destroyed, so that the field is not left with a
    // dangling pointer.
    edit->SetProjectRule(nullptr);
}

} // namespace
} // namespace gx::ui::test
