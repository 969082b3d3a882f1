#pragma once

namespace gx
{
namespace cli
{

struct CliContext;

// verify PROJECT (REPORT.html | --empreinte CODE): whether a report, or a fingerprint typed from a
// printed page, belongs to the project file as it is now. Exit status 0 when it does, 1 when it
// does not (or the project cannot be read), 2 for a code that cannot be a fingerprint.
int runVerify(const CliContext &ctx);

} // namespace cli
} // namespace gx
