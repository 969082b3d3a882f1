#include "catalogue/gaincontrol.h"

#include "catalogue/keyerrors.h"

#include <algorithm>

namespace gx
{

void TGxTavGainControlList::Add(std::unique_ptr<TGxTavGainControl> control)
{
    const int id = control->ID;
    if (!m_items.emplace(id, std::move(control)).second)
        throwDuplicateKey("la liste des modes de contrôle", id);
}

const TGxTavGainControl *TGxTavGainControlList::Find(int id) const
{
    const auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second.get();
}

std::vector<const TGxTavGainControl *> TGxTavGainControlList::GetEnumerator() const
{
    std::vector<const TGxTavGainControl *> result;
    result.reserve(m_items.size());
    for (const auto &entry : m_items)
        result.push_back(entry.second.get());
    std::stable_sort(result.begin(), result.end(),
                     [](const TGxTavGainControl *a, const TGxTavGainControl *b) {
                         return QString::compare(a->Desc, b->Desc, Qt::CaseInsensitive) < 0;
                     });
    return result;
}

} // namespace gx
