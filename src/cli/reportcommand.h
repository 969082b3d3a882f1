#pragma once

namespace gx
{
namespace cli
{

struct CliContext;

// report FILE --kind saisie|synthese [--analyse] -o OUT.html|OUT.pdf: the input or summary report of
// a project file, as an HTML document or laid out and printed to PDF.
int runReport(const CliContext &ctx);

} // namespace cli
} // namespace gx
