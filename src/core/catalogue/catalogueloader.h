#pragma once

#include "core/catalogue/catalogue.h"
#include "core/db/statement.h"

#include <optional>

namespace gx
{

namespace db
{
class Database;
}

// Fills an empty catalogue from the reference database, table by table, in the order the rest of
// the catalogue relies on (categories before measures, measures before the categories'
// availability). Errors propagate as they are; TGxTavCatalogue::Initialize wraps them.
class TGxTavCatalogueLoader
{
public:
    TGxTavCatalogueLoader(TGxTavCatalogue &catalogue, db::Database &db);
    ~TGxTavCatalogueLoader();

    void Load();

    // The grid query of one nature: C is "AppuiNB" (new buildings) or "AppuiBE" (existing ones).
    static QString GrilleQueryText(const QString &column);
    static QString MesureQueryText();
    static QString ChoixQueryText();

private:
    void loadProgrammes();
    void loadVocations();
    void loadNatures();
    void loadValidations();
    void loadCategories();
    void loadClassesAppui();
    void loadMesures();
    void loadMesure(const db::Statement &query, TGxTavCategorieMesureInfo &categorie);
    void loadChoix(const QString &listCode, TGxTavMesureSaisieInfo &saisie);
    void loadGainControles();
    void loadGrille(TGxTavGrilleAppui &grille, const QString &column);

    TGxTavCatalogue &m_catalogue;
    db::Database &m_db;
    std::optional<db::Statement> m_choixQuery; // prepared at the first choice measure, then reused
};

} // namespace gx
