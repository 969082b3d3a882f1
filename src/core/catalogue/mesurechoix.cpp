#include "catalogue/mesurechoix.h"

#include "catalogue/keyerrors.h"

#include <algorithm>

namespace gx
{

void TGxTavMesureChoixList::Add(std::unique_ptr<TGxTavMesureChoix> choix)
{
    const int id = choix->ID();
    if (!m_items.emplace(id, std::move(choix)).second)
        throwDuplicateKey("la liste de choix", id);
}

const TGxTavMesureChoix *TGxTavMesureChoixList::Find(int id) const
{
    const auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second.get();
}

std::vector<const TGxTavMesureChoix *> TGxTavMesureChoixList::SortedByOrdre() const
{
    std::vector<const TGxTavMesureChoix *> result;
    result.reserve(m_items.size());
    for (const auto &entry : m_items)
        result.push_back(entry.second.get());
    // Walked in ID order first, so equal orders keep a fixed order.
    std::stable_sort(
        result.begin(), result.end(),
        [](const TGxTavMesureChoix *a, const TGxTavMesureChoix *b) { return a->Ordre() < b->Ordre(); });
    return result;
}

} // namespace gx
