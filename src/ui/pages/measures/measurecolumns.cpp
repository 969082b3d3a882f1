/*
 * Holds the fixed description of the measure grid's columns and turns a measure into the text of
 * its cells. Captions, alignments, widths and bands are plain tables by column;
 * MeasureColumnShownFor and MeasureCellUsed tell whether a column is of use, and MeasureCellText
 * writes the cell, handing the analysis columns to analysisText. The functions keep no state of a
 * measure between calls. Some of them compare columns by their place in the enum, so its order
 * matters beyond the display.
 */
#include "ui/pages/measures/measurecolumns.h"

#include "core/catalogue/gaincontrol.h"
#include "core/catalogue/mesurechoix.h"
#include "core/catalogue/mesureinfo.h"
#include "core/project/mesureimplantee.h"
#include "core/project/programcolumns.h"
#include "core/project/site.h"

#include <cmath>

namespace gx::ui
{

namespace
{

using C = MeasureColumn;
using Type = TGxTavTypeSaisieMesure;

const QString NoValue = QStringLiteral("---");

QString whole(const QLocale &locale, double value)
{
    // llround takes halves away from zero: 2.5 gives 3 and -2.5 gives -3. The locale then decides
    // on the digit grouping.
    return locale.toString(qint64(std::llround(value)));
}

QString withUnit(const QLocale &locale, double value, const char *unit)
{
    return whole(locale, value) + QLatin1Char(' ') + QLatin1String(unit);
}

// A factor or a rate: as many decimals as it has, up to three.
QString decimal(const QLocale &locale, double value)
{
    if (std::isnan(value))
        return NoValue;
    // Three decimals are written first, so the trimming stops at the decimal point at the latest:
    // 1.250 becomes 1.25, 2.000 becomes "2." and then 2, and 100.000 becomes 100 without losing
    // the zeros of the number itself. The point comes from the locale, since it may be a comma.
    QString text = locale.toString(value, 'f', 3);
    const QChar point = locale.decimalPoint().front();
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(point))
        text.chop(1);
    return text;
}

Type typeOf(const TGxTavMesureImplantee &m)
{
    // A measure without MesureInfo counts as Aucun. hasQuantity therefore tests MesureInfo itself,
    // or such a measure would seem to have a quantity.
    return m.MesureInfo ? m.MesureInfo->SaisiInfo.TypeSaisie() : Type::Aucun;
}

bool hasQuantity(const TGxTavMesureImplantee &m)
{
    return m.MesureInfo && (m.MesureInfo->SaisiInfo.FOptQte || typeOf(m) == Type::Aucun);
}

bool hasRegulation(const TGxTavMesureImplantee &m)
{
    return m.MesureInfo && m.MesureInfo->SaisiInfo.FOptModeRegulation > 0;
}

bool isModeFive(const TGxTavMesureImplantee &m)
{
    // A true result also means that MesureInfo is set; analysisText relies on this when it reads
    // the factor.
    return m.MesureInfo && m.MesureInfo->SaisiInfo.FModeCalcul == 5;
}

int economie(const TGxTavMesureImplantee &m, TGxTavTypeEconomie kind)
{
    return m.GetEconomie(kind);
}

QString supportText(const TGxTavMesureImplantee &m, MeasureColumn column, const QLocale &locale)
{
    const Type type = typeOf(m);
    if (type == Type::VIRAM || type == Type::Autre)
        return NoValue;
    if (column == C::AnaAppuiType)
        return m.TypeAppuiDesc.isEmpty() ? NoValue : m.TypeAppuiDesc;
    return locale.toString(m.GetAppui(), 'f', 2);
}

QString crossEffect(const TGxTavMesureImplantee &m, TGxTavTypeEconomie kind, const QLocale &locale)
{
    if (!m.MesureInfo || !m.Site())
        return NoValue;
    return decimal(locale, m.GetEffetCroises(kind));
}

QString analysisText(const TGxTavMesureImplantee &m, MeasureColumn column, const QLocale &locale)
{
    switch (column) {
    case C::AnaGainRegulation:
        return hasRegulation(m) ? decimal(locale, m.GainControl()) : NoValue;
    case C::AnaValeurSaisi:
        return isModeFive(m) ? decimal(locale, m.SaisiValeur) : NoValue;
    case C::AnaFacteur: {
        const TGxTavSite *site = m.Site();
        // The order matters: isModeFive covers the read of MesureInfo below, and the site is
        // tested for null before its nature is asked. A site whose nature is not set gets no
        // factor.
        if (!isModeFive(m) || !site || !site->NatureIsSet())
            return NoValue;
        return decimal(locale, m.MesureInfo->SaisiInfo.Fact(site->Nature));
    }
    case C::AnaEffetElectrique:
        return crossEffect(m, TGxTavTypeEconomie::tavteElectrique, locale);
    case C::AnaEffetCombustible:
        return crossEffect(m, TGxTavTypeEconomie::tavteCombustible, locale);
    case C::AnaGainElectrique:
        return whole(locale, economie(m, TGxTavTypeEconomie::tavteElectrique));
    case C::AnaGainCombustible:
        return whole(locale, economie(m, TGxTavTypeEconomie::tavteCombustible));
    case C::AnaAppuiType:
    case C::AnaAppuiTotal:
        return supportText(m, column, locale);
    default:
        return NoValue; // the old power columns carry no value any more
    }
}

} // namespace

QString MeasureColumnCaption(MeasureColumn column)
{
    switch (column) {
    case C::Nom:
        return QStringLiteral("Nom");
    case C::Pourcentage:
        return QStringLiteral("%");
    case C::Superficie:
        return QStringLiteral("m²");
    case C::EconoElectrique:
        return QStringLiteral("Électrique (kWh)");
    case C::EconoCombustible:
        return QStringLiteral("Combustible (kWh éq.)");
    case C::Puissance:
        return QStringLiteral("Puissance");
    case C::Quantite:
        return QStringLiteral("Quantité");
    case C::Longueur:
        return QStringLiteral("Longueur");
    case C::Capacite:
        return QStringLiteral("Capacité");
    case C::RegulationType:
    case C::AnaAppuiType:
        return QStringLiteral("Type");
    case C::TypeEspace:
        return QStringLiteral("Type d’espace");
    case C::Horaire:
        return QStringLiteral("Horaire (h)");
    case C::AnaExistant:
        return QStringLiteral("Existant (W)");
    case C::AnaInstalle:
        return QStringLiteral("Installé (W)");
    case C::AnaNouvVsExist:
        return QStringLiteral("Nouv vs Exist (W)");
    case C::AnaGainRegulation:
        return QStringLiteral("Gain régulation (%)");
    case C::AnaValeurSaisi:
        return QStringLiteral("Valeur Saisi");
    case C::AnaFacteur:
        return QStringLiteral("Facteur");
    case C::AnaEffetElectrique:
    case C::AnaGainElectrique:
        return QStringLiteral("Électrique");
    case C::AnaEffetCombustible:
        return QStringLiteral("Combustible (%)");
    case C::AnaGainCombustible:
        return QStringLiteral("Combustible (kWh)");
    case C::AnaAppuiTotal:
        return QStringLiteral("Total");
    }
    // Reached only by a value outside the enum. Without a default in the switch, a compiler can
    // warn about a column that has no caption.
    return {};
}

Qt::Alignment MeasureColumnAlignment(MeasureColumn column)
{
    switch (column) {
    case C::Nom:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case C::Pourcentage:
    case C::Superficie:
    case C::EconoElectrique:
    case C::EconoCombustible:
    case C::AnaGainElectrique:
    case C::AnaGainCombustible:
    case C::AnaAppuiTotal:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignCenter;
    }
}

int MeasureColumnWidth(MeasureColumn column)
{
    switch (column) {
    case C::Nom:
        return 0;
    case C::Pourcentage:
        return 50;
    case C::Superficie:
        return 75;
    case C::EconoElectrique:
    case C::EconoCombustible:
        return 120;
    // The four information columns come to 85 + 55 + 70 + 55 = 265, above InformationBandMinWidth
    // (170), but one alone, such as Quantite with 55, stays below it.
    case C::Puissance:
        return 85;
    case C::Quantite:
    case C::Capacite:
        return 55;
    case C::Longueur:
        return 70;
    case C::RegulationType:
    case C::TypeEspace:
        return 140;
    case C::Horaire:
        return 80;
    case C::AnaAppuiType:
        return 120;
    default:
        return 90;
    }
}

const std::array<MeasureBand, 12> &MeasureBands()
{
    // Built once, at the first call. The seven top bands cover the columns from Nom to
    // AnaAppuiTotal without gap or overlap, and the five sub-bands do the same for the columns
    // under "Analyse". A column added to the enum has to fall inside these ranges, or a band's
    // first or last column has to move. The array size is part of the return type, so a new band
    // changes the declaration too.
    static const std::array<MeasureBand, 12> bands = {{
        {QStringLiteral("Mesure"), C::Nom, C::Nom, 0, false},
        {QStringLiteral("Portée de la mesure"), C::Pourcentage, C::Superficie, 0, true},
        {QStringLiteral("Économies d’énergie"), C::EconoElectrique, C::EconoCombustible, 0, true},
        {QStringLiteral("Informations / Détails"), C::Puissance, C::Capacite, 0, false},
        {QStringLiteral("Régulation"), C::RegulationType, C::RegulationType, 0, true},
        {QStringLiteral("Particularités"), C::TypeEspace, C::Horaire, 0, true},
        {QStringLiteral("Analyse"), C::AnaExistant, C::AnaAppuiTotal, 0, false},
        {QStringLiteral("Puissance"), C::AnaExistant, C::AnaInstalle, 1, false},
        {QStringLiteral("Détails Tech"), C::AnaNouvVsExist, C::AnaFacteur, 1, false},
        {QStringLiteral("Effets croisés"), C::AnaEffetElectrique, C::AnaEffetCombustible, 1, false},
        {QStringLiteral("Gain"), C::AnaGainElectrique, C::AnaGainCombustible, 1, false},
        {QStringLiteral("Appui"), C::AnaAppuiType, C::AnaAppuiTotal, 1, false},
    }};
    return bands;
}

bool IsInformationColumn(MeasureColumn column)
{
    // Holds only while the four information columns stay next to each other in the enum, from
    // Puissance to Capacite.
    return column >= C::Puissance && column <= C::Capacite;
}

bool MeasureColumnShownFor(MeasureColumn column, const TGxTavProgramColumns &program, bool analysisMode)
{
    switch (column) {
    case C::Pourcentage:
    case C::Superficie:
        return program.scope;
    case C::EconoElectrique:
    case C::EconoCombustible:
        return program.savings;
    case C::Horaire:
        return program.hoursOverride;
    default:
        // AnaExistant is the first analysis column: those from it on need the analysis mode, and
        // the earlier ones that reach this case, such as Nom or TypeEspace, are shown in either
        // mode.
        return column < C::AnaExistant || analysisMode;
    }
}

bool MeasureCellUsed(const TGxTavMesureImplantee &measure, MeasureColumn column)
{
    // The answer goes by the type of input, not by the value: a Choix measure without a choice
    // counts as using Puissance, although its cell reads NoValue. The cases must match those of
    // MeasureCellText, or a column could count as unused while a cell has a value for it.
    const Type type = typeOf(measure);
    switch (column) {
    case C::Puissance:
        return type == Type::Puissance || type == Type::Choix;
    case C::Quantite:
        return hasQuantity(measure);
    case C::Longueur:
        return type == Type::Longueur;
    case C::Capacite:
        return type == Type::RefrigAlimentation;
    default:
        return false;
    }
}

QString MeasureCellText(const TGxTavMesureImplantee &m, MeasureColumn column, const QLocale &locale)
{
    // The type says what SaisiValeur means: 40 with the type Longueur reads "40 pi" under Longueur
    // and NoValue under Pourcentage, Superficie, Puissance and Capacite.
    const Type type = typeOf(m);
    switch (column) {
    case C::Nom:
        // The name is also the sort key in MeasureGridModel, so a change here reorders the rows.
        // Without MesureInfo it is empty rather than NoValue.
        if (type == Type::Autre)
            return m.DescModele;
        return m.MesureInfo ? m.MesureInfo->Nom : QString();
    case C::Pourcentage:
        return type == Type::Pourcentage ? decimal(locale, m.SaisiValeur) : NoValue;
    case C::Superficie:
        return type == Type::Superficie ? whole(locale, m.SaisiValeur) : NoValue;
    case C::EconoElectrique:
        return whole(locale, economie(m, TGxTavTypeEconomie::tavteElectrique));
    case C::EconoCombustible:
        return whole(locale, economie(m, TGxTavTypeEconomie::tavteCombustible));
    case C::Puissance:
        if (type == Type::Puissance)
            return withUnit(locale, m.SaisiValeur, "W");
        if (type == Type::Choix && m.SaisiChoix)
            return m.SaisiChoix->Desc();
        return NoValue;
    case C::Quantite:
        return hasQuantity(m) ? whole(locale, m.Quantite) : NoValue;
    case C::Longueur:
        return type == Type::Longueur ? withUnit(locale, m.SaisiValeur, "pi") : NoValue;
    case C::Capacite:
        return type == Type::RefrigAlimentation ? withUnit(locale, m.SaisiValeur, "TR") : NoValue;
    case C::RegulationType:
        return hasRegulation(m) && m.ModeControl ? m.ModeControl->Desc : NoValue;
    case C::TypeEspace:
        if (m.MesureInfo && m.MesureInfo->SaisiInfo.FOptTypeEspace &&
            m.TypeEspace != TGxTavTypeEspace::EspaceRegulier)
            return typeEspaceText(m.TypeEspace);
        return NoValue;
    case C::Horaire:
        // The stored hours count only while HoraireOverride is set; otherwise the cell reads
        // NoValue, whatever number the measure still holds.
        if (m.MesureInfo && m.MesureInfo->SaisiInfo.FOptOverride_horaire && m.HoraireOverride)
            return whole(locale, m.HoraireAnnuelOverride);
        return NoValue;
    default:
        return analysisText(m, column, locale);
    }
}

} // namespace gx::ui
