#pragma once

namespace gx
{
namespace cli
{

struct CliContext;

// inventory PROJECT INVENTORY -o OUTPUT [--sheet NAME] [--dry-run] [--json]: each row of a lighting
// inventory (CSV or .xlsx) checked as the measure wizard checks it; the accepted rows added to the project,
// written to OUTPUT unless --dry-run. One result per row on standard output; status 1 when a row is
// refused.
int runInventory(const CliContext &ctx);

// inventory-template -o FILE.csv|FILE.xlsx: the inventory template with the explanation of its columns.
int runInventoryTemplate(const CliContext &ctx);

} // namespace cli
} // namespace gx
