#pragma once

#include <QString>

#include <cmath>
#include <map>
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
    const TGxTavGainControl *Find(int id) const;
    int Count() const { return static_cast<int>(m_items.size()); }
    // Snapshot sorted by Desc, case-insensitive.
    std::vector<const TGxTavGainControl *> GetEnumerator() const;

private:
    std::map<int, std::unique_ptr<TGxTavGainControl>> m_items;
};

} // namespace gx
