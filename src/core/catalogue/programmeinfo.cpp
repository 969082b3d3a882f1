#include "catalogue/programmeinfo.h"

#include "catalogue/keyerrors.h"

namespace gx
{

void TGxProgrammeInfoList::Add(std::unique_ptr<TGxProgrammeInfo> info)
{
    const TGxProgramme code = info->FCode;
    if (!m_items.emplace(code, std::move(info)).second)
        throwDuplicateKey("la liste des programmes", code);
}

const TGxProgrammeInfo &TGxProgrammeInfoList::Get(TGxProgramme code) const
{
    const auto it = m_items.find(code);
    if (it == m_items.end())
        throwMissingKey("la liste des programmes", code);
    return *it->second;
}

} // namespace gx
