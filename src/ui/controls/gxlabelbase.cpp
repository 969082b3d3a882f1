/*
 * Turns one control option into a label's visibility, enabled state, text colour and font style.
 * The option handed over by an associated field goes before the label's own, until it is set back
 * to coUndefined. The normal look is captured at construction and again in Loaded(), which must
 * run while the label still shows that look, or a derived style would become the base.
 */
#include "ui/controls/gxlabelbase.h"

#include "ui/controls/systemcolors.h"

namespace gx::ui
{

TGxLabelBase::TGxLabelBase(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    captureBase();
}

void TGxLabelBase::SetRequired(bool required)
{
    if (required == FRequired)
        return;
    FRequired = required;
    UpdateVisual();
}

void TGxLabelBase::SetControlOptionByAssociate(TGxControlOption option)
{
    if (option == FControlOptionByAssociate)
        return;
    FControlOptionByAssociate = option;
    UpdateVisual();
}

QColor TGxLabelBase::FontColor() const
{
    // Reads a group that SetFontColor() writes, so a disabled label still reports its assigned
    // colour instead of the greyed one.
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void TGxLabelBase::SetFontColor(const QColor &color)
{
    // The disabled group keeps the desktop's greyed text.
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, color);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(pal);
}

void TGxLabelBase::Loaded()
{
    captureBase();
    UpdateVisual();
}

void TGxLabelBase::captureBase()
{
    FBaseFontColor = FontColor();
    const QFont f = font();
    FBaseBold = f.bold();
    FBaseItalic = f.italic();
    FBaseUnderline = f.underline();
    FBaseStrikeOut = f.strikeOut();
}

void TGxLabelBase::applyStyle(const QColor &color, bool baseStyle, bool enabled)
{
    // A label without a parent is a window of its own, and showing it here would make it pop up on
    // the desktop.
    if (!isWindow())
        setVisible(true);
    setEnabled(enabled);
    SetFontColor(color);
    QFont f = font();
    // Without baseStyle all four attributes are cleared; a bold caption turns plain when frozen
    // and bold again with coNormal.
    f.setBold(baseStyle && FBaseBold);
    f.setItalic(baseStyle && FBaseItalic);
    f.setUnderline(baseStyle && FBaseUnderline);
    f.setStrikeOut(baseStyle && FBaseStrikeOut);
    setFont(f);
}

void TGxLabelBase::UpdateVisual()
{
    using O = TGxControlOption;
    // A label has no memory of its last look: it applies the option every time.
    const O option =
        FControlOptionByAssociate != O::coUndefined ? FControlOptionByAssociate : ResolveOwnOption();
    switch (option) {
    case O::coNormal:
        // Red marks a required label only in this case; a frozen one takes the inactive caption
        // colour even if it is required.
        applyStyle(FRequired ? GxColorRed() : FBaseFontColor, true, true);
        break;
    case O::coFreezed:
        applyStyle(SystemColor(TGxSystemColor::clInactiveCaption), false, true);
        break;
    case O::coNotUsed:
        applyStyle(SystemColor(TGxSystemColor::clWindowText), false, false);
        break;
    case O::coPrescribed:
    case O::coComputed:
        applyStyle(SystemColor(TGxSystemColor::clHotLight), false, true);
        break;
    case O::coInexistant:
    case O::coDeleted:
    case O::coHidden:
        setVisible(false);
        break;
    case O::coToBeCompute:
    case O::coUndefined:
    case O::coError:
        // These keep whatever look the label had.
        break;
    }
}

} // namespace gx::ui
