#pragma once

#include "ui/controls/formctrl.h"

#include <QLabel>

namespace gx::ui
{

// A caption with control options: its look follows its own options, or the option of the field it
// names when that field passes one down.
class TGxLabelBase : public QLabel, public TGxFormCtrlOptions
{
    Q_OBJECT
public:
    explicit TGxLabelBase(const QString &text = QString(), QWidget *parent = nullptr);

    bool Required() const { return FRequired; }
    // Looks again only when the flag changes.
    void SetRequired(bool required);
    TGxControlOption ControlOptionByAssociate() const { return FControlOptionByAssociate; }
    // Looks again only when the option changes; coUndefined lets the label resolve its own options.
    void SetControlOptionByAssociate(TGxControlOption option);

    QColor FontColor() const;
    void SetFontColor(const QColor &color);

    // Takes the current colour and font style as the normal look, then shows the look.
    void Loaded();
    void UpdateVisual() override;

private:
    void captureBase();
    void applyStyle(const QColor &color, bool baseStyle, bool enabled);

    bool FRequired = false;
    TGxControlOption FControlOptionByAssociate = TGxControlOption::coUndefined;
    QColor FBaseFontColor;
    bool FBaseBold = false;
    bool FBaseItalic = false;
    bool FBaseUnderline = false;
    bool FBaseStrikeOut = false;
};

} // namespace gx::ui
