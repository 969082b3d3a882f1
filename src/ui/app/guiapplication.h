#pragma once

namespace gx::ui
{

// Start-up of the window program: the application object, the catalogue, the main window and the
// message loop, then shutdown. Returns the process exit status.
int runGuiApplication(int argc, char **argv);

// Docks and task bars tie the windows to the desktop entry by its name and show its icon: the one
// installed in the hicolor theme, else the same picture built into the program (a build run from its
// folder).
void setWindowIdentity();

} // namespace gx::ui
