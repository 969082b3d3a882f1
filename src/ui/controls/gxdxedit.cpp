#include "ui/controls/gxdxedit.h"

#include <QToolButton>

#include "ui/controls/silcontrolparameters.h"
#include "ui/controls/systemcolors.h"

#include <QAction>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace gx::ui
{

// Tells a move between fields from a mere loss of activation. Switching to another window, or
// opening a popup or the menu bar, and coming back does not count as leaving the field: exited is
// not emitted and FModifiedAfterEnter is kept.
bool IsFocusMoveInWindow(const QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        return true;
    }
}

TGxdxEdit::TGxdxEdit(QWidget *parent) : QLineEdit(parent), FSignalRequiredColor(GxColorRed())
{
    connect(this, &QLineEdit::textChanged, this, [this] { DoChange(); });
    // textEdited is emitted for the user's edits but not for setText, so a value put in by the
    // program does not mark the field as modified.
    connect(this, &QLineEdit::textEdited, this, [this] { FModifiedAfterEnter = true; });
    captureBase();
}

TGxdxEdit::~TGxdxEdit() = default;

void TGxdxEdit::SetAssociate(TGxdxLabel *label)
{
    FAssociate = label;
}

void TGxdxEdit::SetRequired(bool required)
{
    FRequired = required;
    if (!FAssociate)
        return;
    if (required)
        DoChange();
    else
        FAssociate->SetFontColor(SystemColor(TGxSystemColor::clWindowText));
}

void TGxdxEdit::SetEditMask(const QString &mask)
{
    FEditMask = TGxEditMask::parse(mask);
    setInputMask(FEditMask.qtMask);
}

int TGxdxEdit::AddButton(const QIcon &glyph, const QString &hint)
{
    // The hint is the button's name for a screen reader and, by default, its tooltip.
    auto *action = new QAction(glyph, hint, this);
    addAction(action, QLineEdit::TrailingPosition);
    // The glyph's button is named after what it does, for a screen reader, as the hint changes.
    const QList<QToolButton *> buttons = findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    // QLineEdit has just created a tool button for the action as its direct child, so the last one
    // found belongs to this action.
    if (QToolButton *button = buttons.isEmpty() ? nullptr : buttons.constLast()) {
        const auto name = [button, action] { button->setAccessibleName(action->text()); };
        name();
        connect(action, &QAction::changed, button, name);
    }
    // Taken before the append, so the first button has index 0; buttonClicked reports the same
    // number that is returned here.
    const int index = int(FButtons.size());
    FButtons.append(action);
    connect(action, &QAction::triggered, this, [this, index] { emit buttonClicked(index); });
    return index;
}

void TGxdxEdit::AssignText(const QString &text)
{
    setText(text);
    // Qt leaves the cursor after the last character, which scrolls a long text to its end: a text
    // put in by the program is read from its beginning.
    setCursorPosition(0);
    // Setting the text already present emits no textChanged, so the caption is brought up to date
    // explicitly.
    SignalRequired();
}

void TGxdxEdit::Init()
{
    setText(FDefaultValue);
}

void TGxdxEdit::Loaded()
{
    FLoading = false;
    // The form may have changed the font or palette since construction, so the base is captured
    // again. This has to happen before UpdateVisual, or the colour and plain font of a look would
    // be taken for the field's own.
    captureBase();
    UpdateVisual();
}

void TGxdxEdit::captureBase()
{
    FBaseFontColor = palette().color(QPalette::Active, QPalette::Text);
    const QFont f = font();
    FBaseBold = f.bold();
    FBaseItalic = f.italic();
    FBaseUnderline = f.underline();
    FBaseStrikeOut = f.strikeOut();
}

void TGxdxEdit::DoChange()
{
    // The caption follows the text even when the change is silent; only the signals and
    // application events are held back by FChangingState.
    SignalRequired();
    if (FChangingState)
        return;
    emit changed();
    emit editValueChanged();
    SilControlParameters().HandleEvents(this, FApplicationEvents);
}

void TGxdxEdit::DoExit()
{
    emit exited();
}

void TGxdxEdit::SignalRequired()
{
    if (FAssociate && FRequired)
        SignalRequiredOnAssociate(text().isEmpty());
}

// Needs an associated label; SignalRequired checks for it. The label counts as required only while
// the value is missing, and goes back to the window text colour once there is one.
void TGxdxEdit::SignalRequiredOnAssociate(bool missing)
{
    const QColor color = missing ? FSignalRequiredColor : SystemColor(TGxSystemColor::clWindowText);
    FAssociate->SetRequired(color == FSignalRequiredColor);
    FAssociate->SetFontColor(color);
}

void TGxdxEdit::UpdateVisual()
{
    // The look is applied once the form has finished setting the field up.
    if (FLoading)
        return;
    const TGxControlOption option = ResolveOwnOption();
    if (!MustApplyLook(option))
        return;
    // Remembered so that the same option is not applied again, except for coFreezed. It also tells
    // showEvent that a look has been given.
    FResolvedOption = option;
    PassOptionToLabels(option);
    applyLook(LookFor(option));
    // Repeated after the label has received its option, so that the missing-value colour has the
    // last word in the normal look.
    if (option == TGxControlOption::coNormal)
        SignalRequired();
    FinishVisual(option);
}

bool TGxdxEdit::MustApplyLook(TGxControlOption option)
{
    // A frozen field looks again every time: its second resolution may have changed.
    return option != FResolvedOption || option == TGxControlOption::coFreezed;
}

void TGxdxEdit::PassOptionToLabels(TGxControlOption option)
{
    if (!FAssociate)
        return;
    SignalRequired();
    FAssociate->SetControlOptionByAssociate(option);
}

TGxdxEdit::Look TGxdxEdit::LookFor(TGxControlOption option)
{
    using O = TGxControlOption;
    using S = TGxSystemColor;
    Look look;
    look.back = SystemColor(S::clWindow);
    // The restricted looks use a font without bold, italic, underline or strike-out; the normal
    // group below puts the captured flags back.
    look.font = FontWithStyle(false);
    look.raised = false;
    switch (option) {
    case O::coFreezed:
        // Read-only but not disabled, unlike coNotUsed: the text can still be selected and copied.
        look.readOnly = true;
        look.fontColor = SystemColor(S::clInactiveCaption);
        break;
    case O::coNotUsed:
        look.enabled = false;
        look.readOnly = true;
        look.back = SystemColor(S::clBtnFace);
        look.fontColor = SystemColor(S::clWindowText);
        break;
    case O::coPrescribed:
    case O::coToBeCompute:
    case O::coComputed:
        look.readOnly = true;
        look.fontColor = SystemColor(S::clHotLight);
        break;
    case O::coDeleted:
    case O::coHidden:
        look.visible = false;
        break;
    case O::coNormal:
    case O::coUndefined:
    case O::coInexistant:
    case O::coError:
        look.fontColor = FBaseFontColor;
        look.font = FontWithStyle(true);
        look.raised = true;
        break;
    }
    return look;
}

void TGxdxEdit::FinishVisual(TGxControlOption option)
{
    if (option != TGxControlOption::coNotUsed)
        return;
    // A field not in use shows no value. The flag keeps this clearing from reaching the form as a
    // change, and the scope object restores it on return.
    TGxFlagScope silent(FChangingState, true);
    setText(QString());
}

void TGxdxEdit::ControlOptionsAssigned()
{
    // Forwards the whole set, while PassOptionToLabels hands over the one resolved option.
    if (FAssociate)
        FAssociate->SetControlOptions(ControlOptions());
}

void TGxdxEdit::applyLook(const Look &look)
{
    if (!look.visible) {
        setVisible(false);
        return;
    }
    // A field without a parent is never popped up as a window of its own.
    if (!isWindow())
        setVisible(true);
    // An unticked group ("Mon cas est particulier") keeps its fields closed, whatever their options say;
    // ticking it opens them again (a field disabled here would stay so).
    const auto *group = qobject_cast<const QGroupBox *>(parentWidget());
    if (!look.enabled)
        setEnabled(false);
    else if (!(group && group->isCheckable() && !group->isChecked()))
        setEnabled(true);
    setReadOnly(look.readOnly);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, look.back);
    // The disabled group keeps the desktop's greyed text.
    pal.setColor(QPalette::Active, QPalette::Text, look.fontColor);
    pal.setColor(QPalette::Inactive, QPalette::Text, look.fontColor);
    setPalette(pal);
    setFont(look.font);
    FFlatBorder = !look.raised;
    setFrame(look.raised);
    update();
}

QFont TGxdxEdit::FontWithStyle(bool baseStyle) const
{
    // Starts from the current font, so family and size survive a change of look and only the four
    // style flags are replaced.
    QFont f = font();
    f.setBold(baseStyle && FBaseBold);
    f.setItalic(baseStyle && FBaseItalic);
    f.setUnderline(baseStyle && FBaseUnderline);
    f.setStrikeOut(baseStyle && FBaseStrikeOut);
    return f;
}

QColor TGxdxEdit::CurrentBackColor() const
{
    return palette().color(QPalette::Active, QPalette::Base);
}

void TGxdxEdit::PlatformKeyPress(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    // Keys without printable text, such as Backspace or the arrows, go through unchanged, as does
    // everything when no case is imposed.
    if (FCharCase == TGxCharCase::ecNormal || !printable) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString cased = FCharCase == TGxCharCase::ecUpperCase ? typed.toUpper() : typed.toLower();
    // The event's text cannot be replaced in place, so a copy carries the converted one: with
    // ecUpperCase, a typed "é" arrives as "É". The copy's accepted state is handed back, because
    // Qt reads it on the original to decide whether the parent gets the key.
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), cased, event->isAutoRepeat(),
                   ushort(event->count()));
    QLineEdit::keyPressEvent(&copy);
    event->setAccepted(copy.isAccepted());
}

void TGxdxEdit::keyPressEvent(QKeyEvent *event)
{
    PlatformKeyPress(event);
}

// The first position of a masked field still to be filled (its end when it is full).
int TGxdxEdit::FirstFreePosition() const
{
    const QString qtMask = inputMask();
    const QString mask = qtMask.section(QLatin1Char(';'), 0, 0);
    const QString blanks = qtMask.section(QLatin1Char(';'), 1);
    const QChar blank = blanks.isEmpty() ? QLatin1Char(' ') : blanks.at(0);
    const QString shown = displayText();
    static const QString inputs = QStringLiteral("AaNnXx90Dd#HhBb");
    int position = 0;
    bool escaped = false;
    for (const QChar c : mask) {
        if (!escaped && (c == QLatin1Char('>') || c == QLatin1Char('<') || c == QLatin1Char('!')))
            continue;
        if (!escaped && c == QLatin1Char('\\')) {
            escaped = true;
            continue;
        }
        const bool input = !escaped && inputs.contains(c);
        escaped = false;
        if (input && position < shown.size() && shown.at(position) == blank)
            return position;
        ++position;
    }
    return int(shown.size());
}

// A click past what is typed in a masked field puts the cursor where the next character goes, not
// after the mask where typing would be thrown away.
void TGxdxEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (inputMask().isEmpty() || event->button() != Qt::LeftButton || hasSelectedText())
        return;
    const int free = FirstFreePosition();
    if (cursorPosition() > free)
        setCursorPosition(free);
}

void TGxdxEdit::focusInEvent(QFocusEvent *event)
{
    if (IsFocusMoveInWindow(event))
        FModifiedAfterEnter = false;
    QLineEdit::focusInEvent(event);
}

void TGxdxEdit::focusOutEvent(QFocusEvent *event)
{
    // exited is emitted before QLineEdit handles the event, hence before its editingFinished.
    if (IsFocusMoveInWindow(event))
        DoExit();
    QLineEdit::focusOutEvent(event);
}

void TGxdxEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!FFlatBorder)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height: for a field
    // 100 wide, the reduced width of 99 puts the right edge on pixel 99, the last visible one.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TGxdxEdit::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    // A form that never called Loaded still gets the look of its options.
    if (FResolvedOption == TGxControlOption::coUndefined && !FLoading)
        Loaded();
}

} // namespace gx::ui
