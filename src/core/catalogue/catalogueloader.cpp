/*
 * Reads the reference database into the catalogue, one query per table, building each object from
 * a row and handing its ownership to the matching list. Column tables at the top drive the
 * repetitive parts, so the measure query and the code that reads its rows share the same names.
 * Load fixes the sequence: categories must exist before measures are attached to them, and
 * availability is computed once the measures are in. The support grids are filled in two steps,
 * amounts from the nature table and groups with their items from a later query. An exception stops
 * the load where it is and leaves the rows already added.
 */
#include "core/catalogue/catalogueloader.h"

#include "core/catalogue/cataloguelog.h"
#include "core/db/database.h"

#include <QStringList>

#include <cmath>

namespace gx
{

namespace
{

using S = TGxTavSource;
using E = TGxTavTypeEspace;
using K = TGxTavTypeEconomie;

// The twelve cross-effect columns shared by the program, vocation and measure tables (after their
// own prefix). All-electric buildings have no combustible column at any level.
struct EffetXColumn {
    // Only the common end of the column name; readEffetsX and MesureQueryText put the table's own
    // prefix in front.
    const char *suffix;
    TGxTavSource source;
    TGxTavTypeEspace espace;
    TGxTavTypeEconomie economie;
};

// Each row ties a column to the key under which its factor is stored. Both the measure query and
// readEffetsX walk this table, so a suffix added here must exist in the program, vocation and
// measure tables alike.
constexpr EffetXColumn EffetXColumns[] = {
    {"TAE_Elec_Reg", S::tavsElectrique, E::EspaceRegulier, K::tavteElectrique},
    {"TAE_Elec_Prod", S::tavsElectrique, E::EspaceProductionNonRefrigere, K::tavteElectrique},
    {"TAE_Elec_RefriMT", S::tavsElectrique, E::EspaceRefrigereMoyenneTemperature, K::tavteElectrique},
    {"TAE_Elec_RefriBT", S::tavsElectrique, E::EspaceRefrigereBasseTemperature, K::tavteElectrique},
    {"NonTAE_Elec_Reg", S::tavsCombustible, E::EspaceRegulier, K::tavteElectrique},
    {"NonTAE_Elec_Prod", S::tavsCombustible, E::EspaceProductionNonRefrigere, K::tavteElectrique},
    {"NonTAE_Elec_RefriMT", S::tavsCombustible, E::EspaceRefrigereMoyenneTemperature, K::tavteElectrique},
    {"NonTAE_Elec_RefriBT", S::tavsCombustible, E::EspaceRefrigereBasseTemperature, K::tavteElectrique},
    {"NonTAE_Comb_Reg", S::tavsCombustible, E::EspaceRegulier, K::tavteCombustible},
    {"NonTAE_Comb_Prod", S::tavsCombustible, E::EspaceProductionNonRefrigere, K::tavteCombustible},
    {"NonTAE_Comb_RefriMT", S::tavsCombustible, E::EspaceRefrigereMoyenneTemperature, K::tavteCombustible},
    {"NonTAE_Comb_RefriBT", S::tavsCombustible, E::EspaceRefrigereBasseTemperature, K::tavteCombustible},
};

// Every amount, factor and parameter of the catalogue, checked as it is read: a value past this
// bound (1e300 $/kWh, say) cannot be shown, computed with or written to a project file as it is.
constexpr double LargestCatalogueNumber = 1e12;

// The bound applies to the magnitude, so -2e12 is refused as well as 2e12, while exactly 1e12
// passes. The message names the column, which is the only clue to where the bad value sits.
double boundedDouble(const db::Statement &query, const QString &column)
{
    const double value = query.doubleValue(column);
    if (std::fabs(value) > LargestCatalogueNumber)
        throw std::range_error(QStringLiteral("Valeur hors limites dans la colonne %1 : %2")
                                   .arg(column)
                                   .arg(value)
                                   .toStdString());
    return value;
}

// A NULL factor leaves the level unset so that the lookup falls through to the next one.
void readEffetsX(const db::Statement &query, const char *prefix, TGxTavEffetXRec &effets)
{
    for (const EffetXColumn &column : EffetXColumns) {
        // For example, "Vocation_EffetX_" and "TAE_Elec_Reg" give Vocation_EffetX_TAE_Elec_Reg.
        const QString name = QString::fromLatin1(prefix) + QString::fromLatin1(column.suffix);
        if (!query.isNull(name))
            effets.SetFor(column.source, column.espace, column.economie, boundedDouble(query, name));
    }
}

std::uint8_t code(const db::Statement &query, const char *column)
{
    return static_cast<std::uint8_t>(query.intValue(QString::fromLatin1(column)));
}

int integer(const db::Statement &query, const char *column)
{
    return query.intValue(QString::fromLatin1(column));
}

double real(const db::Statement &query, const char *column)
{
    return boundedDouble(query, QString::fromLatin1(column));
}

QString text(const db::Statement &query, const char *column)
{
    return query.textValue(QString::fromLatin1(column));
}

bool boolean(const db::Statement &query, const char *column)
{
    return query.boolValue(QString::fromLatin1(column));
}

// The measure columns in the order they are selected and filled.
const char *const MesureColumns[] = {
    "id_mesure",
    "mesure_categorieid",
    "mesure_nom",
    "mesure_ordre",
    "mesure_modeCalcul",
    "mesure_horaire",
    "mesure_TypeHoraire",
    "mesure_CalculParam1BE",
    "mesure_CalculParam1NB",
    "Mesure_TypeSaisie",
    "Mesure_SaisieMax",
    "Mesure_AvecQte",
    "Mesure_OptRegulationMode",
    "Mesure_OptDescModele",
    "Mesure_OptEffLuminaire",
    "Mesure_OptTypeEspace",
    "Mesure_OptOverride_Horaire",
    "Mesure_TypeAppui_KT_Presc_NB",
    "Mesure_TypeAppui_KT_Presc_BE",
    "Mesure_TypeAppui_KT_SurM_NB",
    "Mesure_TypeAppui_KT_SurM_BE",
    "Mesure_TypeAppui_SI_Presc_NB",
    "Mesure_TypeAppui_SI_Presc_BE",
};

// Position matters here: loadMesure uses the index as the slot in FValidationID, in the order
// measure, group, building, project. Reordering the names would attach a validation to the wrong
// scope without any error.
const char *const MesureValidationColumns[] = {
    "Mesure_ValidationUniqueID",
    "Mesure_ValidationGroupeID",
    "Mesure_ValidationBatimentID",
    "Mesure_ValidationProjetID",
};

// Which support class each of the six columns fills: program and nature.
struct ClasseAppuiColumn {
    const char *column;
    TGxProgramme programme;
    TGxTavNature nature;
};

// The six rows cover the three programs for both natures. The names are repeated in MesureColumns,
// because a column that is not selected there cannot be read from the row here.
constexpr ClasseAppuiColumn ClasseAppuiColumns[] = {
    {"Mesure_TypeAppui_KT_Presc_NB", 2, TGxTavNature::tavnNouveauBatiment},
    {"Mesure_TypeAppui_KT_Presc_BE", 2, TGxTavNature::tavnBatimentExistant},
    {"Mesure_TypeAppui_KT_SurM_NB", 3, TGxTavNature::tavnNouveauBatiment},
    {"Mesure_TypeAppui_KT_SurM_BE", 3, TGxTavNature::tavnBatimentExistant},
    {"Mesure_TypeAppui_SI_Presc_NB", 1, TGxTavNature::tavnNouveauBatiment},
    {"Mesure_TypeAppui_SI_Presc_BE", 1, TGxTavNature::tavnBatimentExistant},
};

} // namespace

// Keeps references to both arguments, so the catalogue and the database must outlive the loader.
TGxTavCatalogueLoader::TGxTavCatalogueLoader(TGxTavCatalogue &catalogue, db::Database &db)
    : m_catalogue(catalogue), m_db(db)
{
}

TGxTavCatalogueLoader::~TGxTavCatalogueLoader() = default;

// The dictionaries keep rows in the order they are read, and lists, choice options and ties between
// equal sort keys follow that order; the queries read by ID so that it does not depend on how the
// reference file happens to store its rows.
void TGxTavCatalogueLoader::Load()
{
    loadProgrammes();
    qCDebug(lcCatalogue, "%d programme chargés", m_catalogue.FProgGxInfoList.Count());
    loadVocations();
    qCDebug(lcCatalogue, "%d vocations chargés", m_catalogue.FLstVoc.Count());
    loadNatures();
    loadValidations();
    qCDebug(lcCatalogue, "%d validations chargés", m_catalogue.FLstValidation.Count());
    loadCategories();
    qCDebug(lcCatalogue, "%d CategorieMesure chargés (root)", m_catalogue.FLstCategorieMesure.Count());
    loadClassesAppui();
    qCDebug(lcCatalogue, "%d TGxTavClasseAppui chargés", m_catalogue.FLStClasseAppui.Count());
    loadMesures();
    qCDebug(lcCatalogue, "Mesures chargés");
    // Availability is derived from the measures held by each category, support classes included in
    // what loadMesure stores. Run before loadMesures, this would find no measures and leave each
    // category's flags false.
    m_catalogue.ComputeTypeActif();
    loadGainControles();
    qCDebug(lcCatalogue, "%d tblGainControle chargés (", m_catalogue.FLstEclGainControl.Count());
    // The column must agree with the grid it fills: existing buildings use slot 1 and "AppuiBE",
    // new ones slot 0 and "AppuiNB". The base and maximum amounts of these same grids were already
    // set by loadNatures.
    loadGrille(m_catalogue.FGrillesAppui[natureIndex(TGxTavNature::tavnBatimentExistant)],
               QStringLiteral("AppuiBE"));
    loadGrille(m_catalogue.FGrillesAppui[natureIndex(TGxTavNature::tavnNouveauBatiment)],
               QStringLiteral("AppuiNB"));
}

void TGxTavCatalogueLoader::loadProgrammes()
{
    db::Statement query = m_db.prepare(QStringLiteral("SELECT * FROM tblProgrammeGx"));
    while (query.step()) {
        auto info = std::make_unique<TGxProgrammeInfo>();
        info->FID = integer(query, "id_ProgrammeGx");
        info->FCode = code(query, "ProgrammeGx_Code");
        info->FProgDesc = text(query, "ProgrammeGx_Desc");
        info->FProgVoletDesc = text(query, "ProgrammeGx_Volet");
        info->FProgModeAdm = code(query, "ProgrammeGx_ModeAdm");
        info->FProgSeuil = integer(query, "ProgrammeGx_Seuil");
        info->FHoraireEclExterieur = integer(query, "ProgDef_HoraireEcl_Exterieur");
        info->FHoraireEclComptoirs = integer(query, "ProgDef_HoraireEcl_Comptoirs");
        info->FHoraireEclInterieur = integer(query, "ProgDef_HoraireEcl_Interieur");
        info->FCanOverrideHoraire = boolean(query, "ProgrammeGx_CanOverrideHoraire");
        readEffetsX(query, "ProgDef_EffetX_", info->EffetsX);
        m_catalogue.FProgGxInfoList.Add(std::move(info));
    }
}

void TGxTavCatalogueLoader::loadVocations()
{
    db::Statement query = m_db.prepare(QStringLiteral("SELECT * FROM tblVocation ORDER BY id_vocation"));
    while (query.step()) {
        auto info = std::make_unique<TGxTavVocationInfo>();
        info->ID = integer(query, "id_vocation");
        info->Nom = text(query, "Vocation_nom");
        info->DatabaseID = integer(query, "vocation_RealVoc_id");
        // Only the interior lighting schedule is read per vocation; the program rows carry
        // exterior and display-case schedules too.
        info->SetHoraireEclairage(TGxTavHoraireEclairage::tavheInterieur,
                                  integer(query, "vocation_HorEcl_Int"));
        readEffetsX(query, "Vocation_EffetX_", info->FEffetX);
        m_catalogue.FLstVoc.Add(std::move(info));
    }
}

void TGxTavCatalogueLoader::loadNatures()
{
    db::Statement query = m_db.prepare(QStringLiteral("SELECT * FROM tblNature"));
    while (query.step()) {
        const int id = integer(query, "id_Nature");
        // Other rows are skipped because natureIndex would throw on them and end the load. The
        // test is made on the int, before the cast to an eight-bit enum, where 257 would turn into
        // 1 and overwrite the amounts for new buildings.
        if (id != 1 && id != 2)
            continue;
        TGxTavGrilleAppui &grille = m_catalogue.FGrillesAppui[natureIndex(static_cast<TGxTavNature>(id))];
        grille.AppuiBase = real(query, "Nature_AppuikWh_KRAMT_Presc_Base");
        grille.AppuiMax = real(query, "Nature_AppuikWh_KRAMT_Presc_Max");
    }
}

void TGxTavCatalogueLoader::loadValidations()
{
    db::Statement query = m_db.prepare(QStringLiteral("SELECT * FROM tblValidation ORDER BY ID_Validation"));
    while (query.step()) {
        auto rule = std::make_unique<TGxTavValidationInfo>();
        rule->FDBID = integer(query, "ID_Validation");
        rule->FNo = integer(query, "Validation_no");
        rule->FDesc = text(query, "Validation_Desc");
        rule->FMessage = text(query, "Validation_Message");
        rule->FSolution = text(query, "Validation_Solution");
        rule->FCode = code(query, "Validation_Code");
        rule->FParam = real(query, "Validation_Param");
        rule->FLevel = code(query, "Validation_Level");
        rule->FPortee = code(query, "Validation_Portee");
        m_catalogue.FLstValidation.Add(std::move(rule));
    }
}

void TGxTavCatalogueLoader::loadCategories()
{
    TGxTavCategorieMesureList &list = m_catalogue.FLstCategorieMesure;
    db::Statement query =
        m_db.prepare(QStringLiteral("SELECT * FROM tblCategorieMesure ORDER BY id_categorie"));
    while (query.step()) {
        // The category gets a pointer to its list so that it can later find its parent and its
        // lineage by ID. The parent ID is stored here without being looked up, so category 3 may
        // name category 7 as its parent although 7 is read afterwards.
        auto categorie = std::make_unique<TGxTavCategorieMesureInfo>(&list);
        categorie->ID = integer(query, "id_categorie");
        categorie->Nom = text(query, "Categorie_Desc");
        categorie->ParentCatID = integer(query, "Categorie_parent_id");
        categorie->FOrdre = integer(query, "Categorie_Ordre");
        list.Add(std::move(categorie));
    }
}

void TGxTavCatalogueLoader::loadClassesAppui()
{
    db::Statement query = m_db.prepare(QStringLiteral("SELECT * FROM tblClasseAppui"));
    while (query.step())
        m_catalogue.FLStClasseAppui.Add(std::make_unique<TGxTavClasseAppui>(
            integer(query, "ID_ClasseAppui"), text(query, "ClasseAppuiCode"),
            real(query, "ClasseAppui_MontantKwh")));
}

// Names its 39 columns one by one: 23 general ones, 12 cross-effect factors and 4 validation IDs.
// Since loadMesure fetches values by name, a new field there also needs its column in one of these
// tables. The "Mesure_EffetX_" prefix must stay the same in both places.
QString TGxTavCatalogueLoader::MesureQueryText()
{
    QStringList columns;
    for (const char *column : MesureColumns)
        columns << QString::fromLatin1(column);
    for (const EffetXColumn &column : EffetXColumns)
        columns << QStringLiteral("Mesure_EffetX_") + QString::fromLatin1(column.suffix);
    for (const char *column : MesureValidationColumns)
        columns << QString::fromLatin1(column);
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM tblMesure ORDER BY id_mesure");
}

void TGxTavCatalogueLoader::loadMesures()
{
    db::Statement query = m_db.prepare(MesureQueryText());
    while (query.step()) {
        const int categorieId = integer(query, "mesure_categorieid");
        // A measure with no positive category ID is left out and loading goes on. A positive ID
        // that matches no category is treated as broken data instead: it throws, naming the
        // category and the measure, and ends the whole load.
        if (categorieId <= 0)
            continue;
        TGxTavCategorieMesureInfo *categorie = m_catalogue.FLstCategorieMesure.Find(categorieId);
        if (!categorie)
            throw std::runtime_error(QStringLiteral("La catégorie %1 de la mesure %2 n'existe pas")
                                         .arg(categorieId)
                                         .arg(integer(query, "id_mesure"))
                                         .toStdString());
        loadMesure(query, *categorie);
    }
}

// Builds the measure completely before adding it to the category on the last line. If a value is
// out of bounds or the choice list fails to load, the unfinished measure is destroyed with its
// unique_ptr and the category's list is untouched.
void TGxTavCatalogueLoader::loadMesure(const db::Statement &query, TGxTavCategorieMesureInfo &categorie)
{
    auto mesure = std::make_unique<TGxTavMesureInfo>(&categorie.Mesures());
    TGxTavMesureSaisieInfo &saisie = mesure->SaisiInfo;
    mesure->ID = integer(query, "id_mesure");
    mesure->Nom = text(query, "mesure_nom");
    mesure->FOrdre = integer(query, "mesure_ordre");
    saisie.FModeCalcul = code(query, "mesure_modeCalcul");
    saisie.FHoraire = integer(query, "mesure_horaire");
    mesure->FTypeHoraire = code(query, "mesure_TypeHoraire");
    // The slots go through natureIndex, which puts the existing-building factor at 1 and the
    // new-building factor at 0, the reverse of the order in which they are read.
    saisie.FFact[natureIndex(TGxTavNature::tavnBatimentExistant)] = real(query, "mesure_CalculParam1BE");
    saisie.FFact[natureIndex(TGxTavNature::tavnNouveauBatiment)] = real(query, "mesure_CalculParam1NB");
    const QString typeSaisie = text(query, "Mesure_TypeSaisie");
    // The text is kept because it serves twice: it sets the entry type, and for a choice measure
    // ChoiceListCode also takes the option list's code from it. The type must be set before the
    // Choix test below reads it back.
    saisie.SetTypeSaisieAsString(typeSaisie);
    saisie.FSaisieMax = integer(query, "Mesure_SaisieMax");
    saisie.FOptQte = boolean(query, "Mesure_AvecQte");
    saisie.FOptModeRegulation = integer(query, "Mesure_OptRegulationMode");
    saisie.FOptDescModele = boolean(query, "Mesure_OptDescModele");
    saisie.FOptEffLuminaire = boolean(query, "Mesure_OptEffLuminaire");
    saisie.FOptTypeEspace = boolean(query, "Mesure_OptTypeEspace");
    saisie.FOptOverride_horaire = boolean(query, "Mesure_OptOverride_Horaire");
    for (const ClasseAppuiColumn &column : ClasseAppuiColumns)
        mesure->SetClasseAppui(column.programme, column.nature, integer(query, column.column));
    readEffetsX(query, "Mesure_EffetX_", mesure->FEffetX);
    // The scope runs from 0 to 3, one step for each name in MesureValidationColumns.
    for (int scope = 0; scope < 4; ++scope)
        saisie.FValidationID[scope] = integer(query, MesureValidationColumns[scope]);
    if (saisie.TypeSaisie() == TGxTavTypeSaisieMesure::Choix)
        loadChoix(TGxTavMesureSaisieInfo::ChoiceListCode(typeSaisie), saisie);
    categorie.Mesures().Add(std::move(mesure));
}

// The inner join goes from options to their list, so the caller can select by the list's code
// rather than its ID. The options' own order number is fetched as data and does not sort the rows.
QString TGxTavCatalogueLoader::ChoixQueryText()
{
    return QStringLiteral(
        "SELECT id_mesureChoix, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, "
        "MesureChoix_ParamVal2  FROM tblMesure_Choix INNER JOIN  tblListChoix  ON "
        "tblMesure_Choix.MesureChoix_ListID = tblListChoix.IDListChoix  WHERE "
        "tblListChoix.ListChoix_Code = :pListchoix_code ORDER BY id_mesureChoix");
}

void TGxTavCatalogueLoader::loadChoix(const QString &listCode, TGxTavMesureSaisieInfo &saisie)
{
    // Preparing on first use means that a catalogue without choice measures never runs this query,
    // and one with many prepares it once.
    if (!m_choixQuery)
        m_choixQuery.emplace(m_db.prepare(ChoixQueryText()));
    db::Statement &query = *m_choixQuery;
    // The statement is shared by successive measures, so it is rewound before the next list code
    // is bound. A code that matches no option simply leaves the measure's list as it was.
    query.reset();
    query.bind(":pListchoix_code", listCode);
    // Every measure gets its own options, even when several share one list code.
    while (query.step())
        saisie.fLstChoix.Add(std::make_unique<TGxTavMesureChoix>(
            integer(query, "id_mesureChoix"), integer(query, "mesurechoix_Ordre"),
            text(query, "mesurechoix_desc"), real(query, "MesureChoix_ParamVal1"),
            real(query, "MesureChoix_ParamVal2")));
    query.reset();
}

void TGxTavCatalogueLoader::loadGainControles()
{
    db::Statement query = m_db.prepare(
        QStringLiteral("SELECT id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt, "
                       "GainControle_PctComptoir  FROM tblGainControle ORDER BY id_gainControle"));
    // A NULL gain becomes NaN, which keeps "no gain given" apart from a real gain of 0. NaN
    // compares unequal even to itself, so code using these fields has to test with std::isnan. The
    // lambda holds the query by reference and therefore reads the row of the latest step.
    auto gain = [&query](const char *column) {
        const QString name = QString::fromLatin1(column);
        return query.isNull(name) ? std::nan("") : boundedDouble(query, name);
    };
    while (query.step()) {
        auto control = std::make_unique<TGxTavGainControl>();
        control->ID = integer(query, "id_gainControle");
        control->Desc = text(query, "GainControleDesc");
        control->GainInterieur = gain("GainControle_PctInt");
        control->GainExterieur = gain("GainControle_PctExt");
        control->GainComptoirs = gain("GainControle_PctComptoir");
        m_catalogue.FLstEclGainControl.Add(std::move(control));
    }
}

// The column name is spliced into the SQL text, since an identifier cannot be a bound parameter;
// pass only the fixed column names, never outside text. The filter drops items whose amount is
// zero, negative or NULL, so an item with AppuiBE 500 and AppuiNB 0 shows up in the
// existing-building grid alone. A group left with no item yields no row and is absent too.
QString TGxTavCatalogueLoader::GrilleQueryText(const QString &column)
{
    return QStringLiteral(" SELECT  tblAppuiGroupe.ID AS GroupeID,  tblAppuiGroupe.No As GroupeNo,  "
                          "tblAppuiGroupe.Description As GroupeDescription,  tblAppuiGroupe.TypeAppui As "
                          "GroupeTypeAppui,  tblAppuiItem.ID as ItemID,  tblAppuiItem.No as ItemNo,  "
                          "tblAppuiItem.Description AS ItemDescription,  tblAppuiItem.") +
           column + QStringLiteral(" AS Appui, ") + QStringLiteral(" tblAppuiItem.HelpID ") +
           QStringLiteral(" FROM tblAppuiGroupe INNER Join tblAppuiItem ") + QLatin1Char('\t') +
           QStringLiteral("ON tblAppuiGroupe.ID = tblAppuiItem.GroupeAppuiID ") + QLatin1Char('\t') +
           QStringLiteral("WHERE ") + column + QStringLiteral(" > 0 ") + QLatin1Char('\t') +
           QStringLiteral("ORDER by tblAppuiGroupe.No, tblAppuiItem.No ");
}

void TGxTavCatalogueLoader::loadGrille(TGxTavGrilleAppui &grille, const QString &column)
{
    db::Statement query = m_db.prepare(GrilleQueryText(column));
    while (query.step()) {
        const int groupeId = integer(query, "GroupeID");
        // Each row is an item with its group's details repeated, so the group is created at its
        // first row and found again afterwards. Rows with group and item IDs (1,10), (1,11),
        // (2,20) give two groups, holding two items and one.
        TGxTavAppuiGroupe *groupe = grille.Groupes.Find(groupeId);
        if (!groupe) {
            auto created = std::make_unique<TGxTavAppuiGroupe>();
            created->ID = groupeId;
            created->No = text(query, "GroupeNo");
            created->Description = text(query, "GroupeDescription");
            created->TypeAppui = integer(query, "GroupeTypeAppui");
            // Ownership moves to the grid here, so the pointer is taken from the stored object
            // that Add returns and not from the emptied unique_ptr.
            groupe = &grille.Groupes.Add(std::move(created));
        }
        auto item = std::make_unique<TGxTavAppuiGroupeItem>();
        item->ID = integer(query, "ItemID");
        item->No = text(query, "ItemNo");
        item->Description = text(query, "ItemDescription");
        item->Appui = real(query, "Appui");
        item->HelpID = integer(query, "HelpID");
        groupe->Items.Add(std::move(item));
    }
}

} // namespace gx
