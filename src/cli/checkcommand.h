#pragma once

namespace gx
{
namespace cli
{

struct CliContext;

// check FILE... [--json]: each project file opened, recomputed and validated; one line per file, or
// a JSON array of the documents' result parts. A file that cannot be opened is reported on standard
// error and the others are still checked; the exit status then says that one failed.
int runCheck(const CliContext &ctx);

} // namespace cli
} // namespace gx
