/*
 * Defines the tables of a project file, and the rules for text length and table names that saving
 * and loading share. The writer runs CreateTables on a new database before it prepares its
 * inserts, while opening a file calls HoldsOnlyOurTables before a row of it is read. The
 * statements and the list of names describe the same tables and must change together. CutToBound
 * is applied on both paths, so a text comes back from a file no longer than it went in.
 */
#include "core/file/projectfileschema.h"

#include "core/db/database.h"
#include "core/db/schemacheck.h"

namespace gx
{

namespace
{

// Declared types as written by every version of the program; a reader of the file sees them.
const char *const CreateStatements[] = {
    "CREATE TABLE tblNordavel ("
    "id_Nordavel INTEGER PRIMARY KEY autoincrement, "
    "Gx_PROG VARCHAR(50), "
    "Gx_Version VARCHAR(50))",

    "CREATE TABLE tblProject ("
    "id_Project INTEGER PRIMARY KEY autoincrement, "
    "Project_Number VARCHAR(50), "
    "Project_GxProg INTEGER, "
    "Project_IsSealed BIT, "
    "Project_IsValid BIT, "
    "Project_IsConfirmedByUser BIT, "
    "Project_Appui FLOAT)",

    "CREATE TABLE tblSite ("
    "id_Site INTEGER PRIMARY KEY autoincrement, "
    "Site_No INTEGER, "
    "Site_Name VARCHAR(100), "
    "Site_Address VARCHAR(100), "
    "Site_City VARCHAR(100), "
    "Site_PostalCode VARCHAR(50), "
    "Site_VocationID INTEGER, "
    "Site_NatureID INTEGER, "
    "Site_EnergySourceID INTEGER, "
    "site_Area FLOAT, "
    "site_ConsElec INTEGER, "
    "site_ConsNatGas INTEGER, "
    "site_ConsProp INTEGER, "
    "site_ConsMaz INTEGER, "
    "site_ConskWhElec INTEGER, "
    "site_ConskWhNatGas INTEGER, "
    "site_ConskWhProp INTEGER, "
    "site_ConskWhMaz INTEGER, "
    "site_AppuiParkWhBase Float, "
    "site_AppuiParkWhBonis Float, "
    "site_AppuiTotal Float, "
    "Site_Vocation VARCHAR(50), "
    "Site_Nature VARCHAR(50))",

    "CREATE TABLE tblMesureImplantee ("
    "id_MeasureImplante INTEGER PRIMARY KEY autoincrement, "
    "MeasureImplante_SiteID INTEGER, "
    "MeasureImplante_MesureID INTEGER, "
    "MeasureImplante_Desc VARCHAR(250), "
    "MeasureImplante_ValSaisi FLOAT, "
    "MeasureImplante_ChoixSaisi INTEGER, "
    "MeasureImplante_Qte INTEGER, "
    "MeasureImplante_DescModele VARCHAR(200), "
    "MeasureImplante_ModeRegul INTEGER, "
    "MeasureImplante_IsDLCPremium BIT, "
    "MeasureImplante_TypeEspace INTEGER, "
    "MeasureImplante_HoraireIsOverride BIT, "
    "MeasureImplante_HoraireAnnuel INTEGER, "
    "MeasureImplante_Justificatif VARCHAR(1000), "
    "MeasureImplante_Cons_InputIsBrute BIT, "
    "MeasureImplante_Cons_Brute_Elec INTEGER, "
    "MeasureImplante_Cons_Brute_GazNat INTEGER, "
    "MeasureImplante_Cons_Brute_Propane INTEGER, "
    "MeasureImplante_Cons_Brute_Mazout INTEGER, "
    "MeasureImplante_Cons_kWh_Elec INTEGER, "
    "MeasureImplante_Cons_kWh_GazNat INTEGER, "
    "MeasureImplante_Cons_kWh_Propane INTEGER, "
    "MeasureImplante_Cons_kWh_Mazout INTEGER, "
    "MeasureImplante_EcoElec INTEGER, "
    "MeasureImplante_EcoComb INTEGER, "
    "MeasureImplante_EcoAdm INTEGER, "
    "MeasureImplante_Appui FLOAT)",

    "CREATE TABLE tblSiteAppuiItem ("
    "id_SiteAppuiItem INTEGER PRIMARY KEY autoincrement, "
    "SiteAppuiItem_AppuiItemID INTEGER, "
    "SiteAppuiItem_SiteID INTEGER, "
    "SiteAppuiItem_Actif BIT, "
    "AppuiItem_Desc NVARCHAR(250), "
    "AppuiItem_ParKWh Float)",

    "CREATE TABLE tblSiteValidation ("
    "id_SiteValidation INTEGER PRIMARY KEY autoincrement, "
    "SiteValidation_ValidationID INTEGER, "
    "SiteValidationStatus INTEGER)",
};

} // namespace

// Lengths count UTF-16 units, not visible characters. The bound must be at least 1, because the
// last unit of the cut text is examined.
QString CutToBound(const QString &text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    QString cut = text.left(maxLength);
    // A high surrogate at the end has lost its second half and would be invalid text, so it goes
    // too. With a bound of 20 and a pair lying on units 20 and 21, the result has 19 units.
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

// The list is built at the first call and then shared, so the reference stays valid for later
// callers. A table created above but absent from this list would make the program refuse its own
// saved files.
const QStringList &TGxTavProjectFileSchema::TableNames()
{
    static const QStringList names{QStringLiteral("tblNordavel"),      QStringLiteral("tblProject"),
                                   QStringLiteral("tblSite"),          QStringLiteral("tblMesureImplantee"),
                                   QStringLiteral("tblSiteAppuiItem"), QStringLiteral("tblSiteValidation")};
    return names;
}

void TGxTavProjectFileSchema::CreateTables(db::Database &db)
{
    // None of the statements says IF NOT EXISTS, so a second run on the same database fails at the
    // first table. The autoincrement keys also make SQLite add its own sqlite_sequence table.
    for (const char *sql : CreateStatements)
        db.exec(QString::fromLatin1(sql));
}

bool TGxTavProjectFileSchema::HoldsOnlyOurTables(db::Database &db)
{
    // Case is ignored because SQLite itself treats table names that way: TBLSITE and tblSite are
    // the same table to it.
    return db::HoldsOnlyPlainTables(
        db, [](const QString &name) { return TableNames().contains(name, Qt::CaseInsensitive); }, false);
}

} // namespace gx
