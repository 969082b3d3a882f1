// Support in dollars, admissibility and the texts shown to the user.

#include "projectfixture.h"

#include "core/project/site.h"

#include <functional>
#include <vector>

namespace gx::test
{
namespace
{

// These two constants fill the source and nature arguments of the addSite calls below, so the
// cases differ in programme, area and the savings entered.
constexpr auto Comb = TGxTavSource::tavsCombustible;
constexpr auto Existant = TGxTavNature::tavnBatimentExistant;

// Test catalogue: program 1 and 3 have a threshold of 500 000 kWh, program 2 one of 1 000 $;
// measure 107 pays 0.05 $/kWh, 108 0.10, 109 0.125 and 110 0.375.
class Support : public ProjectFixture
{
protected:
    // "500 000" with the group separator of the project's locale.
    QString grouped(const QString &high, const QString &low) const
    {
        // Reading the separator from the locale, not typing a space, keeps the expected texts
        // matching whatever character the locale groups digits with, which may be a no-break
        // space.
        return high + context->locale.groupSeparator() + low;
    }
};

// Each measure is paid at its own rate: 1000 kWh at 0.05 gives 50 $, 2000 kWh at 0.10 gives 200 $.
// Building and project must then agree on 250 $.
TEST_F(Support, PrescriptiveBuildingSumsTheMeasuresAtTheirClassRates)
{
    TGxTavSite &site = addSite(2, Existant, Comb, 1000);
    // Ajouter returns the measure now held by the building, so the pointer reads the amount of the
    // stored object.
    TGxTavMesureImplantee *a = site.MesureImplantee().Ajouter(saisie(107, 1000));
    site.MesureImplantee().Ajouter(saisie(108, 2000));
    EXPECT_DOUBLE_EQ(a->GetAppui(), 50);
    EXPECT_EQ(site.GetAppuiTotal(), 250);
    EXPECT_EQ(project->GetAppuiTotal(), 250);
}

TEST_F(Support, AmountsAreRoundedHalfToEven)
{
    // 0.125 is exact in binary, so the ties are true ties: 412.5 goes down to the even 412 and
    // 413.5 up to the even 414. 3304 kWh gives exactly 413, and 3 kWh gives 0.375, which rounds to
    // 0.
    const struct {
        double kwh; // at 0.125 $/kWh
        double building;
    } cases[] = {{3300, 412}, {3308, 414}, {3304, 413}, {3, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kwh);
        useCatalogue(projectCatalogue());
        TGxTavSite &site = addSite(2, Existant, Comb, 1000);
        TGxTavMesureImplantee *m = site.MesureImplantee().Ajouter(saisie(109, c.kwh));
        EXPECT_DOUBLE_EQ(m->GetAppui(), c.kwh * 0.125); // the measure's amount is not rounded
        EXPECT_EQ(site.GetAppuiTotal(), c.building);
    }
}

// Rounding happens per building, before the project adds up. Two buildings at 0.375 $ give 0 + 0;
// adding first would give 0.75 and a total of 1 $.
TEST_F(Support, ProjectSumsTheRoundedBuildingAmounts)
{
    for (int i = 0; i < 2; ++i)
        addSite(2, Existant, Comb, 1000).MesureImplantee().Ajouter(saisie(109, 3)); // 0.375 $ each
    EXPECT_EQ(project->GetAppuiTotal(), 0);                                         // 0 + 0, not 0.75 rounded
}

TEST_F(Support, CustomPartPaysTheBuildingRateOnItsAdmissibleSavings)
{
    // The 12000 here is the building's area. It happens to equal the expected support in dollars,
    // but the two figures are unrelated.
    TGxTavSite &site = addSite(3, Existant, Comb, 12000);
    site.AppuiKWhBase = 0.10;
    site.SetAppuiBonis(0.02);
    // The rate per kWh is the base plus the bonus: 0.10 + 0.02 = 0.12 $.
    EXPECT_DOUBLE_EQ(site.GetkWHAppui(), 0.12);
    site.MesureImplantee().Ajouter(saisie(107, 100000));
    // 100000 kWh at 0.12 gives 12000 $. Measure 107's own rate of 0.05 would give 5000 $, so this
    // figure shows that the building rate is the one applied.
    EXPECT_EQ(site.GetAppuiTotal(), 12000);

    // Measures whose electric and fuel savings sum below 0: no admissible savings, no support.
    TGxTavSite &penalised = addSite(3, Existant, Comb, 12000);
    penalised.AppuiKWhBase = 0.10;
    // 1000 - 1200 leaves -200 kWh. The admissible savings stop at 0, so this building takes
    // nothing away from the 12000 $ of the first one in the project total.
    penalised.MesureImplantee().Ajouter(saisie(108, 1000, -1200));
    EXPECT_EQ(penalised.GetEconomiesAdmissibles(), 0);
    EXPECT_EQ(penalised.GetAppuiTotal(), 0);
    EXPECT_EQ(project->GetAppuiTotal(), 12000);
}

TEST_F(Support, UnknownProgramPaysNothing)
{
    TGxTavSite &site = addSite(2, Existant, Comb, 1000);
    site.MesureImplantee().Ajouter(saisie(108, 1000));
    // The programme changes after the measure is entered, when the building is worth 100 $. The
    // total has to follow the project's current programme, not the one in force at entry.
    project->SetGxProg(0);
    EXPECT_EQ(site.GetAppuiTotal(), 0);
}

TEST_F(Support, BonificationSelection)
{
    TGxTavSite &site = addSite(3, Existant, Comb, 12000);
    // An identifier that was never set reads as not selected, the same answer as one explicitly
    // set to false.
    EXPECT_FALSE(site.GetAppuiSelectionner(4));
    site.SetAppuiSelectionner(4, true);
    site.SetAppuiSelectionner(5, false);
    site.SetAppuiBonis(0.03);
    EXPECT_TRUE(site.GetAppuiSelectionner(4));
    EXPECT_FALSE(site.GetAppuiSelectionner(5));
    // Clearing drops the selections and also puts the bonus rate back to 0, so the 0.03 set above
    // must not survive it.
    site.ClearAppuiSelectionner();
    EXPECT_FALSE(site.GetAppuiSelectionner(4));
    EXPECT_EQ(site.AppuiKWhBonis(), 0);
}

TEST_F(Support, SavingsThresholdOfProgram1)
{
    TGxTavSite &site = addSite(1, Existant, Comb, 1000);
    // 250000 of the 500000 kWh required gives the 50% in the message.
    TGxTavMesureImplantee *m = site.MesureImplantee().Ajouter(saisie(107, 250000));
    EXPECT_EQ(project->GetSeuilAdmissibiliteString(), grouped("500", "000") + QStringLiteral(" kWh"));
    EXPECT_FALSE(project->GetIsAdmissible());
    EXPECT_EQ(
        project->GetAdmissibiliteMessage(),
        QStringLiteral("Vous avez atteint 50% du minimum de %1 kWh nécessaire pour que vous puissiez faire "
                       "une demande.")
            .arg(grouped("500", "000")));

    // UpdateEconomie follows the new consumption so that the admissibility read next reflects it.
    // The value sits exactly on the threshold, which pins the comparison as "at least", not "more
    // than".
    m->SetConsommation(TGxTavTypeEnergie::tavteElectricite, TGxTavTypeEnergieUnit::tavteukWh, 500000);
    m->UpdateEconomie(*project);
    EXPECT_TRUE(project->GetIsAdmissible()); // equal to the threshold
    EXPECT_EQ(
        project->GetAdmissibiliteMessage(),
        QStringLiteral("Le projet atteint le seuil minimum d'économies d'énergie admissibles nécessaire "
                       "pour que vous puissiez faire une demande."));
}

TEST_F(Support, SupportThresholdOfProgram2UsesTheRoundedTotal)
{
    TGxTavSite &site = addSite(2, Existant, Comb, 1000);
    // 999.60 $ is below the 1000 $ threshold but rounds to 1000, so the project qualifies only
    // because the rounded total is compared.
    TGxTavMesureImplantee *m = site.MesureImplantee().Ajouter(saisie(108, 9996)); // 999.60 $
    EXPECT_EQ(project->GetSeuilAdmissibiliteString(), grouped("1", "000") + QStringLiteral(" $"));
    EXPECT_EQ(project->GetAppuiTotal(), 1000);
    EXPECT_TRUE(project->GetIsAdmissible());
    EXPECT_EQ(project->GetAdmissibiliteMessage(),
              QStringLiteral("Le projet atteint le seuil minimum d'appui financier nécessaire pour que vous "
                             "puissiez faire une demande."));

    // 333.90 $ rounds to 334 $. Either amount over 1000 shows as 33% once the decimals are gone.
    m->SetConsommation(TGxTavTypeEnergie::tavteElectricite, TGxTavTypeEnergieUnit::tavteukWh,
                       3339); // 333.90 $
    m->UpdateEconomie(*project);
    EXPECT_FALSE(project->GetIsAdmissible());
    EXPECT_EQ(
        project->GetAdmissibiliteMessage(),
        QStringLiteral("Vous avez atteint 33% du minimum de %1 $ d'appui financier nécessaire pour que vous "
                       "puissiez faire une demande.")
            .arg(grouped("1", "000")));
}

TEST_F(Support, ThresholdOfZeroMissedByANegativeTotalReadsZeroPercent)
{
    // With a threshold of 0 a percentage would mean dividing by zero, so the text must fall back
    // to 0%. Getting there takes a total below 0: -500 kWh at 0.10 gives -50 $, which programme 2
    // does not raise to 0 as programme 3 does with its admissible savings.
    useCatalogue(projectCatalogue({QStringLiteral("threshold_zero.sql")}));
    TGxTavSite &site = addSite(2, Existant, Comb, 1000);
    site.MesureImplantee().Ajouter(saisie(108, -500)); // -50 $
    EXPECT_EQ(project->GetAppuiTotal(), -50);
    EXPECT_FALSE(project->GetIsAdmissible());
    EXPECT_EQ(
        project->GetAdmissibiliteMessage(),
        QStringLiteral("Vous avez atteint 0% du minimum de 0 $ d'appui financier nécessaire pour que vous "
                       "puissiez faire une demande."));
}

TEST_F(Support, UnknownAdmissibilityMode)
{
    useCatalogue(projectCatalogue({QStringLiteral("admissibility_mode3.sql")}));
    addSite(2, Existant, Comb, 1000).MesureImplantee().Ajouter(saisie(108, 100));
    // In this mode the threshold text comes back empty without an error, while the three calls
    // below must throw.
    EXPECT_EQ(project->GetSeuilAdmissibiliteString(), QString());
    for (const auto &call : std::vector<std::function<void()>>{[&] { project->GetIsAdmissible(); },
                                                               [&] { project->GetAdmissibiliteMessage(); },
                                                               [&] { project->GetShowAppui(); }}) {
        // The try block lets the test compare the message as well as the type. ADD_FAILURE reports
        // a call that returned normally and lets the loop go on to the next one.
        try {
            call();
            ADD_FAILURE() << "no error raised";
        } catch (const std::runtime_error &e) {
            EXPECT_STREQ(e.what(), "Admissibilité ??");
        }
    }
}

// The amount is shown when three conditions hold together. The test starts from 2000 $, above the
// 1000 $ threshold, then withdraws confirmation, validity and admissibility in turn.
TEST_F(Support, SupportIsShownWhenAdmissibleValidAndConfirmed)
{
    TGxTavSite &site = addSite(2, Existant, Comb, 1000);
    TGxTavMesureImplantee *m = site.MesureImplantee().Ajouter(saisie(108, 20000)); // 2 000 $
    project->SetIsValid(true);
    EXPECT_FALSE(project->GetShowAppui()); // not confirmed yet
    project->SetIsConfirmedByUser(true);
    EXPECT_TRUE(project->GetShowAppui());
    project->SetIsValid(false);
    EXPECT_FALSE(project->GetShowAppui());
    project->SetIsValid(true);
    // 100 kWh at 0.10 is 10 $, far under the threshold.
    m->SetConsommation(TGxTavTypeEnergie::tavteElectricite, TGxTavTypeEnergieUnit::tavteukWh, 100);
    m->UpdateEconomie(*project);
    EXPECT_FALSE(project->GetShowAppui()); // below the threshold
}

} // namespace
} // namespace gx::test
