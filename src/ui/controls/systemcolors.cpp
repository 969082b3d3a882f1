/*
 * Maps a small set of desktop colour names to roles of the application palette. The palette is
 * read anew at each call, so a caller that stores the result keeps the old colour after a scheme
 * change.
 */
#include "ui/controls/systemcolors.h"

#include <QGuiApplication>
#include <QPalette>

namespace gx::ui
{

QColor SystemColor(TGxSystemColor color)
{
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
    case TGxSystemColor::clWindow:
        return palette.color(QPalette::Active, QPalette::Base);
    case TGxSystemColor::clWindowText:
        return palette.color(QPalette::Active, QPalette::Text);
    case TGxSystemColor::clBtnFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case TGxSystemColor::clHotLight:
        return palette.color(QPalette::Active, QPalette::Link);
    case TGxSystemColor::clInactiveCaption:
        // The greyed text of a frozen field.
        return palette.color(QPalette::Disabled, QPalette::Text);
    }
    // Reached only with a value outside the enum, since each named colour returns from its own
    // case.
    return palette.color(QPalette::Active, QPalette::Text);
}

} // namespace gx::ui
