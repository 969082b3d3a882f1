#pragma once

#include <QLoggingCategory>

namespace gx
{

// Diagnostics of the catalogue (counts loaded); never shown to the user.
Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)

} // namespace gx
