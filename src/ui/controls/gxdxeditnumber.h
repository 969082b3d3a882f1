#pragma once

#include "core/localization/measuringunits.h"
#include "ui/controls/editnumberstate.h"
#include "ui/controls/gxdxedit.h"

#include <functional>

namespace gx::ui
{

class IGxUnitLabels;

// The numeric entry field: keeps a number beside its text, refuses keys that cannot form a number,
// reads the text back clamped into its range and rounded to its decimals, rewrites it grouped when
// the user leaves, shows its special states as fixed texts and can show the number in a second unit
// (base = second x UnitSIConversion + UnitOffsetSIConversion).
class TGxdxEditNumber : public TGxdxEdit
{
    Q_OBJECT
public:
    using TUnitChangingEvent = std::function<void(TGxdxEditNumber *sender, bool &allowChange)>;
    using TConfirmFunction = std::function<bool(const QString &question)>;

    static constexpr double DefaultMaxValue = 1.7e308;
    static constexpr double DefaultMinValue = -1.7e308;

    explicit TGxdxEditNumber(QWidget *parent = nullptr);
    ~TGxdxEditNumber() override;

    TGxdxLabel *AssociateUnit() const { return FAssociateUnit.data(); }
    void SetAssociateUnit(TGxdxLabel *label) { FAssociateUnit = label; }

    int Decimals() const { return FDecimals; }
    // Also sets DecimalsSI and DecimalsIP; the text is not rewritten.
    void SetDecimals(int decimals);
    int DecimalsIP() const { return FDecimalsIP; }
    void SetDecimalsIP(int decimals) { FDecimalsIP = decimals; }
    int DecimalsSI() const { return FDecimalsSI; }
    void SetDecimalsSI(int decimals) { FDecimalsSI = decimals; }
    int CurrentDecimals() const { return FDisplaySIUnit ? FDecimalsSI : FDecimalsIP; }

    double DefaultValue() const { return FDefaultValue; }
    void SetDefaultValue(double value) { FDefaultValue = value; }
    double MaxValue() const { return FMaxValue; }
    // A bound below the number pushes it down.
    void SetMaxValue(double value);
    double MinValue() const { return FMinValue; }
    // A bound above the number pushes it up.
    void SetMinValue(double value);
    // The sign floor: "-" may be typed only while it is below zero.
    double FMinimum() const { return FFMinimum; }
    void SetFMinimum(double value) { FFMinimum = value; }
    bool PositiveOnly() const { return FPositiveOnly; }
    void SetPositiveOnly(bool on);
    double EffectiveMinimum() const;

    // The number in the base unit, read from the text as it stands (even while the user types).
    double Value();
    // Keeps v clamped and shows v as assigned, so the text may show more than the maximum.
    void SetValue(double value);
    double IPValue();
    // Nothing happens when v is the stored number: no rewrite, no change event.
    void SetIPValue(double value);

    double SignalRequiredOnValue() const { return FSignalRequiredOnValue; }
    void SetSignalRequiredOnValue(double value) { FSignalRequiredOnValue = value; }
    void SetSignalRequiredColor(const QColor &color) override;

    const QString &UnitIP() const { return FUnitIP; }
    void SetUnitIP(const QString &unit) { FUnitIP = unit; }
    const QString &UnitSI() const { return FUnitSI; }
    void SetUnitSI(const QString &unit) { FUnitSI = unit; }
    // The base unit from the imperial label, the second unit from the metric one; the unit label shows
    // the unit of the text.
    void SetMeasuringUnit(TGxMeasuringUnitsType type, const IGxUnitLabels &labels);
    bool DisplaySIUnit() const { return FDisplaySIUnit; }
    void SetDisplaySIUnit(bool on);
    double UnitSIConversion() const { return FUnitSIConversion; }
    void SetUnitSIConversion(double factor) { FUnitSIConversion = factor; }
    double UnitOffsetSIConversion() const { return FUnitOffsetSIConversion; }
    void SetUnitOffsetSIConversion(double offset) { FUnitOffsetSIConversion = offset; }
    void SetOnUnitChanging(TUnitChangingEvent handler) { FOnUnitChanging = std::move(handler); }
    bool ChangingUnit() const { return FChangingUnit; }

    bool SaveAsText() const { return FSaveAsText; }
    void SetSaveAsText(bool on) { FSaveAsText = on; }
    bool FormatValue() const { return FFormatValue; }
    void SetFormatValue(bool on) { FFormatValue = on; }

    TGxEditNumberState State() const { return FState; }
    // Shows the state's text, or the stored number, without a change event.
    void SetState(TGxEditNumberState state);

    bool ShowModified() const { return FShowModified; }
    void SetShowModified(bool on) { FShowModified = on; }
    double DefModifiedValue() const { return FDefModifiedValue; }
    void SetDefModifiedValue(double value);
    bool DefModified() const { return FDefModified; }
    // The reset question of F2 goes through this; by default the application's Yes/No question.
    void SetConfirmFunction(TConfirmFunction confirm) { FConfirm = std::move(confirm); }

    void Init() override;
    // Rewrites the text in its canonical form; an empty text becomes the lowest allowed number >= 0.
    void NormalizeText(bool notify);
    // Writes x (in the unit shown) as the text, or the state's text; notify false keeps it silent.
    void ShowNumber(bool notify, double x);

protected:
    void DoChange() override;
    void DoExit() override;
    void SignalRequired() override;
    bool MustApplyLook(TGxControlOption option) override;
    void PassOptionToLabels(TGxControlOption option) override;
    Look LookFor(TGxControlOption option) override;
    void FinishVisual(TGxControlOption option) override;
    void ControlOptionsAssigned() override;

    void keyPressEvent(QKeyEvent *event) override;

private:
    double clamp(double value) const;
    double toShownUnit(double baseValue) const;
    void keyPress(QKeyEvent *event, QChar ch);
    void keyDown(QKeyEvent *event);
    void resetToDefault();
    bool confirm(const QString &question) const;

    QPointer<TGxdxLabel> FAssociateUnit;
    int FDecimals = 0;
    int FDecimalsIP = 0;
    int FDecimalsSI = 0;
    double FDefaultValue = 0;
    double FMaxValue = DefaultMaxValue;
    double FFMinimum = DefaultMinValue;
    double FMinValue = DefaultMinValue;
    double FValue = 0;
    bool FPositiveOnly = false;
    double FSignalRequiredOnValue = 0;
    QString FUnitIP;
    QString FUnitSI;
    bool FDisplaySIUnit = false;
    double FUnitSIConversion = 1.0;
    double FUnitOffsetSIConversion = 0;
    TUnitChangingEvent FOnUnitChanging;
    bool FSaveAsText = false;
    bool FFormatValue = true;
    TGxEditNumberState FState = TGxEditNumberState::ensNumberEdition;
    bool FTypedInSecondUnit = false;
    bool FModified = false;
    bool FInExit = false;
    bool FChangingUnit = false;
    bool FShowModified = false;
    double FDefModifiedValue = 0;
    bool FDefModified = false;
    TConfirmFunction FConfirm;
};

} // namespace gx::ui
