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

using Saisie = TGxTavTypeSaisieMesure;

bool isEnergyEntry(const TGxTavMesureImplantee &measure)
{
    const Saisie type = measure.MesureInfo->SaisiInfo.TypeSaisie();
    return type == Saisie::VIRAM || type == Saisie::Autre;
}

QString rawValueText(const ReportWriter &w, const TGxTavMesureImplantee &m)
{
    const TGxTavMesureSaisieInfo &info = m.MesureInfo->SaisiInfo;
    switch (info.TypeSaisie()) {
    case Saisie::Aucun:
        return QStringLiteral("Qté. ") + w.number(m.Quantite, "#0");
    case Saisie::Superficie:
        return w.number(m.SaisiValeur, "#0") + QStringLiteral(" m²");
    case Saisie::Pourcentage:
        return w.number(m.SaisiValeur, "#0") + QStringLiteral(" %");
    case Saisie::RefrigAlimentation:
        return w.number(m.SaisiValeur, "#,#0") + QStringLiteral(" TR");
    case Saisie::Longueur:
        return w.number(m.SaisiValeur, "#,#0") + QStringLiteral(" pi");
    case Saisie::Puissance:
        return w.number(m.Quantite, "#,#0") + QStringLiteral(" x ") + w.number(m.SaisiValeur, "#,#0") +
               QStringLiteral(" W");
    case Saisie::Choix: {
        QString text = info.FOptQte ? w.number(m.Quantite, "#,#0") + QStringLiteral(" x ") : QString();
        return m.SaisiChoix ? text + m.SaisiChoix->Desc() : text;
    }
    case Saisie::VIRAM:
    case Saisie::Autre:
        break;
    }
    return QString();
}

QString item(const QString &html)
{
    return QStringLiteral("<li>") + html + QStringLiteral("</li>");
}

void addEnergyEntries(ReportWriter &w, const TGxTavMesureImplantee &m)
{
    const std::pair<TGxTavTypeEnergie, QString> energies[] = {
        {TGxTavTypeEnergie::tavteElectricite, QStringLiteral("Électricité : ")},
        {TGxTavTypeEnergie::tavteGazNaturel, QStringLiteral("Gaz naturel : ")},
        {TGxTavTypeEnergie::tavtePropane, QStringLiteral("Propane : ")},
        {TGxTavTypeEnergie::tavteMazout, QStringLiteral("Mazout :")},
    };
    w.add(QStringLiteral("<li>Économies saisies <ul>"));
    for (const auto &energy : energies) {
        const double kWh = m.GetConsommation(energy.first, TGxTavTypeEnergieUnit::tavteukWh);
        w.add(item(energy.second + w.number(kWh, "#,##0") + QStringLiteral(" kWh")));
    }
    w.add(QStringLiteral("</ul></li>"));
}

QString justification(const QString &text)
{
    // Line breaks of the justification must survive in the document; escape first so that the
    // inserted markup is the only markup.
    QString html = escape(text);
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
        w.add(item(QStringLiteral("Numéro de modèle : ") + escape(m.DescModele)));
    if (info.FOptModeRegulation > 0)
        w.add(item(QStringLiteral("Type de régulation : ") +
                   escape(m.ModeControl ? m.ModeControl->Desc : QString())));
    if (info.FOptTypeEspace)
        w.add(item(QStringLiteral("Type d'espace : ") + escape(typeEspaceText(m.TypeEspace))));
    if (info.FOptOverride_horaire && m.HoraireOverride)
        w.add(item(QStringLiteral("Horaire : ") + w.number(m.HoraireAnnuelOverride, "#,0") +
                   QStringLiteral("<br/>") + justification(m.HoraireJust)));
    w.add(QStringLiteral("</ul>"));
    w.add(QStringLiteral("</td></tr>"));
}

} // namespace

QString measureDescription(const TGxTavMesureImplantee &measure)
{
    const TGxTavMesureInfo &info = *measure.MesureInfo;
    const bool autre = info.SaisiInfo.TypeSaisie() == Saisie::Autre;
    return info.GetCategorieFullDesc() + QStringLiteral(" >> ") + (autre ? measure.DescModele : info.Nom);
}

QString escapedDescription(ReportWriter &w, const TGxTavMesureImplantee &measure)
{
    // A measure of type Autre is described by its own model text, never kept.
    if (measure.MesureInfo->SaisiInfo.TypeSaisie() == Saisie::Autre)
        return escape(measureDescription(measure));
    QString &kept = w.descriptions[measure.MesureInfo];
    if (kept.isNull())
        kept = escape(measureDescription(measure));
    return kept;
}

QString measureValueText(const ReportWriter &w, const TGxTavMesureImplantee &measure)
{
    if (isEnergyEntry(measure))
        return QStringLiteral("&nbsp;");
    QString html = escape(rawValueText(w, measure));
    html.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    return html;
}

void addMeasureRowsSaisie(ReportWriter &w, const TGxTavSite &site)
{
    for (const TGxTavMesureImplantee *m : site.MesureImplantee().GetEnumerator()) {
        if (w.firstMeasureWritten)
            w.add(row(cell(QStringLiteral("<hr />"), QString(), 2)));
        w.firstMeasureWritten = true;
        w.add(row(cell(escapedDescription(w, *m)) +
                  cell(measureValueText(w, *m), QStringLiteral("GrilleDetailDroite"))));
        addParticulars(w, *m);
    }
}

QStringList groupIdenticalDescriptions(const QStringList &descriptions)
{
    QStringList rows;
    auto writeGroup = [&rows](const QString &description, int count) {
        rows << (count >= 2 ? description + QStringLiteral(" ( x %1 )").arg(count) : description);
    };
    QString previous;
    int counter = 0;
    for (int i = 0; i < descriptions.size(); ++i) {
        const QString &current = descriptions.at(i);
        const bool last = i + 1 == descriptions.size();
        if (previous.isEmpty()) {
            previous = current;
            counter = 0;
        }
        // Alike descriptions are mostly the same text: compared exactly first, since folding the
        // case of every character of two long paths cost a quarter of the document.
        if (current == previous || current.compare(previous, Qt::CaseInsensitive) == 0) {
            ++counter;
            if (last)
                writeGroup(previous, counter);
        } else {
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
    QStringList descriptions;
    for (const TGxTavMesureImplantee *m : site.MesureImplantee().GetEnumerator())
        descriptions << measureDescription(*m);
    for (const QString &text : groupIdenticalDescriptions(descriptions))
        w.add(row(cell(escape(text), QString(), 2)));
}

} // namespace report
} // namespace gx
