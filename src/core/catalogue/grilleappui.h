#pragma once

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

// Owning ordered list of items.
class TGxTavAppuiGroupeItemList
{
public:
    void Add(std::unique_ptr<TGxTavAppuiGroupeItem> item) { m_items.push_back(std::move(item)); }
    const TGxTavAppuiGroupeItem *Find(int id) const;
    int Count() const { return static_cast<int>(m_items.size()); }
    const TGxTavAppuiGroupeItem &At(int index) const { return *m_items.at(index); }
    const std::vector<std::unique_ptr<TGxTavAppuiGroupeItem>> &Items() const { return m_items; }

private:
    std::vector<std::unique_ptr<TGxTavAppuiGroupeItem>> m_items;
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
    TGxTavAppuiGroupe *Find(int id) const;
    // The first item with that ID in any group, in list order.
    const TGxTavAppuiGroupeItem *FindItem(int itemId) const;
    int Count() const { return static_cast<int>(m_groups.size()); }
    const std::vector<std::unique_ptr<TGxTavAppuiGroupe>> &Groups() const { return m_groups; }

private:
    std::vector<std::unique_ptr<TGxTavAppuiGroupe>> m_groups;
};

// The support grid of one building nature.
struct TGxTavGrilleAppui {
    double AppuiBase = 0; // base unit support of the custom part, $/kWh
    double AppuiMax = 0;  // cap applied by the bonification dialog
    TGxTavAppuiGroupeList Groupes;
};

} // namespace gx
