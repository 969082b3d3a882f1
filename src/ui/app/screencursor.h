#pragma once

#include "core/app/morvcursorstack.h"

namespace gx::ui
{

// Shows a cursor of the application object's cursor stack as the application's override cursor;
// crDefault removes the override.
void applyScreenCursor(TMorvCursor cursor);

} // namespace gx::ui
