#include "ui/controls/gxdxeditnumber.h"

#include "core/app/gxapptav.h"
#include "ui/controls/beep.h"
#include "ui/controls/numberkeyfilter.h"
#include "ui/controls/numbertext.h"
#include "ui/controls/silcontrolparameters.h"
#include "ui/controls/unitlabels.h"

#include <QKeyEvent>
#include <QLocale>

#include <algorithm>

namespace gx::ui
{

namespace
{

constexpr char16_t Enter = 13;
constexpr char16_t Escape = 27;

// The character a key types, as the key test sees it: Ctrl+letter as its control code, backspace,
// Enter and Escape as theirs. Null for keys that type nothing (arrows, Delete, function keys) and for
// Alt accelerators.
QChar typedCharacter(const QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Backspace)
        return QChar(numberkey::Backspace);
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QChar(Enter);
    if (key == Qt::Key_Escape)
        return QChar(Escape);
    // Shift is not among the tested modifiers, so a shifted key goes by the text it produces.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Ctrl+A gives 1 and Ctrl+V gives 22; Ctrl with a key that is not a letter counts as typing
    // nothing.
    if (mods == Qt::ControlModifier)
        return key >= Qt::Key_A && key <= Qt::Key_Z ? QChar(char16_t(key - Qt::Key_A + 1)) : QChar();
    // Ctrl together with Alt passes on to the text, because Windows reports AltGr that way and
    // some layouts need it for ordinary characters.
    if (mods != Qt::NoModifier && !(mods & Qt::ControlModifier))
        return QChar();
    const QString text = event->text();
    return text.size() == 1 && text.at(0).isPrint() ? text.at(0) : QChar();
}

} // namespace

TGxdxEditNumber::TGxdxEditNumber(QWidget *parent) : TGxdxEdit(parent)
{
    // Dropped text would bypass the key tests.
    setAcceptDrops(false);
}

TGxdxEditNumber::~TGxdxEditNumber() = default;

void TGxdxEditNumber::SetDecimals(int decimals)
{
    FDecimals = decimals;
    FDecimalsSI = decimals;
    FDecimalsIP = decimals;
}

void TGxdxEditNumber::SetMaxValue(double value)
{
    FMaxValue = value;
    if (FValue <= value)
        return;
    SetValue(value);
    if (FState == TGxEditNumberState::ensNumberEdition)
        NormalizeText(true);
}

void TGxdxEditNumber::SetMinValue(double value)
{
    FMinValue = value;
    if (FPositiveOnly)
        FFMinimum = std::max(value, 0.0);
    if (FValue >= value)
        return;
    SetValue(value);
    if (FState == TGxEditNumberState::ensNumberEdition)
        NormalizeText(true);
}

void TGxdxEditNumber::SetPositiveOnly(bool on)
{
    FPositiveOnly = on;
    if (on)
        FFMinimum = std::max(FMinValue, 0.0);
}

double TGxdxEditNumber::EffectiveMinimum() const
{
    return FPositiveOnly ? std::max(FMinValue, 0.0) : FMinValue;
}

double TGxdxEditNumber::clamp(double value) const
{
    // The maximum is applied last and so wins over a conflicting minimum: with a minimum of 5 and
    // a maximum of 3 the result is 3.
    return std::min(std::max(value, EffectiveMinimum()), FMaxValue);
}

double TGxdxEditNumber::toShownUnit(double baseValue) const
{
    // Inverse of the conversion in Value(): with a factor of 0.5 and an offset of 32, a base value
    // of 37 is shown as 10, and a typed 10 is read as 37. The factor must not be zero.
    return FDisplaySIUnit ? (baseValue - FUnitOffsetSIConversion) / FUnitSIConversion : baseValue;
}

// Reading also stores: FValue takes the clamped and rounded number and FModified is cleared. In a
// special state the text is no number, so both the result and FValue become 0.
double TGxdxEditNumber::Value()
{
    if (FState != TGxEditNumberState::ensNumberEdition) {
        FValue = 0;
    } else {
        const double typed = TextToNumber(text(), QLocale());
        if (!FDisplaySIUnit) {
            FValue = typed;
        } else {
            // The early return below leaves FValue untouched, so the rounding of the display does
            // not creep into it. With a factor of 0.3 and two decimals, a stored 10 shows as
            // 33.33, which converts back to 9.999 while FValue stays 10.
            const double inBaseUnit = typed * FUnitSIConversion + FUnitOffsetSIConversion;
            // A number shown in the second unit but not typed there is only converted back.
            if (!FTypedInSecondUnit)
                return inBaseUnit;
            FValue = inBaseUnit;
        }
    }
    FValue = RoundHalfAwayFromZero(clamp(FValue), CurrentDecimals());
    FModified = false;
    return FValue;
}

void TGxdxEditNumber::SetValue(double value)
{
    // The number is always taken in the base unit; the text shows it in the unit shown.
    FValue = clamp(value);
    ShowNumber(true, toShownUnit(value));
}

double TGxdxEditNumber::IPValue()
{
    if (FModified)
        Value();
    // The result is in the base unit, hence the decimals of that unit even while the second one is
    // shown.
    return RoundHalfAwayFromZero(FValue, FDecimalsIP);
}

void TGxdxEditNumber::SetIPValue(double value)
{
    if (value == FValue)
        return;
    FValue = clamp(value);
    // Leaving the field must not normalise a text that code has just written.
    ClearModifiedAfterEnter();
    ShowNumber(true, toShownUnit(FValue));
}

void TGxdxEditNumber::SetSignalRequiredColor(const QColor &color)
{
    TGxdxEdit::SetSignalRequiredColor(color);
    // The inherited setter only stores the colour, so the caption is signalled again here.
    SignalRequired();
}

// Only the labels change; factor and offset have their own setters, and the text is not rewritten.
void TGxdxEditNumber::SetMeasuringUnit(TGxMeasuringUnitsType type, const IGxUnitLabels &labels)
{
    FUnitIP = labels.GetMeasuringUnitString(type, TGxMeasuringUnitsMode::gmumImperial);
    FUnitSI = labels.GetMeasuringUnitString(type, TGxMeasuringUnitsMode::gmumMetric);
    if (FAssociateUnit)
        FAssociateUnit->setText(FDisplaySIUnit ? FUnitSI : FUnitIP);
}

void TGxdxEditNumber::SetDisplaySIUnit(bool on)
{
    bool allowChange = true;
    if (FOnUnitChanging)
        FOnUnitChanging(this, allowChange);
    if (!allowChange)
        return;
    TGxFlagScope changingUnit(FChangingUnit, true);
    // Must precede ShowNumber(), since both toShownUnit() and CurrentDecimals() depend on it.
    // FChangingUnit stays set meanwhile, so a change handler can tell a unit switch from an entry.
    FDisplaySIUnit = on;
    // The stored number is shown again; a text typed and not yet read is dropped.
    ShowNumber(true, toShownUnit(FValue));
    if (FAssociateUnit)
        FAssociateUnit->setText(on ? FUnitSI : FUnitIP);
}

void TGxdxEditNumber::SetState(TGxEditNumberState state)
{
    if (state == FState)
        return;
    FState = state;
    ShowNumber(false, toShownUnit(FValue));
}

void TGxdxEditNumber::SetDefModifiedValue(double value)
{
    FDefModifiedValue = value;
    // Once the user has departed from the default, a new one is only remembered for a later reset
    // and the entry stays.
    if (!FShowModified || FDefModified)
        return;
    SetIPValue(value);
    FResolvedOption = TGxControlOption::coUndefined;
    UpdateVisual();
}

void TGxdxEditNumber::Init()
{
    if (FShowModified)
        SetDefModifiedValue(FDefaultValue);
    else
        SetIPValue(FDefaultValue);
    // SetIPValue() does nothing when the default equals the stored number, as with 0 in a new
    // field; this call then fills the text that is still empty.
    NormalizeText(true);
}

void TGxdxEditNumber::NormalizeText(bool notify)
{
    if (FState != TGxEditNumberState::ensNumberEdition)
        return;
    if (!text().isEmpty()) {
        ShowNumber(notify, toShownUnit(clamp(IPValue())));
        return;
    }
    const double lowest = std::max(EffectiveMinimum(), 0.0);
    // Written before SetIPValue(), which would leave the text empty if the stored number were
    // already the lowest one. A minimum of -5 gives 0 here, a minimum of 3 gives 3.
    ShowNumber(true, lowest);
    SetIPValue(lowest);
}

void TGxdxEditNumber::ShowNumber(bool notify, double x)
{
    TGxFlagScope silent(FChangingState, !notify);
    const int decimals = CurrentDecimals();
    const double rounded = RoundHalfAwayFromZero(x, decimals);
    setText(FState == TGxEditNumberState::ensNumberEdition
                ? FormatNumber(rounded, decimals, FFormatValue, QLocale())
                : EditNumberStateText(FState));
    // Qt raises no textChanged when setText() receives the text already there, so the caption is
    // brought up to date directly.
    SignalRequired();
}

void TGxdxEditNumber::DoChange()
{
    // Comes before the return so that the caption follows the text even while loading or leaving.
    SignalRequired();
    if (FLoading || FInExit)
        return;
    TGxdxEdit::DoChange();
}

void TGxdxEditNumber::DoExit()
{
    // Makes DoChange() stop short of the inherited handler, so the rewriting of the text on
    // leaving is not passed on as a change by the user.
    TGxFlagScope exiting(FInExit, true);
    if (ModifiedAfterEnter())
        NormalizeText(true);
    TGxdxEdit::DoExit();
}

void TGxdxEditNumber::SignalRequired()
{
    if (Associate() && Required())
        SignalRequiredOnAssociate(text().isEmpty() || Value() == FSignalRequiredOnValue);
}

bool TGxdxEditNumber::MustApplyLook(TGxControlOption option)
{
    // FReloaded asks for the look once more even if the inherited test sees no need; it is used up
    // below.
    if (!TGxdxEdit::MustApplyLook(option) && !(FShowModified && FReloaded))
        return false;
    FReloaded = false;
    return true;
}

void TGxdxEditNumber::PassOptionToLabels(TGxControlOption option)
{
    TGxdxEdit::PassOptionToLabels(option);
    if (FAssociateUnit)
        FAssociateUnit->SetControlOptionByAssociate(option);
}

TGxdxEdit::Look TGxdxEditNumber::LookFor(TGxControlOption option)
{
    using O = TGxControlOption;
    using S = TGxControlStyle;
    Look look = TGxdxEdit::LookFor(option);
    S style;
    switch (option) {
    case O::coFreezed:
    case O::coDeleted:
    case O::coHidden:
        return look;
    case O::coNotUsed:
        style = S::csNonUtilise;
        break;
    case O::coPrescribed:
    case O::coToBeCompute:
    case O::coComputed:
        style = S::csNonEditable;
        break;
    default:
        style = !FShowModified ? S::csEditableSansDefaut
                : FDefModified ? S::csEditableAvecDefautModifie
                               : S::csEditableAvecDefautNonModifie;
        break;
    }
    const TGxCtrlStyle &ctrlStyle = SilControlParameters().ControlStyles(style);
    look.back = ctrlStyle.GetBackColor(CurrentBackColor());
    look.fontColor = palette().color(QPalette::Active, QPalette::Text);
    ctrlStyle.UpdateFontStyle(look.font, look.fontColor);
    return look;
}

void TGxdxEditNumber::FinishVisual(TGxControlOption option)
{
    using O = TGxControlOption;
    // A frozen field shows the state of what it would be without the freeze.
    const O deciding = option == O::coFreezed ? ResolveOwnOption({O::coFreezed}) : option;
    switch (deciding) {
    case O::coNormal:
    case O::coPrescribed:
    case O::coComputed:
        SetState(TGxEditNumberState::ensNumberEdition);
        break;
    case O::coNotUsed:
        SetState(TGxEditNumberState::ensNotUsed);
        break;
    case O::coToBeCompute:
        SetState(TGxEditNumberState::ensWillBeCalculateLater);
        break;
    // Hidden, deleted, undefined and similar options leave the state and its text as they are.
    default:
        break;
    }
}

void TGxdxEditNumber::ControlOptionsAssigned()
{
    TGxdxEdit::ControlOptionsAssigned();
    if (FAssociateUnit)
        FAssociateUnit->SetControlOptions(ControlOptions());
}

void TGxdxEditNumber::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+A selects the number, which the next digit then replaces, as in a spin box.
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return;
    }
    const QChar typed = typedCharacter(event);
    if (typed.isNull())
        keyDown(event);
    else
        keyPress(event, typed);
}

void TGxdxEditNumber::keyPress(QKeyEvent *event, QChar typed)
{
    const QChar decimal = DecimalSeparator(QLocale());
    const QChar ch = numberkey::MapPeriod(typed, decimal);
    // Typing replaces a selection, so the position test needs its start: with "23" selected in
    // "1234" the caret is 1 and the length 2.
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    const int selectionLength = hasSelectedText() ? int(selectedText().size()) : 0;
    const bool accepted =
        numberkey::PassesCharacterTest(ch, CurrentDecimals(), FFMinimum, decimal) && !isReadOnly() &&
        numberkey::PassesPositionTest(ch, text(), caret, selectionLength, CurrentDecimals(), decimal);
    if (!accepted) {
        GxBeep();
        // Enter and Escape still reach the window (default and cancel buttons).
        event->setAccepted(ch != QChar(Enter) && ch != QChar(Escape));
        return;
    }
    if (FState != TGxEditNumberState::ensNumberEdition) {
        // The typed character replaces the whole number.
        SetState(TGxEditNumberState::ensNumberEdition);
        selectAll();
    }
    // Set before the key is carried out: the text change it causes can call Value(), which would
    // otherwise take the number for a merely converted one and not store it.
    FTypedInSecondUnit = FDisplaySIUnit;
    FModified = true;
    if (FShowModified) {
        FResolvedOption = TGxControlOption::coUndefined;
        FDefModified = true;
        UpdateVisual();
    }
    if (ch == typed) {
        PlatformKeyPress(event);
        return;
    }
    // The original event still carries the unmapped character, so a copy with the mapped one is
    // sent. Accepting the copy does not accept the original, hence the accept() afterwards.
    QKeyEvent mapped(event->type(), event->key(), event->modifiers(), QString(ch), event->isAutoRepeat(),
                     ushort(event->count()));
    PlatformKeyPress(&mapped);
    event->accept();
}

void TGxdxEditNumber::keyDown(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Delete changes the text without passing through keyPress(), so IPValue() learns of it here.
    if (event->key() == Qt::Key_Delete)
        FModified = true;
    if (event->key() == Qt::Key_F2 && mods == Qt::NoModifier && FShowModified && FDefModified) {
        resetToDefault();
        event->accept();
        return;
    }
    PlatformKeyPress(event);
}

void TGxdxEditNumber::resetToDefault()
{
    if (!confirm(GxUnitLabels().ReinitialiserValeurDefaut()))
        return;
    FDefModified = false;
    // The default must be a real change, or assigning it would do nothing.
    if (SameValue(FDefModifiedValue, FValue))
        SetIPValue(FDefModifiedValue + 1);
    SetIPValue(FDefModifiedValue);
    FResolvedOption = TGxControlOption::coUndefined;
    FReloaded = true;
    UpdateVisual();
}

bool TGxdxEditNumber::confirm(const QString &question) const
{
    if (FConfirm)
        return FConfirm(question);
    TGxAppTav *app = TavApp();
    // With neither a confirm function nor an application object the answer is no, and the entry is
    // kept.
    return app && app->AskUserConfirmation(question);
}

} // namespace gx::ui
