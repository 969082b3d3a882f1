/*
 * Writes the block of one building as two consecutive tables, a header and a body. Both report
 * kinds pass through the same functions: isSaisie() opens the detailed parts, and the savings
 * column flag opens the energy and support parts. Figures come from the building's own methods and
 * are only formatted here. Rows are appended in page order, and an inner table must be closed
 * before the next row of the outer table is added.
 */
#include "core/report/reportbuilding.h"

#include "core/report/reportmeasures.h"
#include "core/report/reportwriter.h"

#include "core/catalogue/catalogue.h"
#include "core/project/project.h"

namespace gx
{
namespace report
{

namespace
{

const QString SousTitre = QStringLiteral("GrilleEnteteSousTitre");

QString kWh(const ReportWriter &w, int value)
{
    return w.number(value, "#,##0") + QStringLiteral(" kWh");
}

void addReferenceConsumption(ReportWriter &w, const TGxTavSite &site)
{
    QString title;
    // The title doubles as the test for a defined nature: returning before the first w.add leaves
    // no empty frame in the header table.
    if (site.IsNouveau())
        title = QStringLiteral("Consommation d’énergie annuelle de référence établie par Viram");
    else if (site.IsExistant())
        title = QStringLiteral("Consommation d’énergie annuelle avant les travaux");
    else
        return; // an undefined nature has neither title nor figures
    w.add(row(cell(title, QStringLiteral("GrilleDetailCentre"), 2)));
    w.beginInnerTable(QStringLiteral("border=\"0\""));
    const std::pair<TGxTavTypeEnergie, QString> energies[] = {
        {TGxTavTypeEnergie::tavteElectricite, QStringLiteral("Électricité")},
        {TGxTavTypeEnergie::tavteGazNaturel, QStringLiteral("Gaz naturel ( kWh équ.)")},
        {TGxTavTypeEnergie::tavtePropane, QStringLiteral("Propane ( kWh équ.)")},
        {TGxTavTypeEnergie::tavteMazout, QStringLiteral("Mazout ( kWh équ.)")},
    };
    // Prints the stored equivalents without converting anything, so a fuel shows whatever kWh
    // figure the building holds at this moment.
    for (const auto &energy : energies)
        w.addValueRow(energy.second, kWh(w, site.GetConsRefkWh(energy.first)));
    w.endInnerTable();
}

void addHeaderTable(ReportWriter &w, const TGxTavSite &site)
{
    w.add(QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" class=\"Grille\">"));
    w.add(row(cell(escape(site.Name), QStringLiteral("GrilleEntete"), 2)));
    if (w.isSaisie()) {
        // The separators are fixed, so they remain even when the address, city or postal code is
        // empty. The joined text is escaped once as a whole in the next step.
        const QString location =
            site.Address + QStringLiteral(", ") + site.City + QStringLiteral("  ") + site.PostalCode;
        w.add(row(cell(escape(location), QString(), 2)));
        if (w.columns().savings)
            addReferenceConsumption(w, site);
    }
    w.add(QStringLiteral("</table>"));
}

// The entries "number - description" of the selected items of the building's support grid, in
// catalogue order. A building without a nature has no grid, hence no entry.
QStringList bonificationEntries(const TGxTavSite &site)
{
    QStringList entries;
    if (!site.NatureIsSet())
        return entries;
    // Must follow the nature test, since the grid is chosen by nature. Walking the grid rather
    // than the selection gives catalogue order and drops selected items that this grid does not
    // hold.
    const TGxTavGrilleAppui &grille = site.Project().Catalogue().GetGrilleAppui(site.Nature);
    for (const auto &groupe : grille.Groupes.Groups())
        for (const auto &item : groupe->Items.Items())
            if (site.GetAppuiSelectionner(item->ID))
                entries << escape(item->No + QStringLiteral(" - ") + item->Description);
    return entries;
}

void addProgramme3Blocks(ReportWriter &w, const TGxTavSite &site)
{
    w.add(row(cell(QStringLiteral("Économies d’énergie"), QString(), 2), SousTitre));
    w.beginInnerTable();
    w.addValueRow(QStringLiteral("Électriques"), kWh(w, site.GetEconomiesElectrique()));
    // The total can lie above or below the electric savings, depending on the sign of the fuel
    // savings; the admissible figure that follows is the smaller of the two, floored at zero.
    if (w.isSaisie())
        w.addValueRow(QStringLiteral("Totales"), kWh(w, site.GetEconomiesBatiment()));
    w.addValueRow(QStringLiteral("Admissibles"), kWh(w, site.GetEconomiesAdmissibles()));
    w.endInnerTable();
    // The summary stops after the savings; the support amounts and the grid belong to the input
    // report alone.
    if (!w.isSaisie())
        return;

    w.add(row(cell(QStringLiteral("Appui financier"), QString(), 2), SousTitre));
    w.beginInnerTable();
    // The unit rate is the base plus the bonification, shown with two decimals. The amount below
    // is computed from the unrounded rate, so multiplying the printed figures can give a slightly
    // different result.
    w.addValueRow(QStringLiteral("Montant unitaire total"),
                  w.number(site.GetkWHAppui(), "#0.00") + QStringLiteral(" $/kWh"));
    w.addValueRow(QStringLiteral("Montant de l’appui financier"),
                  w.number(site.GetAppuiTotal(), "#,##0") + QStringLiteral(" $"));
    w.endInnerTable();

    const QStringList entries = bonificationEntries(site);
    // Without this return, a building with no selected item would get a heading over an empty
    // list.
    if (entries.isEmpty())
        return;
    w.add(row(cell(QStringLiteral("Grille de bonification du montant unitaire de base"), QString(), 2),
              SousTitre));
    w.add(QStringLiteral("<tr><td colspan=\"2\">"));
    w.add(QStringLiteral("<ul>"));
    // The entries were escaped when they were collected, so they are inserted as they are;
    // escaping again would show the entities as text.
    for (const QString &entry : entries)
        w.add(QStringLiteral("<li>") + entry + QStringLiteral("</li>"));
    w.add(QStringLiteral("</ul>"));
    w.add(QStringLiteral("</td></tr>"));
}

void addBodyTable(ReportWriter &w, const TGxTavSite &site)
{
    w.add(QStringLiteral("<table class=\"Grille\">"));
    if (w.columns().savings)
        addProgramme3Blocks(w, site);

    const int count = site.MesureImplantee().Count();
    // The first arg fills %1 with the plural mark or nothing, the second fills %2: one measure
    // gives "Mesure (1)", three give "Mesures (3)". Zero keeps the singular.
    const QString header =
        QStringLiteral("Mesure%1 (%2)").arg(count >= 2 ? QStringLiteral("s") : QString()).arg(count);
    w.add(row(cell(header, QString(), 2), SousTitre));
    // The inner table is opened and closed even when the building has no measure; the row
    // functions then add nothing between the two calls.
    w.beginInnerTable();
    if (w.isSaisie())
        addMeasureRowsSaisie(w, site);
    else
        addMeasureRowsSynthese(w, site);
    w.endInnerTable();
    w.add(QStringLiteral("</table>"));
    w.add(QStringLiteral("<br/>"));
}

} // namespace

// The header table is closed before the body table opens, so the two stay siblings in the page.
void addBuildingBlock(ReportWriter &w, const TGxTavSite &site)
{
    addHeaderTable(w, site);
    addBodyTable(w, site);
}

} // namespace report
} // namespace gx
