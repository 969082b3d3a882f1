#pragma once

#include "core/catalogue/keyedlist.h"

#include <QString>

#include <memory>
#include <vector>

namespace gx
{

// One bonification item of a support grid.
struct TGxTavAppuiGroupeItem {
    int ID = 0;
    QString No;
    QString Description;
    double Appui = 0; // $/kWh for the grid's nature
    int HelpID = 0;
};

// Owning list of a group's items, in the grid's order. An item twice in one group is an error: the
// bonification dialog would show it twice and count its support twice.
class TGxTavAppuiGroupeItemList
{
public:
    void Add(std::unique_ptr<TGxTavAppuiGroupeItem> item);
    const TGxTavAppuiGroupeItem *Find(int id) const { return m_items.Find(id); }
    int Count() const { return m_items.Count(); }
    const TGxTavAppuiGroupeItem &At(int index) const { return m_items.At(index); }
    const std::vector<std::unique_ptr<TGxTavAppuiGroupeItem>> &Items() const { return m_items.Items(); }

private:
    KeyedList<int, TGxTavAppuiGroupeItem> m_items{"la grille d'appui"};
};

// A group of bonification items; TypeAppui (1 or 2) picks the section of the bonification dialog.
struct TGxTavAppuiGroupe {
    QString No;
    int ID = 0;
    QString Description;
    int TypeAppui = 0;
    TGxTavAppuiGroupeItemList Items;
};

class TGxTavAppuiGroupeList
{
public:
    TGxTavAppuiGroupe &Add(std::unique_ptr<TGxTavAppuiGroupe> groupe);
    TGxTavAppuiGroupe *Find(int id) const { return m_groups.Find(id); }
    // The first item with that ID in any group, in list order.
    const TGxTavAppuiGroupeItem *FindItem(int itemId) const;
    int Count() const { return m_groups.Count(); }
    const std::vector<std::unique_ptr<TGxTavAppuiGroupe>> &Groups() const { return m_groups.Items(); }

private:
    KeyedList<int, TGxTavAppuiGroupe> m_groups{"la grille d'appui"};
};

// The support grid of one building nature.
struct TGxTavGrilleAppui {
    double AppuiBase = 0; // base unit support of the custom part, $/kWh
    double AppuiMax = 0;  // cap applied by the bonification dialog
    TGxTavAppuiGroupeList Groupes;
};

} // namespace gx
