#pragma once

#include "core/project/mesureimplantee.h"

#include <QUuid>

#include <map>
#include <memory>
#include <vector>

namespace gx
{

class TGxTavProject;
class TGxTavSite;

// The implemented measures of one building, keyed by their identity, owned.
class TGxTavMesureImplanteeList
{
public:
    TGxTavMesureImplanteeList(TGxTavProject *project, TGxTavSite *site) : Fprj(project), FSite(site) {}

    // Binds the measure to this list, computes it, then adds it. A duplicate identity, or an error
    // raised by the computation, leaves the measure out; the pointer is taken by rvalue reference so
    // that the caller keeps ownership on throw.
    TGxTavMesureImplantee *Ajouter(std::unique_ptr<TGxTavMesureImplantee> &&itm);
    // Removes and frees one measure; false when absent.
    bool Supprimer(const QUuid &id);
    // Takes one measure out without freeing it (null when absent), so that an undone removal can put
    // the same measure back. Its list stays set until it is inserted elsewhere.
    std::unique_ptr<TGxTavMesureImplantee> Take(const QUuid &id);
    // Puts a taken measure back as it was, without computing it again: its results are those it had
    // when it was taken. Refused like Ajouter when its identity is already present.
    TGxTavMesureImplantee *Insert(std::unique_ptr<TGxTavMesureImplantee> itm);
    void Clear();

    int Count() const { return static_cast<int>(m_items.size()); }
    TGxTavMesureImplantee *Find(const QUuid &id) const;
    // Snapshot sorted by category path then name, case-insensitive.
    std::vector<TGxTavMesureImplantee *> GetEnumerator() const;
    // Plain walk, in identity order.
    std::vector<TGxTavMesureImplantee *> Values() const;
    // The same without a copy, for a walk that neither adds nor removes measures (the totals, read for
    // every building at each change of a large project).
    const std::vector<TGxTavMesureImplantee *> &InIdentityOrder() const { return inIdentityOrder(); }

    void GetEconomies(int &ecoElec, int &ecoComb) const;
    void updateCalcul();
    void GetTotalSaisieMesure(int mesurId, int &nb, double &total) const;
    void GetTotalSaisieGroupe(int groupeId, int &nb, double &total) const;

    TGxTavProject *Project() const { return Fprj; }
    TGxTavSite *Site() const { return FSite; }

private:
    TGxTavProject *Fprj;
    TGxTavSite *FSite;
    // The measures in identity order, made again after a change: every computation and rule walks
    // the list, and a contiguous array is read far faster than the map's scattered nodes.
    const std::vector<TGxTavMesureImplantee *> &inIdentityOrder() const;
    void refuseAbsentOrPresent(const TGxTavMesureImplantee *itm) const;

    std::map<QUuid, std::unique_ptr<TGxTavMesureImplantee>> m_items;
    mutable std::vector<TGxTavMesureImplantee *> m_inIdentityOrder;
    mutable bool m_orderStale = false;
};

} // namespace gx
