#include "catalogue/grilleappui.h"

#include "catalogue/keyerrors.h"

namespace gx
{

const TGxTavAppuiGroupeItem *TGxTavAppuiGroupeItemList::Find(int id) const
{
    for (const auto &item : m_items)
        if (item->ID == id)
            return item.get();
    return nullptr;
}

TGxTavAppuiGroupe &TGxTavAppuiGroupeList::Add(std::unique_ptr<TGxTavAppuiGroupe> groupe)
{
    // Groups are found by ID when items are attached, so a second group under one ID would never
    // receive anything.
    if (Find(groupe->ID))
        throwDuplicateKey("la grille d'appui", groupe->ID);
    m_groups.push_back(std::move(groupe));
    return *m_groups.back();
}

TGxTavAppuiGroupe *TGxTavAppuiGroupeList::Find(int id) const
{
    for (const auto &groupe : m_groups)
        if (groupe->ID == id)
            return groupe.get();
    return nullptr;
}

const TGxTavAppuiGroupeItem *TGxTavAppuiGroupeList::FindItem(int itemId) const
{
    for (const auto &groupe : m_groups)
        if (const TGxTavAppuiGroupeItem *item = groupe->Items.Find(itemId))
            return item;
    return nullptr;
}

} // namespace gx
