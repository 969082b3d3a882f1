/*
 * Computes the electric, fuel and admissible savings of one implemented measure and stores them in
 * its FEcono. UpdateEconomie checks the building and catalogue entry, has InitValeur set the
 * support rate and hours, zeroes the savings, then picks one of five formulas by the catalogue's
 * calculation mode. The lighting formula calls the measure for cross effects and control gain, and
 * those calls come back to this class. Missing links or choices raise TGxRefusal, while a missing
 * coefficient row shows a dialog and ends without an exception.
 */
#include "core/project/savingscalculator.h"

#include "core/catalogue/catalogue.h"
#include "core/project/calcnumbers.h"
#include "core/project/mesureimplantee.h"
#include "core/project/mesureimplanteelist.h"
#include "core/project/project.h"
#include "core/project/refusal.h"
#include "core/project/site.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gx
{

namespace
{

constexpr int Elec = static_cast<int>(TGxTavTypeEconomie::tavteElectrique);
constexpr int Comb = static_cast<int>(TGxTavTypeEconomie::tavteCombustible);
constexpr int Adm = static_cast<int>(TGxTavTypeEconomie::tavteAdmissible);

// The calculation cannot go on with what the person entered.
[[noreturn]] void fail(const QString &message)
{
    throw TGxRefusal(message);
}

QString quoted(const QString &name)
{
    return QStringLiteral("« %1 »").arg(name);
}

const TGxTavMesureChoix &requireChoix(const TGxTavMesureImplantee &m)
{
    if (!m.SaisiChoix)
        fail(QStringLiteral("Aucun choix n'est sélectionné pour la mesure %1.")
                 .arg(quoted(m.GetDescription())));
    return *m.SaisiChoix;
}

const TGxTavSite &requireSite(const TGxTavMesureImplantee &m)
{
    const TGxTavSite *site = m.Site();
    if (!site)
        fail(
            QStringLiteral("La mesure %1 n'est rattachée à aucun bâtiment.").arg(quoted(m.GetDescription())));
    return *site;
}

} // namespace

const TGxTavMesureInfo &requireMesureInfo(const TGxTavMesureImplantee &m)
{
    if (!m.MesureInfo)
        fail(QStringLiteral("La mesure implantée n'est liée à aucune mesure du catalogue."));
    return *m.MesureInfo;
}

// What every mode reads: the measure's catalogue entry, its building and project, the hours H and
// the factor F of the building's nature.
struct TGxTavSavingsCalculator::Context {
    const TGxTavMesureInfo &info;
    const TGxTavProject &prj;
    const TGxTavSite &site;
    long double H;
    long double F;
};

void TGxTavSavingsCalculator::InitValeur(TGxTavMesureImplantee &m, const TGxTavProject &prj,
                                         const TGxTavSite &xSite)
{
    const TGxTavMesureInfo &info = requireMesureInfo(m);
    const TGxTavClasseAppui &classe =
        prj.Catalogue().ClassesAppui().Get(info.ClasseAppui(prj.GxProg(), xSite.Nature));
    m.FAppuiParKwh = classe.Appui();
    m.TypeAppuiDollParKwh = m.FAppuiParKwh;
    // Rounding matters before the cast: 0.15 times 100 can fall just under 15, and the cast alone
    // would then give 14. A class coded A would read A(15¢).
    const auto cents = static_cast<qint64>(roundHalfEven(static_cast<long double>(m.FAppuiParKwh) * 100));
    m.TypeAppuiDesc = QStringLiteral("%1(%2¢)").arg(classe.Code(), QString::number(cents));

    m.Horaire = info.FTypeHoraire == 5 ? info.SaisiInfo.FHoraire : xSite.GetHoraireForType(info.FTypeHoraire);
    // Zero is taken as not yet entered, so the field starts from the hours just found. It counts
    // only while HoraireOverride is set.
    if (m.HoraireAnnuelOverride == 0)
        m.HoraireAnnuelOverride = m.Horaire;
}

void TGxTavSavingsCalculator::UpdateEconomie(TGxTavMesureImplantee &m, const TGxTavProject &prj)
{
    const TGxTavSite &site = requireSite(m);
    const TGxTavMesureInfo &info = requireMesureInfo(m);
    // Must run before Context is built, because HoraireUtilise may return the Horaire set here.
    // The two checks above come first, so their refusal leaves the earlier results untouched.
    m.InitValeur(prj, site);
    // Zero is the result wherever a formula leaves a field alone: mode 1 does not write the fuel
    // savings, and modes 1 and 2 write nothing when no coefficient row is found.
    setAll(m, 0);

    const Context c{info, prj, site, static_cast<long double>(m.HoraireUtilise()),
                    static_cast<long double>(info.SaisiInfo.Fact(site.Nature))};
    switch (info.SaisiInfo.FModeCalcul) {
    case 1:
    case 2:
        calcCoefficients(m, c);
        break;
    case 3:
    case 4:
        calcChoix(m, c);
        break;
    case 5:
    case 6:
    case 7:
        calcEclairage(m, c);
        break;
    case 8:
    case 9:
        calcSaisie(m, c);
        break;
    case 10:
    case 11:
    case 12:
        calcRefrigeration(m, c);
        break;
    default:
        // This is not a TGxRefusal, so PersonMessageFor treats an unknown mode as an internal
        // error and logs it.
        throw std::runtime_error("Error Message");
    }
}

double TGxTavSavingsCalculator::GainControl(const TGxTavMesureImplantee &m)
{
    const TGxTavMesureInfo &info = requireMesureInfo(m);
    const int option = info.SaisiInfo.FOptModeRegulation;
    // Option 0 needs no control mode, so ModeControl may be null in that case.
    if (option == 0)
        return 0;
    if (option < 0 || option > 3)
        fail(QStringLiteral("L'option de contrôle %1 de la mesure %2 n'est pas reconnue (0 à 3 attendu).")
                 .arg(option)
                 .arg(quoted(info.Nom)));
    if (!m.ModeControl)
        fail(QStringLiteral("Aucun mode de contrôle de l'éclairage n'est choisi pour la mesure %1.")
                 .arg(quoted(info.Nom)));
    static const char *const kinds[] = {"", "extérieur", "intérieur", "des comptoirs réfrigérés"};
    const double gain = option == 1   ? m.ModeControl->GainExterieur
                        : option == 2 ? m.ModeControl->GainInterieur
                                      : m.ModeControl->GainComptoirs;
    // NaN marks a gain the control mode does not define. Let through, it would spread to both
    // lighting savings.
    if (std::isnan(gain))
        fail(
            QStringLiteral("Le mode de contrôle %1 n'a pas de gain défini pour l'éclairage %2 : la mesure %3 "
                           "ne peut pas être calculée.")
                .arg(quoted(m.ModeControl->Desc), QString::fromUtf8(kinds[option]), quoted(info.Nom)));
    return gain;
}

double TGxTavSavingsCalculator::EffetCroises(const TGxTavMesureImplantee &m, TGxTavTypeEconomie kind)
{
    const TGxTavSite &site = requireSite(m);
    const TGxTavMesureInfo &info = requireMesureInfo(m);
    const TGxTavProject &prj = site.Project();
    return prj.Catalogue().EffetCroise(info, prj.GxProg(), site, m.TypeEspace, kind);
}

void TGxTavSavingsCalculator::calcCoefficients(TGxTavMesureImplantee &m, const Context &c)
{
    const bool envelope = c.info.SaisiInfo.FModeCalcul == 1;
    const long double S = m.SaisiValeur;
    const long double A = c.site.Area;
    TGxTavCoefficientQueries::Key key;
    key.mesureId = c.info.ID;
    key.natureId = static_cast<int>(c.site.Nature);
    key.sourceId = static_cast<int>(c.site.Source);
    key.vocationId = c.site.VocationCalculID();
    key.area = envelope ? m.SaisiValeur : c.site.Area; // the envelope's own area, else the building's
    const auto row = c.prj.Catalogue().Coefficients().Lookup(
        envelope ? TGxTavCoefficientQueries::Table::EnvTherm : TGxTavCoefficientQueries::Table::CVCA, key);
    if (!row) {
        c.prj.Context().ShowDialogError(
            envelope ? QStringLiteral("Aucune information trouvée dans la base de données EnvTherm")
                     : QStringLiteral("Aucune information trouvée dans la base de données CVCA"));
        // The zeros set by UpdateEconomie remain as the result.
        return;
    }
    if (envelope) {
        // The row describes a line in S: slope 2, offset 50 and a value of 100 give 250.
        m.FEcono[Elec] = truncTo32(static_cast<long double>(row->EcoGx_m) * S + row->EcoGx_b);
        m.FEcono[Adm] = truncTo32(static_cast<long double>(row->EcoAdm_m) * S + row->EcoAdm_b);
    } else {
        // S is the percentage of the building that the measure serves.
        m.FEcono[Elec] = truncTo32((static_cast<long double>(row->EcoGx_m) * A + row->EcoGx_b) * S / 100);
        m.FEcono[Comb] = 0;
        // The line is taken over the whole area, then reduced to the served share: slope 3, offset
        // 200, area 1000 and 50 percent give 3200 × 50 / 100 = 1600.
        m.FEcono[Adm] = truncTo32((static_cast<long double>(row->EcoAdm_m) * A + row->EcoAdm_b) * S / 100);
    }
}

void TGxTavSavingsCalculator::calcChoix(TGxTavMesureImplantee &m, const Context &c)
{
    // The formula multiplies by FHoraire, which InitValeur takes as the measure's hours for type 5
    // only; with another type, Horaire would be unrelated to the savings.
    if (c.info.FTypeHoraire != 5)
        fail(QStringLiteral("La mesure %1 (mode de calcul %2) doit prendre ses propres heures annuelles "
                            "(type d'horaire 5) : le catalogue est incohérent.")
                 .arg(quoted(c.info.Nom), QString::number(c.info.SaisiInfo.FModeCalcul)));
    const TGxTavMesureChoix &choix = requireChoix(m);
    // The catalogue's own hours, even when the user overrides the hours.
    m.FEcono[Elec] =
        truncTo32(static_cast<long double>(m.Quantite) * choix.Param1() * c.info.SaisiInfo.FHoraire);
    // With no fuel part, admissible equals electric: a quantity of 3, Param1 of 200 and 10 hours
    // give 6000 for both.
    setCombustibleAndAdmissible(m, 0);
}

void TGxTavSavingsCalculator::calcEclairage(TGxTavMesureImplantee &m, const Context &c)
{
    const int mode = c.info.SaisiInfo.FModeCalcul;
    const long double Xe = m.GetEffetCroises(TGxTavTypeEconomie::tavteElectrique);
    const long double Xc = m.GetEffetCroises(TGxTavTypeEconomie::tavteCombustible);
    // Modes 6 and 7 are left at EconomieNonCalculee if a later step throws, for example over a
    // missing control mode; mode 5 is left at zero.
    if (mode != 5)
        setAll(m, EconomieNonCalculee);
    // The gain is a percentage: 15 becomes a factor of 1.15, and option 0 gives 1.
    const long double G = static_cast<long double>(m.GainControl()) / 100 + 1;
    const long double S = m.SaisiValeur;
    const long double Q = mode == 7 ? 1 : m.Quantite;
    if (mode == 6) {
        const TGxTavMesureChoix &choix = requireChoix(m);
        const long double delta = static_cast<long double>(choix.Param1()) - choix.Param2();
        // With H 2000, G 1, delta 40, Q 10, Xe 0.25 and Xc -0.125, electric is 2000 × 500 / 1000 =
        // 1000 and fuel is 2000 × -50 / 1000 = -100, which makes admissible 900.
        m.FEcono[Elec] = truncTo32(c.H * (G * delta * Q * (Xe + 1)) / 1000);
        setCombustibleAndAdmissible(m, truncTo32(c.H * (G * delta * Q * Xc) / 1000));
        return;
    }
    // F times S replaces the difference between the choice's parameters: F 10, S 200, Q 2 and G 1
    // give 4000, so 3000 hours with Xe 0 give 12000.
    const long double P = G * (c.F * S) * Q;
    m.FEcono[Elec] = truncTo32(c.H * (P * (Xe + 1)) / 1000);
    setCombustibleAndAdmissible(m, truncTo32(c.H * (P * Xc) / 1000));
}

void TGxTavSavingsCalculator::calcSaisie(TGxTavMesureImplantee &m, const Context &)
{
    const auto kwh = [&m](TGxTavTypeEnergie energie) {
        return static_cast<long double>(m.GetConsommation(energie, TGxTavTypeEnergieUnit::tavteukWh));
    };
    m.FEcono[Elec] = truncTo32(kwh(TGxTavTypeEnergie::tavteElectricite));
    // The three fuels are added before the conversion to int, so a fraction is lost once rather
    // than for each fuel.
    setCombustibleAndAdmissible(
        m, truncTo32((kwh(TGxTavTypeEnergie::tavteGazNaturel) + kwh(TGxTavTypeEnergie::tavtePropane)) +
                     kwh(TGxTavTypeEnergie::tavteMazout)));
}

void TGxTavSavingsCalculator::calcRefrigeration(TGxTavMesureImplantee &m, const Context &c)
{
    const int mode = c.info.SaisiInfo.FModeCalcul;
    const long double A = c.site.Area;
    // Mode 12 takes a percentage of the building's area: 25 on 800 gives 200. Only X depends on
    // the mode; the lookup key below keeps the full area.
    const long double X = mode == 10   ? static_cast<long double>(m.SaisiValeur)
                          : mode == 11 ? static_cast<long double>(m.Quantite)
                                       : static_cast<long double>(m.SaisiValeur) / 100 * A;
    setAll(m, EconomieNonCalculee);
    TGxTavCoefficientQueries::Key key;
    key.mesureId = c.info.ID;
    key.natureId = static_cast<int>(c.site.Nature);
    key.sourceId = static_cast<int>(c.site.Source);
    key.vocationId = c.site.VocationCalculID();
    key.area = c.site.Area;
    const auto row =
        c.prj.Catalogue().Coefficients().Lookup(TGxTavCoefficientQueries::Table::Refrigeration, key);
    if (!row) {
        c.prj.Context().ShowDialogError(
            QStringLiteral("Aucune information trouvée dans la base de données tblInfoRefrigeration"));
        // Unlike in calcCoefficients, a missing row leaves the savings at EconomieNonCalculee, not
        // zero.
        return;
    }
    m.FEcono[Elec] = truncTo32(static_cast<long double>(row->EcoGx_m) * X + row->EcoGx_b);
    m.FEcono[Adm] = truncTo32(static_cast<long double>(row->EcoAdm_m) * X + row->EcoAdm_b);
    m.FEcono[Comb] = 0;
}

void TGxTavSavingsCalculator::setAll(TGxTavMesureImplantee &m, int value)
{
    std::fill(std::begin(m.FEcono), std::end(m.FEcono), value);
}

void TGxTavSavingsCalculator::setCombustibleAndAdmissible(TGxTavMesureImplantee &m, int combustible)
{
    m.FEcono[Comb] = combustible;
    const int electrique = m.FEcono[Elec];
    // The minimum caps admissible at electric: 1000 with -100 of fuel gives 900, while 1000 with
    // 200 gives 1000. The electric value must therefore be stored before this method is called.
    m.FEcono[Adm] = std::min(checkedAdd(electrique, combustible), electrique);
}

} // namespace gx
