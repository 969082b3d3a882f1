#pragma once

#include "core/catalogue/catalogueenums.h"
#include "core/catalogue/effetxrec.h"
#include "core/catalogue/keyedlist.h"

#include <QString>
#include <QVector>

#include <memory>
#include <vector>

namespace gx
{

// A building use. DatabaseID > 0 makes it a presentation alias of another use, whose data the
// calculations take.
class TGxTavVocationInfo
{
public:
    int ID = 0;
    QString Nom;
    int DatabaseID = 0;
    TGxTavEffetXRec FEffetX;

    int GetHoraireEclairage(TGxTavHoraireEclairage kind) const { return FHorairesEclairage[int(kind)]; }
    void SetHoraireEclairage(TGxTavHoraireEclairage kind, int value)
    {
        FHorairesEclairage[int(kind)] = value;
    }

private:
    int FHorairesEclairage[3] = {0, 0, 0};
};

using TGxIntegerArray = QVector<int>;

// Owning dictionary ID -> building use, in catalogue order. Get() of a missing ID is an error
// (std::out_of_range).
class TGxTavVocationList
{
public:
    void Add(std::unique_ptr<TGxTavVocationInfo> info); // a duplicate ID is an error
    const TGxTavVocationInfo &Get(int id) const { return m_items.Get(id); }
    const TGxTavVocationInfo *Find(int id) const { return m_items.Find(id); }
    bool Contains(int id) const { return m_items.Contains(id); }
    int Count() const { return m_items.Count(); }
    TGxIntegerArray GetArrayofID() const;
    // Snapshot sorted by name, for lists shown to the user.
    std::vector<const TGxTavVocationInfo *> SortedByName() const;

private:
    KeyedList<int, TGxTavVocationInfo> m_items{"la liste des vocations"};
};

} // namespace gx
