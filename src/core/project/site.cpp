#include "core/project/site.h"

#include "core/catalogue/catalogue.h"
#include "core/project/calcnumbers.h"
#include "core/project/project.h"
#include "core/project/refusal.h"

#include <algorithm>
#include <stdexcept>

namespace gx
{

namespace
{

// kWh equivalent of one unit of each energy, in TGxTavTypeEnergie order.
constexpr double KWhFactor[EnergyKindCount] = {1.0, 7.75, 5.32, 7.58};

// Guards the array accesses of SetConsRef: only values from 0 to EnergyKindCount - 1 pass, so
// nothing is written when the energy is out of range.
int energyIndex(TGxTavTypeEnergie energie)
{
    const int index = static_cast<int>(energie);
    if (index < 0 || index >= EnergyKindCount)
        throw std::out_of_range("Type d'énergie hors limites : " + std::to_string(index));
    return index;
}

} // namespace

// FxProj is declared before FMesureImplantee in the class, so it is set before the list is built.
// The methods dereference the project without a test: it must be non-null and outlive the
// building.
TGxTavSite::TGxTavSite(TGxTavProject *project) : FxProj(project), FMesureImplantee(project, this)
{
    Clear();
}

void TGxTavSite::Clear()
{
    Area = 0;
    Name.clear();
    FVocationID = -1;
    Source = TGxTavSource::tavsNonDefini;
    Nature = TGxTavNature::tavnNonDefini;
    FMesureImplantee.Clear();
    PostalCode.clear();
    City.clear();
    Address.clear();
    for (int i = 0; i < EnergyKindCount; ++i) {
        FConsRef[i] = 0;
        FConsRefkWh[i] = 0;
    }
}

void TGxTavSite::SetVocationID(int id)
{
    // Below 1: no vocation (a new building's, which undoing the first choice brings back).
    if (id < 1) {
        FVocationID = -1;
        FVocationCalculID = 0;
        return;
    }
    // The lookup comes before both assignments, so a refused ID leaves the previous use and
    // calculation use as they were.
    const TGxTavVocationList &vocations = FxProj->Catalogue().Vocations();
    if (!vocations.Contains(id))
        throw TGxRefusal(QStringLiteral("Vocation inconnue du catalogue : %1").arg(id));
    const TGxTavVocationInfo &vocation = vocations.Get(id);
    FVocationID = id;
    // An alias borrows the hours of another use: with ID 12 and DatabaseID 4, calculations use 4;
    // with DatabaseID 0 they use 12 itself.
    FVocationCalculID = vocation.DatabaseID > 0 ? vocation.DatabaseID : id;
}

// Program 1 takes its lighting hours from the program rather than from a use, so it does not
// require one. An unknown program is never complete.
bool TGxTavSite::IsCorrectlyDefined() const
{
    switch (FxProj->GxProg()) {
    case 1:
        return NatureIsSet() && SourceIsSet() && Area > 0;
    case 2:
    case 3:
        return NatureIsSet() && SourceIsSet() && FVocationID >= 1 && Area > 0;
    default:
        return false;
    }
}

// Programs 2 and 3 split at 10000 with no gap or overlap: 9999.5 suits only program 2, 10000 only
// program 3.
bool TGxTavSite::IsAreaValid() const
{
    switch (FxProj->GxProg()) {
    case 1:
        return true;
    case 2:
        return Area < 10000;
    case 3:
        return Area >= 10000;
    default:
        return false;
    }
}

bool TGxTavSite::AutoCalculerkWhEquiv() const
{
    const TGxProgramme prog = FxProj->GxProg();
    return (prog == 2 || prog == 3) && IsExistant();
}

void TGxTavSite::SetConsRef(TGxTavTypeEnergie src, int value)
{
    const int index = energyIndex(src);
    FConsRef[index] = value;
    if (!AutoCalculerkWhEquiv())
        return;
    FConsRefkWh[index] = KWhEquivalentOf(src, value);
}

int TGxTavSite::KWhEquivalentOf(TGxTavTypeEnergie src, int value)
{
    const int index = energyIndex(src);
    // Electricity is copied; the fuels are converted and truncated toward zero.
    return index == 0 ? value : truncTo32(static_cast<long double>(value) * KWhFactor[index]);
}

// Pads the number to two characters so that short lists line up: 5 gives " 5 - Name", 12 gives "12
// - Name".
QString TGxTavSite::GetNoEtNom() const
{
    return (QStringLiteral("  ") + QString::number(No)).right(2) + QStringLiteral(" - ") + Name;
}

int TGxTavSite::GetHoraireForType(int type) const
{
    switch (type) {
    case 1:
        return FxProj->Catalogue().ProgGxInfoList().Get(FxProj->GxProg()).FHoraireEclExterieur;
    case 2:
    case 4:
        if (FxProj->GxProg() == 1)
            return FxProj->Catalogue().ProgGxInfoList().Get(1).FHoraireEclInterieur;
        // Uses the calculation use, not the chosen one, so that an alias finds the hours of the
        // use it stands for.
        return FxProj->Catalogue()
            .Vocations()
            .Get(FVocationCalculID)
            .GetHoraireEclairage(TGxTavHoraireEclairage::tavheInterieur);
    case 5:
        throw std::runtime_error("Pas possible");
    default:
        return 0;
    }
}

int TGxTavSite::GetEconomiesElectrique() const
{
    int eco = 0;
    for (const auto *m : FMesureImplantee.InIdentityOrder())
        eco = checkedAdd(eco, m->GetEconomie(TGxTavTypeEconomie::tavteElectrique));
    return eco;
}

int TGxTavSite::GetEconomiesCombustible() const
{
    int eco = 0;
    for (const auto *m : FMesureImplantee.InIdentityOrder())
        eco = checkedAdd(eco, m->GetEconomie(TGxTavTypeEconomie::tavteCombustible));
    return eco;
}

int TGxTavSite::GetEconomiesBatiment() const
{
    int eco = 0;
    for (const auto *m : FMesureImplantee.InIdentityOrder())
        eco = checkedAdd(eco, checkedAdd(m->GetEconomie(TGxTavTypeEconomie::tavteElectrique),
                                         m->GetEconomie(TGxTavTypeEconomie::tavteCombustible)));
    return eco;
}

// With E = 500 electric: C = 100 gives min(600, 500) = 500; C = -200 gives 300; C = -800 gives
// -300, raised to 0.
int TGxTavSite::GetEconomiesAdmissibles() const
{
    // From the building totals, not from the measures' admissible savings: a heating penalty of
    // one measure counts against the electric savings of the others, but never below zero.
    return std::max(0, std::min(GetEconomiesBatiment(), GetEconomiesElectrique()));
}

// An item without an entry counts as not selected; find is used so that asking does not add an
// entry.
bool TGxTavSite::GetAppuiSelectionner(int itemId) const
{
    const auto it = FAppuiSelectionner.find(itemId);
    return it != FAppuiSelectionner.end() && it->second;
}

std::vector<int> TGxTavSite::SelectedGridItems() const
{
    std::vector<int> items;
    if (!NatureIsSet())
        return items;
    const TGxTavGrilleAppui &grille = Project().Catalogue().GetGrilleAppui(Nature);
    // The map iterates by ascending key, which gives the ID order. Entries set to false stay in
    // the map and are skipped here.
    for (const auto &[itemId, selected] : FAppuiSelectionner)
        if (selected && grille.Groupes.FindItem(itemId))
            items.push_back(itemId);
    return items;
}

void TGxTavSite::ClearAppuiSelectionner()
{
    FAppuiSelectionner.clear();
    FAppuiBonification = 0;
}

} // namespace gx
