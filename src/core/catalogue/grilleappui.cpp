#include "core/catalogue/grilleappui.h"

namespace gx
{

void TGxTavAppuiGroupeItemList::Add(std::unique_ptr<TGxTavAppuiGroupeItem> item)
{
    const int id = item->ID;
    m_items.Add(id, std::move(item));
}

TGxTavAppuiGroupe &TGxTavAppuiGroupeList::Add(std::unique_ptr<TGxTavAppuiGroupe> groupe)
{
    // Groups are found by ID when items are attached, so a second group under one ID would never
    // receive anything.
    const int id = groupe->ID;
    return m_groups.Add(id, std::move(groupe));
}

const TGxTavAppuiGroupeItem *TGxTavAppuiGroupeList::FindItem(int itemId) const
{
    for (const auto &groupe : m_groups)
        if (const TGxTavAppuiGroupeItem *item = groupe->Items.Find(itemId))
            return item;
    return nullptr;
}

} // namespace gx
