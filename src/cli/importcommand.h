#pragma once

namespace gx
{
namespace cli
{

struct CliContext;

// import IN.json -o OUT.gxorn: the project described in JSON, saved as a project file of the edition.
int runImport(const CliContext &ctx);

} // namespace cli
} // namespace gx
