/*
 * Holds a building's measures in a map that owns them, and derives sorted walks and totals from
 * it. A second container, the vector of raw pointers in identity order, is a cache: additions and
 * removals mark it stale, and the next walk refills it. Ajouter links a measure to the list,
 * computes it and then stores it, while Insert stores it with the results it already has. Totals
 * read the stored savings, so updateCalcul must run first when the project or building has
 * changed.
 */
#include "core/project/mesureimplanteelist.h"

#include "core/catalogue/catalogue.h"
#include "core/project/calcnumbers.h"
#include "core/project/project.h"

#include <algorithm>
#include <stdexcept>

namespace gx
{

void TGxTavMesureImplanteeList::refuseAbsentOrPresent(const TGxTavMesureImplantee *itm) const
{
    if (!itm)
        throw std::invalid_argument("Aucune mesure à ajouter.");
    if (m_items.count(itm->ID()) > 0)
        throw std::runtime_error(QStringLiteral("La mesure %1 est déjà dans la liste du bâtiment.")
                                     .arg(itm->ID().toString())
                                     .toStdString());
}

TGxTavMesureImplantee *TGxTavMesureImplanteeList::Ajouter(std::unique_ptr<TGxTavMesureImplantee> &&itm)
{
    refuseAbsentOrPresent(itm.get());
    // Computing needs the project, so its absence is refused before the measure is touched.
    if (!Fprj)
        throw std::logic_error("Liste de mesures sans projet.");

    TGxTavMesureImplanteeList *previous = itm->Liste();
    // UpdateEconomie finds the building through the measure's list, so the link must be set before
    // the computation.
    itm->SetListe(this);
    try {
        itm->UpdateEconomie(*Fprj);
    } catch (...) {
        // Left out of the list: it must not claim to belong to it.
        itm->SetListe(previous);
        throw;
    }
    // Kept for the return value, because itm is empty once the map has taken the measure.
    TGxTavMesureImplantee *added = itm.get();
    m_items.emplace(added->ID(), std::move(itm));
    m_orderStale = true;
    return added;
}

bool TGxTavMesureImplanteeList::Supprimer(const QUuid &id)
{
    m_orderStale = true;
    // Erasing frees the measure, so pointers to it obtained earlier from Find, Values or
    // GetEnumerator dangle.
    return m_items.erase(id) > 0;
}

std::unique_ptr<TGxTavMesureImplantee> TGxTavMesureImplanteeList::Take(const QUuid &id)
{
    auto found = m_items.find(id);
    if (found == m_items.end())
        return nullptr;
    // Ownership moves out before the erase, which would otherwise free the measure with its node.
    std::unique_ptr<TGxTavMesureImplantee> taken = std::move(found->second);
    m_items.erase(found);
    m_orderStale = true;
    return taken;
}

TGxTavMesureImplantee *TGxTavMesureImplanteeList::Insert(std::unique_ptr<TGxTavMesureImplantee> itm)
{
    // The parameter is held by value: when this check throws, the refused measure is freed with
    // it, unlike in Ajouter.
    refuseAbsentOrPresent(itm.get());
    itm->SetListe(this);
    TGxTavMesureImplantee *inserted = itm.get();
    m_items.emplace(inserted->ID(), std::move(itm));
    m_orderStale = true;
    return inserted;
}

void TGxTavMesureImplanteeList::Clear()
{
    m_items.clear();
    m_inIdentityOrder.clear();
    m_orderStale = false;
}

// The reference is to the shared cache. A change followed by another call refills that vector, so
// a caller that alters the list while walking it must use Values.
const std::vector<TGxTavMesureImplantee *> &TGxTavMesureImplanteeList::inIdentityOrder() const
{
    if (m_orderStale) {
        m_inIdentityOrder.clear();
        m_inIdentityOrder.reserve(m_items.size());
        for (const auto &entry : m_items)
            m_inIdentityOrder.push_back(entry.second.get());
        m_orderStale = false;
    }
    return m_inIdentityOrder;
}

TGxTavMesureImplantee *TGxTavMesureImplanteeList::Find(const QUuid &id) const
{
    const auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second.get();
}

std::vector<TGxTavMesureImplantee *> TGxTavMesureImplanteeList::Values() const
{
    // A copy: a caller may add or remove measures while it walks them.
    return inIdentityOrder();
}

std::vector<TGxTavMesureImplantee *> TGxTavMesureImplanteeList::GetEnumerator() const
{
    // The catalogue ranks every measure's key once: folding inside the comparison cost most of a
    // save, and comparing the folded texts still a tenth of a report. A measure without a definition
    // comes first, as its empty text did.
    struct Ranked {
        int rank;
        TGxTavMesureImplantee *mesure;
    };
    const TGxTavCatalogue &catalogue = Fprj->Catalogue();
    std::vector<Ranked> keyed;
    keyed.reserve(m_items.size());
    for (TGxTavMesureImplantee *m : inIdentityOrder())
        keyed.push_back({m->MesureInfo ? catalogue.SortKeyOf(*m->MesureInfo).rank : -1, m});
    std::sort(keyed.begin(), keyed.end(), [](const Ranked &a, const Ranked &b) { return a.rank < b.rank; });
    std::vector<TGxTavMesureImplantee *> sorted;
    sorted.reserve(keyed.size());
    for (const Ranked &k : keyed)
        sorted.push_back(k.mesure);
    return sorted;
}

void TGxTavMesureImplanteeList::GetEconomies(int &ecoElec, int &ecoComb) const
{
    ecoElec = 0;
    ecoComb = 0;
    for (const TGxTavMesureImplantee *m : inIdentityOrder()) {
        // checkedAdd replaces a plain +, whose int overflow would be undefined behaviour.
        ecoElec = checkedAdd(ecoElec, m->GetEconomie(TGxTavTypeEconomie::tavteElectrique));
        ecoComb = checkedAdd(ecoComb, m->GetEconomie(TGxTavTypeEconomie::tavteCombustible));
    }
}

void TGxTavMesureImplanteeList::updateCalcul()
{
    // An exception from one measure stops the walk: those before it hold new results, those after
    // it their old ones.
    for (TGxTavMesureImplantee *m : inIdentityOrder())
        m->UpdateEconomie(*Fprj);
}

namespace
{

// How many of the measures a test picks, and the sum of their entered values.
template <class Picked>
void totalEntered(const std::vector<TGxTavMesureImplantee *> &measures, Picked picked, int &nb, double &total)
{
    // The values are gathered first because floating-point sums depend on order, and the walk
    // follows identities that are random for new measures.
    std::vector<double> entered;
    // Measures without a MesureInfo count in neither figure.
    for (const TGxTavMesureImplantee *m : measures)
        if (m->MesureInfo && picked(*m->MesureInfo))
            entered.push_back(m->SaisiValeur);
    nb = int(entered.size());
    total = orderIndependentSum(std::move(entered));
}

} // namespace

void TGxTavMesureImplanteeList::GetTotalSaisieMesure(int mesurId, int &nb, double &total) const
{
    totalEntered(
        inIdentityOrder(), [mesurId](const TGxTavMesureInfo &info) { return info.ID == mesurId; }, nb, total);
}

void TGxTavMesureImplanteeList::GetTotalSaisieGroupe(int groupeId, int &nb, double &total) const
{
    totalEntered(
        inIdentityOrder(),
        [groupeId](const TGxTavMesureInfo &info) { return info.CategorieID() == groupeId; }, nb, total);
}

} // namespace gx
