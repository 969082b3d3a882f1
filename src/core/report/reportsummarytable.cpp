/*
 * Writes the table of buildings into the writer's lines, one row of markup at a time. The choice
 * of savings columns is made once and passed to the header, the building rows and the total row,
 * which must all test it the same way or the cells stop lining up. The header returns how many
 * columns it wrote and the total row works out its span from that number, so the header has to
 * come first.
 */
#include "core/report/reportsummarytable.h"

#include "core/report/reportwriter.h"

#include "core/catalogue/catalogue.h"
#include "core/project/project.h"

namespace gx
{
namespace report
{

namespace
{

const QString Gauche = QStringLiteral("GrilleDetailGauche");
const QString Droite = QStringLiteral("GrilleDetailDroite");

// Which savings columns the table carries: program 3 shows the building's admissible savings and
// unit support; the other programs show the admissible savings in analysis mode only.
enum class SavingsColumns { None, Admissibles, AdmissiblesEtMontant };

SavingsColumns savingsColumns(const ReportWriter &w)
{
    // Tested first, so analysis mode makes no difference once the program itself carries both
    // savings columns.
    if (w.columns().savings)
        return SavingsColumns::AdmissiblesEtMontant;
    return w.analysisMode ? SavingsColumns::Admissibles : SavingsColumns::None;
}

int savingsColumnCount(SavingsColumns savings)
{
    switch (savings) {
    case SavingsColumns::None:
        return 0;
    case SavingsColumns::Admissibles:
        return 1;
    case SavingsColumns::AdmissiblesEtMontant:
        return 2;
    }
    return 0;
}

// Writes the header row and returns the number of columns N, counted as the cells are written.
int addHeader(ReportWriter &w, SavingsColumns savings)
{
    QStringList captions{QStringLiteral("Site")};
    if (w.columns().vocation)
        captions << QStringLiteral("Vocation");
    captions << QStringLiteral("Nature") << QStringLiteral("Source") << QStringLiteral("Superficie");
    if (savings != SavingsColumns::None)
        captions << QStringLiteral("Économies admissibles");
    if (savings == SavingsColumns::AdmissiblesEtMontant)
        captions << QStringLiteral("Montant unitaire total");
    captions << QStringLiteral("Appui financier");

    QString cells;
    for (const QString &caption : captions)
        cells += cell(caption);
    w.add(row(cells, QStringLiteral("GrilleEnteteCentre")));
    // The count comes from the list itself, so a caption added above is counted without further
    // change; addSiteRow still needs its matching cell.
    return static_cast<int>(captions.size());
}

QString vocationName(const TGxTavSite &site)
{
    // A vocation that the catalogue does not hold gives an empty cell. The name is escaped here,
    // so the caller passes the result straight to cell.
    const TGxTavVocationInfo *vocation = site.Project().Catalogue().Vocations().Find(site.VocationID());
    return vocation ? escape(vocation->Nom) : QString();
}

QString appuiText(const ReportWriter &w, bool showAppui, double amount)
{
    return showAppui ? w.number(amount, "#,##0") + QStringLiteral(" $") : QStringLiteral("N/D");
}

void addSiteRow(ReportWriter &w, const TGxTavSite &site, SavingsColumns savings, bool showAppui)
{
    // The cells must follow the order and the conditions of the captions in addHeader.
    QString cells = cell(escape(site.Name), Gauche);
    if (w.columns().vocation)
        cells += cell(vocationName(site), Gauche);
    cells += cell(escape(natureText(site.Nature)), Gauche);
    cells += cell(escape(sourceText(site.Source)), Gauche);
    cells += cell(w.number(site.Area, "#,##0") + QStringLiteral(" m²"), Droite);
    if (savings == SavingsColumns::AdmissiblesEtMontant) {
        cells += cell(w.number(site.GetEconomiesAdmissibles(), "#,##0") + QStringLiteral(" kWh"), Droite);
        cells += cell(w.number(site.GetkWHAppui(), "#,0.000") + QStringLiteral(" $/kWh"), Droite);
    } else if (savings == SavingsColumns::Admissibles) {
        cells += cell(w.number(site.GetEconomiesAdmissibles(), "#,0") + QStringLiteral(" kWh"), Droite);
    }
    cells += cell(appuiText(w, showAppui, site.GetAppuiTotal()), Droite);
    w.add(row(cells));
}

// With the vocation column and both savings columns the header has 8 captions, so the span is 8 -
// 1 - 2 = 5 and covers Site to Superficie; with none of them it is 5 - 1 - 0 = 4.
void addTotalRow(ReportWriter &w, int columnCount, SavingsColumns savings, bool showAppui)
{
    const TGxTavProject &project = w.project;
    const int siteCount = static_cast<int>(project.Sites().size());
    // The first cell leaves room for the savings columns and the support column.
    const int span = columnCount - 1 - savingsColumnCount(savings);
    // The plural starts at two: "0 site", "1 site", "2 sites".
    const QString sites =
        QStringLiteral("%1 site%2").arg(siteCount).arg(siteCount >= 2 ? QStringLiteral("s") : QString());
    QString cells = cell(sites, Gauche, span);
    if (savings != SavingsColumns::None)
        cells +=
            cell(w.number(project.EconomiesAdmissiblesTotal(), "#,##0") + QStringLiteral(" kWh"), Droite);
    // This column holds a rate in $/kWh for each building, which does not add up to a total; the
    // blank cell keeps the support amount under its own caption.
    if (savings == SavingsColumns::AdmissiblesEtMontant)
        cells += cell(QStringLiteral("&nbsp;"), Droite);
    cells += cell(appuiText(w, showAppui, project.GetAppuiTotal()), Droite);
    w.add(row(cells));
}

} // namespace

void addSummaryTable(ReportWriter &w)
{
    const SavingsColumns savings = savingsColumns(w);
    // Read once, so the building rows and the total row agree on showing amounts or N/D.
    const bool showAppui = w.project.GetShowAppui();
    w.add(QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" class=\"Grille\">"));
    const int columnCount = addHeader(w, savings);
    for (const auto &site : w.project.Sites())
        addSiteRow(w, *site, savings, showAppui);
    addTotalRow(w, columnCount, savings, showAppui);
    w.add(QStringLiteral("</table>"));
    w.add(QStringLiteral("<br />"));
}

} // namespace report
} // namespace gx
