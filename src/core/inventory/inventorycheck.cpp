#include "core/inventory/inventorycheck.h"

#include "core/catalogue/catalogue.h"
#include "core/format/textcompare.h"
#include "core/inventory/csvtable.h"
#include "core/project/measurefieldlimits.h"
#include "core/project/mesureimplantee.h"
#include "core/project/project.h"
#include "core/project/site.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace gx::inventory
{

namespace
{

using C = TInventoryColumn;
using T = TGxTavTypeSaisieMesure;

// An unknown field name throws std::out_of_range, which check() does not catch: it stops the whole
// inventory instead of refusing one row. The names in the tables below must therefore exist among
// the limits.
const TMeasureFieldLimit &limit(const char *field)
{
    if (const TMeasureFieldLimit *bounds = FindMeasureFieldLimit(field))
        return *bounds;
    throw std::out_of_range(field);
}

// A text as a catalogue text is compared: no case, no accents, no spaces at all.
QString squeezed(const QString &text)
{
    QString folded = foldFrenchText(text);
    folded.removeIf([](QChar c) { return c.isSpace(); });
    return folded;
}

// Whether a file's text names a catalogue text, both squeezed: a "?" of the file stands for the one
// character its encoding could not hold (Windows-1252 has no "→", "≤" or "₂").
bool sameText(const QString &file, const QString &catalogue)
{
    if (file.size() != catalogue.size())
        return false;
    for (qsizetype i = 0; i < file.size(); ++i)
        if (file.at(i) != catalogue.at(i) && file.at(i) != QLatin1Char('?'))
            return false;
    return true;
}

// Where a row was refused.
struct Refusal {
    // Kept as the enumerator; check() turns it into the heading the user's file has for it.
    C column;
    QString reason;
};

// The gain of a control mode for a measure's regulation option: NaN when the mode does not apply.
double gainFor(const TGxTavGainControl &control, int option)
{
    // Indexed by option - 1: option 1 reads GainExterieur, 2 GainInterieur and 3 GainComptoirs.
    const double TGxTavGainControl::*const gains[] = {&TGxTavGainControl::GainExterieur,
                                                      &TGxTavGainControl::GainInterieur,
                                                      &TGxTavGainControl::GainComptoirs};
    return option >= 1 && option <= 3 ? control.*gains[option - 1] : std::nan("");
}

// Messages use this fixed locale whatever the user's own. The shortest form keeps just the digits
// needed: 12.50 shows as 12,5.
QString formatted(double value)
{
    return QLocale(QLocale::French, QLocale::Canada).toString(value, 'f', QLocale::FloatingPointShortest);
}

bool isYes(const QString &text)
{
    // The cell is folded before the comparison, so the words here must be written in folded form.
    static const QStringList yes{QStringLiteral("oui"),  QStringLiteral("o"),   QStringLiteral("yes"),
                                 QStringLiteral("y"),    QStringLiteral("x"),   QStringLiteral("1"),
                                 QStringLiteral("vrai"), QStringLiteral("true")};
    return yes.contains(foldFrenchText(text.trimmed()));
}

bool isNo(const QString &text)
{
    static const QStringList no{QStringLiteral("non"), QStringLiteral("n"),    QStringLiteral("no"),
                                QStringLiteral("0"),   QStringLiteral("faux"), QStringLiteral("false")};
    const QString folded = foldFrenchText(text.trimmed());
    // An empty cell counts as no. A word found in neither list is neither yes nor no, so isYes and
    // isNo are not opposites.
    return folded.isEmpty() || no.contains(folded);
}

// One row being read: the cells by inventory column, and the file's header of each.
class RowReader
{
public:
    RowReader(const TInventoryTable &table, const TInventoryMapping &mapping, const TInventoryTable::Row &row)
    {
        for (int i = 0; i < int(mapping.size()); ++i) {
            if (!mapping[i])
                continue;
            const int c = int(*mapping[i]);
            m_present[c] = true;
            m_header[c] = table.header.value(i);
            m_text[c] = UnneutralisedCell(row.cells.value(i)).trimmed();
            const bool hiddenColumn = std::find(table.hiddenColumns.begin(), table.hiddenColumns.end(), i) !=
                                      table.hiddenColumns.end();
            if (hiddenColumn && !m_text[c].isEmpty())
                notes << QStringLiteral("colonne « %1 » masquée dans le classeur").arg(m_header[c]);
        }
    }

    // Told with the row's result: what the reading changed without refusing the row.
    mutable QStringList notes;

    QString text(C column) const { return m_text[int(column)]; }
    bool has(C column) const { return !m_text[int(column)].isEmpty(); }
    QString header(C column) const
    {
        // A column absent from the file has no heading there, so a message about its missing value
        // uses the standard caption.
        return m_present[int(column)] ? m_header[int(column)] : InventoryColumnInfo(column).caption;
    }

    // A number held to a wizard field's bounds, rounded to the whole number the field keeps. A value the
    // wizard requires above zero is refused at zero.
    double number(C column, const char *field, bool required, double maximum = 0) const
    {
        const TMeasureFieldLimit &bounds = limit(field);
        const double top = maximum > 0 ? maximum : bounds.maximum;
        if (!has(column)) {
            if (required)
                throw Refusal{column, QStringLiteral("valeur obligatoire pour cette mesure.")};
            return 0;
        }
        const std::optional<double> parsed = ParseInventoryNumber(text(column), column == C::Pourcentage);
        if (!parsed)
            throw Refusal{column, QStringLiteral("« %1 » n'est pas un nombre.").arg(text(column).left(40))};
        // The wizard's field keeps whole numbers and rounds what is typed half away from zero; the
        // person is told, since the value stored is not the one in the file.
        const double value = std::round(*parsed);
        if (value != *parsed && value <= top)
            notes << QStringLiteral("%1 : %2 arrondi à %3")
                         .arg(header(column), formatted(*parsed), formatted(value));
        if (value > top)
            throw Refusal{
                column,
                QStringLiteral("%1 dépasse le maximum de %2.").arg(formatted(*parsed), formatted(top))};
        const double bottom = required ? 1 : bounds.minimum;
        if (value < bottom)
            throw Refusal{column, required ? QStringLiteral("la valeur doit être supérieure à 0.")
                                           : QStringLiteral("%1 est sous le minimum de %2.")
                                                 .arg(formatted(*parsed), formatted(bottom))};
        return value;
    }

    // A value the measure has no field for must be empty: a row whose values sit in the wrong columns
    // would otherwise pass with a meaning its author never gave it.
    void refuseUnused(C column, const QString &mesure) const
    {
        // A no in the DlcPremium column says the same as a blank, so it passes.
        if (has(column) && !(column == C::DlcPremium && isNo(text(column))))
            throw Refusal{column, QStringLiteral("la mesure « %1 » ne prend pas cette valeur ; laissez la "
                                                 "case vide.")
                                      .arg(mesure)};
    }

private:
    // The three arrays are indexed by the enumerator's value, which must stay between 0 and
    // InventoryColumnCount - 1.
    QString m_text[InventoryColumnCount];
    QString m_header[InventoryColumnCount];
    bool m_present[InventoryColumnCount] = {};
};

// The wizard's field of each standard input type: value column and field, quantity field.
struct StandardInput {
    T type;
    // Empty when the type takes no value; valueField is then null and is not looked up. A null
    // quantityField likewise means no quantity.
    std::optional<C> value;
    const char *valueField;
    const char *quantityField;
};
// readStandard searches this table by type and refuses a measure whose type is not in it.
// Puissance has both fields, so its rows need a power and a quantity.
constexpr StandardInput StandardInputs[] = {
    {T::Aucun, std::nullopt, nullptr, "edMesureDetailRefrigQte"},
    {T::Superficie, C::Superficie, "edMesureDetailSuperficie", nullptr},
    {T::Pourcentage, C::Pourcentage, "edMesureDetailPourcentage", nullptr},
    {T::RefrigAlimentation, C::Capacite, "edMesureDetailRefrig", nullptr},
    {T::Longueur, C::Longueur, "edLongueur", nullptr},
    {T::Puissance, C::Puissance, "edPuissance", "edPuissanceQte"},
    {T::Choix, std::nullopt, nullptr, "edChoixQte"},
};

// The texts of each space type: its code, the wizard's captions, the measure grid's text
// (catalogueenums.cpp) and the short forms people write. "Non réfrigéré" is what the grid shows for a
// regular space; the wizard's production zone button says "Non réfrigérée".
struct SpaceText {
    TGxTavTypeEspace type;
    std::vector<const char *> texts;
};
const SpaceText SpaceTexts[] = {
    {TGxTavTypeEspace::EspaceRegulier, {"0", "Régulier", "Espace régulier", "Non réfrigéré"}},
    {TGxTavTypeEspace::EspaceRefrigereMoyenneTemperature,
     {"1", "Température de 0 °C à 10 °C", "T° de 0°C à 10°C", "0 à 10 °C", "de 0 à 10 °C", "0 °C à 10 °C",
      "Moyenne température", "MT"}},
    {TGxTavTypeEspace::EspaceRefrigereBasseTemperature,
     {"2", "Température inférieure à 0 °C", "T° < 0°C", "moins de 0 °C", "inférieure à 0 °C", "< 0 °C",
      "Basse température", "BT"}},
    {TGxTavTypeEspace::EspaceProductionNonRefrigere,
     {"3", "Non réfrigérée", "Prod. non réfrigéré", "Production non réfrigérée",
      "Zone de production non réfrigérée"}},
};

// This array and the two field lists below share one index, which is also the first index of
// Consommation. Reordering one alone would put an energy under another's limit or slot.
constexpr C EnergyColumns[] = {C::Electricite, C::GazNaturel, C::Propane, C::Mazout};
const char *const AutreFields[] = {"edAutreConsElectrickWh", "edAutreConsGazNaturelkWh",
                                   "edAutreConsPropanekWh", "edAutreConsMazoutkWh"};
const char *const ViramFields[] = {"edViramEletric", "edViramGazNaturel", "edViramPropane", "edViramMazout"};

// The checker of one inventory against one project, with what it learns once (measures by name, the
// wizard's starting inputs for a measure in a building).
class Checker
{
public:
    Checker(TGxTavProject &project, const TInventoryTable &table, const TInventoryMapping &mapping)
        : m_project(project), m_table(table), m_mapping(mapping)
    {
        for (const auto &site : project.Sites())
            m_sitesByName.emplace(foldFrenchText(site->Name.trimmed()), site.get());
        for (const TGxTavCategorieMesureInfo *category : project.Catalogue().CategorieMesure().Values())
            for (const TGxTavMesureInfo *mesure : category->Mesures().Values())
                m_mesuresByName.emplace(squeezed(mesure->Nom), mesure);
    }

    TInventoryRowResult check(const TInventoryTable::Row &row)
    {
        TInventoryRowResult result;
        result.line = row.line;
        const RowReader cells(m_table, m_mapping, row);
        if (row.hidden)
            result.notes << QStringLiteral("ligne masquée dans le classeur");
        try {
            if (!row.fault.isEmpty()) {
                result.column = m_table.header.value(row.faultColumn);
                result.reason = row.fault;
                result.notes << cells.notes;
                return result;
            }
            if (row.cells.size() > m_table.header.size() &&
                !row.cells.mid(m_table.header.size()).join(QString()).trimmed().isEmpty())
                throw Refusal{C::Mesure,
                              QStringLiteral("la ligne a plus de cases que l'en-tête n'a de colonnes.")};
            TGxTavSite &site = findSite(cells);
            result.site = &site;
            const TGxTavMesureInfo &info = findMesure(cells);
            result.mesure = info.Nom;
            if (!info.IsActifFor(m_project.GxProg(), site))
                throw Refusal{C::Mesure,
                              QStringLiteral("la mesure « %1 » n'est pas offerte pour le programme et "
                                             "la vocation du bâtiment %2.")
                                  .arg(info.Nom)
                                  .arg(site.No)};
            result.inputs = readInputs(cells, info, site);
            computeSavings(result, site, info);
            result.accepted = true;
        } catch (const Refusal &refusal) {
            result.column = cells.header(refusal.column);
            result.reason = refusal.reason;
        }
        result.notes << cells.notes;
        return result;
    }

private:
    TGxTavSite &findSite(const RowReader &cells) const
    {
        const auto &sites = m_project.Sites();
        // A blank building is enough when the project has just one. An empty project does not get
        // here, as CheckInventory answers for it first.
        if (!cells.has(C::Batiment)) {
            if (sites.size() == 1)
                return *sites.front();
            throw Refusal{C::Batiment,
                          QStringLiteral("bâtiment obligatoire : le projet en compte plusieurs.")};
        }
        const QString text = cells.text(C::Batiment);
        bool isNumber = false;
        const int number = text.toInt(&isNumber);
        // A number that matches no building falls through to the names, so a building named 2024
        // can still be found by that text.
        if (isNumber)
            for (const auto &site : sites)
                if (site->No == number)
                    return *site;
        const auto byName = m_sitesByName.find(foldFrenchText(text));
        if (byName != m_sitesByName.end())
            return *byName->second;
        throw Refusal{C::Batiment, QStringLiteral("bâtiment « %1 » inconnu du projet.").arg(text.left(60))};
    }

    const TGxTavMesureInfo &findMesure(const RowReader &cells) const
    {
        if (!cells.has(C::Mesure))
            throw Refusal{C::Mesure, QStringLiteral("code de mesure obligatoire.")};
        const QString text = cells.text(C::Mesure);
        bool isNumber = false;
        const int id = text.toInt(&isNumber);
        if (isNumber) {
            if (const TGxTavMesureInfo *info = m_project.Catalogue().CategorieMesure().FindMesureByID(id))
                return *info;
        } else {
            const QString wanted = squeezed(text);
            const auto byName = m_mesuresByName.find(wanted);
            if (byName != m_mesuresByName.end())
                return *byName->second;
            if (wanted.contains(QLatin1Char('?')))
                for (const auto &[name, info] : m_mesuresByName)
                    if (sameText(wanted, name))
                        return *info;
        }
        throw Refusal{C::Mesure, QStringLiteral("mesure « %1 » inconnue du catalogue.").arg(text.left(60))};
    }

    // What the wizard starts a new measure from in this building: the catalogue's defaults.
    const TGxTavMeasureInputs &startingInputs(const TGxTavMesureInfo &info, TGxTavSite &site)
    {
        // The building is part of the key because the starting values are initialised against it.
        const auto key = std::make_pair(info.ID, &site);
        auto found = m_start.find(key);
        if (found != m_start.end())
            return found->second;
        // The defaults are obtained by building a scratch measure that has just its ID,
        // initialising it and reading its inputs back.
        TGxTavMeasureInputs start;
        start.MesureID = info.ID;
        try {
            const auto scratch = BuildImplementedMeasure(m_project, site, start);
            scratch->InitValeur(m_project, site);
            start = ReadMeasureInputs(*scratch);
        } catch (const std::exception &e) {
            // The throw comes before the cache is filled, so a later row with the same measure and
            // building tries again.
            throw Refusal{C::Mesure, QString::fromUtf8(e.what())};
        }
        return m_start.emplace(key, start).first->second;
    }

    TGxTavMeasureInputs readInputs(const RowReader &cells, const TGxTavMesureInfo &info, TGxTavSite &site)
    {
        // A copy, so that one row's values do not reach the cached start shared with later rows.
        TGxTavMeasureInputs inputs = startingInputs(info, site);
        const TGxTavMesureSaisieInfo &saisie = info.SaisiInfo;
        const QString &nom = info.Nom;
        switch (saisie.TypeSaisie()) {
        case T::Autre:
            readEnergies(cells, inputs, AutreFields, nom);
            if (cells.text(C::Description).isEmpty())
                throw Refusal{C::Description,
                              QStringLiteral("le nom de la mesure « Autre » est obligatoire.")};
            if (cells.text(C::Description).size() > MaxDescriptionLength)
                throw Refusal{C::Description,
                              QStringLiteral("le nom dépasse %1 caractères.").arg(MaxDescriptionLength)};
            inputs.DescModele = cells.text(C::Description);
            inputs.ModeSaisiConsBrut = false;
            // This branch returns before readStandard, so a model, a quantity or another leftover
            // value is refused here.
            refuseOthers(cells, {C::Description, C::Electricite, C::GazNaturel, C::Propane, C::Mazout}, nom);
            return inputs;
        case T::VIRAM:
            readEnergies(cells, inputs, ViramFields, nom);
            refuseOthers(cells, {C::Electricite, C::GazNaturel, C::Propane, C::Mazout}, nom);
            return inputs;
        default:
            break;
        }
        // readStandard lists here the columns it took. refuseOthers runs after it, so a missing
        // required value is reported before a stray one.
        std::vector<C> used;
        readStandard(cells, info, site, inputs, used);
        refuseOthers(cells, used, nom);
        return inputs;
    }

    void readEnergies(const RowReader &cells, TGxTavMeasureInputs &inputs, const char *const fields[4],
                      const QString &) const
    {
        // A blank energy writes 0 over the starting value. The other unit's slot is cleared so
        // that no default remains beside the kWh figure.
        for (int e = 0; e < 4; ++e) {
            inputs.Consommation[e][int(TGxTavTypeEnergieUnit::tavteukWh)] =
                cells.number(EnergyColumns[e], fields[e], false);
            inputs.Consommation[e][int(TGxTavTypeEnergieUnit::tavteuEnergy)] = 0;
        }
    }

    void readStandard(const RowReader &cells, const TGxTavMesureInfo &info, const TGxTavSite &site,
                      TGxTavMeasureInputs &inputs, std::vector<C> &used) const
    {
        const TGxTavMesureSaisieInfo &saisie = info.SaisiInfo;
        const T type = saisie.TypeSaisie();
        const StandardInput *input = nullptr;
        for (const StandardInput &candidate : StandardInputs)
            if (candidate.type == type)
                input = &candidate;
        if (!input)
            throw Refusal{
                C::Mesure,
                QStringLiteral("la mesure « %1 » ne se saisit pas par un inventaire.").arg(info.Nom)};
        if (input->value) {
            // The catalogue's entry limit replaces the field's own; an area may be held to the building's.
            double maximum = 0;
            if (saisie.FSaisieMax != 0)
                maximum = type == T::Superficie && saisie.FSaisieMax < 0 ? std::max(1.0, site.Area)
                                                                         : double(saisie.FSaisieMax);
            inputs.SaisiValeur = cells.number(*input->value, input->valueField, true, maximum);
            used.push_back(*input->value);
        }
        if (input->quantityField) {
            inputs.Quantite = cells.number(C::Quantite, input->quantityField, true);
            used.push_back(C::Quantite);
        }
        if (type == T::Choix) {
            inputs.SaisiChoixID = findChoix(cells, saisie);
            used.push_back(C::Choix);
            used.push_back(C::CodeChoix);
        }
        if (saisie.FOptModeRegulation > 0) {
            inputs.ModeControlID = findControl(cells, saisie.FOptModeRegulation);
            used.push_back(C::Regulation);
        }
        if (saisie.FOptDescModele) {
            const QString model = cells.text(C::Modele);
            if (model.isEmpty())
                throw Refusal{C::Modele,
                              QStringLiteral("le numéro de modèle est obligatoire pour cette mesure.")};
            if (model.size() > MaxModelLength)
                throw Refusal{
                    C::Modele,
                    QStringLiteral("le numéro de modèle dépasse %1 caractères.").arg(MaxModelLength)};
            inputs.DescModele = model;
            used.push_back(C::Modele);
        }
        inputs.TypeEspace = readEspace(cells, saisie, site, used);
        readHours(cells, saisie, inputs, used);
        if (saisie.FOptEffLuminaire) {
            // The wizard finishes only with the box ticked.
            if (!isYes(cells.text(C::DlcPremium)))
                throw Refusal{C::DlcPremium,
                              QStringLiteral("cette mesure vise un luminaire approuvé DLC Premium : "
                                             "écrivez « oui ».")};
            inputs.IsDLCPremium = true;
            used.push_back(C::DlcPremium);
        }
    }

    // The choice by its text (squeezed, "?" tolerated) or by its code, from either column; when both
    // columns are given they must name the same choice.
    int findChoix(const RowReader &cells, const TGxTavMesureSaisieInfo &saisie) const
    {
        const QString text = cells.text(C::Choix);
        const QString code = cells.text(C::CodeChoix);
        if (text.isEmpty() && code.isEmpty())
            throw Refusal{C::Choix, QStringLiteral("choix obligatoire pour cette mesure.")};
        const auto choices = saisie.fLstChoix.SortedByOrdre();
        const TGxTavMesureChoix *byCode = nullptr;
        if (!code.isEmpty()) {
            for (const TGxTavMesureChoix *choix : choices)
                if (QString::number(choix->ID()) == code)
                    byCode = choix;
            if (!byCode) {
                QStringList codes;
                for (const TGxTavMesureChoix *choix : choices)
                    codes << QString::number(choix->ID());
                throw Refusal{C::CodeChoix,
                              QStringLiteral("« %1 » n'est pas un code de choix de cette mesure (%2).")
                                  .arg(code.left(60), codes.join(QStringLiteral(", ")))};
            }
            if (text.isEmpty())
                return byCode->ID();
        }
        const QString wanted = squeezed(text);
        QStringList offered;
        const TGxTavMesureChoix *byText = nullptr;
        for (const TGxTavMesureChoix *choix : choices) {
            if (!byText &&
                (sameText(wanted, squeezed(choix->Desc())) || QString::number(choix->ID()) == text))
                byText = choix;
            offered << choix->Desc();
        }
        if (!byText)
            throw Refusal{C::Choix, QStringLiteral("« %1 » n'est pas un choix de cette mesure (%2).")
                                        .arg(text.left(60), offered.join(QStringLiteral(", ")))};
        if (byCode && byCode != byText)
            throw Refusal{C::CodeChoix, QStringLiteral("le code %1 désigne « %2 », et non « %3 ».")
                                            .arg(code, byCode->Desc(), text.left(60))};
        return byText->ID();
    }

    int findControl(const RowReader &cells, int option) const
    {
        const QString text = cells.text(C::Regulation);
        if (text.isEmpty())
            throw Refusal{C::Regulation, QStringLiteral("type de régulation obligatoire pour cette mesure.")};
        const QString wanted = squeezed(text);
        QStringList offered;
        for (const TGxTavGainControl *control : m_project.Catalogue().LstEclGainControl().GetEnumerator()) {
            if (std::isnan(gainFor(*control, option)))
                continue;
            if (sameText(wanted, squeezed(control->Desc)) || QString::number(control->ID) == text)
                return control->ID;
            offered << control->Desc;
        }
        throw Refusal{C::Regulation,
                      QStringLiteral("« %1 » n'est pas un type de régulation de cette mesure (%2).")
                          .arg(text.left(60), offered.join(QStringLiteral(", ")))};
    }

    TGxTavTypeEspace readEspace(const RowReader &cells, const TGxTavMesureSaisieInfo &saisie,
                                const TGxTavSite &site, std::vector<C> &used) const
    {
        using E = TGxTavTypeEspace;
        const bool programOne = m_project.GxProg() == 1;
        const bool shown =
            saisie.FOptTypeEspace && (programOne || site.VocationCalculID() != VocationReservee);
        if (!shown)
            return E::EspaceRegulier;
        used.push_back(C::Espace);
        const QString wanted = squeezed(cells.text(C::Espace));
        if (wanted.isEmpty())
            return E::EspaceRegulier;
        for (const SpaceText &space : SpaceTexts) {
            if (space.type == E::EspaceProductionNonRefrigere && !programOne)
                continue;
            for (const char *accepted : space.texts)
                if (sameText(wanted, squeezed(QString::fromUtf8(accepted))))
                    return space.type;
        }
        throw Refusal{C::Espace, programOne
                                     ? QStringLiteral("type d'espace inconnu : « Espace régulier » (0), "
                                                      "« Température de 0 °C à 10 °C » (1), « Température "
                                                      "inférieure à 0 °C » (2) ou « Non réfrigérée » (3).")
                                     : QStringLiteral("type d'espace inconnu : « Espace régulier » (0), "
                                                      "« Température de 0 °C à 10 °C » (1) ou « Température "
                                                      "inférieure à 0 °C » (2).")};
    }

    void readHours(const RowReader &cells, const TGxTavMesureSaisieInfo &saisie, TGxTavMeasureInputs &inputs,
                   std::vector<C> &used) const
    {
        const TGxProgrammeInfoList &programs = m_project.Catalogue().ProgGxInfoList();
        const bool offered = saisie.FOptOverride_horaire && programs.Contains(m_project.GxProg()) &&
                             programs.Get(m_project.GxProg()).FCanOverrideHoraire;
        if (!offered || !cells.has(C::Heures))
            return;
        used.push_back(C::Heures);
        used.push_back(C::Justificatif);
        const std::optional<double> hours = ParseInventoryNumber(cells.text(C::Heures));
        if (!hours)
            throw Refusal{C::Heures,
                          QStringLiteral("« %1 » n'est pas un nombre.").arg(cells.text(C::Heures).left(40))};
        const double whole = std::round(*hours);
        if (whole != *hours && whole > 0 && whole <= MaxHoursPerYear)
            cells.notes << QStringLiteral("%1 : %2 arrondi à %3")
                               .arg(cells.header(C::Heures), formatted(*hours), formatted(whole));
        if (whole <= 0 || whole > MaxHoursPerYear)
            throw Refusal{C::Heures, QStringLiteral("le nombre d'heures par année doit être entre 1 et %1.")
                                         .arg(formatted(MaxHoursPerYear))};
        const QString why = cells.text(C::Justificatif);
        if (why.isEmpty())
            throw Refusal{C::Justificatif, QStringLiteral("un horaire particulier demande un justificatif.")};
        if (why.size() > MaxJustificationLength)
            throw Refusal{
                C::Justificatif,
                QStringLiteral("le justificatif dépasse %1 caractères.").arg(MaxJustificationLength)};
        inputs.HoraireOverride = true;
        inputs.HoraireAnnuelOverride = int(whole);
        inputs.HoraireJust = why;
    }

    void refuseOthers(const RowReader &cells, const std::vector<C> &used, const QString &mesure) const
    {
        // Goes in enumerator order, so of several stray values the first in that order is named.
        // Building and measure are skipped because they belong to every row.
        for (int c = 0; c < InventoryColumnCount; ++c) {
            const C column = C(c);
            if (column == C::Batiment || column == C::Mesure ||
                std::find(used.begin(), used.end(), column) != used.end())
                continue;
            cells.refuseUnused(column, mesure);
        }
    }

    void computeSavings(TInventoryRowResult &result, TGxTavSite &site, const TGxTavMesureInfo &) const
    {
        try {
            // Earlier rows of the file are not in the building's list, so a row's savings do not
            // take them into account.
            auto measure = BuildImplementedMeasure(m_project, site, result.inputs);
            // Computed as the building's list computes it, without being added to it.
            measure->SetListe(&site.MesureImplantee());
            measure->UpdateEconomie(m_project);
            measure->SetListe(nullptr);
            result.savingsElectric = measure->GetEconomie(TGxTavTypeEconomie::tavteElectrique);
            result.savingsCombustible = measure->GetEconomie(TGxTavTypeEconomie::tavteCombustible);
            result.savingsAdmissible = measure->GetEconomie(TGxTavTypeEconomie::tavteAdmissible);
        } catch (const std::exception &e) {
            // Turned into a Refusal so that a failed computation costs one row and not the whole
            // run.
            throw Refusal{C::Mesure, QString::fromUtf8(e.what())};
        }
    }

    TGxTavProject &m_project;
    const TInventoryTable &m_table;
    const TInventoryMapping &m_mapping;
    // The maps hold plain pointers into the project and its catalogue, and m_start uses a
    // building's address as a key, so buildings and measures must stay in place while the checker
    // is in use.
    std::map<QString, TGxTavSite *> m_sitesByName;
    std::map<QString, const TGxTavMesureInfo *> m_mesuresByName;
    std::map<std::pair<int, const TGxTavSite *>, TGxTavMeasureInputs> m_start;
};

} // namespace

QString TInventoryRowResult::message() const
{
    const QString told =
        notes.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(notes.join(QStringLiteral(" ; ")));
    if (accepted)
        return QStringLiteral("Ligne %1 : acceptée%2.").arg(line).arg(told);
    if (column.isEmpty())
        return QStringLiteral("Ligne %1 : %2%3").arg(line).arg(reason, told);
    return QStringLiteral("Ligne %1, colonne « %2 » : %3%4").arg(line).arg(column, reason, told);
}

TInventoryCheck CheckInventory(TGxTavProject &project, const TInventoryTable &table,
                               const TInventoryMapping &mapping)
{
    bool hasMesure = false, hasBatiment = false;
    for (const auto &column : mapping) {
        hasMesure = hasMesure || column == C::Mesure;
        hasBatiment = hasBatiment || column == C::Batiment;
    }
    if (!hasMesure) {
        bool any = false;
        for (const auto &column : mapping)
            any = any || column.has_value();
        throw TInventoryReadError(
            any ? QStringLiteral(
                      "La colonne « Mesure » (code de la mesure au catalogue) est absente de l'en-tête "
                      "(ligne %1).")
                      .arg(table.headerLine)
                : QStringLiteral(
                      "Aucune colonne de l'en-tête (ligne %1) n'est reconnue : la première ligne doit "
                      "nommer les colonnes, par exemple « Bâtiment », « Mesure », « Quantité ».")
                      .arg(table.headerLine));
    }
    if (!hasBatiment && project.Sites().size() > 1)
        throw TInventoryReadError(
            QStringLiteral("La colonne « Bâtiment » est absente de l'en-tête (ligne %1) : le "
                           "projet compte plusieurs bâtiments.")
                .arg(table.headerLine));
    if (table.rows.empty())
        throw TInventoryReadError(
            QStringLiteral(
                "Aucune ligne à importer : le fichier n'a que son en-tête (ligne %1), sans ligne de "
                "mesure après lui.")
                .arg(table.headerLine));
    TInventoryCheck check;
    // The rule the wizard and the document keep: where no measure may be added, every row says why.
    if (const QString why = project.WhyMeasuresCannotBeAdded(); !why.isEmpty()) {
        for (const auto &row : table.rows) {
            TInventoryRowResult result;
            result.line = row.line;
            result.reason = why;
            check.rows.push_back(result);
        }
        check.refused = int(check.rows.size());
        return check;
    }
    Checker checker(project, table, mapping);
    check.rows.reserve(table.rows.size());
    for (const auto &row : table.rows) {
        check.rows.push_back(checker.check(row));
        const TInventoryRowResult &result = check.rows.back();
        if (result.accepted) {
            ++check.accepted;
            check.savingsAdmissible += result.savingsAdmissible;
        } else {
            ++check.refused;
        }
    }
    return check;
}

// Keeps the row order of the file. The site pointers refer to the project's own buildings and last
// no longer than they do.
std::vector<std::pair<TGxTavSite *, TGxTavMeasureInputs>> AcceptedInputs(const TInventoryCheck &check)
{
    std::vector<std::pair<TGxTavSite *, TGxTavMeasureInputs>> out;
    for (const TInventoryRowResult &row : check.rows)
        if (row.accepted)
            out.emplace_back(row.site, row.inputs);
    return out;
}

} // namespace gx::inventory
