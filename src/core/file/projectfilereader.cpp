#include "core/file/projectfilereader.h"

#include "core/catalogue/catalogue.h"
#include "core/db/database.h"
#include "core/db/statement.h"
#include "core/file/projectfileschema.h"
#include "core/project/measureinputs.h"
#include "core/project/project.h"

#include <stdexcept>

namespace gx
{

namespace
{

// Being noreturn, it lets a caller use the checked value right after the test, as siteByDBID does
// with its iterator.
[[noreturn]] void fail(const QString &message)
{
    // toStdString encodes as UTF-8, and the project file decodes what() with fromUtf8, so the
    // accents of the message survive the trip.
    throw std::runtime_error(message.toStdString());
}

// Column names are texts made once: a name converted for every value read cost an allocation per cell.
const QString SiteConsColumns[EnergyKindCount] = {
    QStringLiteral("site_ConsElec"), QStringLiteral("site_ConsNatGas"), QStringLiteral("site_ConsProp"),
    QStringLiteral("site_ConsMaz")};
const QString SiteConskWhColumns[EnergyKindCount] = {
    QStringLiteral("site_ConskWhElec"), QStringLiteral("site_ConskWhNatGas"),
    QStringLiteral("site_ConskWhProp"), QStringLiteral("site_ConskWhMaz")};
const QString BruteColumns[EnergyKindCount] = {QStringLiteral("MeasureImplante_Cons_Brute_Elec"),
                                               QStringLiteral("MeasureImplante_Cons_Brute_GazNat"),
                                               QStringLiteral("MeasureImplante_Cons_Brute_Propane"),
                                               QStringLiteral("MeasureImplante_Cons_Brute_Mazout")};
const QString kWhColumns[EnergyKindCount] = {
    QStringLiteral("MeasureImplante_Cons_kWh_Elec"), QStringLiteral("MeasureImplante_Cons_kWh_GazNat"),
    QStringLiteral("MeasureImplante_Cons_kWh_Propane"), QStringLiteral("MeasureImplante_Cons_kWh_Mazout")};

// An ordinal stored in the file, checked before it becomes an enumeration value.
template <typename Enum> Enum ordinal(const db::Statement &row, const QString &column, int last)
{
    const int value = row.intValue(column);
    if (value < 0 || value > last)
        fail(QStringLiteral("Valeur invalide dans la colonne %1 : %2").arg(column).arg(value));
    return static_cast<Enum>(value);
}

// A text of the file cut to its column's bound, as saving would have cut it.
QString boundedText(const db::Statement &row, const QString &column, int bound)
{
    return CutToBound(row.textValue(column), bound);
}

// A quantity or a consumption: a whole number that a later save can store again.
double storedWhole(const db::Statement &row, const QString &column)
{
    const qint64 value = row.int64Value(column);
    if (double(value) >= LargestStoredWhole || double(value) <= -LargestStoredWhole)
        fail(QStringLiteral("Valeur hors limites dans la colonne %1 : %2").arg(column).arg(value));
    return double(value);
}

// The two support columns came with a later version of the file; older files load them as 0.
double optionalDouble(const db::Statement &row, const QString &column)
{
    return row.hasColumn(column) ? row.doubleValue(column) : 0.0;
}

} // namespace

// Project and database are kept by reference, so both must outlive the reader.
TGxTavProjectFileReader::TGxTavProjectFileReader(TGxTavProject &project, db::Database &db)
    : m_project(project), m_db(db)
{
}

TGxTavProjectFileHeader TGxTavProjectFileReader::ReadHeader()
{
    auto row =
        m_db.prepare(QStringLiteral("SELECT id_Project, Project_Number, Project_GxProg, Project_IsSealed, "
                                    "Project_IsConfirmedByUser FROM tblProject ORDER BY id_Project"));
    if (!row.step())
        fail(QStringLiteral("Le fichier projet ne contient aucun projet."));
    TGxTavProjectFileHeader header;
    header.noDossier = boundedText(row, QStringLiteral("Project_Number"), TGxTavTextBounds::NoDossier);
    const int code = row.intValue(QStringLiteral("Project_GxProg"));
    if (code < 1 || code > 255 || !m_project.Catalogue().ProgGxInfoList().Contains(TGxProgramme(code)))
        fail(QStringLiteral("Programme inconnu du catalogue : %1").arg(code));
    header.gxProg = TGxProgramme(code);
    header.isSealed = row.boolValue(QStringLiteral("Project_IsSealed"));
    header.isConfirmedByUser = row.boolValue(QStringLiteral("Project_IsConfirmedByUser"));
    return header;
}

void TGxTavProjectFileReader::ReadSites()
{
    // All columns are selected because older files lack the two support columns: naming them in
    // the query would make SQLite refuse it. The order by id gives the buildings back in the order
    // they were saved.
    auto row = m_db.prepare(QStringLiteral("SELECT * FROM tblSite ORDER BY id_Site"));
    while (row.step()) {
        // The building joins the project before its row is checked, so a refused row leaves it
        // there partly filled. The table below keeps its address, so no building may be removed
        // before the measures and selections are read.
        TGxTavSite &site = m_project.AddSite();
        readSite(row, site);
        // The measures and selections find their building through this table, built once: a search
        // of the building list per row would make opening grow with buildings times measures.
        m_sitesByDBID.emplace(site.DBID, &site);
    }
}

void TGxTavProjectFileReader::readSite(const db::Statement &row, TGxTavSite &site)
{
    site.DBID = row.intValue(QStringLiteral("id_Site"));
    site.No = row.intValue(QStringLiteral("Site_No"));
    site.Name = boundedText(row, QStringLiteral("Site_Name"), TGxTavTextBounds::SiteText);
    site.Address = boundedText(row, QStringLiteral("Site_Address"), TGxTavTextBounds::SiteText);
    site.City = boundedText(row, QStringLiteral("Site_City"), TGxTavTextBounds::SiteText);
    site.PostalCode = boundedText(row, QStringLiteral("Site_PostalCode"), TGxTavTextBounds::PostalCode);
    const int vocationId = row.intValue(QStringLiteral("Site_VocationID"));
    if (vocationId > 0) {
        if (!m_project.Catalogue().Vocations().Contains(vocationId))
            fail(QStringLiteral("Vocation inconnue du catalogue : %1").arg(vocationId));
        site.SetVocationID(vocationId);
    }
    // The consumptions are stored as read, kWh equivalents included. They go in while the nature is
    // still undefined, so that the setter derives no equivalent of its own.
    for (int i = 0; i < EnergyKindCount; ++i) {
        site.SetConsRef(EnergyKinds[i], row.intValue(SiteConsColumns[i]));
        site.SetConsRefkWh(EnergyKinds[i], row.intValue(SiteConskWhColumns[i]));
    }
    const auto nature = ordinal<TGxTavNature>(row, QStringLiteral("Site_NatureID"), 2);
    if (nature != TGxTavNature::tavnNonDefini)
        site.Nature = nature;
    const auto source = ordinal<TGxTavSource>(row, QStringLiteral("Site_EnergySourceID"), 2);
    if (source != TGxTavSource::tavsNonDefini)
        site.Source = source;
    site.Area = row.doubleValue(QStringLiteral("site_Area"));
    site.AppuiKWhBase = optionalDouble(row, QStringLiteral("site_AppuiParkWhBase"));
    site.SetAppuiBonis(optionalDouble(row, QStringLiteral("site_AppuiParkWhBonis")));
}

TGxTavSite &TGxTavProjectFileReader::siteByDBID(int dbid) const
{
    // The ids compared are those stored in this file, not positions in the building list:
    // buildings saved as 3 and 7 are found under 3 and 7.
    const auto found = m_sitesByDBID.find(dbid);
    if (found == m_sitesByDBID.end())
        fail(QStringLiteral("Aucun bâtiment du fichier ne porte l’identifiant %1").arg(dbid));
    return *found->second;
}

void TGxTavProjectFileReader::ReadMesures()
{
    auto row = m_db.prepare(QStringLiteral("SELECT * FROM tblMesureImplantee ORDER BY id_MeasureImplante"));
    while (row.step()) {
        TGxTavSite &site = siteByDBID(row.intValue(QStringLiteral("MeasureImplante_SiteID")));
        TGxTavMeasureInputs inputs;
        inputs.MesureID = row.intValue(QStringLiteral("MeasureImplante_MesureID"));
        inputs.SaisiValeur = row.doubleValue(QStringLiteral("MeasureImplante_ValSaisi"));
        inputs.SaisiChoixID = row.intValue(QStringLiteral("MeasureImplante_ChoixSaisi"));
        inputs.Quantite = storedWhole(row, QStringLiteral("MeasureImplante_Qte"));
        inputs.DescModele =
            boundedText(row, QStringLiteral("MeasureImplante_DescModele"), TGxTavTextBounds::DescModele);
        inputs.ModeControlID = row.intValue(QStringLiteral("MeasureImplante_ModeRegul"));
        inputs.IsDLCPremium = row.boolValue(QStringLiteral("MeasureImplante_IsDLCPremium"));
        inputs.TypeEspace =
            ordinal<TGxTavTypeEspace>(row, QStringLiteral("MeasureImplante_TypeEspace"), SpaceTypeCount - 1);
        inputs.HoraireOverride = row.boolValue(QStringLiteral("MeasureImplante_HoraireIsOverride"));
        inputs.HoraireAnnuelOverride = row.intValue(QStringLiteral("MeasureImplante_HoraireAnnuel"));
        inputs.HoraireJust =
            boundedText(row, QStringLiteral("MeasureImplante_Justificatif"), TGxTavTextBounds::Justificatif);
        inputs.ModeSaisiConsBrut = row.boolValue(QStringLiteral("MeasureImplante_Cons_InputIsBrute"));
        for (int i = 0; i < EnergyKindCount; ++i) {
            inputs.Consommation[int(EnergyKinds[i])][int(TGxTavTypeEnergieUnit::tavteuEnergy)] =
                storedWhole(row, BruteColumns[i]);
            inputs.Consommation[int(EnergyKinds[i])][int(TGxTavTypeEnergieUnit::tavteukWh)] =
                storedWhole(row, kWhColumns[i]);
        }
        std::unique_ptr<TGxTavMesureImplantee> mesure;
        try {
            mesure = BuildImplementedMeasure(m_project, site, inputs);
        } catch (const TGxTavMeasureInputError &e) {
            fail(e.message());
        }
        // Adding computes the savings again from the catalogue.
        site.MesureImplantee().Ajouter(std::move(mesure));
    }
}

void TGxTavProjectFileReader::ReadSelections()
{
    auto row = m_db.prepare(QStringLiteral("SELECT * FROM tblSiteAppuiItem ORDER BY id_SiteAppuiItem"));
    while (row.step()) {
        // The flag is passed on as read, so a row stored as inactive is applied as such, although
        // the writer only stores active ones.
        TGxTavSite &site = siteByDBID(row.intValue(QStringLiteral("SiteAppuiItem_SiteID")));
        site.SetAppuiSelectionner(row.intValue(QStringLiteral("SiteAppuiItem_AppuiItemID")),
                                  row.boolValue(QStringLiteral("SiteAppuiItem_Actif")));
    }
}

} // namespace gx
