/*
 * Stores a measure's options under their own ID and hands them out again ordered by Ordre.
 */
#include "core/catalogue/mesurechoix.h"

namespace gx
{

void TGxTavMesureChoixList::Add(std::unique_ptr<TGxTavMesureChoix> choix)
{
    // Read first, because choix no longer owns the option once moved.
    const int id = choix->ID();
    m_items.Add(id, std::move(choix));
}

std::vector<const TGxTavMesureChoix *> TGxTavMesureChoixList::SortedByOrdre() const
{
    return m_items.Sorted<const TGxTavMesureChoix *>(
        [](const TGxTavMesureChoix &a, const TGxTavMesureChoix &b) { return a.Ordre() < b.Ordre(); });
}

} // namespace gx
