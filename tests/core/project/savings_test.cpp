// Savings of one implemented measure by calculation mode, on the test catalogue of
// tests/data/project (see the comments there for the coefficient rows).

#include "projectfixture.h"
#include "projectshortnames.h"

#include "core/project/site.h"

#include <climits>
#include <functional>

namespace gx::test
{
namespace
{

using Setup = std::function<void(TGxTavMesureImplantee &, const ProjectFixture &)>;

using namespace projectshortnames;

const QString NoEnvTherm = QStringLiteral("Aucune information trouvée dans la base de données EnvTherm");
const QString NoCVCA = QStringLiteral("Aucune information trouvée dans la base de données CVCA");
const QString NoRefrig =
    QStringLiteral("Aucune information trouvée dans la base de données tblInfoRefrigeration");

struct SavingsCase {
    const char *label;
    TGxProgramme programme;
    TGxTavNature nature;
    TGxTavSource source;
    double area;
    int vocation;
    int mesureId;
    Setup setup;
    int E, C, D;
    QString message; // error dialog expected, none when empty
};

void PrintTo(const SavingsCase &c, std::ostream *out)
{
    *out << c.label;
}

Setup values(double s, double q = 0)
{
    return [=](TGxTavMesureImplantee &m, const ProjectFixture &) {
        m.SaisiValeur = s;
        m.Quantite = q;
    };
}

Setup lighting(double s, double q, int controlId)
{
    return [=](TGxTavMesureImplantee &m, const ProjectFixture &f) {
        m.SaisiValeur = s;
        m.Quantite = q;
        m.ModeControl = f.control(controlId);
    };
}

Setup choice(int mesureId, int choixId, double q)
{
    return [=](TGxTavMesureImplantee &m, const ProjectFixture &f) {
        m.SaisiChoix = f.choix(mesureId, choixId);
        m.Quantite = q;
    };
}

Setup energies(double elec, double gaz, double propane = 0, double mazout = 0)
{
    return [=](TGxTavMesureImplantee &m, const ProjectFixture &) {
        const auto kwh = TGxTavTypeEnergieUnit::tavteukWh;
        m.SetConsommation(TGxTavTypeEnergie::tavteElectricite, kwh, elec);
        m.SetConsommation(TGxTavTypeEnergie::tavteGazNaturel, kwh, gaz);
        m.SetConsommation(TGxTavTypeEnergie::tavtePropane, kwh, propane);
        m.SetConsommation(TGxTavTypeEnergie::tavteMazout, kwh, mazout);
    };
}

class SavingsByMode : public ProjectFixture, public ::testing::WithParamInterface<SavingsCase>
{
};

TEST_P(SavingsByMode, ComputesTheThreeSavings)
{
    const SavingsCase &c = GetParam();
    TGxTavSite &site = addSite(c.programme, c.nature, c.source, c.area, c.vocation);
    auto m = mesure(c.mesureId);
    c.setup(*m, *this);
    TGxTavMesureImplantee *added = site.MesureImplantee().Ajouter(std::move(m));

    EXPECT_EQ(added->GetEconomie(TGxTavTypeEconomie::tavteElectrique), c.E);
    EXPECT_EQ(added->GetEconomie(TGxTavTypeEconomie::tavteCombustible), c.C);
    EXPECT_EQ(added->GetEconomie(TGxTavTypeEconomie::tavteAdmissible), c.D);
    if (c.message.isEmpty()) {
        EXPECT_TRUE(dialogs.requests.isEmpty()) << dialogs.messages().join('\n').toStdString();
    } else {
        ASSERT_EQ(dialogs.requests.size(), 1);
        EXPECT_EQ(dialogs.requests[0].type, TMorvDlgType::Error);
        EXPECT_EQ(dialogs.requests[0].message, c.message);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Modes, SavingsByMode, ::testing::Values(
    // Envelope: the bracket is chosen by the entered area (500 -> row of 1 000 m²; 2 000 -> row of
    // 5 000 m² although the building has 800 m²).
    SavingsCase{"mode1_small_bracket", 2, Existant, Comb, 800, 10, 111, values(500), 1100, 0, 550, {}},
    SavingsCase{"mode1_bracket_of_entered_area", 2, Existant, Comb, 800, 10, 111, values(2000), 3200, 0, 1600, {}},
    SavingsCase{"mode1_no_row", 2, Existant, Comb, 800, 10, 111, values(6000), 0, 0, 0, NoEnvTherm},
    // HVAC: bracket by the building's area, S a percentage: (2 x 5 000 + 1 000) x 50 / 100.
    SavingsCase{"mode2_worked_case", 2, Existant, Comb, 5000, 10, 112, values(50), 5500, 0, 2750, {}},
    SavingsCase{"mode2_next_bracket", 2, Existant, Comb, 7500, 10, 112, values(100), 22500, 0, 7500, {}},
    SavingsCase{"mode2_no_row", 3, Existant, Comb, 12000, 10, 112, values(50), 0, 0, 0, NoCVCA},
    // Choice x quantity x the catalogue's 1 500 h: 4 x 2 x 1 500, whatever hours the user gives.
    SavingsCase{"mode3_catalogue_hours", 1, Existant, Comb, 1000, 10, 105,
                [](TGxTavMesureImplantee &m, const ProjectFixture &f) {
                    choice(105, 2, 4)(m, f);
                    m.HoraireOverride = true;
                    m.HoraireAnnuelOverride = 999;
                }, 12000, 0, 12000, {}},
    // Lighting, power x quantity, 50 % interior control, 2 000 h (program 1): P = 150,
    // E = 2 000 x 150 x 0.75 / 1 000, C = 2 000 x 150 x -0.5 / 1 000.
    SavingsCase{"mode5_worked_case", 1, Existant, Comb, 1000, 10, 101, lighting(2, 5, 1), 225, -150, 75, {}},
    SavingsCase{"mode5_positive_fuel_effect", 1, Existant, Comb, 1000, 10, 102, lighting(2, 5, 1), 225, 75, 225, {}},
    // An all-electric building has no fuel factor at any level: 0, so D = E.
    SavingsCase{"mode5_all_electric", 1, Existant, Elec, 1000, 10, 101, lighting(2, 5, 1), 225, 0, 225, {}},
    // (100 - 60) W x 10 on the measure's own 1 000 h, no control.
    SavingsCase{"mode6_worked_case", 2, Existant, Elec, 1000, 10, 103, choice(103, 1, 10), 400, 0, 400, {}},
    // The fuel factor comes from the building's use (-0.40), except in program 1 (program: -0.30,
    // whose binary value makes 400 x -0.3 a hair above -120: truncated toward zero, -119).
    SavingsCase{"mode6_use_level", 2, Existant, Comb, 1000, 10, 103, choice(103, 1, 10), 400, -160, 240, {}},
    SavingsCase{"mode6_program1_skips_use", 1, Existant, Comb, 1000, 10, 103, choice(103, 1, 10), 400, -119, 281, {}},
    // Area x factor of the nature (5 existing, 4 new), 25 % exterior control, 4 000 exterior hours,
    // electric effect -0.25; the quantity is ignored.
    SavingsCase{"mode7_existing", 2, Existant, Elec, 1000, 10, 104, lighting(100, 99, 2), 1875, 0, 1875, {}},
    SavingsCase{"mode7_new", 2, Nouveau, Elec, 1000, 10, 104, lighting(100, 99, 2), 1500, 0, 1500, {}},
    // Entered figures, truncated toward zero; the fuels are summed before truncation.
    SavingsCase{"mode8_truncates", 2, Existant, Comb, 1000, 10, 107, energies(1234.9, 0), 1234, 0, 1234, {}},
    SavingsCase{"mode9_toward_zero", 2, Existant, Comb, 1000, 10, 108, energies(0, -71.6), 0, -71, -71, {}},
    SavingsCase{"mode9_fuels_summed", 2, Existant, Comb, 1000, 10, 108, energies(500, 100.4, 200.4, 0.3), 500, 301, 500, {}},
    // Refrigeration: X = S, Q, or S % of the building's area.
    SavingsCase{"mode10", 2, Existant, Comb, 3000, 10, 113, values(100), 1005, 0, 804, {}},
    SavingsCase{"mode11", 2, Existant, Comb, 3000, 10, 114, values(0, 3), 300, 0, 270, {}},
    SavingsCase{"mode12", 2, Existant, Comb, 2000, 10, 115, values(50), 510, 0, 400, {}},
    SavingsCase{"mode10_no_row", 3, Existant, Comb, 12000, 10, 113, values(100), 9999, 9999, 9999, NoRefrig},
    SavingsCase{"mode11_no_row", 3, Existant, Comb, 12000, 10, 114, values(0, 3), 9999, 9999, 9999, NoRefrig},
    SavingsCase{"mode12_no_row", 3, Existant, Comb, 12000, 10, 115, values(50), 9999, 9999, 9999, NoRefrig}),
    [](const ::testing::TestParamInfo<SavingsCase> &info) { return std::string(info.param.label); });
// clang-format on

// Computations that cannot complete: the error propagates, Ajouter leaves the measure out (the
// caller still owns it) and the savings stay as far as they were set.
struct FailureCase {
    const char *label;
    int mesureId;
    Setup setup;
    const char *messagePart; // expected in the error's text
    int E, C, D;
};

void PrintTo(const FailureCase &c, std::ostream *out)
{
    *out << c.label;
}

class SavingsFailure : public ProjectFixture, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(SavingsFailure, RaisesAndIsNotAdded)
{
    const FailureCase &c = GetParam();
    TGxTavSite &site = addSite(2, Existant, Comb, 1000);
    auto m = mesure(c.mesureId);
    c.setup(*m, *this);
    try {
        site.MesureImplantee().Ajouter(std::move(m));
        FAIL() << "no error raised";
    } catch (const std::exception &e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QString::fromUtf8(c.messagePart)), -1) << e.what();
    }
    EXPECT_EQ(site.MesureImplantee().Count(), 0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Liste(), nullptr);
    EXPECT_EQ(m->GetEconomie(TGxTavTypeEconomie::tavteElectrique), c.E);
    EXPECT_EQ(m->GetEconomie(TGxTavTypeEconomie::tavteCombustible), c.C);
    EXPECT_EQ(m->GetEconomie(TGxTavTypeEconomie::tavteAdmissible), c.D);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Errors, SavingsFailure, ::testing::Values(
    FailureCase{"mode13", 116, values(1), "Error Message", 0, 0, 0},
    FailureCase{"mode0", 117, values(1), "Error Message", 0, 0, 0},
    FailureCase{"choice_mode_without_own_hours", 106, choice(106, 2, 1), "Pompe à horaire du bâtiment", 0, 0, 0},
    FailureCase{"control_option_out_of_range", 118, lighting(2, 5, 1), "Luminaires à option de contrôle 5", 0, 0, 0},
    FailureCase{"control_mode_missing", 101, values(2, 5), "Luminaires DEL", 0, 0, 0},
    FailureCase{"control_gain_unset", 119, lighting(2, 5, 1), "Éclairage de comptoirs", 0, 0, 0},
    FailureCase{"mode6_without_choice", 103, values(0, 10), "Remplacement de lampes", 9999, 9999, 9999},
    FailureCase{"outside_32_bits", 107, energies(3e9, 0), "32 bits", 0, 0, 0},
    FailureCase{"electric_plus_fuel_overflows", 108, energies(INT_MAX, 1), "Dépassement", INT_MAX, 1, 0}),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.label); });
// clang-format on

TEST_F(ProjectFixture, UnsetControlGainMessageNamesTheModeAndTheLightingKind)
{
    TGxTavSite &site = addSite(2, Existant, Comb, 1000);
    auto m = mesure(119);
    lighting(2, 5, 1)(*m, *this);
    try {
        site.MesureImplantee().Ajouter(std::move(m));
        FAIL() << "no error raised";
    } catch (const std::runtime_error &e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains(QStringLiteral("« Détecteur de présence »"))) << e.what();
        EXPECT_TRUE(text.contains(QStringLiteral("comptoirs réfrigérés"))) << e.what();
    }
    // The same measure with a control mode that has a counter gain (15 %) is computed.
    m->ModeControl = control(2);
    EXPECT_NO_THROW(site.MesureImplantee().Ajouter(std::move(m)));
}

// Support class label and annual hours (InitValeur), run by every computation.
TEST_F(ProjectFixture, InitValeurSetsSupportClassLabelAndHours)
{
    TGxTavSite &site = addSite(2, Existant, Comb, 1000, 11); // alias of use 7: 3 000 interior hours
    auto *c1 = site.MesureImplantee().Ajouter(saisie(109, 10));
    EXPECT_EQ(c1->TypeAppuiDesc, QStringLiteral("C1(12¢)")); // 12.5 cents to the even 12
    EXPECT_DOUBLE_EQ(c1->TypeAppuiDollParKwh, 0.125);
    EXPECT_DOUBLE_EQ(c1->FAppuiParKwh, 0.125);
    EXPECT_EQ(site.MesureImplantee().Ajouter(saisie(110, 10))->TypeAppuiDesc, QStringLiteral("C2(38¢)"));

    // Interior hours of the use's data, copied into the override field while it is 0.
    auto lamp = mesure(101);
    lighting(2, 5, 1)(*lamp, *this);
    auto *interior = site.MesureImplantee().Ajouter(std::move(lamp));
    EXPECT_EQ(interior->Horaire, 3000);
    EXPECT_EQ(interior->HoraireAnnuelOverride, 3000);
    EXPECT_EQ(interior->HoraireUtilise(), 3000);

    // An override already set is kept, and used when HoraireOverride is on.
    interior->HoraireAnnuelOverride = 1000;
    interior->HoraireOverride = true;
    interior->UpdateEconomie(*project);
    EXPECT_EQ(interior->HoraireAnnuelOverride, 1000);
    EXPECT_EQ(interior->GetEconomie(TGxTavTypeEconomie::tavteElectrique), 112); // 1 000 x 150 x 0.75 / 1 000
}

TEST_F(ProjectFixture, HoursOfAScheduleType)
{
    TGxTavSite &site = addSite(2, Existant, Comb, 1000, 11);
    EXPECT_EQ(site.GetHoraireForType(1), 4000); // program's exterior hours
    EXPECT_EQ(site.GetHoraireForType(2), 3000); // use 7's interior hours (through alias 11)
    EXPECT_EQ(site.GetHoraireForType(4), 3000);
    EXPECT_EQ(site.GetHoraireForType(0), 0);
    EXPECT_EQ(site.GetHoraireForType(3), 0);
    EXPECT_THROW(
        {
            try {
                site.GetHoraireForType(5);
            } catch (const std::runtime_error &e) {
                EXPECT_STREQ(e.what(), "Pas possible");
                throw;
            }
        },
        std::runtime_error);
    project->SetGxProg(1);
    EXPECT_EQ(site.GetHoraireForType(2), 2000); // program 1's interior hours, whatever the use
}

// Savings stay as computed until UpdateEconomie runs again; building totals come from E and E + C.
TEST_F(ProjectFixture, BuildingTotalsAndRecomputation)
{
    TGxTavSite &site = addSite(2, Existant, Comb, 5000);
    auto hvac = mesure(112);
    hvac->SaisiValeur = 50;
    site.MesureImplantee().Ajouter(std::move(hvac));          // E 5 500, C 0
    site.MesureImplantee().Ajouter(saisie(108, 1000, -7000)); // E 1 000, C -7 000, D -6 000
    EXPECT_EQ(site.GetEconomiesElectrique(), 6500);
    EXPECT_EQ(site.GetEconomiesCombustible(), -7000);
    EXPECT_EQ(site.GetEconomiesBatiment(), -500);
    EXPECT_EQ(site.GetEconomiesAdmissibles(), 0); // floored at 0, not the sum of the D values
    int elec = 0, comb = 0;
    site.MesureImplantee().GetEconomies(elec, comb);
    EXPECT_EQ(elec, 6500);
    EXPECT_EQ(comb, -7000);

    site.Area = 7500; // next bracket: (3 x 7 500) x 50 / 100
    EXPECT_EQ(site.GetEconomiesElectrique(), 6500);
    site.MesureImplantee().updateCalcul();
    EXPECT_EQ(site.GetEconomiesElectrique(), 12250);
    EXPECT_EQ(site.GetEconomiesAdmissibles(), 5250);
    EXPECT_EQ(project->EconomiesAdmissiblesTotal(), 5250);
}

TEST_F(ProjectFixture, BuildingAdmissibleSavingsAreFlooredAtZero)
{
    TGxTavSite &site = addSite(2, Existant, Comb, 1000);
    site.MesureImplantee().Ajouter(saisie(108, 1000, -1200));
    EXPECT_EQ(site.GetEconomiesElectrique(), 1000);
    EXPECT_EQ(site.GetEconomiesBatiment(), -200);
    EXPECT_EQ(site.GetEconomiesAdmissibles(), 0);
}

} // namespace
} // namespace gx::test
