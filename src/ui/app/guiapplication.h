#pragma once

namespace gx::ui
{

// Start-up of the window program: the application object, the catalogue, the main window and the
// message loop, then shutdown. Returns the process exit status.
int runGuiApplication(int argc, char **argv);

} // namespace gx::ui
