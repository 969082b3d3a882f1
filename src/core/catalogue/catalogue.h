#pragma once

#include "core/catalogue/categoriemesureinfo.h"
#include "core/catalogue/classeappui.h"
#include "core/catalogue/coefficientqueries.h"
#include "core/catalogue/ecleffetscroises.h"
#include "core/catalogue/gaincontrol.h"
#include "core/catalogue/grilleappui.h"
#include "core/catalogue/programmeinfo.h"
#include "core/catalogue/validationinfo.h"
#include "core/catalogue/vocationinfo.h"

#include <map>
#include <memory>

namespace gx
{

namespace db
{
class Database;
}

class TGxTavProject;
class TGxTavSite;

// The reference catalogue: read once from the reference database by Initialize and then read-only,
// except the CurrentlyActive flags that ReInitChoixAjoutMesure refreshes. The application object
// owns it for the whole run; projects refer to its objects and never free them. It keeps the
// reference connection for the coefficient lookups, so the connection must outlive it.
class TGxTavCatalogue
{
public:
    explicit TGxTavCatalogue(db::Database &reference);
    ~TGxTavCatalogue();
    TGxTavCatalogue(const TGxTavCatalogue &) = delete;
    TGxTavCatalogue &operator=(const TGxTavCatalogue &) = delete;

    // Loads everything; on failure throws std::runtime_error whose message starts with
    // "Erreur d'initialisation de Tav-Database : ".
    void Initialize();

    const TGxProgrammeInfoList &ProgGxInfoList() const { return FProgGxInfoList; }
    const TGxTavVocationList &Vocations() const { return FLstVoc; }
    TGxTavCategorieMesureList &CategorieMesure() { return FLstCategorieMesure; }
    const TGxTavCategorieMesureList &CategorieMesure() const { return FLstCategorieMesure; }
    const TGxTavEclEffetsCroisesList &LstEclEffetsCroises() const { return FLstEclEffetsCroises; }
    const TGxTavGainControlList &LstEclGainControl() const { return FLstEclGainControl; }
    const TGxTavClasseAppuiList &ClassesAppui() const { return FLStClasseAppui; }
    const TGxTavValidationList &ListeValidation() const { return FLstValidation; }
    const TGxTavEffetXRec &EffetDef() const { return FEffetDef; }
    // The support grid of a nature (new or existing building, else std::out_of_range).
    const TGxTavGrilleAppui &GetGrilleAppui(TGxTavNature nature) const;
    TGxTavCoefficientQueries &Coefficients() { return *FCoefficients; }

    // The text that orders a building's measures (category path, then name) and its form without
    // accents or case (see compareFrenchText). Made once per measure and kept: sorting a building's
    // measures for every save, report and export folded the same texts again and again.
    struct MesureSortKey {
        QString text;
        QString folded;
        // Its place among the keys of every measure of the catalogue, equal keys sharing one: a
        // building's measures are sorted on these numbers, without comparing texts again.
        int rank = 0;
        // Negative, zero or positive as this key orders before, with or after the other.
        int compare(const MesureSortKey &other) const;
    };
    const MesureSortKey &SortKeyOf(const TGxTavMesureInfo &mesure) const;

    // Refreshes every CurrentlyActive flag for the project's program and the building.
    void ReInitChoixAjoutMesure(const TGxTavProject &project, const TGxTavSite &site, int nbSite);
    void ReInitChoixAjoutMesure(TGxProgramme programme, const TGxTavSite &site);

    // The cross-effect factor of a lighting measure: the measure's own, then (programs other than 1)
    // the calculation use's, then the program's. The combustible factor of an all-electric building
    // is 0 when no level holds one; any other factor missing at every level is a catalogue defect
    // (std::runtime_error naming the measure, the source and the space type). Source must be
    // electric or combustible and the kind electric or combustible (std::out_of_range).
    double EffetCroise(const TGxTavMesureInfo &mesure, TGxProgramme programme, TGxTavSource source,
                       int vocationCalculId, TGxTavTypeEspace espace, TGxTavTypeEconomie economie) const;
    double EffetCroise(const TGxTavMesureInfo &mesure, TGxProgramme programme, const TGxTavSite &site,
                       TGxTavTypeEspace espace, TGxTavTypeEconomie economie) const;

private:
    friend class TGxTavCatalogueLoader;

    // Static availability of the categories: a category (and its ancestors) is available for a
    // program and nature when one of its measures has a support class there.
    void ComputeTypeActif();

    db::Database &FReference;
    TGxTavEffetXRec FEffetDef;
    TGxTavValidationList FLstValidation;
    TGxTavVocationList FLstVoc;
    TGxTavCategorieMesureList FLstCategorieMesure;
    TGxTavEclEffetsCroisesList FLstEclEffetsCroises;
    TGxTavGainControlList FLstEclGainControl;
    TGxTavClasseAppuiList FLStClasseAppui;
    TGxTavGrilleAppui FGrillesAppui[2];
    TGxProgrammeInfoList FProgGxInfoList;
    std::unique_ptr<TGxTavCoefficientQueries> FCoefficients;
    // Gives every key its rank again, in the order of compare.
    void RankSortKeys() const;
    mutable std::map<const TGxTavMesureInfo *, MesureSortKey> FSortKeys;
};

} // namespace gx
