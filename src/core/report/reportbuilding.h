#pragma once

namespace gx
{

class TGxTavSite;

namespace report
{

struct ReportWriter;

// One building's block: its header table (name, and in the input report its address and program-3
// reference consumptions), then its body table (program-3 savings and support, the measures).
void addBuildingBlock(ReportWriter &w, const TGxTavSite &site);

} // namespace report
} // namespace gx
