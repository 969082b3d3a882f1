#pragma once

#include <functional>

namespace gx::ui
{

// The sound of a refused key. Tests replace it to count refusals.
using TGxBeepHook = std::function<void()>;

void GxBeep();
// Installs a hook and returns the previous one; an empty hook restores the desktop's beep.
TGxBeepHook SetGxBeepHook(TGxBeepHook hook);

} // namespace gx::ui
