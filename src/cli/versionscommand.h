#pragma once

namespace gx
{
namespace cli
{

struct CliContext;

// versions PROJECT [--json]: the previous versions the saves of PROJECT kept, newest first (number 1).
// versions PROJECT --restore N -o OUTPUT: writes version N out as a project file; PROJECT is untouched.
int runVersions(const CliContext &ctx);

} // namespace cli
} // namespace gx
