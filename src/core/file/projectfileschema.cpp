#include "file/projectfileschema.h"

#include "db/database.h"
#include "db/statement.h"

#include <utility>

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

// SQLite parses every entry's SQL when it loads a schema: that text, not the type or name
// columns, decides what an entry is, so the SQL is what must be a plain table of ours. SQLite keeps
// the text from the table's name on, quotes included (a renamed table gets "name").
bool isPlainTable(const QString &name, const QString &sql)
{
    const QLatin1String create("CREATE TABLE ");
    const QString text = sql.trimmed();
    if (!text.startsWith(create, Qt::CaseInsensitive))
        return false;
    for (const auto &[open, close] : {std::pair{"", ""}, {"\"", "\""}, {"[", "]"}, {"`", "`"}}) {
        const QString head = create + QLatin1String(open) + name + QLatin1String(close);
        if (text.startsWith(head, Qt::CaseInsensitive) && text.size() > head.size() &&
            (text.at(head.size()).isSpace() || text.at(head.size()) == QLatin1Char('(')))
            return true;
    }
    return false;
}

bool isAllowedEntry(const QString &type, const QString &name, bool sqlIsNull, const QString &sql)
{
    if (sqlIsNull) {
        // The indexes SQLite makes for UNIQUE and PRIMARY KEY constraints carry no SQL.
        return type == QLatin1String("index") && name.startsWith(QLatin1String("sqlite_autoindex_"));
    }
    const bool knownName = TGxTavProjectFileSchema::TableNames().contains(name, Qt::CaseInsensitive) ||
                           name.compare(QLatin1String("sqlite_sequence"), Qt::CaseInsensitive) == 0;
    return type == QLatin1String("table") && knownName && isPlainTable(name, sql);
}

} // namespace

const QStringList &TGxTavProjectFileSchema::TableNames()
{
    static const QStringList names{QStringLiteral("tblNordavel"),      QStringLiteral("tblProject"),
                                   QStringLiteral("tblSite"),          QStringLiteral("tblMesureImplantee"),
                                   QStringLiteral("tblSiteAppuiItem"), QStringLiteral("tblSiteValidation")};
    return names;
}

void TGxTavProjectFileSchema::CreateTables(db::Database &db)
{
    for (const char *sql : CreateStatements)
        db.exec(QString::fromLatin1(sql));
}

bool TGxTavProjectFileSchema::HoldsOnlyOurTables(db::Database &db)
{
    auto query = db.prepare(QStringLiteral("SELECT type, name, sql FROM sqlite_master"));
    while (query.step()) {
        if (!isAllowedEntry(query.textValue(QStringLiteral("type")), query.textValue(QStringLiteral("name")),
                            query.isNull(QStringLiteral("sql")), query.textValue(QStringLiteral("sql"))))
            return false;
    }
    return true;
}

} // namespace gx
