#include "catalogue/cataloguelog.h"

namespace gx
{

Q_LOGGING_CATEGORY(lcCatalogue, "gx.catalogue")

} // namespace gx
