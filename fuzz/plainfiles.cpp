// The answer linked into the project-file fuzz target only (gxcoreplain): project files are read and
// written without encryption there.
#include "core/db/unencryptedfiles.h"

namespace gx::db
{

bool OpensUnencryptedFiles()
{
    return true;
}

} // namespace gx::db
