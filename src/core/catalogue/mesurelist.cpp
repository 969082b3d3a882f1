/*
 * Files measures under their own ID and lists them by FOrdre instead of catalogue order.
 */
#include "core/catalogue/mesureinfo.h"

namespace gx
{

TGxTavMesureInfo &TGxTavMesureList::Add(std::unique_ptr<TGxTavMesureInfo> &&mesure)
{
    // Copied while mesure still owns the object.
    const int id = mesure->ID;
    return m_items.Add(id, std::move(mesure));
}

std::vector<TGxTavMesureInfo *> TGxTavMesureList::GetEnumerator() const
{
    return m_items.Sorted(
        [](const TGxTavMesureInfo &a, const TGxTavMesureInfo &b) { return a.FOrdre < b.FOrdre; });
}

} // namespace gx
