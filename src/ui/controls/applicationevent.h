#pragma once

#include "ui/controls/enumset.h"

#include <QtGlobal>

namespace gx::ui
{

// What a field announces to the rest of the program after the user changed it.
enum class TGxApplicationEvent { aeProjectChanged = 0, aeSimDataChanged = 1, aeMeasureDataChanged = 2 };

using TGxApplicationEvents = TGxEnumSet<TGxApplicationEvent, quint8>;

} // namespace gx::ui
