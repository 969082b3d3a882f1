/*
 * Writes a whole project into a new database: the program's tag, the project row, then each
 * building followed by its measures and its bonification selections. Rows go through insert, which
 * returns the new id; a building's id is needed at once by the rows that belong to it. Everything
 * happens in one transaction, so an exception on the way leaves Write before the commit. The
 * project is only read: the new ids are returned, and the caller copies them into the model once
 * the file is in place.
 */
#include "core/file/projectfilewriter.h"

#include "core/catalogue/catalogue.h"
#include "core/db/database.h"
#include "core/file/projectfileschema.h"
#include "core/project/project.h"

#include <QLoggingCategory>

#include <cmath>
#include <stdexcept>

// The threshold is Info, so the debug message of writeTag stays silent unless logging rules enable
// it.
Q_LOGGING_CATEGORY(lcProjectFileWriter, "gx.file.writer", QtInfoMsg)

namespace gx
{

namespace
{

// One hook serves the whole process and is shared by all writers. Held in a function, it is
// constructed at first use, whatever the order in which static objects are initialised.
std::function<void(int)> &rowWrittenHook()
{
    static std::function<void(int)> hook;
    return hook;
}

// Text is cut to the column's bound; an empty text is stored as NULL.
void bindText(db::Statement &statement, const char *name, const QString &value, int maxLength)
{
    const QString text = CutToBound(value, maxLength);
    if (text.isEmpty())
        statement.bindNull(name);
    else
        statement.bind(name, text);
}

// Quantities and consumptions are stored as whole numbers, truncated toward zero.
qint64 truncated(double value)
{
    // NaN and the infinities are refused first, then anything from 9e18 up in either direction,
    // because converting a double that does not fit into 64 bits is undefined behaviour. The
    // exception ends the whole save.
    if (!std::isfinite(value) || std::fabs(value) >= LargestStoredWhole)
        throw std::range_error("Valeur hors limites pour le fichier projet : " + std::to_string(value));
    // The cast drops the fraction: 12.9 becomes 12 and -12.9 becomes -12.
    return static_cast<qint64>(value);
}

const char *const InsertTag = "INSERT INTO tblNordavel (Gx_PROG, Gx_Version) VALUES (:pProg, :pVersion)";

// Project_IsValid and Project_Appui are not listed, so they stay NULL.
const char *const InsertProject =
    "INSERT INTO tblProject (Project_Number, Project_GxProg, Project_IsSealed, Project_IsConfirmedByUser) "
    "VALUES (:pNumber, :pGxProg, :pIsSealed, :pIsConfirmedByUser)";

// The last three columns, the support total and the names of vocation and nature, are results for
// whoever reads the file; loading does not take them back.
const char *const InsertSite =
    "INSERT INTO tblSite (Site_No, Site_Name, Site_Address, Site_City, Site_PostalCode, Site_VocationID, "
    "Site_NatureID, Site_EnergySourceID, site_Area, site_ConsElec, site_ConsNatGas, site_ConsProp, "
    "site_ConsMaz, site_ConskWhElec, site_ConskWhNatGas, site_ConskWhProp, site_ConskWhMaz, "
    "site_AppuiParkWhBase, site_AppuiParkWhBonis, site_AppuiTotal, Site_Vocation, Site_Nature) "
    "VALUES (:pNo, :pName, :pAddress, :pCity, :pPostalCode, :pVocationID, :pNatureID, :pSourceID, :pArea, "
    ":pCons0, :pCons1, :pCons2, :pCons3, :pConskWh0, :pConskWh1, :pConskWh2, :pConskWh3, :pBase, :pBonis, "
    ":pAppuiTotal, :pVocation, :pNature)";

// The description, the three savings and the support are results too: loading computes the savings
// again from the inputs.
const char *const InsertMesure =
    "INSERT INTO tblMesureImplantee (MeasureImplante_SiteID, MeasureImplante_MesureID, MeasureImplante_Desc, "
    "MeasureImplante_ValSaisi, MeasureImplante_ChoixSaisi, MeasureImplante_Qte, MeasureImplante_DescModele, "
    "MeasureImplante_ModeRegul, MeasureImplante_IsDLCPremium, MeasureImplante_TypeEspace, "
    "MeasureImplante_HoraireIsOverride, MeasureImplante_HoraireAnnuel, MeasureImplante_Justificatif, "
    "MeasureImplante_Cons_InputIsBrute, MeasureImplante_Cons_Brute_Elec, MeasureImplante_Cons_Brute_GazNat, "
    "MeasureImplante_Cons_Brute_Propane, MeasureImplante_Cons_Brute_Mazout, MeasureImplante_Cons_kWh_Elec, "
    "MeasureImplante_Cons_kWh_GazNat, MeasureImplante_Cons_kWh_Propane, MeasureImplante_Cons_kWh_Mazout, "
    "MeasureImplante_EcoElec, MeasureImplante_EcoComb, MeasureImplante_EcoAdm, MeasureImplante_Appui) "
    "VALUES (:pSiteID, :pMesureID, :pDesc, :pValSaisi, :pChoix, :pQte, :pDescModele, :pModeRegul, "
    ":pDLCPremium, :pTypeEspace, :pHoraireOverride, :pHoraireAnnuel, :pJustificatif, :pInputIsBrute, "
    ":pBrute0, :pBrute1, :pBrute2, :pBrute3, :pkWh0, :pkWh1, :pkWh2, :pkWh3, :pEcoElec, :pEcoComb, "
    ":pEcoAdm, :pAppui)";

const char *const InsertSelection =
    "INSERT INTO tblSiteAppuiItem (SiteAppuiItem_AppuiItemID, SiteAppuiItem_SiteID, SiteAppuiItem_Actif, "
    "AppuiItem_Desc, AppuiItem_ParKWh) VALUES (:pItemID, :pSiteID, :pActif, :pDesc, :pParKWh)";

// The number in each name is an index into EnergyKinds, and the column lists above follow the same
// order. Swapping two entries would store one energy's figures under another.
const char *const ConsParams[EnergyKindCount] = {":pCons0", ":pCons1", ":pCons2", ":pCons3"};
const char *const ConskWhParams[EnergyKindCount] = {":pConskWh0", ":pConskWh1", ":pConskWh2", ":pConskWh3"};
const char *const BruteParams[EnergyKindCount] = {":pBrute0", ":pBrute1", ":pBrute2", ":pBrute3"};
const char *const kWhParams[EnergyKindCount] = {":pkWh0", ":pkWh1", ":pkWh2", ":pkWh3"};

} // namespace

// Only references are kept, so the project and the database must outlive the writer.
TGxTavProjectFileWriter::TGxTavProjectFileWriter(const TGxTavProject &project, db::Database &db)
    : m_project(project), m_db(db)
{
}

// Replaces the previous hook; an empty function turns the calls off.
void TGxTavProjectFileWriter::SetRowWrittenHook(std::function<void(int)> hook)
{
    rowWrittenHook() = std::move(hook);
}

TGxTavProjectFileIds TGxTavProjectFileWriter::Write()
{
    // One transaction for the whole file: a commit per row costs a disk flush each.
    db::Transaction transaction(m_db);
    // The tables must exist before the inserts are prepared, because SQLite checks table and
    // column names when it compiles a statement.
    TGxTavProjectFileSchema::CreateTables(m_db);
    // Each insert is prepared once and run for every row of its table.
    m_insertSite.emplace(m_db.prepare(QString::fromLatin1(InsertSite)));
    m_insertMesure.emplace(m_db.prepare(QString::fromLatin1(InsertMesure)));
    m_insertSelection.emplace(m_db.prepare(QString::fromLatin1(InsertSelection)));
    writeTag();
    TGxTavProjectFileIds ids;
    ids.projectId = writeProject();
    for (const auto &site : m_project.Sites()) {
        const int siteId = writeSite(*site);
        // The ids are collected in the order of Sites(), and the caller pairs them with the
        // buildings by position, so a building may not be skipped here.
        ids.siteIds.push_back(siteId);
        for (const TGxTavMesureImplantee *mesure : site->MesureImplantee().GetEnumerator())
            writeMesure(*mesure, siteId);
        writeSelections(*site, siteId);
    }
    // The ids are returned only after the commit, so a caller never receives ids of rows that were
    // not kept.
    transaction.commit();
    return ids;
}

// Runs a statement whose parameters are already bound, then makes it ready for the next row. Each
// caller binds the full set of parameters for every row, so a value of the previous row cannot
// slip into the next one.
int TGxTavProjectFileWriter::insert(db::Statement &statement)
{
    statement.step();
    // Has to be read before another insert runs on this connection, since SQLite remembers only
    // the latest row id.
    const int id = static_cast<int>(m_db.lastInsertRowId());
    statement.reset();
    ++m_rows;
    // The count covers all tables, tag and project included: a project with one building, two
    // measures and one selection calls the hook six times. An exception thrown by the hook leaves
    // Write before the commit.
    if (rowWrittenHook())
        rowWrittenHook()(m_rows);
    return id;
}

void TGxTavProjectFileWriter::writeTag()
{
    const auto &context = m_project.Context();
    // Prepared locally, unlike the statements kept as members, because it runs once per file; the
    // project row does the same.
    auto statement = m_db.prepare(QString::fromLatin1(InsertTag));
    bindText(statement, ":pProg", context.progExeName, TGxTavTextBounds::Tag);
    bindText(statement, ":pVersion", context.progVersion, TGxTavTextBounds::Tag);
    const int id = insert(statement);
    qCDebug(lcProjectFileWriter, "Gx ID %d ", id);
}

int TGxTavProjectFileWriter::writeProject()
{
    auto statement = m_db.prepare(QString::fromLatin1(InsertProject));
    bindText(statement, ":pNumber", m_project.NoDossier(), TGxTavTextBounds::NoDossier);
    statement.bind(":pGxProg", int(m_project.GxProg()));
    statement.bind(":pIsSealed", m_project.IsSealed());
    statement.bind(":pIsConfirmedByUser", m_project.IsConfirmedByUser());
    return insert(statement);
}

// Returns the id given by the new file, not the DBID the building may carry from an earlier one.
int TGxTavProjectFileWriter::writeSite(const TGxTavSite &site)
{
    db::Statement &statement = *m_insertSite;
    statement.bind(":pNo", site.No);
    bindText(statement, ":pName", site.Name, TGxTavTextBounds::SiteText);
    bindText(statement, ":pAddress", site.Address, TGxTavTextBounds::SiteText);
    bindText(statement, ":pCity", site.City, TGxTavTextBounds::SiteText);
    bindText(statement, ":pPostalCode", site.PostalCode, TGxTavTextBounds::PostalCode);
    statement.bind(":pVocationID", site.VocationID());
    statement.bind(":pNatureID", int(site.Nature));
    statement.bind(":pSourceID", int(site.Source));
    statement.bind(":pArea", site.Area);
    for (int i = 0; i < EnergyKindCount; ++i) {
        statement.bind(ConsParams[i], site.GetConsRef(EnergyKinds[i]));
        statement.bind(ConskWhParams[i], site.GetConsRefkWh(EnergyKinds[i]));
    }
    statement.bind(":pBase", site.AppuiKWhBase);
    statement.bind(":pBonis", site.AppuiKWhBonis());
    statement.bind(":pAppuiTotal", site.GetAppuiTotal());
    // The catalogue is asked only when a vocation was chosen. Without one, or when the id is not
    // found, the name ends up as NULL while the id is still stored as it is.
    const TGxTavVocationInfo *vocation =
        site.VocationID() > 0 ? m_project.Catalogue().Vocations().Find(site.VocationID()) : nullptr;
    bindText(statement, ":pVocation", vocation ? vocation->Nom : QString(), TGxTavTextBounds::ResultName);
    bindText(statement, ":pNature", natureText(site.Nature), TGxTavTextBounds::ResultName);
    return insert(statement);
}

void TGxTavProjectFileWriter::writeMesure(const TGxTavMesureImplantee &mesure, int siteId)
{
    // Tested before anything is bound, because the id and the description both come from the
    // catalogue measure. One such measure ends the whole save.
    if (!mesure.MesureInfo)
        throw std::logic_error("Mesure implantée sans mesure du catalogue");
    db::Statement &statement = *m_insertMesure;
    statement.bind(":pSiteID", siteId);
    statement.bind(":pMesureID", mesure.MesureInfo->ID);
    bindText(statement, ":pDesc", mesure.MesureInfo->Nom, TGxTavTextBounds::MesureDesc);
    statement.bind(":pValSaisi", mesure.SaisiValeur);
    // 0 stands for no choice, and likewise for no control mode below.
    statement.bind(":pChoix", mesure.SaisiChoix ? mesure.SaisiChoix->ID() : 0);
    statement.bind(":pQte", truncated(mesure.Quantite));
    bindText(statement, ":pDescModele", mesure.DescModele, TGxTavTextBounds::DescModele);
    statement.bind(":pModeRegul", mesure.ModeControl ? mesure.ModeControl->ID : 0);
    statement.bind(":pDLCPremium", mesure.IsDLCPremium);
    statement.bind(":pTypeEspace", int(mesure.TypeEspace));
    statement.bind(":pHoraireOverride", mesure.HoraireOverride);
    statement.bind(":pHoraireAnnuel", mesure.HoraireAnnuelOverride);
    bindText(statement, ":pJustificatif", mesure.HoraireJust, TGxTavTextBounds::Justificatif);
    statement.bind(":pInputIsBrute", mesure.ModeSaisiConsBrut);
    for (int i = 0; i < EnergyKindCount; ++i) {
        // Both the entered quantity and its kWh equivalent are stored, each truncated on its own,
        // so the stored pair may differ slightly from an exact conversion.
        statement.bind(BruteParams[i], truncated(mesure.GetConsommation(
                                           EnergyKinds[i], TGxTavTypeEnergieUnit::tavteuEnergy)));
        statement.bind(kWhParams[i],
                       truncated(mesure.GetConsommation(EnergyKinds[i], TGxTavTypeEnergieUnit::tavteukWh)));
    }
    statement.bind(":pEcoElec", mesure.GetEconomie(TGxTavTypeEconomie::tavteElectrique));
    statement.bind(":pEcoComb", mesure.GetEconomie(TGxTavTypeEconomie::tavteCombustible));
    statement.bind(":pEcoAdm", mesure.GetEconomie(TGxTavTypeEconomie::tavteAdmissible));
    statement.bind(":pAppui", mesure.GetAppui());
    insert(statement);
}

void TGxTavProjectFileWriter::writeSelections(const TGxTavSite &site, int siteId)
{
    db::Statement &statement = *m_insertSelection;
    // Only selected items get a row, which is why the active flag is always true; an item without
    // a row was not selected.
    for (const int itemId : site.SelectedGridItems()) {
        // The item is looked up in the grid of the building's nature, so the selected ids have to
        // belong to that same grid. Its description and rate are stored for readers of the file;
        // loading uses only the item id, the building id and the flag.
        const TGxTavAppuiGroupeItem &item =
            *m_project.Catalogue().GetGrilleAppui(site.Nature).Groupes.FindItem(itemId);
        statement.bind(":pItemID", item.ID);
        statement.bind(":pSiteID", siteId);
        statement.bind(":pActif", true);
        bindText(statement, ":pDesc", item.Description, TGxTavTextBounds::ItemDesc);
        statement.bind(":pParKWh", item.Appui);
        insert(statement);
    }
}

} // namespace gx
