#pragma once

#include "core/catalogue/keyedlist.h"

#include <QString>

#include <memory>
#include <vector>

namespace gx
{

// One option of a choice list. Param1/Param2 are the option's calculation values (a power).
class TGxTavMesureChoix
{
public:
    TGxTavMesureChoix(int id, int ordre, const QString &desc, double param1, double param2)
        : FID(id), FOrdre(ordre), FDesc(desc), FParam1(param1), FParam2(param2)
    {
    }
    int ID() const { return FID; }
    int Ordre() const { return FOrdre; }
    const QString &Desc() const { return FDesc; }
    double Param1() const { return FParam1; }
    double Param2() const { return FParam2; }

private:
    int FID;
    int FOrdre;
    QString FDesc;
    double FParam1;
    double FParam2;
};

// Owning dictionary ID -> option of one measure, in catalogue order.
class TGxTavMesureChoixList
{
public:
    void Add(std::unique_ptr<TGxTavMesureChoix> choix); // a duplicate ID is an error
    const TGxTavMesureChoix *Find(int id) const { return m_items.Find(id); }
    int Count() const { return m_items.Count(); }
    // Snapshot sorted by Ordre, for the entry page's list.
    std::vector<const TGxTavMesureChoix *> SortedByOrdre() const;

private:
    KeyedList<int, TGxTavMesureChoix> m_items{"la liste de choix"};
};

} // namespace gx
