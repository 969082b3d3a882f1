#pragma once

#include "ui/controls/enumset.h"

#include <QColor>
#include <QtGlobal>

class QFont;

namespace gx::ui
{

// The six entries of the shared style table.
enum class TGxControlStyle {
    csBase = 0,
    csNonUtilise,
    csNonEditable,
    csEditableSansDefaut,
    csEditableAvecDefautNonModifie,
    csEditableAvecDefautModifie,
};
constexpr int GxControlStyleCount = 6;

enum class TGxAssignedValue {
    avBackColor = 0,
    avFontColor,
    avFontStyleBold,
    avFontStyleItalic,
    avFontStyleUnderline
};
using TGxAssignedValues = TGxEnumSet<TGxAssignedValue, quint8>;

// One entry of the style table: only the attributes it was given are imposed on a control.
class TGxCtrlStyle
{
public:
    TGxAssignedValues AssignedValues() const { return FAssignedValues; }

    QColor BackColor() const { return FBackColor; }
    void SetBackColor(const QColor &color);
    QColor FontColor() const { return FFont.color; }
    void SetFontColor(const QColor &color);
    bool FontStyleBold() const { return FFont.bold; }
    void SetFontStyleBold(bool on);
    bool FontStyleItalic() const { return FFont.italic; }
    void SetFontStyleItalic(bool on);
    bool FontStyleUnderline() const { return FFont.underline; }
    void SetFontStyleUnderline(bool on);

    QColor GetBackColor(const QColor &defColor) const;
    void UpdateBackColor(QColor &color) const { color = GetBackColor(color); }
    // Copies the assigned colour and font-style flags onto a control's font and font colour.
    void UpdateFontStyle(QFont &font, QColor &fontColor) const;

private:
    // The style's font: its colour and the three style flags.
    struct Font {
        QColor color;
        bool bold = false;
        bool italic = false;
        bool underline = false;
    };

    TGxAssignedValues FAssignedValues;
    Font FFont;
    QColor FBackColor;
};

} // namespace gx::ui
