#pragma once

namespace gx
{
namespace cli
{

struct CliContext;

// export FILE [-o OUT.json]: a project file opened as the program opens it, written as JSON.
int runExport(const CliContext &ctx);

} // namespace cli
} // namespace gx
