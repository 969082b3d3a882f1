#pragma once

#include "core/catalogue/catalogueenums.h"
#include "core/project/mesureimplanteelist.h"
#include "core/validation/validationwithinfo.h"

#include <QString>

#include <map>
#include <vector>

namespace gx
{

class TGxTavProject;

// A building of the project, with its implemented measures and validation results (owned).
class TGxTavSite
{
public:
    explicit TGxTavSite(TGxTavProject *project);
    TGxTavSite(const TGxTavSite &) = delete;
    TGxTavSite &operator=(const TGxTavSite &) = delete;

    void Clear();

    TGxTavProject &Project() const { return *FxProj; }
    int DBID = 0;
    double Area = 0;
    int No = 0;
    QString Name;
    QString PostalCode;
    QString City;
    QString Address;
    TGxTavSource Source = TGxTavSource::tavsNonDefini;
    TGxTavNature Nature = TGxTavNature::tavnNonDefini;

    int VocationID() const { return FVocationID; }
    int VocationCalculID() const { return FVocationCalculID; }
    // Stores the use and derives the calculation use from the catalogue (an alias gives its
    // DatabaseID). The ID must exist in the catalogue (std::out_of_range otherwise).
    void SetVocationID(int id);

    bool SourceIsSet() const { return Source != TGxTavSource::tavsNonDefini; }
    bool NatureIsSet() const { return Nature != TGxTavNature::tavnNonDefini; }
    bool IsTAE() const { return Source == TGxTavSource::tavsElectrique; }
    bool IsCombustible() const { return Source == TGxTavSource::tavsCombustible; }
    bool IsNouveau() const { return Nature == TGxTavNature::tavnNouveauBatiment; }
    bool IsExistant() const { return Nature == TGxTavNature::tavnBatimentExistant; }
    bool IsCorrectlyDefined() const;
    bool IsAreaValid() const;
    bool AutoCalculerkWhEquiv() const;

    int GetConsRef(TGxTavTypeEnergie src) const { return FConsRef[int(src)]; }
    int GetConsRefkWh(TGxTavTypeEnergie src) const { return FConsRefkWh[int(src)]; }
    void SetConsRefkWh(TGxTavTypeEnergie src, int value) { FConsRefkWh[int(src)] = value; }
    // Stores the consumption and, for existing buildings of programs 2 and 3, its kWh equivalent
    // (std::out_of_range when it does not fit in 32 bits; the consumption stays stored).
    void SetConsRef(TGxTavTypeEnergie src, int value);
    // The kWh equivalent of a consumption of this energy, as SetConsRef derives it: electricity as
    // it is, the fuels converted and truncated toward zero (a refusal past 32 bits).
    static int KWhEquivalentOf(TGxTavTypeEnergie src, int value);

    QString GetNoEtNom() const;
    // Annual lighting hours of a schedule type (1 exterior, 2/4 interior; 5 is an error).
    int GetHoraireForType(int type) const;

    int GetEconomiesElectrique() const;
    int GetEconomiesCombustible() const;
    int GetEconomiesBatiment() const;
    int GetEconomiesAdmissibles() const;

    double AppuiKWhBase = 0;
    double AppuiKWhBonis() const { return FAppuiBonification; }
    void SetAppuiBonis(double value) { FAppuiBonification = value; }
    double GetkWHAppui() const { return AppuiKWhBase + FAppuiBonification; }
    double GetAppuiTotal() const;
    bool GetAppuiSelectionner(int itemId) const;
    void SetAppuiSelectionner(int itemId, bool value) { FAppuiSelectionner[itemId] = value; }
    void ClearAppuiSelectionner();
    const std::map<int, bool> &AppuiSelection() const { return FAppuiSelectionner; }
    // The selected items that the grid of the building's nature holds, by ID: what a project file
    // keeps and a JSON document carries. A file may name other items (a grid changed since, a file
    // made elsewhere); they mean nothing for this building and are left out of both.
    std::vector<int> SelectedGridItems() const;

    TGxTavMesureImplanteeList &MesureImplantee() { return FMesureImplantee; }
    const TGxTavMesureImplanteeList &MesureImplantee() const { return FMesureImplantee; }
    TGxTavValidationWithInfoList &ValidList() { return FValidList; }

private:
    TGxTavProject *FxProj;
    int FVocationID = -1;
    int FVocationCalculID = 0;
    double FAppuiBonification = 0;
    std::map<int, bool> FAppuiSelectionner;
    int FConsRef[EnergyKindCount] = {};
    int FConsRefkWh[EnergyKindCount] = {};
    TGxTavMesureImplanteeList FMesureImplantee;
    TGxTavValidationWithInfoList FValidList;
};

} // namespace gx
