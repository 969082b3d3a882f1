#pragma once

#include "core/catalogue/keyedlist.h"

#include <QString>

#include <cmath>
#include <memory>
#include <vector>

namespace gx
{

// A lighting control mode; gains are percentages, NaN when the catalogue leaves them unset.
class TGxTavGainControl
{
public:
    int ID = 0;
    QString Desc;
    double GainInterieur = std::nan("");
    double GainExterieur = std::nan("");
    double GainComptoirs = std::nan("");

    bool IsActif(int /*categorieId*/) const { return true; }
};

class TGxTavGainControlList
{
public:
    void Add(std::unique_ptr<TGxTavGainControl> control); // a duplicate ID is an error
    const TGxTavGainControl *Find(int id) const { return m_items.Find(id); }
    int Count() const { return m_items.Count(); }
    // Snapshot sorted by Desc, case-insensitive.
    std::vector<const TGxTavGainControl *> GetEnumerator() const;

private:
    KeyedList<int, TGxTavGainControl> m_items{"la liste des modes de contrôle"};
};

} // namespace gx
