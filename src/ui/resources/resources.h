#pragma once

#include <QIcon>
#include <QString>

namespace gx::ui
{

// Makes the window's pictures reachable (the interface is a static library, whose resources are only
// linked in when something asks for them). Safe to call more than once.
void initMainResources();

// A command icon or picture of the window, by its file name without ".svg" ("save", "step1").
QIcon mainIcon(const QString &name);
// An icon drawn from one of the program's SVG pictures (a resource path such as ":/sites/building.svg"),
// read when first shown (SvgIconEngine).
QIcon svgIcon(const QString &path);
QString mainPicturePath(const QString &name);

} // namespace gx::ui
