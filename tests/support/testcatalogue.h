#pragma once

#include "core/catalogue/catalogue.h"

#include <QStringList>

namespace gx::test
{

// A catalogue made of the reference schema and the given SQL files (paths relative to tests/data),
// encrypted, opened and initialised once per list of files and kept for the whole test run.
TGxTavCatalogue &loadedTestCatalogue(const QStringList &sqlFiles);

} // namespace gx::test
