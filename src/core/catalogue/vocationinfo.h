#pragma once

#include "catalogue/catalogueenums.h"
#include "catalogue/effetxrec.h"

#include <QString>
#include <QVector>

#include <map>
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

// Owning dictionary ID -> building use. Get() of a missing ID is an error (std::out_of_range).
class TGxTavVocationList
{
public:
    void Add(std::unique_ptr<TGxTavVocationInfo> info); // a duplicate ID is an error
    const TGxTavVocationInfo &Get(int id) const;
    const TGxTavVocationInfo *Find(int id) const;
    bool Contains(int id) const { return m_items.count(id) > 0; }
    int Count() const { return static_cast<int>(m_items.size()); }
    TGxIntegerArray GetArrayofID() const;
    // Snapshot sorted by name, for lists shown to the user.
    std::vector<const TGxTavVocationInfo *> SortedByName() const;

private:
    std::map<int, std::unique_ptr<TGxTavVocationInfo>> m_items;
};

} // namespace gx
