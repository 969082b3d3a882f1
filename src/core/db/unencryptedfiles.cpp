/*
 * Gives a constant answer, independent of any key or setting.
 */
#include "core/db/unencryptedfiles.h"

namespace gx::db
{

bool OpensUnencryptedFiles()
{
    return false;
}

} // namespace gx::db
