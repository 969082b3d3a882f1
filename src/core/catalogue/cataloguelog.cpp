#include "core/catalogue/cataloguelog.h"

namespace gx
{

// Off unless asked for (QT_LOGGING_RULES="gx.catalogue.debug=true"): the counts are for the
// developer, never for the user's console.
Q_LOGGING_CATEGORY(lcCatalogue, "gx.catalogue", QtInfoMsg)

} // namespace gx
