/*
 * Stores style attributes together with a record of which ones were given, so that a style can be
 * laid over a control's own look. The setters write the value and its flag in FAssignedValues; the
 * readers consult the flag first and leave the control's value alone when it is missing.
 */
#include "ui/controls/ctrlstyle.h"

#include <QFont>

namespace gx::ui
{

void TGxCtrlStyle::SetBackColor(const QColor &color)
{
    FBackColor = color;
    FAssignedValues = FAssignedValues.with(TGxAssignedValue::avBackColor);
}

void TGxCtrlStyle::SetFontColor(const QColor &color)
{
    FFont.color = color;
    FAssignedValues = FAssignedValues.with(TGxAssignedValue::avFontColor);
}

void TGxCtrlStyle::SetFontStyleBold(bool on)
{
    // The flag is set for false as well: a style given bold = false removes bold from the control,
    // while a style never given it leaves the control's bold as it is.
    FFont.bold = on;
    FAssignedValues = FAssignedValues.with(TGxAssignedValue::avFontStyleBold);
}

void TGxCtrlStyle::SetFontStyleItalic(bool on)
{
    FFont.italic = on;
    FAssignedValues = FAssignedValues.with(TGxAssignedValue::avFontStyleItalic);
}

void TGxCtrlStyle::SetFontStyleUnderline(bool on)
{
    FFont.underline = on;
    FAssignedValues = FAssignedValues.with(TGxAssignedValue::avFontStyleUnderline);
}

QColor TGxCtrlStyle::GetBackColor(const QColor &defColor) const
{
    return FAssignedValues.contains(TGxAssignedValue::avBackColor) ? FBackColor : defColor;
}

void TGxCtrlStyle::UpdateFontStyle(QFont &font, QColor &fontColor) const
{
    if (FAssignedValues.contains(TGxAssignedValue::avFontColor))
        fontColor = FFont.color;
    if (FAssignedValues.contains(TGxAssignedValue::avFontStyleBold))
        font.setBold(FFont.bold);
    if (FAssignedValues.contains(TGxAssignedValue::avFontStyleItalic))
        font.setItalic(FFont.italic);
    if (FAssignedValues.contains(TGxAssignedValue::avFontStyleUnderline))
        font.setUnderline(FFont.underline);
}

} // namespace gx::ui
