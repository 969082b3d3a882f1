#pragma once

#include <QColor>

namespace gx::ui
{

// The desktop colours that the field looks are expressed in. They follow the application palette, so
// a user's colour scheme carries through.
enum class TGxSystemColor { clWindow, clWindowText, clBtnFace, clHotLight, clInactiveCaption };

QColor SystemColor(TGxSystemColor color);

// Fixed colours of the looks.
inline QColor GxColorRed()
{
    return QColor(255, 0, 0);
}
inline QColor GxColorGreen()
{
    return QColor(0, 128, 0);
}
inline QColor GxColorOrange()
{
    return QColor(255, 102, 0);
}

} // namespace gx::ui
