#pragma once

#include "project/projectcontext.h"

namespace gx::fuzz
{

// The bundled catalogue opened as the program opens it, and a context of the ORN edition over it
// (the project files of the fuzz build carry no key), made once per process.
const TGxTavProjectContext &ReferenceContext();

// The message of the last dialog the core showed through that context.
QString LastMessage();

} // namespace gx::fuzz
