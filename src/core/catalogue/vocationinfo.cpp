#include "catalogue/vocationinfo.h"

#include "catalogue/keyerrors.h"

#include <algorithm>

namespace gx
{

void TGxTavVocationList::Add(std::unique_ptr<TGxTavVocationInfo> info)
{
    const int id = info->ID;
    if (!m_items.emplace(id, std::move(info)).second)
        throwDuplicateKey("la liste des vocations", id);
}

const TGxTavVocationInfo &TGxTavVocationList::Get(int id) const
{
    const TGxTavVocationInfo *info = Find(id);
    if (!info)
        throwMissingKey("la liste des vocations", id);
    return *info;
}

const TGxTavVocationInfo *TGxTavVocationList::Find(int id) const
{
    const auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second.get();
}

TGxIntegerArray TGxTavVocationList::GetArrayofID() const
{
    TGxIntegerArray ids;
    ids.reserve(Count());
    for (const auto &entry : m_items)
        ids.append(entry.first);
    return ids;
}

std::vector<const TGxTavVocationInfo *> TGxTavVocationList::SortedByName() const
{
    std::vector<const TGxTavVocationInfo *> result;
    result.reserve(m_items.size());
    for (const auto &entry : m_items)
        result.push_back(entry.second.get());
    std::stable_sort(result.begin(), result.end(),
                     [](const TGxTavVocationInfo *a, const TGxTavVocationInfo *b) {
                         return QString::localeAwareCompare(a->Nom, b->Nom) < 0;
                     });
    return result;
}

} // namespace gx
