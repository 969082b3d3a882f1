#pragma once

#include "cli/projectjsonreader.h"

namespace gx
{

class TGxTavProject;

namespace cli
{

struct CliContext;

// compute IN.json [-o OUT.json]: the project described in JSON, computed and validated, written
// back with its results.
int runCompute(const CliContext &ctx);

// Validates the project (as opening it in the window does) and writes its whole document to the
// output; shared with export. Returns the exit status.
int writeDocument(const CliContext &ctx, TGxTavProject &project, const MeasureOrder *order);

} // namespace cli
} // namespace gx
