#pragma once

namespace gx::ui
{

// Shift+F10 and the Menu key open the context menu of the control that has the focus, at its current
// item or in its middle, as a right click would. Installed once on the application, by the program
// before its first window and by the interface tests.
void installContextMenuKeys();

} // namespace gx::ui
