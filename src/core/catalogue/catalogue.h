#pragma once

#include "catalogue/categoriemesureinfo.h"
#include "catalogue/classeappui.h"
#include "catalogue/coefficientqueries.h"
#include "catalogue/ecleffetscroises.h"
#include "catalogue/gaincontrol.h"
#include "catalogue/grilleappui.h"
#include "catalogue/programmeinfo.h"
#include "catalogue/validationinfo.h"
#include "catalogue/vocationinfo.h"

#include <memory>

namespace gx {

namespace db {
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

    // Refreshes every CurrentlyActive flag for the project's program and the building.
    void ReInitChoixAjoutMesure(const TGxTavProject &project, const TGxTavSite &site, int nbSite);

private:
    friend class TGxTavCatalogueLoader;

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
};

} // namespace gx
