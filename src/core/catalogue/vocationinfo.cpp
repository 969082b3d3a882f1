/*
 * Keeps building uses by ID and offers two views of them: the bare IDs in the list's own order,
 * and the uses sorted by name.
 */
#include "core/catalogue/vocationinfo.h"

namespace gx
{

void TGxTavVocationList::Add(std::unique_ptr<TGxTavVocationInfo> info)
{
    const int id = info->ID;
    m_items.Add(id, std::move(info));
}

TGxIntegerArray TGxTavVocationList::GetArrayofID() const
{
    TGxIntegerArray ids;
    ids.reserve(Count());
    for (const auto &info : m_items)
        ids.append(info->ID);
    return ids;
}

std::vector<const TGxTavVocationInfo *> TGxTavVocationList::SortedByName() const
{
    return m_items.Sorted<const TGxTavVocationInfo *>(
        [](const TGxTavVocationInfo &a, const TGxTavVocationInfo &b) {
            // Under a French locale this puts "École" among the E names, where comparing character
            // codes would put it after "Z".
            return QString::localeAwareCompare(a.Nom, b.Nom) < 0;
        });
}

} // namespace gx
