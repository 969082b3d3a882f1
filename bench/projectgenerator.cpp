#include "projectgenerator.h"

#include "core/catalogue/catalogue.h"
#include "core/project/project.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <stdexcept>
#include <vector>

namespace gx::bench
{

namespace
{

// Indexed in step with Energies below, so both arrays must keep the same order: 100 units of the
// second energy become 775 kWh.
constexpr double KWhFactor[EnergyKindCount] = {1.0, 7.75, 5.32, 7.58};
constexpr TGxTavTypeEnergie Energies[EnergyKindCount] = {
    TGxTavTypeEnergie::tavteElectricite, TGxTavTypeEnergie::tavteGazNaturel, TGxTavTypeEnergie::tavtePropane,
    TGxTavTypeEnergie::tavteMazout};

// Serves only the count in coefficientRows; it has no effect on the measures generated.
bool usesCoefficients(int mode)
{
    return mode == 1 || mode == 2 || mode >= 10;
}

// A seeded source of the few kinds of values the generator needs; std::mt19937 gives the same
// sequence on every platform, the distributions are written out so that they do too.
class Dice
{
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}
    // Both ends are included: between(5, 8) has a span of 4, so an engine value of 10 gives 5 + 10
    // % 4 = 7. high must not be below low, since a high of low - 1 would make the modulo divide by
    // zero.
    int between(int low, int high) { return low + int(m_engine() % std::uint32_t(high - low + 1)); }
    // Dividing by 2^32 keeps the fraction in [0, 1), whatever the engine returns.
    double real(double low, double high) { return low + (high - low) * (m_engine() / 4294967296.0); }
    bool oneIn(int n) { return between(1, n) == 1; }
    template <typename T> const T &pick(const std::vector<T> &items)
    {
        // An empty list would fail in between, before at() could throw, so callers check for one
        // first. The reference points into items and is good only as long as that vector lives.
        return items.at(between(0, int(items.size()) - 1));
    }

private:
    std::mt19937 m_engine;
};

// The order of this walk carries through to the lists that measures are picked from, so it is part
// of what makes a seed repeatable.
std::vector<const TGxTavMesureInfo *> allMesures(const TGxTavCatalogue &catalogue)
{
    std::vector<const TGxTavMesureInfo *> all;
    for (const TGxTavCategorieMesureInfo *categorie : catalogue.CategorieMesure().Values())
        for (const TGxTavMesureInfo *mesure : categorie->Mesures().Values())
            all.push_back(mesure);
    return all;
}

void defineSite(TGxTavSite &site, TGxProgramme programme, const TGxIntegerArray &vocations, int index,
                Dice &dice)
{
    site.Name = QStringLiteral("Bâtiment %1 — atelier de production").arg(index + 1);
    site.Address = QStringLiteral("%1, rue des Érables").arg(dice.between(1, 9999));
    site.City = QStringLiteral("Trois-Rivières");
    site.PostalCode = QStringLiteral("G9A %1B%2").arg(dice.between(1, 9)).arg(dice.between(1, 9));
    site.Nature = dice.oneIn(2) ? TGxTavNature::tavnNouveauBatiment : TGxTavNature::tavnBatimentExistant;
    site.Source = dice.oneIn(2) ? TGxTavSource::tavsElectrique : TGxTavSource::tavsCombustible;
    // The area is at least 300 for each programme; enteredValue later uses it as an upper bound.
    site.Area = programme == 3   ? dice.between(10000, 60000)
                : programme == 2 ? dice.between(300, 9999)
                                 : dice.between(300, 60000);
    // Programme 1 may leave the vocation unset, about half the time. For the others the test
    // short-circuits and uses no draw.
    if (programme != 1 || dice.oneIn(2))
        site.SetVocationID(vocations.at(dice.between(0, int(vocations.size()) - 1)));
    for (TGxTavTypeEnergie energie : Energies)
        site.SetConsRef(energie, dice.between(0, 2000000));
    // Where the kWh equivalents are not computed automatically, they are entered as half the
    // converted reference: 1000 units at 7.75 give 7750, stored as 3875.
    if (!site.AutoCalculerkWhEquiv())
        for (int i = 0; i < EnergyKindCount; ++i)
            site.SetConsRefkWh(Energies[i], int(site.GetConsRef(Energies[i]) * KWhFactor[i]) / 2);
}

void chooseBonifications(TGxTavSite &site, const TGxTavCatalogue &catalogue, Dice &dice)
{
    const TGxTavGrilleAppui &grille = catalogue.GetGrilleAppui(site.Nature);
    double bonis = 0;
    for (const auto &groupe : grille.Groupes.Groups())
        for (const auto &item : groupe->Items.Items())
            if (dice.oneIn(3)) {
                site.SetAppuiSelectionner(item->ID, true);
                bonis += item->Appui;
            }
    // The selected items may add up to more than the grid allows: 10 and 15 under a ceiling of 20
    // are recorded as 20.
    site.SetAppuiBonis(std::min(bonis, grille.AppuiMax));
}

// Starts from a range suited to the input type, then narrows it by the catalogue's limits before
// drawing a whole number. A percentage starts at 5 to 100; with FMin 10 and FMax 60 it is drawn
// between 10 and 60.
double enteredValue(const TGxTavMesureInfo &info, const TGxTavSite &site, Dice &dice)
{
    const TGxTavMesureSaisieInfo &s = info.SaisiInfo;
    double low = 1;
    double high = 5000;
    switch (s.TypeSaisie()) {
    case TGxTavTypeSaisieMesure::Pourcentage:
        low = 5;
        high = 100;
        break;
    case TGxTavTypeSaisieMesure::Superficie:
        high = site.Area;
        break;
    case TGxTavTypeSaisieMesure::Puissance:
        low = 50;
        high = 2000;
        break;
    case TGxTavTypeSaisieMesure::Longueur:
    case TGxTavTypeSaisieMesure::RefrigAlimentation:
        high = 400;
        break;
    default:
        break;
    }
    // Equal or inverted bounds are taken as no limit.
    if (s.FMax > s.FMin) {
        low = std::max(low, s.FMin);
        high = std::min(high, s.FMax);
    }
    // A positive FSaisieMax is a fixed cap, a negative one stands for the building's area, and
    // zero adds no cap.
    if (s.FSaisieMax > 0)
        high = std::min(high, double(s.FSaisieMax));
    else if (s.FSaisieMax < 0)
        high = std::min(high, site.Area);
    // If the limits leave high below low, the range collapses to low instead of running backwards.
    return std::round(dice.real(low, std::max(low, high)));
}

// Keeps the controls whose gain for this measure's regulation option is a number; NaN marks one
// that does not apply. Returns null, without a draw, when none is left.
const TGxTavGainControl *controlFor(const TGxTavMesureInfo &info, const TGxTavCatalogue &catalogue,
                                    Dice &dice)
{
    std::vector<const TGxTavGainControl *> usable;
    for (const TGxTavGainControl *control : catalogue.LstEclGainControl().GetEnumerator()) {
        const int option = info.SaisiInfo.FOptModeRegulation;
        const double gain = option == 1   ? control->GainExterieur
                            : option == 2 ? control->GainInterieur
                                          : control->GainComptoirs;
        if (!std::isnan(gain))
            usable.push_back(control);
    }
    return usable.empty() ? nullptr : dice.pick(usable);
}

// `scale` shrinks what a measure is entered with (its value, quantity and consumptions), drawing the same
// dice, for a measure that saved more than its share of what a project's totals hold.
std::unique_ptr<TGxTavMesureImplantee> makeMesure(const TGxTavMesureInfo &info, const TGxTavSite &site,
                                                  const TGxTavCatalogue &catalogue, Dice &dice, double scale)
{
    const TGxTavMesureSaisieInfo &s = info.SaisiInfo;
    auto m = std::make_unique<TGxTavMesureImplantee>();
    m->MesureInfo = &info;
    const double entered = enteredValue(info, site, dice);
    m->SaisiValeur = scale < 1 ? std::max(std::min(1.0, entered), std::round(entered * scale)) : entered;
    const int quantity = s.FOptQte ? dice.between(1, 120) : 1;
    m->Quantite = std::max(1.0, std::round(quantity * scale));
    if (s.fLstChoix.Count() > 0)
        m->SaisiChoix = dice.pick(s.fLstChoix.SortedByOrdre());
    if (s.FOptModeRegulation > 0)
        m->ModeControl = controlFor(info, catalogue, dice);
    if (s.FOptDescModele)
        m->DescModele = QStringLiteral("Modèle DEL-%1 « série industrielle »").arg(dice.between(100, 999));
    m->IsDLCPremium = s.FOptEffLuminaire && dice.oneIn(2);
    if (s.FOptTypeEspace)
        m->TypeEspace = TGxTavTypeEspace(dice.between(0, SpaceTypeCount - 1));
    if (s.FOptOverride_horaire && dice.oneIn(4)) {
        m->HoraireOverride = true;
        m->HoraireAnnuelOverride = dice.between(1000, 8760);
        m->HoraireJust = QStringLiteral("Production en trois quarts de travail, sept jours sur sept.");
    }
    if (s.FModeCalcul == 8 || s.FModeCalcul == 9) {
        m->ModeSaisiConsBrut = dice.oneIn(2);
        for (int i = 0; i < EnergyKindCount; ++i) {
            const double brute = std::round((dice.oneIn(2) ? dice.between(0, 50000) : 0) * scale);
            m->SetConsommation(Energies[i], TGxTavTypeEnergieUnit::tavteuEnergy, brute);
            m->SetConsommation(Energies[i], TGxTavTypeEnergieUnit::tavteukWh,
                               std::trunc(brute * KWhFactor[i]));
        }
    }
    return m;
}

// The measures offered to a building, by calculation mode.
std::map<int, std::vector<const TGxTavMesureInfo *>>
offeredByMode(const std::vector<const TGxTavMesureInfo *> &mesures, TGxProgramme programme,
              const TGxTavSite &site)
{
    // A mode gets an entry only with its first measure, so no list is empty when addMesures picks
    // from it, and the map's ascending keys fix the order of the turn.
    std::map<int, std::vector<const TGxTavMesureInfo *>> byMode;
    for (const TGxTavMesureInfo *info : mesures)
        if (info->IsActifFor(programme, site))
            byMode[info->SaisiInfo.FModeCalcul].push_back(info);
    return byMode;
}

bool withinShare(const TGxTavMesureImplantee &m, qint64 share)
{
    for (const auto kind : {TGxTavTypeEconomie::tavteElectrique, TGxTavTypeEconomie::tavteCombustible,
                            TGxTavTypeEconomie::tavteAdmissible})
        if (std::abs(qint64(m.GetEconomie(kind))) > share)
            return false;
    return true;
}

// Adds one measure of those offered whose savings, gains or losses, stay within `share`: a project whose
// every measure does so keeps each of its checked totals within range, as the program refuses to go past
// them. A measure that saves more is entered again smaller, then another of the mode is drawn; false when
// none of the mode fits (savings that follow the building's area more than what is entered).
bool addWithinShare(TGxTavSite &site, const std::vector<const TGxTavMesureInfo *> &offered,
                    const TGxTavCatalogue &catalogue, Dice &dice, qint64 share)
{
    for (int draw = 0; draw < 8; ++draw) {
        const TGxTavMesureInfo &mesureInfo = *dice.pick(offered);
        for (double scale = 1; scale > 1e-4; scale /= 8) {
            TGxTavMesureImplantee *added =
                site.MesureImplantee().Ajouter(makeMesure(mesureInfo, site, catalogue, dice, scale));
            if (withinShare(*added, share))
                return true;
            site.MesureImplantee().Take(added->ID());
        }
    }
    return false;
}

void addMesures(TGxTavSite &site, const std::vector<const TGxTavMesureInfo *> &mesures,
                TGxProgramme programme, int count, qint64 share, Dice &dice, GeneratedProjectInfo &info)
{
    const TGxTavCatalogue &catalogue = site.Project().Catalogue();
    const auto byMode = offeredByMode(mesures, programme, site);
    if (byMode.empty())
        throw std::runtime_error("Le catalogue n'offre aucune mesure au bâtiment généré.");
    std::vector<int> modes;
    for (const auto &entry : byMode)
        modes.push_back(entry.first);
    // A building of fewer measures than it has modes takes up the turn where the project's previous
    // measures left it, so that buildings of one measure each still reach every mode.
    const std::size_t first = std::size_t(count) < modes.size() ? std::size_t(info.measures) : 0;
    for (int k = 0; k < count; ++k) {
        // The mode whose turn it is, else the next that fits the share.
        std::size_t turn = 0;
        while (turn < modes.size() &&
               !addWithinShare(site, byMode.at(modes[(first + std::size_t(k) + turn) % modes.size()]),
                               catalogue, dice, share))
            ++turn;
        if (turn == modes.size())
            throw std::runtime_error(
                "Le catalogue n'offre au bâtiment généré aucune mesure dans les limites des totaux.");
        const int mode = modes[(first + std::size_t(k) + turn) % modes.size()];
        info.modes.insert(mode);
        info.coefficientRows += usesCoefficients(mode) ? 1 : 0;
        ++info.measures;
    }
}

} // namespace

GeneratedProjectInfo GenerateProject(TGxTavProject &project, TGxProgramme programme, int buildings,
                                     int measuresPerBuilding, std::uint32_t seed)
{
    Dice dice(seed);
    TGxTavCatalogue &catalogue = project.Catalogue();
    project.SetGxProg(programme);
    // Four characters, a dash and five digits: the number the step-1 field's mask takes.
    project.SetNoDossier(QStringLiteral("ORNB-%1").arg(seed % 100000, 5, 10, QLatin1Char('0')));
    const TGxIntegerArray vocations = catalogue.Vocations().GetArrayofID();
    GeneratedProjectInfo info;
    for (int b = 0; b < buildings; ++b)
        defineSite(project.AddSite(), programme, vocations, b, dice);
    // Measures are added to sealed buildings, as in the program.
    if (!project.SealIt())
        throw std::runtime_error("Les bâtiments générés ne sont pas correctement définis.");
    const auto mesures = allMesures(catalogue);
    // Each measure's share of the 32-bit totals, with room to spare for what a person adds afterwards.
    const qint64 share =
        std::max<qint64>(1, qint64(std::numeric_limits<int>::max()) / 2 /
                                std::max<qint64>(1, qint64(buildings) * measuresPerBuilding));
    for (const auto &site : project.Sites()) {
        chooseBonifications(*site, catalogue, dice);
        addMesures(*site, mesures, programme, measuresPerBuilding, share, dice, info);
        ++info.buildings;
    }
    project.SetIsConfirmedByUser(true);
    return info;
}

} // namespace gx::bench
