#pragma once

#include "core/project/projectcontext.h"

namespace gx::fuzz
{

// The bundled catalogue opened as the program opens it, and a context of the ORN edition over it
// (the project files of the fuzz build carry no key), made once per process.
const TGxTavProjectContext &ReferenceContext();

// The start of a fuzz target over the catalogue: when GX_FUZZ_WRITE_SEEDS names a folder, writes the
// target's seed inputs there and ends the process; otherwise opens the catalogue before the first
// input, so that its cost is not counted against one.
void StartTarget(void (*writeSeeds)(const QString &folder));

// The message of the last dialog the core showed through that context.
QString LastMessage();

} // namespace gx::fuzz
