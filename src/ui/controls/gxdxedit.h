#pragma once

#include "ui/controls/applicationevent.h"
#include "ui/controls/editmask.h"
#include "ui/controls/formctrl.h"
#include "ui/controls/gxdxlabel.h"

#include <QFont>
#include <QLineEdit>
#include <QPointer>

class QAction;
class QIcon;

namespace gx::ui
{

enum class TGxCharCase { ecNormal, ecUpperCase, ecLowerCase };

// The text entry field of the forms: a single-line editor with an optional entry mask, character
// case, maximum length and glyph buttons inside its right edge, whose look follows its control
// options and which announces every change of its text.
class TGxdxEdit : public QLineEdit, public TGxFormCtrlOptions
{
    Q_OBJECT
public:
    explicit TGxdxEdit(QWidget *parent = nullptr);
    ~TGxdxEdit() override;

    const QString &DefaultValue() const { return FDefaultValue; }
    void SetDefaultValue(const QString &value) { FDefaultValue = value; }
    TGxApplicationEvents ApplicationEvents() const { return FApplicationEvents; }
    void SetApplicationEvents(TGxApplicationEvents events) { FApplicationEvents = events; }

    TGxdxLabel *Associate() const { return FAssociate.data(); }
    void SetAssociate(TGxdxLabel *label);
    bool Required() const { return FRequired; }
    void SetRequired(bool required);
    QColor SignalRequiredColor() const { return FSignalRequiredColor; }
    virtual void SetSignalRequiredColor(const QColor &color) { FSignalRequiredColor = color; }

    // The link to a simulation project document; this program has none, so these do nothing.
    bool AutoSave() const { return FAutoSave; }
    void SetAutoSave(bool on) { FAutoSave = on; }
    bool XMLLoad() { return false; }
    bool XMLSave() { return false; }
    bool XMLResync() { return false; }

    // A mask in the forms' notation, e.g. ">L0L 0L0;1;_" (see TGxEditMask); empty removes it.
    void SetEditMask(const QString &mask);
    const TGxEditMask &EditMask() const { return FEditMask; }
    // The text as stored, without the mask's literals when they are not saved.
    QString EditValue() const { return FEditMask.valueOf(text()); }
    TGxCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TGxCharCase charCase) { FCharCase = charCase; }

    // Glyph buttons, numbered from 0 in the order they are added; a click raises buttonClicked.
    int AddButton(const QIcon &glyph, const QString &hint = QString());
    int ButtonCount() const { return int(FButtons.size()); }
    QAction *Button(int index) const { return FButtons.at(index); }

    // Text := S, then the required signal.
    void AssignText(const QString &text);
    virtual void Init();
    // Called once the form has set the field up: takes the current colours and font style as the
    // normal look and shows the look of the options.
    virtual void Loaded();
    // While loading, a numeric field passes no change on.
    void BeginLoading() { FLoading = true; }
    bool Loading() const { return FLoading; }

    void UpdateVisual() override;
    TGxControlOption ResolvedOption() const { return FResolvedOption; }
    // Whether the user changed the text since the field got the focus.
    bool ModifiedAfterEnter() const { return FModifiedAfterEnter; }

signals:
    // The field's change event: every change of its text, unless the field rewrites it silently.
    void changed();
    void editValueChanged();
    void buttonClicked(int index);
    // The field lost the focus to another control of its window.
    void exited();

protected:
    // What the look of an option sets.
    struct Look {
        bool visible = true;
        bool enabled = true;
        bool readOnly = false;
        QColor back;
        QColor fontColor;
        QFont font;
        bool raised = true;
    };

    virtual void DoChange();
    virtual void DoExit();
    virtual void SignalRequired();
    // Sets the required colour on the caption: `missing` tells whether the field counts as empty.
    void SignalRequiredOnAssociate(bool missing);

    // Steps of UpdateVisual that the numeric field refines.
    virtual bool MustApplyLook(TGxControlOption option);
    virtual void PassOptionToLabels(TGxControlOption option);
    virtual Look LookFor(TGxControlOption option);
    virtual void FinishVisual(TGxControlOption option);
    void ControlOptionsAssigned() override;

    QFont FontWithStyle(bool baseStyle) const;
    QColor BaseFontColor() const { return FBaseFontColor; }
    QColor CurrentBackColor() const;
    void ClearModifiedAfterEnter() { FModifiedAfterEnter = false; }
    // Runs the platform's own key handling, with upper-case entry applied.
    void PlatformKeyPress(QKeyEvent *event);
    int FirstFreePosition() const;

    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

    bool FChangingState = false;
    bool FLoading = false;
    TGxControlOption FResolvedOption = TGxControlOption::coUndefined;
    bool FReloaded = true;

private:
    void captureBase();
    void applyLook(const Look &look);

    QString FDefaultValue;
    TGxApplicationEvents FApplicationEvents{TGxApplicationEvent::aeProjectChanged};
    QPointer<TGxdxLabel> FAssociate;
    bool FRequired = false;
    QColor FSignalRequiredColor;
    bool FAutoSave = true;
    TGxEditMask FEditMask;
    TGxCharCase FCharCase = TGxCharCase::ecNormal;
    QList<QAction *> FButtons;
    QColor FBaseFontColor;
    bool FBaseBold = false;
    bool FBaseItalic = false;
    bool FBaseUnderline = false;
    bool FBaseStrikeOut = false;
    bool FFlatBorder = false;
    bool FModifiedAfterEnter = false;
};

// Whether a focus change is a move between the controls of a window (and not a window or popup
// taking the focus away and giving it back).
bool IsFocusMoveInWindow(const QFocusEvent *event);

// Sets a flag for the lifetime of the scope and puts its former value back.
class TGxFlagScope
{
public:
    TGxFlagScope(bool &flag, bool value) : FFlag(flag), FFormer(flag) { FFlag = value; }
    ~TGxFlagScope() { FFlag = FFormer; }
    TGxFlagScope(const TGxFlagScope &) = delete;
    TGxFlagScope &operator=(const TGxFlagScope &) = delete;

private:
    bool &FFlag;
    bool FFormer;
};

} // namespace gx::ui
