// Projects, buildings and lists of implemented measures.

#include "projectfixture.h"
#include "projectshortnames.h"

#include "core/project/cumulcat.h"
#include "core/project/refusal.h"
#include "core/project/site.h"

#include <climits>

namespace gx::test
{
namespace
{

using namespace projectshortnames;

TEST_F(ProjectFixture, ModificationTracking)
{
    EXPECT_FALSE(project->IsModified());
    project->SetNoDossier(QString());
    EXPECT_FALSE(project->IsModified()); // same text
    project->SetGxProg(0);
    EXPECT_FALSE(project->IsModified()); // same code

    project->SetGxProg(2);
    EXPECT_TRUE(project->IsModified());
    // The mark is cleared between steps, so that each check tells about the one setter called
    // since.
    project->ClearModified();
    project->SetNoDossier(QStringLiteral("D-42"));
    EXPECT_TRUE(project->IsModified());
    project->ClearModified();
    project->SetNoDossier(QStringLiteral("D-42"));
    EXPECT_FALSE(project->IsModified());

    project->SetIsConfirmedByUser(false); // unchanged value still marks the project
    EXPECT_TRUE(project->IsModified());
    project->ClearModified();
    project->SetIsValid(true); // validation does not
    EXPECT_FALSE(project->IsModified());

    // Building setters leave it to the windows to call DataChanged.
    project->AddSite().Area = 50;
    EXPECT_FALSE(project->IsModified());
    project->DataChanged();
    EXPECT_TRUE(project->IsModified());
}

TEST_F(ProjectFixture, ProjectWithoutBuildingsIsDefinedAndValid)
{
    // Both checks ask something of each building, so an empty list passes them even though nothing
    // has been entered.
    project->SetGxProg(2);
    EXPECT_TRUE(project->AllBuildingsDefined());
    EXPECT_TRUE(project->AllBuildingsAreaValid());
}

// The two results are independent. In program 2, 10 000 m² is fully defined but has an invalid
// area; in program 1, an area of 0 is valid for the program's limits yet leaves the building
// undefined.
struct DefinitionCase {
    TGxProgramme programme;
    double area;
    int vocation; // -1: not chosen
    bool defined;
    bool areaValid;
};

void PrintTo(const DefinitionCase &c, std::ostream *out)
{
    *out << "programme " << int(c.programme) << ", " << c.area << " m², use " << c.vocation;
}

// ProjectFixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class BuildingDefinition : public ProjectFixture, public ::testing::WithParamInterface<DefinitionCase>
{
};

TEST_P(BuildingDefinition, FollowsTheProgramRules)
{
    const DefinitionCase &c = GetParam();
    project->SetGxProg(c.programme);
    TGxTavSite &site = project->AddSite();
    site.Nature = Existant;
    site.Source = Comb;
    site.Area = c.area;
    // With -1 the setter is not called and the building keeps the unset use it was created with.
    if (c.vocation > 0)
        site.SetVocationID(c.vocation);
    EXPECT_EQ(site.IsCorrectlyDefined(), c.defined);
    EXPECT_EQ(site.IsAreaValid(), c.areaValid);
    // The project has this one building, so its answers must equal the building's own.
    EXPECT_EQ(project->AllBuildingsDefined(), c.defined);
    EXPECT_EQ(project->AllBuildingsAreaValid(), c.areaValid);
}

INSTANTIATE_TEST_SUITE_P(Programs, BuildingDefinition,
                         ::testing::Values(DefinitionCase{1, 500, -1, true, true},     // no use needed
                                           DefinitionCase{2, 500, -1, false, true},    // use needed
                                           DefinitionCase{2, 9999.5, 10, true, true},  // under 10 000
                                           DefinitionCase{2, 10000, 10, true, false},  // not under
                                           DefinitionCase{3, 10000, 10, true, true},   // at least 10 000
                                           DefinitionCase{3, 9999.5, 10, true, false}, //
                                           DefinitionCase{1, 0, -1, false, true},      // area needed
                                           DefinitionCase{0, 500, 10, false, false})); // no program

TEST_F(ProjectFixture, DefinitionNeedsNatureAndSource)
{
    project->SetGxProg(1);
    TGxTavSite &site = project->AddSite();
    site.Area = 100;
    site.Nature = Existant;
    EXPECT_FALSE(site.IsCorrectlyDefined());
    site.Source = Elec;
    EXPECT_TRUE(site.IsCorrectlyDefined());
    // Taking the nature away again makes the building undefined: the answer follows the present
    // fields and is not kept from an earlier success. Program 1 is used because it asks for no
    // use, which leaves nature and source as the only things missing.
    site.Nature = TGxTavNature::tavnNonDefini;
    EXPECT_FALSE(site.IsCorrectlyDefined());
}

// Negative results are possible (-3 of tavteMazout gives -22), so the marker has to be a number
// that none of the cases computes.
constexpr int Kept = INT_MIN;

struct KWhCase {
    TGxProgramme programme;
    TGxTavNature nature;
    TGxTavTypeEnergie energie;
    int consommation;
    int expectedKWh; // Kept: the value entered by the user (123) stays
};

void PrintTo(const KWhCase &c, std::ostream *out)
{
    *out << "programme " << int(c.programme) << ", nature " << int(c.nature) << ", energy " << int(c.energie)
         << ", " << c.consommation;
}

class KWhEquivalent : public ProjectFixture, public ::testing::WithParamInterface<KWhCase>
{
};

TEST_P(KWhEquivalent, IsComputedForExistingBuildingsOfTheBuildingsProgram)
{
    const KWhCase &c = GetParam();
    TGxTavSite &site = addSite(c.programme, c.nature, Comb, 12000);
    // The kWh figure goes in before the consumption. In the other order 123 would overwrite the
    // computed equivalent, and the cases that convert could not be told from those that keep the
    // entry.
    site.SetConsRefkWh(c.energie, 123);
    site.SetConsRef(c.energie, c.consommation);
    EXPECT_EQ(site.GetConsRef(c.energie), c.consommation);
    EXPECT_EQ(site.GetConsRefkWh(c.energie), c.expectedKWh == Kept ? 123 : c.expectedKWh);
}

// The expected figures imply 7.75 kWh per unit of natural gas, 5.32 for propane, 7.58 for
// tavteMazout (3 x 7.58 = 22.74) and 1 for electricity. The last two cases convert nothing, one
// for its new building, the other for program 1.
INSTANTIATE_TEST_SUITE_P(
    Energies, KWhEquivalent,
    ::testing::Values(KWhCase{3, Existant, TGxTavTypeEnergie::tavteGazNaturel, 1000, 7750},
                      KWhCase{3, Existant, TGxTavTypeEnergie::tavtePropane, 1000, 5320},
                      KWhCase{3, Existant, TGxTavTypeEnergie::tavteMazout, 3, 22},   // 22.74 truncated
                      KWhCase{2, Existant, TGxTavTypeEnergie::tavteMazout, -3, -22}, // toward zero
                      KWhCase{2, Existant, TGxTavTypeEnergie::tavteElectricite, 45678, 45678},
                      KWhCase{3, Nouveau, TGxTavTypeEnergie::tavteGazNaturel, 1000, Kept},
                      KWhCase{1, Existant, TGxTavTypeEnergie::tavteGazNaturel, 1000, Kept}));

TEST_F(ProjectFixture, KWhEquivalentOutside32BitsIsARangeErrorAndKeepsTheFigure)
{
    TGxTavSite &site = addSite(3, Existant, Comb, 12000);
    site.SetConsRef(TGxTavTypeEnergie::tavteGazNaturel, 1000);
    // 300 000 000 x 7.75 is 2 325 000 000, above the 32-bit maximum of 2 147 483 647. The
    // consumption is stored before the conversion fails, so after the exception the new
    // consumption stands beside the equivalent of the former one, 7 750.
    EXPECT_THROW(site.SetConsRef(TGxTavTypeEnergie::tavteGazNaturel, 300000000), TGxRefusal);
    EXPECT_EQ(site.GetConsRef(TGxTavTypeEnergie::tavteGazNaturel), 300000000);
    EXPECT_EQ(site.GetConsRefkWh(TGxTavTypeEnergie::tavteGazNaturel), 7750);
}

// The number takes exactly two characters: a single digit is padded with a space, and of three
// digits only the last two are kept, so 105 reads 05 with its zero.
TEST_F(ProjectFixture, BuildingLabel)
{
    TGxTavSite &site = project->AddSite();
    site.Name = QStringLiteral("Entrepôt");
    const struct {
        int no;
        const char *label;
    } cases[] = {{3, " 3 - Entrepôt"}, {12, "12 - Entrepôt"}, {105, "05 - Entrepôt"}};
    for (const auto &c : cases) {
        site.No = c.no;
        EXPECT_EQ(site.GetNoEtNom(), QString::fromUtf8(c.label));
    }
}

// A building holds two uses: the one chosen, which VocationID returns, and the one whose data
// serve the calculations, which differs only when the choice is an alias. Here 11 gives 7 for the
// calculations, while 10 stands for itself.
TEST_F(ProjectFixture, UseOfCalculationFollowsAnAlias)
{
    TGxTavSite &site = project->AddSite();
    EXPECT_EQ(site.VocationID(), -1);
    site.SetVocationID(11); // alias of 7
    EXPECT_EQ(site.VocationID(), 11);
    EXPECT_EQ(site.VocationCalculID(), 7);
    site.SetVocationID(10);
    EXPECT_EQ(site.VocationCalculID(), 10);
    EXPECT_THROW(site.SetVocationID(999), TGxRefusal);
    EXPECT_EQ(site.VocationID(), 10) << "a refused vocation leaves the former one";
    // -1 means no use and is accepted, unlike 999, which the catalogue does not know.
    site.SetVocationID(-1);
    EXPECT_EQ(site.VocationID(), -1);
}

TEST_F(ProjectFixture, ClearKeepsNumberIdentityAndSupport)
{
    // Use 11 is chosen because its calculation use is a different number, 7. That lets the checks
    // after Clear tell the two apart.
    TGxTavSite &site = addSite(3, Existant, Comb, 12000, 11);
    EXPECT_EQ(site.No, 1);
    // AddSite numbers buildings from 1 in order of addition. The reference to the first building
    // is used again below, so it must survive the second addition.
    EXPECT_EQ(project->AddSite().No, 2);
    site.DBID = 8;
    site.Name = QStringLiteral("Usine");
    site.City = QStringLiteral("Lévis");
    site.AppuiKWhBase = 0.1;
    site.SetConsRef(TGxTavTypeEnergie::tavtePropane, 10);
    site.MesureImplantee().Ajouter(saisie(107, 10));

    site.Clear();
    EXPECT_EQ(site.Area, 0);
    EXPECT_TRUE(site.Name.isEmpty());
    EXPECT_TRUE(site.City.isEmpty());
    EXPECT_EQ(site.VocationID(), -1);
    EXPECT_FALSE(site.NatureIsSet());
    EXPECT_FALSE(site.SourceIsSet());
    EXPECT_EQ(site.MesureImplantee().Count(), 0);
    EXPECT_EQ(site.GetConsRef(TGxTavTypeEnergie::tavtePropane), 0);
    EXPECT_EQ(site.GetConsRefkWh(TGxTavTypeEnergie::tavtePropane), 0);
    EXPECT_EQ(site.No, 1);
    EXPECT_EQ(site.DBID, 8);
    // Clear resets the chosen use to -1 but leaves the use of calculation at 7. Code that reads
    // VocationCalculID after a Clear therefore gets the former use, and has to look at VocationID
    // to know that none is chosen.
    EXPECT_EQ(site.VocationCalculID(), 7);
    EXPECT_DOUBLE_EQ(site.AppuiKWhBase, 0.1);
}

TEST_F(ProjectFixture, NewMeasureHasAnIdentityAndIsNotComputed)
{
    TGxTavMesureImplantee a, b;
    EXPECT_FALSE(a.ID().isNull());
    EXPECT_NE(a.ID(), b.ID());
    // 9999 in all three savings marks a measure that has not been computed. Consumptions start at
    // 0 instead, and the list pointer is null until Ajouter takes the measure.
    for (auto kind : {TGxTavTypeEconomie::tavteElectrique, TGxTavTypeEconomie::tavteCombustible,
                      TGxTavTypeEconomie::tavteAdmissible})
        EXPECT_EQ(a.GetEconomie(kind), 9999);
    EXPECT_EQ(a.GetConsommation(TGxTavTypeEnergie::tavteMazout, TGxTavTypeEnergieUnit::tavteuEnergy), 0);
    EXPECT_EQ(a.Liste(), nullptr);
}

TEST_F(ProjectFixture, DuplicateCopiesTheInputWithANewIdentity)
{
    TGxTavSite &site = addSite(1, Existant, Comb, 1000);
    // The fields are given values unlike those of a new measure, so that one forgotten by
    // Duplicate shows up.
    auto m = mesure(101);
    m->SaisiValeur = 2;
    m->Quantite = 5;
    m->ModeControl = control(1);
    m->DescModele = QStringLiteral("Modèle X");
    m->HoraireOverride = true;
    m->HoraireAnnuelOverride = 1500;
    m->HoraireJust = QStringLiteral("deux quarts\ntrois l'été");
    m->TypeEspace = TGxTavTypeEspace::EspaceProductionNonRefrigere;
    m->IsDLCPremium = true;
    m->SetConsommation(TGxTavTypeEnergie::tavtePropane, TGxTavTypeEnergieUnit::tavteuEnergy, 7);
    m->SetConsommation(TGxTavTypeEnergie::tavteMazout, TGxTavTypeEnergieUnit::tavteukWh, 8);
    // Ajouter takes ownership, computes the savings and returns a plain pointer to the measure,
    // which the list now owns. Because the original has been computed, a copy that still reads
    // 9999 proves that savings are not carried over.
    TGxTavMesureImplantee *original = site.MesureImplantee().Ajouter(std::move(m));

    auto copy = original->Duplicate();
    EXPECT_NE(copy->ID(), original->ID());
    EXPECT_EQ(copy->Liste(), nullptr);
    EXPECT_EQ(copy->GetEconomie(TGxTavTypeEconomie::tavteElectrique), 9999);
    EXPECT_EQ(copy->MesureInfo, original->MesureInfo);
    EXPECT_EQ(copy->ModeControl, original->ModeControl);
    EXPECT_EQ(copy->SaisiValeur, 2);
    EXPECT_EQ(copy->Quantite, 5);
    EXPECT_EQ(copy->DescModele, original->DescModele);
    EXPECT_TRUE(copy->HoraireOverride);
    EXPECT_EQ(copy->HoraireAnnuelOverride, 1500);
    EXPECT_EQ(copy->HoraireJust, original->HoraireJust);
    EXPECT_EQ(copy->TypeEspace, TGxTavTypeEspace::EspaceProductionNonRefrigere);
    EXPECT_TRUE(copy->IsDLCPremium);
    // The support class and the hours are set by the computation, not by the user, yet Duplicate
    // copies them, unlike the savings.
    EXPECT_EQ(copy->TypeAppuiDesc, original->TypeAppuiDesc);
    EXPECT_EQ(copy->FAppuiParKwh, original->FAppuiParKwh);
    EXPECT_EQ(copy->TypeAppuiDollParKwh, original->TypeAppuiDollParKwh);
    EXPECT_EQ(copy->Horaire, original->Horaire);
    EXPECT_EQ(copy->GetConsommation(TGxTavTypeEnergie::tavtePropane, TGxTavTypeEnergieUnit::tavteuEnergy), 7);
    EXPECT_EQ(copy->GetConsommation(TGxTavTypeEnergie::tavteMazout, TGxTavTypeEnergieUnit::tavteukWh), 8);

    // A second building takes the copy and computes it there.
    TGxTavSite &other = project->AddSite();
    other.Nature = Existant;
    other.Source = Elec;
    other.Area = 1000;
    auto *added = other.MesureImplantee().Ajouter(std::move(copy));
    EXPECT_EQ(added->Site(), &other);
    // The original sits in a building heated by fuel, this one is all-electric. A fuel saving of 0
    // instead of 9999 shows that Ajouter computed the copy, and did so for its new building.
    EXPECT_EQ(added->GetEconomie(TGxTavTypeEconomie::tavteCombustible), 0); // all-electric
}

TEST_F(ProjectFixture, AjouterRefusesADuplicateIdentity)
{
    TGxTavSite &site = addSite(2, Existant, Comb, 1000);
    TGxTavMesureImplantee *first = site.MesureImplantee().Ajouter(saisie(107, 100));
    // A copy that keeps the identity, as a damaged file could hold.
    struct SameIdentity : TGxTavMesureImplantee {
        // ID() returns a const reference to the stored identity, so writing through it replaces
        // the one generated at construction. The object itself is not const, which makes the cast
        // legal.
        explicit SameIdentity(const QUuid &id) { const_cast<QUuid &>(ID()) = id; }
    };
    std::unique_ptr<TGxTavMesureImplantee> twin = std::make_unique<SameIdentity>(first->ID());
    twin->MesureInfo = first->MesureInfo;
    EXPECT_THROW(site.MesureImplantee().Ajouter(std::move(twin)), std::runtime_error);
    // Ajouter empties the caller's pointer only when it succeeds. After a refusal the caller still
    // owns the measure and can correct it or let it go.
    EXPECT_NE(twin, nullptr);
    EXPECT_EQ(site.MesureImplantee().Count(), 1);
    EXPECT_EQ(site.MesureImplantee().Find(first->ID()), first);
}

// The measures are added out of order on purpose. Categories must come out as Autres mesures,
// CVCA, Éclairage, Enveloppe, Réfrigération: with accents ignored, Éclairage sorts as "Ec" before
// "En", whereas a comparison by character code would put it last. Within Autres mesures the names
// decide, "Autre mesure" before "Simulation Viram".
TEST_F(ProjectFixture, EnumerationIsSortedByCategoryPathAndNameIgnoringCaseAndAccents)
{
    TGxTavSite &site = addSite(2, Existant, Comb, 5000);
    auto add = [&](int id, double s = 50) {
        auto m = mesure(id);
        m->SaisiValeur = s;
        site.MesureImplantee().Ajouter(std::move(m));
    };
    add(113);                                       // Réfrigération Portes de chambre froide
    add(111, 500);                                  // Enveloppe Isolation de la toiture
    site.MesureImplantee().Ajouter(saisie(108, 1)); // Autres mesures Autre mesure
    add(112);                                       // CVCA Récupération de chaleur
    auto lamps = mesure(103);
    // Measure 103 is computed from its choice, and Ajouter would throw without one.
    lamps->SaisiChoix = choix(103, 1);
    site.MesureImplantee().Ajouter(std::move(lamps)); // Éclairage >> Extérieur Remplacement de lampes
    site.MesureImplantee().Ajouter(saisie(107, 1));   // Autres mesures Simulation Viram

    QStringList names;
    for (const auto *m : site.MesureImplantee().GetEnumerator())
        names << m->GetDescription();
    EXPECT_EQ(
        names,
        (QStringList{QStringLiteral("Autre mesure"), QStringLiteral("Simulation Viram"),
                     QStringLiteral("Récupération de chaleur"), QStringLiteral("Remplacement de lampes"),
                     QStringLiteral("Isolation de la toiture"), QStringLiteral("Portes de chambre froide")}));
}

// Measures 113 and 114 both belong to category 6: 100 + 250 = 350 for measure 113 alone, and 357
// with the 7 of measure 114. Measure 103 belongs to category 3 and must stay out of both figures.
TEST_F(ProjectFixture, TotalsOfEnteredValuesByMeasureAndByOwnCategory)
{
    TGxTavSite &site = addSite(2, Existant, Comb, 3000);
    for (double s : {100.0, 250.0}) {
        auto m = mesure(113);
        m->SaisiValeur = s;
        site.MesureImplantee().Ajouter(std::move(m));
    }
    auto curtains = mesure(114);
    curtains->SaisiValeur = 7;
    site.MesureImplantee().Ajouter(std::move(curtains));
    auto lamps = mesure(103); // category 3, child of 1
    lamps->SaisiChoix = choix(103, 1);
    lamps->SaisiValeur = 5;
    site.MesureImplantee().Ajouter(std::move(lamps));

    int nb = 0;
    double total = 0;
    site.MesureImplantee().GetTotalSaisieMesure(113, nb, total);
    EXPECT_EQ(nb, 2);
    EXPECT_DOUBLE_EQ(total, 350);
    site.MesureImplantee().GetTotalSaisieGroupe(6, nb, total);
    EXPECT_EQ(nb, 3);
    EXPECT_DOUBLE_EQ(total, 357);
    // The outputs still hold 3 and 357 from the call above, so reading 0 shows that each call
    // overwrites them instead of adding to them or leaving them alone when nothing matches.
    site.MesureImplantee().GetTotalSaisieGroupe(1, nb, total); // descendants do not count
    EXPECT_EQ(nb, 0);
    EXPECT_DOUBLE_EQ(total, 0);
}

// The walks of a list (totals, values, sorted snapshot) must follow every change made after an
// earlier walk.
TEST_F(ProjectFixture, WalksFollowAdditionsAndRemovalsMadeAfterAWalk)
{
    TGxTavSite &site = addSite(2, Existant, Comb, 3000);
    TGxTavMesureImplanteeList &list = site.MesureImplantee();
    // The lambda's return type drops the reference, so the caller gets a copy of the identity that
    // stays usable after the measure is removed.
    const auto add = [this, &list](double value) {
        auto m = mesure(113);
        m->SaisiValeur = value;
        return list.Ajouter(std::move(m))->ID();
    };
    const QUuid first = add(100);
    int nb = 0;
    double total = 0;
    list.GetTotalSaisieMesure(113, nb, total);
    EXPECT_DOUBLE_EQ(total, 100);

    add(250);
    list.GetTotalSaisieMesure(113, nb, total);
    EXPECT_EQ(nb, 2);
    EXPECT_DOUBLE_EQ(total, 350);
    EXPECT_EQ(list.Values().size(), 2u);

    ASSERT_TRUE(list.Supprimer(first));
    list.GetTotalSaisieMesure(113, nb, total);
    EXPECT_EQ(nb, 1);
    EXPECT_DOUBLE_EQ(total, 250);
    // The size is asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(list.GetEnumerator().size(), 1u);
    EXPECT_DOUBLE_EQ(list.GetEnumerator().front()->SaisiValeur, 250);

    list.Clear();
    EXPECT_TRUE(list.Values().empty());
    // A cleared list must accept additions again, and the total must start over: 40, not 290.
    add(40);
    list.GetTotalSaisieMesure(113, nb, total);
    EXPECT_EQ(nb, 1);
    EXPECT_DOUBLE_EQ(total, 40);
}

TEST(CumulCat, AddCountsInTotalDoAddOnlyPerMeasure)
{
    // Add feeds both the overall total and the entry of the measure: 10 + 2.5 = 12.5 in each.
    // OnlyOnMeasure holds while a single measure has contributed, and turns false with the first
    // amount for measure 6.
    TCumulCat cumul;
    cumul.Add(5, 10);
    cumul.Add(5, 2.5);
    EXPECT_DOUBLE_EQ(cumul.Total, 12.5);
    EXPECT_TRUE(cumul.OnlyOnMeasure());
    cumul.Add(6, 1);
    EXPECT_FALSE(cumul.OnlyOnMeasure());
    EXPECT_DOUBLE_EQ(cumul.LstMesureID.at(5), 12.5);

    TCumulCatDict dict;
    // The first DoAdd creates the accumulator of key 3 and the second adds to it. Only the entry
    // of measure 5 grows, 4 + 1 = 5, while Total stays at 0, so a reader of Total gets nothing
    // from amounts entered this way.
    dict.DoAdd(3, 5, 4);
    dict.DoAdd(3, 5, 1);
    ASSERT_NE(dict.Find(3), nullptr);
    EXPECT_DOUBLE_EQ(dict.Find(3)->LstMesureID.at(5), 5);
    EXPECT_DOUBLE_EQ(dict.Find(3)->Total, 0);
    dict.DoInit(3); // replaces the accumulator
    EXPECT_TRUE(dict.Find(3)->LstMesureID.empty());
    // Find returns null for a key that was never used and does not create it, so callers must test
    // the result before using it.
    EXPECT_EQ(dict.Find(4), nullptr);
}

} // namespace
} // namespace gx::test
