#pragma once

namespace gx
{
namespace report
{

struct ReportWriter;

// The table of buildings under the project table: one row per building and a total row whose
// first cell spans what the savings columns leave free.
void addSummaryTable(ReportWriter &w);

} // namespace report
} // namespace gx
