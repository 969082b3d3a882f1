/*
 * Registers each program under its own FCode, read before ownership moves away.
 */
#include "core/catalogue/programmeinfo.h"

namespace gx
{

void TGxProgrammeInfoList::Add(std::unique_ptr<TGxProgrammeInfo> info)
{
    const TGxProgramme code = info->FCode;
    m_items.Add(code, std::move(info));
}

} // namespace gx
