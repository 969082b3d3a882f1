#pragma once

#include <optional>

namespace gx::ui
{

// "gx-orn --help" and "gx-orn --version" answer on standard output, as every program of the system
// does, before anything opens a display: they work over a remote shell, in a package check or a
// script. Returns the exit status when one of them was asked for (0, or 1 when the text could not be
// written), nothing when the program is to start normally.
std::optional<int> answerHelpOrVersion(int argc, char **argv);

} // namespace gx::ui
