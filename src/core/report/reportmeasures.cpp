#include "core/report/reportmeasures.h"

#include "core/report/reportwriter.h"

#include "core/catalogue/catalogue.h"
#include "core/project/project.h"

#include <algorithm>
#include <vector>

namespace gx
{
namespace report
{

namespace
{

using Saisie = TGxTavTypeSaisieMesure;

// These two types have no single entered value: appendMeasureValue leaves their cell blank and
// addParticulars lists one figure per energy instead.
bool isEnergyEntry(const TGxTavMesureImplantee &measure)
{
    const Saisie type = measure.MesureInfo->SaisiInfo.TypeSaisie();
    return type == Saisie::VIRAM || type == Saisie::Autre;
}

// What the user entered, by input type, as plain text appended to `text`.
void appendRawValue(const ReportWriter &w, const TGxTavMesureImplantee &m, QString &text)
{
    const TGxTavMesureSaisieInfo &info = m.MesureInfo->SaisiInfo;
    // Chooses which field holds the entry and its unit. Puissance needs both: a quantity of 3 and
    // a value of 100 read "3 x 100 W". Aucun has no value, so the quantity alone is shown.
    switch (info.TypeSaisie()) {
    case Saisie::Aucun:
        text += u"Qté. ";
        w.appendNumber(text, m.Quantite, "#0");
        return;
    case Saisie::Superficie:
        w.appendNumber(text, m.SaisiValeur, "#0");
        text += u" m²";
        return;
    case Saisie::Pourcentage:
        w.appendNumber(text, m.SaisiValeur, "#0");
        text += u" %";
        return;
    case Saisie::RefrigAlimentation:
        w.appendNumber(text, m.SaisiValeur, "#,#0");
        text += u" TR";
        return;
    case Saisie::Longueur:
        w.appendNumber(text, m.SaisiValeur, "#,#0");
        text += u" pi";
        return;
    case Saisie::Puissance:
        w.appendNumber(text, m.Quantite, "#,#0");
        text += u" x ";
        w.appendNumber(text, m.SaisiValeur, "#,#0");
        text += u" W";
        return;
    case Saisie::Choix:
        if (info.FOptQte) {
            w.appendNumber(text, m.Quantite, "#,#0");
            text += u" x ";
        }
        // No choice made yet leaves the text empty, or ending in the "x" of the quantity.
        if (m.SaisiChoix)
            text += m.SaisiChoix->Desc();
        return;
    case Saisie::VIRAM:
    case Saisie::Autre:
        return;
    }
}

// Adds the line "<li>caption html</li>"; `html` is markup already.
void addItem(ReportWriter &w, QStringView caption, QStringView html)
{
    w.line += u"<li>";
    w.line += caption;
    w.line += html;
    w.line += u"</li>";
    w.endLine();
}

// Adds the line "<li>caption text</li>" with the text escaped.
void addEscapedItem(ReportWriter &w, QStringView caption, QStringView text)
{
    w.line += u"<li>";
    w.line += caption;
    appendEscaped(w.line, text);
    w.line += u"</li>";
    w.endLine();
}

void addEnergyEntries(ReportWriter &w, const TGxTavMesureImplantee &m)
{
    const std::pair<TGxTavTypeEnergie, QStringView> energies[] = {
        {TGxTavTypeEnergie::tavteElectricite, u"Électricité : "},
        {TGxTavTypeEnergie::tavteGazNaturel, u"Gaz naturel : "},
        {TGxTavTypeEnergie::tavtePropane, u"Propane : "},
        {TGxTavTypeEnergie::tavteMazout, u"Mazout :"},
    };
    // The inner list opens inside an item that stays open until the closing line after the loop,
    // so that the energies nest under their caption.
    w.add(QStringLiteral("<li>Économies saisies <ul>"));
    for (const auto &energy : energies) {
        // Asks for each saving in kWh, whatever the energy, so the four lines can be compared.
        // Zero values are listed too.
        const double kWh = m.GetConsommation(energy.first, TGxTavTypeEnergieUnit::tavteukWh);
        w.line += u"<li>";
        w.line += energy.second;
        w.appendNumber(w.line, kWh, "#,##0");
        w.line += u" kWh</li>";
        w.endLine();
    }
    w.add(QStringLiteral("</ul></li>"));
}

QString justification(const QString &text)
{
    // Line breaks of the justification must survive in the document; escape first so that the
    // inserted markup is the only markup.
    QString html = escape(text);
    // The pair must be replaced before the lone line feed; in the other order each "\r\n" would
    // leave a stray carriage return before the markup.
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br/>"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return html;
}

void addParticulars(ReportWriter &w, const TGxTavMesureImplantee &m)
{
    const TGxTavMesureSaisieInfo &info = m.MesureInfo->SaisiInfo;
    w.add(QStringLiteral("<tr><td colspan=\"2\">"));
    w.add(QStringLiteral("<ul>"));
    if (isEnergyEntry(m))
        addEnergyEntries(w, m);
    if (info.FOptDescModele)
        addEscapedItem(w, u"Numéro de modèle : ", m.DescModele);
    // The option decides whether the line appears, not the value: a measure with no control mode
    // chosen still gets the caption, with nothing after it.
    if (info.FOptModeRegulation > 0)
        addEscapedItem(w, u"Type de régulation : ", m.ModeControl ? m.ModeControl->Desc : QString());
    if (info.FOptTypeEspace)
        addEscapedItem(w, u"Type d'espace : ", typeEspaceText(m.TypeEspace));
    // Needs both the catalogue option and the measure's own override. It goes through addItem, not
    // addEscapedItem, because the text already holds line break markup; justification has escaped
    // the user's part.
    if (info.FOptOverride_horaire && m.HoraireOverride)
        addItem(w, u"Horaire : ",
                w.number(m.HoraireAnnuelOverride, "#,0") + QStringLiteral("<br/>") +
                    justification(m.HoraireJust));
    w.add(QStringLiteral("</ul>"));
    w.add(QStringLiteral("</td></tr>"));
}

} // namespace

// Returns plain text, so callers must escape it. For type Autre the model text replaces the
// catalogue name, which is why two measures sharing a MesureInfo can read differently.
QString measureDescription(const TGxTavMesureImplantee &measure)
{
    const TGxTavMesureInfo &info = *measure.MesureInfo;
    const bool autre = info.SaisiInfo.TypeSaisie() == Saisie::Autre;
    return info.GetCategorieFullDesc() + QStringLiteral(" >> ") + (autre ? measure.DescModele : info.Nom);
}

void appendEscapedDescription(ReportWriter &w, const TGxTavMesureImplantee &measure, QString &html)
{
    // A measure of type Autre is described by its own model text, never kept.
    if (measure.MesureInfo->SaisiInfo.TypeSaisie() == Saisie::Autre) {
        appendEscaped(html, measureDescription(measure));
        return;
    }
    // Keyed by the catalogue measure, so repeated measures are escaped once per writer. A new
    // entry starts as a null string, which marks it as not computed; the text always holds " >> ",
    // so a computed entry is never null.
    QString &kept = w.descriptions[measure.MesureInfo];
    if (kept.isNull())
        kept = escape(measureDescription(measure));
    html += kept;
}

void appendMeasureValue(ReportWriter &w, const TGxTavMesureImplantee &measure, QString &html)
{
    if (isEnergyEntry(measure)) {
        html += u"&nbsp;";
        return;
    }
    // The raw text needs its own buffer because html may be w.line, which already holds the start
    // of the row; only the value must be escaped. Truncating keeps the allocated memory for the
    // next measure, where clear() would release it.
    w.plain.truncate(0);
    appendRawValue(w, measure, w.plain);
    appendEscaped(html, w.plain, true);
}

namespace
{

// The lines [first, last) of the document that one measure wrote.
struct LineSpan {
    qsizetype first;
    qsizetype last;
};

// Whether measure a prints before measure b: their lines compared in turn, the first from `skip`
// on (the part the whole run shares: its description).
bool printsBefore(const QStringList &lines, const LineSpan &a, const LineSpan &b, qsizetype skip)
{
    const int first =
        QStringView(lines.at(a.first)).mid(skip).compare(QStringView(lines.at(b.first)).mid(skip));
    if (first != 0)
        return first < 0;
    return std::lexicographical_compare(lines.begin() + a.first + 1, lines.begin() + a.last,
                                        lines.begin() + b.first + 1, lines.begin() + b.last);
}

// Measures of one catalogue measure come out of the building's list in no particular order (their
// identities are made anew at every reading), so two printouts of one file would differ. Each run of
// them is put in the order of what they print, which depends on their content only. `spans` are the
// run's measures in the document, one rule line apart.
void orderRunByContent(QStringList &lines, const std::vector<LineSpan> &spans, const QString &rule,
                       qsizetype skip)
{
    if (spans.size() < 2)
        return;
    // Measures equal under the comparison print the same lines: their order does not show.
    std::vector<LineSpan> sorted = spans;
    std::sort(sorted.begin(), sorted.end(), [&lines, skip](const LineSpan &a, const LineSpan &b) {
        return printsBefore(lines, a, b, skip);
    });
    const bool inOrder = std::equal(sorted.begin(), sorted.end(), spans.begin(),
                                    [](const LineSpan &a, const LineSpan &b) { return a.first == b.first; });
    if (inOrder)
        return;
    // The lines are moved, not copied: a run of a large building holds thousands of them.
    std::vector<QString> ordered;
    ordered.reserve(std::size_t(spans.back().last - spans.front().first));
    for (const LineSpan &span : sorted) {
        if (!ordered.empty())
            ordered.push_back(rule);
        for (qsizetype i = span.first; i < span.last; ++i)
            ordered.push_back(std::move(lines[i]));
    }
    std::move(ordered.begin(), ordered.end(), lines.begin() + spans.front().first);
}

} // namespace

void addMeasureRowsSaisie(ReportWriter &w, const TGxTavSite &site)
{
    // row(cell("<hr />", QString(), 2)) as a literal: shared by every line that holds it, where a
    // made string would be allocated each time.
    static const QString rule = QStringLiteral("<tr><td colspan=\"2\"><hr /></td></tr>");
    std::vector<LineSpan> run;
    const TGxTavMesureInfo *runInfo = nullptr;
    // What the first lines of a run share: "<tr><td>" and the description, but for Autre measures,
    // each described by its own text.
    qsizetype shared = 0;
    for (const TGxTavMesureImplantee *m : site.MesureImplantee().GetEnumerator()) {
        if (m->MesureInfo != runInfo) {
            orderRunByContent(w.lines, run, rule, shared);
            run.clear();
            runInfo = m->MesureInfo;
            shared = 0;
        }
        if (w.firstMeasureWritten)
            w.add(rule);
        w.firstMeasureWritten = true;
        const qsizetype first = w.lines.size();
        // row(cell(description) + cell(value, "GrilleDetailDroite")), written in one piece.
        w.line += u"<tr><td>";
        appendEscapedDescription(w, *m, w.line);
        if (m->MesureInfo->SaisiInfo.TypeSaisie() != Saisie::Autre)
            shared = w.line.size();
        w.line += u"</td><td class=\"GrilleDetailDroite\">";
        appendMeasureValue(w, *m, w.line);
        w.line += u"</td></tr>";
        w.endLine();
        addParticulars(w, *m);
        run.push_back({first, w.lines.size()});
    }
    orderRunByContent(w.lines, run, rule, shared);
}

// Merges only neighbours, ignoring case, and keeps the first spelling: A, a, B, A gives "A ( x 2
// )", "B", "A". An empty list gives no rows.
QStringList groupIdenticalDescriptions(const QStringList &descriptions)
{
    QStringList rows;
    auto writeGroup = [&rows](const QString &description, int count) {
        // arg applies to the suffix literal alone, before the concatenation, so a percent sign in
        // a description is left untouched.
        rows << (count >= 2 ? description + QStringLiteral(" ( x %1 )").arg(count) : description);
    };
    QString previous;
    int counter = 0;
    for (int i = 0; i < descriptions.size(); ++i) {
        const QString &current = descriptions.at(i);
        const bool last = i + 1 == descriptions.size();
        if (previous.isEmpty()) {
            previous = current;
            // Starts at 0 because the comparison below then matches the text with itself and
            // counts it.
            counter = 0;
        }
        // Alike descriptions are mostly the same text: compared exactly first, since folding the
        // case of every character of two long paths cost a quarter of the document.
        if (current == previous || current.compare(previous, Qt::CaseInsensitive) == 0) {
            ++counter;
            if (last)
                writeGroup(previous, counter);
        } else {
            // A different text closes the running group and opens one of its own, already counted
            // as 1. Nothing follows the last text to close its group, so both branches write it
            // themselves.
            writeGroup(previous, counter);
            previous = current;
            counter = 1;
            if (last)
                writeGroup(previous, counter);
        }
    }
    return rows;
}

void addMeasureRowsSynthese(ReportWriter &w, const TGxTavSite &site)
{
    // Measures of one catalogue measure differ here by their own text only (an Autre measure's):
    // ordered by it, alike texts side by side, so that the grouping and the order depend on the
    // content alone.
    QStringList descriptions;
    const TGxTavMesureInfo *runInfo = nullptr;
    qsizetype runStart = 0;
    auto orderRun = [&descriptions, &runStart, &runInfo] {
        // The others' description is their catalogue measure's, the same for the whole run.
        if (descriptions.size() - runStart < 2 || runInfo->SaisiInfo.TypeSaisie() != Saisie::Autre)
            return;
        std::stable_sort(descriptions.begin() + runStart, descriptions.end(),
                         [](const QString &a, const QString &b) {
                             const int folded = a.compare(b, Qt::CaseInsensitive);
                             return folded != 0 ? folded < 0 : a < b;
                         });
    };
    for (const TGxTavMesureImplantee *m : site.MesureImplantee().GetEnumerator()) {
        if (m->MesureInfo != runInfo) {
            orderRun();
            runStart = descriptions.size();
            runInfo = m->MesureInfo;
        }
        descriptions << measureDescription(*m);
    }
    orderRun();
    for (const QString &text : groupIdenticalDescriptions(descriptions))
        w.add(row(cell(escape(text), QString(), 2)));
}

} // namespace report
} // namespace gx
