/*
 * Checks what a catalogue holds after loading, then how loading reports its progress and its
 * failures. Tests that only read use the catalogue from testCatalogue(), while those that need a
 * log, a second load or a broken database build their own. Coefficients are not compared as loaded
 * fields: a key of measure, nature, source, use and area is looked up, and the row that comes back
 * is checked. The texts of the queries are compared as well, because their conditions and sort
 * order decide which rows are found.
 */
#include "cataloguefixture.h"

#include "core/catalogue/catalogueloader.h"
#include "support/testdatabase.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace gx;
using gx::test::testCatalogue;

namespace
{

constexpr auto Nouveau = TGxTavNature::tavnNouveauBatiment;
constexpr auto Existant = TGxTavNature::tavnBatimentExistant;
// GetFor takes the source first and the kind of savings last, so Elec and Comb go in front and
// ElecK and CombK at the end.
constexpr auto Elec = TGxTavSource::tavsElectrique;
constexpr auto Comb = TGxTavSource::tavsCombustible;
constexpr auto ElecK = TGxTavTypeEconomie::tavteElectrique;
constexpr auto CombK = TGxTavTypeEconomie::tavteCombustible;

const TGxTavMesureInfo &mesure(int id)
{
    return gx::test::testMesure(id);
}

// A factor without a value has to read as NaN. Reading it as 0 would make it look like a real
// factor of zero, so the checks use isnan.
TEST(CatalogueLoader, ProgramsUsesRulesAndClassesWithTheirNullFactorsUnset)
{
    const TGxTavCatalogue &catalogue = testCatalogue();
    EXPECT_EQ(catalogue.ProgGxInfoList().Count(), 3);
    const TGxProgrammeInfo &p1 = catalogue.ProgGxInfoList().Get(1);
    // The list is searched by program number, which is not FID: number 1 finds the program whose
    // FID is 11.
    EXPECT_EQ(p1.FID, 11);
    EXPECT_EQ(p1.FProgDesc, QStringLiteral("Systèmes industriels"));
    EXPECT_EQ(p1.FProgVoletDesc, QStringLiteral("Volet prescriptif"));
    EXPECT_EQ(p1.FProgModeAdm, 1);
    EXPECT_EQ(p1.FProgSeuil, 150000);
    EXPECT_EQ(p1.FHoraireEclExterieur, 4100);
    EXPECT_EQ(p1.FHoraireEclComptoirs, 6200);
    EXPECT_EQ(p1.FHoraireEclInterieur, 5300);
    EXPECT_TRUE(p1.FCanOverrideHoraire);
    EXPECT_FALSE(catalogue.ProgGxInfoList().Get(2).FCanOverrideHoraire);
    EXPECT_DOUBLE_EQ(p1.EffetsX.GetFor(Comb, TGxTavTypeEspace::EspaceRegulier, CombK), -0.31);
    // Same source and space as the line above, with only the kind of savings changed, so a value
    // stored under the wrong kind would show here.
    EXPECT_TRUE(std::isnan(p1.EffetsX.GetFor(Comb, TGxTavTypeEspace::EspaceRegulier, ElecK)));

    EXPECT_EQ(catalogue.Vocations().Count(), 4);
    const TGxTavVocationInfo &alias = catalogue.Vocations().Get(3);
    EXPECT_EQ(alias.Nom, QStringLiteral("Entrepôt réfrigéré"));
    // Found under key 3 but carrying DatabaseID 1: the two numbers are not interchangeable.
    EXPECT_EQ(alias.DatabaseID, 1);
    EXPECT_EQ(alias.GetHoraireEclairage(TGxTavHoraireEclairage::tavheInterieur), 1234);
    EXPECT_EQ(alias.GetHoraireEclairage(TGxTavHoraireEclairage::tavheExterieur), 0);
    const TGxTavVocationInfo &entrepot = catalogue.Vocations().Get(1);
    EXPECT_DOUBLE_EQ(entrepot.FEffetX.GetFor(Elec, TGxTavTypeEspace::EspaceProductionNonRefrigere, ElecK),
                     -0.07);
    EXPECT_TRUE(std::isnan(entrepot.FEffetX.GetFor(Elec, TGxTavTypeEspace::EspaceRegulier, ElecK)));

    const TGxTavValidationInfo *rule = catalogue.ListeValidation().Find(3);
    // Fatal, because the pointer is dereferenced by the checks that follow.
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->No(), 20);
    // Qt treats a null QString and an empty one as equal, so this accepts either.
    EXPECT_EQ(rule->Message(), QString());
    EXPECT_EQ(rule->Param(), 0.0);
    EXPECT_EQ(rule->FCode, 3);
    EXPECT_EQ(rule->FLevel, 1);
    EXPECT_EQ(rule->FPortee, 1);
    EXPECT_EQ(rule->Solution(), QStringLiteral("Réduire"));
    EXPECT_EQ(catalogue.ListeValidation().GetEnumerator().front()->No(), 10);

    EXPECT_EQ(catalogue.ClassesAppui().Count(), 2);
    EXPECT_EQ(catalogue.ClassesAppui().Get(1).Code(), QStringLiteral("C1"));
    EXPECT_DOUBLE_EQ(catalogue.ClassesAppui().Get(1).Appui(), 0.12);
}

// The expected values differ between columns of the same kind, such as 4.5 for new and 5.5 for
// existing buildings, so two swapped columns would make a check fail.
TEST(CatalogueLoader, EveryMeasureColumnReachesItsField)
{
    const TGxTavMesureInfo &m = mesure(107);
    const TGxTavMesureSaisieInfo &s = m.SaisiInfo;
    EXPECT_EQ(m.Nom, QStringLiteral("Simulation"));
    EXPECT_EQ(m.FOrdre, 1);
    EXPECT_EQ(m.CategorieID(), 8);
    EXPECT_EQ(s.FModeCalcul, 9);
    EXPECT_EQ(s.FHoraire, 1234);
    EXPECT_EQ(m.FTypeHoraire, 5);
    EXPECT_DOUBLE_EQ(s.Fact(Existant), 5.5);
    EXPECT_DOUBLE_EQ(s.Fact(Nouveau), 4.5);
    EXPECT_EQ(s.TypeSaisie(), TGxTavTypeSaisieMesure::VIRAM);
    EXPECT_EQ(s.FSaisieMax, -1);
    EXPECT_TRUE(s.FOptQte);
    EXPECT_EQ(s.FOptModeRegulation, 2);
    EXPECT_TRUE(s.FOptDescModele);
    EXPECT_FALSE(s.FOptEffLuminaire);
    EXPECT_TRUE(s.FOptTypeEspace);
    EXPECT_TRUE(s.FOptOverride_horaire);
    // The input type is VIRAM, not Choix, and the list of options stays empty.
    EXPECT_EQ(s.fLstChoix.Count(), 0);

    // Columns KT_Presc (program 2), KT_SurM (3), SI_Presc (1); NB new, BE existing.
    const int expected[3][2] = {{11, 12}, {21, 22}, {31, 32}};
    // Program p uses row p - 1: program 2 in an existing building expects expected[1][1], which is
    // 22. The output after << names the program, since the line number alone would not tell which
    // turn of the loop failed.
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(m.ClasseAppui(TGxProgramme(p), Nouveau), expected[p - 1][0]) << "program " << p;
        EXPECT_EQ(m.ClasseAppui(TGxProgramme(p), Existant), expected[p - 1][1]) << "program " << p;
    }

    // The twelve columns in order: TAE Elec Reg, Prod, RefriMT, RefriBT; NonTAE Elec (same order);
    // NonTAE Comb (same order). Values 0.01 .. 0.12.
    using E = TGxTavTypeEspace;
    // Has to follow the order of the columns, because the index is used below to work out the
    // expected value.
    const E espaces[] = {E::EspaceRegulier, E::EspaceProductionNonRefrigere,
                         E::EspaceRefrigereMoyenneTemperature, E::EspaceRefrigereBasseTemperature};
    // For i = 2, the medium temperature space, the three columns hold 0.03, 0.07 and 0.11.
    // EXPECT_DOUBLE_EQ allows for the rounding of the product. Electric source with fuel savings
    // has no column, so it stays NaN for every space.
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(m.FEffetX.GetFor(Elec, espaces[i], ElecK), 0.01 * (i + 1));
        EXPECT_DOUBLE_EQ(m.FEffetX.GetFor(Comb, espaces[i], ElecK), 0.01 * (i + 5));
        EXPECT_DOUBLE_EQ(m.FEffetX.GetFor(Comb, espaces[i], CombK), 0.01 * (i + 9));
        EXPECT_TRUE(std::isnan(m.FEffetX.GetFor(Elec, espaces[i], CombK)));
    }

    using V = TGxTavTypeValidationMesure;
    EXPECT_EQ(s.GetValidation(V::tvmMesure), 30);
    EXPECT_EQ(s.GetValidation(V::tvmGroupe), 0);
    EXPECT_EQ(s.GetValidation(V::tvmBatiment), 20);
    EXPECT_EQ(s.GetValidation(V::tvmProjet), 10);
}

TEST(CatalogueLoader, MeasuresSharingAListCodeGetSeparateIdenticalOptions)
{
    const TGxTavMesureChoixList &haute = mesure(101).SaisiInfo.fLstChoix;
    const TGxTavMesureChoixList &basse = mesure(102).SaisiInfo.fLstChoix;
    EXPECT_EQ(mesure(102).SaisiInfo.TypeSaisie(), TGxTavTypeSaisieMesure::Choix);
    // Both counts are fatal on mismatch, as the loop below indexes three options in each list.
    ASSERT_EQ(haute.Count(), 3);
    ASSERT_EQ(basse.Count(), 3);
    const auto a = haute.SortedByOrdre();
    const auto b = basse.SortedByOrdre();
    for (int i = 0; i < 3; ++i) {
        // The pointers must differ while the contents agree: each measure has its own option
        // objects, even when the list code is the same.
        EXPECT_NE(a[i], b[i]);
        EXPECT_EQ(a[i]->ID(), b[i]->ID());
        EXPECT_EQ(a[i]->Desc(), b[i]->Desc());
        EXPECT_EQ(a[i]->Param1(), b[i]->Param1());
        EXPECT_EQ(a[i]->Param2(), b[i]->Param2());
    }
    EXPECT_EQ(a[0]->Desc(), QStringLiteral("DEL 100 W"));
    EXPECT_DOUBLE_EQ(a[2]->Param2(), 455);
    EXPECT_EQ(haute.Find(21), nullptr); // another list's option
    // An unknown input code reads no list.
    EXPECT_EQ(mesure(111).SaisiInfo.TypeSaisie(), TGxTavTypeSaisieMesure::Aucun);
}

TEST(CatalogueLoader, MeasuresWithoutCategoryAreSkippedAndCategoriesKeepTheirTree)
{
    const TGxTavCategorieMesureList &categories = testCatalogue().CategorieMesure();
    // A skipped measure gives a null pointer from this search, not an exception.
    EXPECT_EQ(categories.FindMesureByID(108), nullptr);
    EXPECT_EQ(categories.FindMesureByID(109), nullptr);
    EXPECT_EQ(categories.Count(), 8);
    EXPECT_EQ(categories.Get(1).ParentCatID, 0); // NULL parent
    // The path runs from the root down to the category that holds the measure.
    EXPECT_EQ(mesure(101).GetCategorieFullDesc(), QStringLiteral("Éclairage >> Intérieur >> DEL"));
    // The enumeration does not follow the IDs: Intérieur is category 2 and still comes before its
    // parent, category 1.
    EXPECT_EQ(categories.GetEnumerator().front()->Nom, QStringLiteral("Intérieur"));
}

TEST(CatalogueLoader, ControlModesKeepNullGainsUnset)
{
    const TGxTavGainControlList &controls = testCatalogue().LstEclGainControl();
    ASSERT_EQ(controls.Count(), 3);
    const TGxTavGainControl &minuterie = *controls.Find(1);
    EXPECT_EQ(minuterie.GainInterieur, 10);
    EXPECT_EQ(minuterie.GainExterieur, 20);
    // An unset gain is NaN and can be told from the gain of 0 that mode 3 has just below.
    EXPECT_TRUE(std::isnan(minuterie.GainComptoirs));
    EXPECT_EQ(controls.Find(3)->GainComptoirs, 0);
    // The expected order is that of the names without regard to case. Sorting by ID would give 1,
    // 2, 3, and comparing plain character codes would put the lower-case détecteur after
    // Minuterie, giving 3, 1, 2.
    std::vector<int> order;
    for (const TGxTavGainControl *control : controls.GetEnumerator())
        order.push_back(control->ID);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1})); // Aucun, détecteur, Minuterie
}

struct GridItem {
    int groupe;
    int item;
    double appui;
};

// Flattens the two levels, groups first and then the items of each, without sorting. The position
// in the result therefore shows the order of the groups and that of the items inside them.
std::vector<GridItem> items(const TGxTavGrilleAppui &grille)
{
    std::vector<GridItem> out;
    for (const auto &groupe : grille.Groupes.Groups())
        for (const auto &item : groupe->Items.Items())
            out.push_back({groupe->ID, item->ID, item->Appui});
    return out;
}

// The grids of the two natures come from the same groups and items but differ in content, since an
// item enters a grid only with a positive amount for that nature. Item 12 has 0.05 for existing
// buildings and is missing from the grid for new ones.
TEST(CatalogueLoader, EachGridHoldsItsNaturesPositiveItemsInNumberOrder)
{
    const TGxTavCatalogue &catalogue = testCatalogue();
    const TGxTavGrilleAppui &nouveau = catalogue.GetGrilleAppui(Nouveau);
    const TGxTavGrilleAppui &existant = catalogue.GetGrilleAppui(Existant);
    EXPECT_DOUBLE_EQ(nouveau.AppuiBase, 0.10);
    EXPECT_DOUBLE_EQ(nouveau.AppuiMax, 0.15);
    EXPECT_DOUBLE_EQ(existant.AppuiBase, 0.08);
    EXPECT_DOUBLE_EQ(existant.AppuiMax, 0.12);

    const auto nb = items(nouveau);
    // Fatal, because the next lines read nb[0] and nb[1].
    ASSERT_EQ(nb.size(), 2u);
    EXPECT_EQ(nb[0].groupe, 3);
    EXPECT_EQ(nb[0].item, 31);
    EXPECT_EQ(nb[1].item, 11);
    EXPECT_DOUBLE_EQ(nb[1].appui, 0.01);
    // A group left without items for this nature is absent from the grid, not present and empty.
    EXPECT_EQ(nouveau.Groupes.Find(2), nullptr);
    EXPECT_EQ(nouveau.Groupes.FindItem(12), nullptr);

    const auto be = items(existant);
    ASSERT_EQ(be.size(), 4u);
    // The numbers decide the order, not the IDs. Group 3 comes before group 1, whose number is 2,
    // and item 12, whose number is 1, comes before item 11.
    const int expectedItems[] = {31, 12, 11, 21};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(be[i].item, expectedItems[i]);
    EXPECT_DOUBLE_EQ(existant.Groupes.FindItem(12)->Appui, 0.05);
    const TGxTavAppuiGroupe &groupeA = *existant.Groupes.Find(1);
    EXPECT_EQ(groupeA.No, QStringLiteral("2"));
    EXPECT_EQ(groupeA.Description, QStringLiteral("Groupe A"));
    EXPECT_EQ(groupeA.TypeAppui, 1);
    EXPECT_EQ(groupeA.Items.Find(12)->HelpID, 102);
    EXPECT_EQ(groupeA.Items.Find(12)->No, QStringLiteral("1"));
    EXPECT_EQ(groupeA.Items.Find(12)->Description, QStringLiteral("A1"));
    // An undefined nature has no grid, and asking for one throws instead of returning an empty
    // grid.
    EXPECT_THROW(catalogue.GetGrilleAppui(TGxTavNature::tavnNonDefini), std::out_of_range);
}

// A category is available for a program and a nature as soon as one measure in it, or in a
// category below it, has a class for that pair. Category 2 thus gets program 1 through its child,
// category 3, and passes all it has up to category 1.
TEST(CatalogueLoader, CategoriesAreStaticallyAvailableWhereSomeMeasureBelowHasAClass)
{
    const TGxTavCategorieMesureList &categories = testCatalogue().CategorieMesure();
    struct Case {
        int categorie;
        bool actif[3][2]; // program 1..3 x (new, existing)
    } cases[] = {
        // DEL: 101 (program 1 both natures), 102 (program 1 existing).
        {3, {{true, true}, {false, false}, {false, false}}},
        // Intérieur adds 106, 113, 114 (program 2); Éclairage, the root, has the union.
        {2, {{true, true}, {true, true}, {false, false}}},
        {1, {{true, true}, {true, true}, {false, false}}},
        {4, {{false, false}, {false, true}, {false, true}}},
        {7, {{false, false}, {false, false}, {false, false}}},
        // 107 everywhere, 110 program 3 new buildings.
        {8, {{true, true}, {true, true}, {true, true}}},
    };
    // Row p - 1 is the program, column 0 is new buildings and column 1 existing ones. For category
    // 4 and program 3 the row is {false, true}: available in existing buildings only.
    for (const Case &c : cases)
        for (int p = 1; p <= 3; ++p) {
            EXPECT_EQ(categories.Get(c.categorie).IsActifFor(TGxProgramme(p), Nouveau), c.actif[p - 1][0])
                << "category " << c.categorie << " program " << p;
            EXPECT_EQ(categories.Get(c.categorie).IsActifFor(TGxProgramme(p), Existant), c.actif[p - 1][1])
                << "category " << c.categorie << " program " << p;
        }
}

struct LookupCase {
    const char *name;
    TGxTavCoefficientQueries::Table table;
    // Four neighbouring ints filled by position in the table below, so two swapped values would
    // still compile. They stand in the same order as in the Key built from them.
    int mesure, nature, source, vocation;
    double area;
    double expectedGxM; // NaN: no row
};

// GoogleTest finds this through the namespace of LookupCase, so it has to stay in the same one.
// Without it a failure would print the raw bytes of the case.
void PrintTo(const LookupCase &c, std::ostream *out)
{
    *out << c.name;
}

class CoefficientLookup : public ::testing::TestWithParam<LookupCase>
{
};

// A bracket includes its upper limit. For measure 104 in the first rows, area 5000 still gives
// 1.0, 7500 goes on to the next bracket and gives 2.0, and 12000 lies above every bracket and
// gives no row.
TEST_P(CoefficientLookup, TakesTheSmallestBracketThatHoldsTheArea)
{
    const LookupCase &c = GetParam();
    TGxTavCoefficientQueries::Key key{c.mesure, c.nature, c.source, c.vocation, c.area};
    // Twice, to show the prepared statement is reusable after a lookup.
    for (int run = 0; run < 2; ++run) {
        const auto row = testCatalogue().Coefficients().Lookup(c.table, key);
        // Exists has to agree with Lookup for the same key, whether a row is found or not.
        EXPECT_EQ(testCatalogue().Coefficients().Exists(c.table, key), row.has_value());
        // NaN is not equal to itself, so the missing row has to be recognised with isnan and not
        // by comparing with None.
        if (std::isnan(c.expectedGxM)) {
            EXPECT_FALSE(row.has_value());
            // Goes on to the second run instead of leaving the test, so that a lookup without a
            // row is repeated too.
            continue;
        }
        ASSERT_TRUE(row.has_value());
        EXPECT_DOUBLE_EQ(row->EcoGx_m, c.expectedGxM);
    }
}

using T = TGxTavCoefficientQueries::Table;
// Has to be defined before LookupCases, which copies it: objects in one file that are initialised
// at run time are set up in the order of their definitions.
const double None = std::nan("");

// Several rows differ from another in one part only. Area 1500 with use 2 gives 3.0 for source 2,
// from a bracket of that use, and 1.0 for source 1, where the row without a use serves.
const LookupCase LookupCases[] = {{"bracket_5000", T::CVCA, 104, 2, 1, 1, 5000, 1.0},
                                  {"between_brackets", T::CVCA, 104, 2, 1, 1, 7500, 2.0},
                                  {"above_every_bracket", T::CVCA, 104, 2, 1, 1, 12000, None},
                                  {"bigger_bracket_of_new_buildings", T::CVCA, 104, 1, 2, 2, 12000, 9.0},
                                  {"null_use_serves_any_use", T::CVCA, 104, 2, 1, 77, 100, 1.0},
                                  {"use_specific_smaller_bracket", T::CVCA, 104, 2, 2, 2, 1500, 3.0},
                                  {"use_bracket_needs_its_source", T::CVCA, 104, 2, 1, 2, 1500, 1.0},
                                  {"other_measure", T::CVCA, 103, 2, 2, 1, 100, None},
                                  {"envelope_row", T::EnvTherm, 103, 2, 2, 1, 0, 1.0},
                                  {"envelope_other_use", T::EnvTherm, 103, 2, 2, 2, 0, None},
                                  {"envelope_other_nature", T::EnvTherm, 103, 1, 2, 1, 0, None},
                                  {"refrigeration_row", T::Refrigeration, 105, 2, 2, 1, 10000, 4.0},
                                  {"refrigeration_other_source", T::Refrigeration, 105, 2, 1, 1, 100, None}};

// The answers are kept by key: keys that differ in one part only, asked one after the other in
// both orders on one catalogue, must each get their own row.
TEST(CoefficientQueries, KeptAnswersBelongToTheirOwnKey)
{
    TGxTavCatalogue &catalogue = testCatalogue();
    // A copy, because the order is reversed between the passes and the table itself is const.
    std::vector<LookupCase> order(std::begin(LookupCases), std::end(LookupCases));
    // The second pass asks every key again in reverse order, when an answer for it has already
    // been kept. An answer stored under too small a part of the key would then come back for its
    // neighbour.
    for (int pass = 0; pass < 2; ++pass) {
        for (const LookupCase &c : order) {
            // All cases run inside one test here, so the trace is what puts the case's name in a
            // failure message.
            SCOPED_TRACE(c.name);
            const auto row = catalogue.Coefficients().Lookup(
                c.table, TGxTavCoefficientQueries::Key{c.mesure, c.nature, c.source, c.vocation, c.area});
            ASSERT_EQ(row.has_value(), !std::isnan(c.expectedGxM));
            if (row) {
                EXPECT_DOUBLE_EQ(row->EcoGx_m, c.expectedGxM);
            }
        }
        std::reverse(order.begin(), order.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Brackets, CoefficientLookup, ::testing::ValuesIn(LookupCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The texts are compared exactly, with their double spaces, tabs, trailing blanks and letter case,
// so even a change of layout that leaves the result alone fails here.
TEST(CoefficientQueries, TextsOfTheSavingsAndActivityQueries)
{
    // A row whose nature, source or use is 0 or null matches any value of that part. Sorting by
    // SuperficieMax puts the smallest bracket that holds the area first, so the first row is the
    // answer.
    EXPECT_EQ(TGxTavCoefficientQueries::SavingsQueryText(T::EnvTherm),
              QStringLiteral(
                  "SELECT Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoGx_m, Calc_EcoGx_b  FROM tblInfoEnvTherm  "
                  "WHERE (MesureID = :pMesureID) and ((NatureID = :pNatureID) or (NatureID = 0) or "
                  "(NatureID is null)) and  ((SourceID = :pSourceID) or (SourceID = 0) or (SourceID is "
                  "null)) and  ((VocationID = :pVocationID) or (VocationID = 0) or (VocationID is null)) "
                  "and    (SuperficieMax >= :pArea)  ORDER BY SuperficieMax   "));
    // The two texts differ only in the letter case of one condition. QString::replace changes the
    // string in place, hence the copy made first.
    EXPECT_EQ(TGxTavCoefficientQueries::ActivityQueryText(T::EnvTherm),
              QString(TGxTavCoefficientQueries::SavingsQueryText(T::EnvTherm))
                  .replace(QStringLiteral("NatureID is null"), QStringLiteral("natureid is null")));
    // Serves as the base from which the expected texts of the other tables are derived, so each
    // check below states only the difference.
    const QString cvca = TGxTavCoefficientQueries::SavingsQueryText(T::CVCA);
    EXPECT_TRUE(cvca.contains(QStringLiteral("FROM tblInfoCVCA  WHERE")));
    EXPECT_TRUE(cvca.contains(QStringLiteral("(natureid is null)")));
    EXPECT_EQ(TGxTavCoefficientQueries::SavingsQueryText(T::Refrigeration),
              QString(cvca).replace(QStringLiteral("tblInfoCVCA"), QStringLiteral("tblInfoRefrigeration")));
    EXPECT_EQ(TGxTavCoefficientQueries::ActivityQueryText(T::CVCA),
              QString(cvca).replace(QStringLiteral("SELECT Calc"), QStringLiteral("SELECT id, Calc")));
    EXPECT_TRUE(TGxTavCoefficientQueries::ActivityQueryText(T::Refrigeration)
                    .startsWith(QStringLiteral("SELECT ID, Calc_EcoAdm_m,")));
    // The column name given as argument appears twice, as the selected amount and in the condition
    // that keeps positive amounts. The sort on both numbers gives the order expected of the grids.
    EXPECT_EQ(TGxTavCatalogueLoader::GrilleQueryText(QStringLiteral("AppuiNB")),
              QStringLiteral(" SELECT  tblAppuiGroupe.ID AS GroupeID,  tblAppuiGroupe.No As GroupeNo,  "
                             "tblAppuiGroupe.Description As GroupeDescription,  tblAppuiGroupe.TypeAppui As "
                             "GroupeTypeAppui,  tblAppuiItem.ID as ItemID,  tblAppuiItem.No as ItemNo,  "
                             "tblAppuiItem.Description AS ItemDescription,  tblAppuiItem.AppuiNB AS Appui,  "
                             "tblAppuiItem.HelpID  FROM tblAppuiGroupe INNER Join tblAppuiItem \tON "
                             "tblAppuiGroupe.ID = tblAppuiItem.GroupeAppuiID \tWHERE AppuiNB > 0 \tORDER by "
                             "tblAppuiGroupe.No, tblAppuiItem.No "));
}

// Debug lines go to Qt's message handler; collected here while a catalogue loads.
QStringList g_logLines;
// Qt accepts only a plain function here, with no data of the caller's, so the lines have to go to
// a global. The handler receives the messages of every category, and the test on the name keeps
// other output out of the expected list.
void collectLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QLatin1String(context.category) == QLatin1String("gx.catalogue"))
        g_logLines << message;
}

TEST(CatalogueLoader, LogsTheCountsOfEachStep)
{
    // The lines appear only while loading, so the test needs a load of its own after the handler
    // is in place.
    gx::test::CatalogueDatabase database;
    g_logLines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("gx.catalogue.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(collectLog);
    database.Load();
    // The previous handler is put back before the check, so that later messages take their usual
    // way again.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    // The list also fixes the order of the steps: categories and classes come before the measures
    // that refer to them.
    EXPECT_EQ(g_logLines,
              (QStringList{QStringLiteral("3 programme chargés"), QStringLiteral("4 vocations chargés"),
                           QStringLiteral("3 validations chargés"),
                           QStringLiteral("8 CategorieMesure chargés (root)"),
                           QStringLiteral("2 TGxTavClasseAppui chargés"), QStringLiteral("Mesures chargés"),
                           QStringLiteral("3 tblGainControle chargés (")}));
}

TEST(CatalogueLoader, AMissingCategoryFailsTheWholeLoadWithTheInitialisationMessage)
{
    // Measure 199 names a category that does not exist. Unlike a measure with no category, which
    // is skipped, this stops the load.
    gx::test::CatalogueDatabase database({QStringLiteral("missing_category.sql")});
    try {
        database.Load();
        FAIL() << "loaded a measure of a missing category";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(
            e.what(),
            "Erreur d'initialisation de Tav-Database : La catégorie 99 de la mesure 199 n'existe pas");
    }
}

TEST(CatalogueLoader, DuplicateKeysAndDatabaseErrorsAreReportedTheSameWay)
{
    gx::test::CatalogueDatabase database;
    database.Load();
    // A second load meets every key again.
    try {
        database.Load();
        FAIL() << "loaded twice";
    } catch (const std::runtime_error &e) {
        // Programs are loaded first, so the first key met again is program 1 and the message names
        // that list.
        EXPECT_STREQ(
            e.what(),
            "Erreur d'initialisation de Tav-Database : Clé en double dans la liste des programmes : 1");
    }

    // Declared before the database and the catalogue, so it is destroyed after them and the file
    // is closed before its directory is removed.
    QTemporaryDir dir;
    const QString path = gx::test::buildEncryptedDatabase(dir, "vide.sdb", {"wrapper.sql"}, "clé");
    db::Database empty(path, db::OpenMode::ReadOnly, "clé");
    TGxTavCatalogue catalogue(empty);
    try {
        catalogue.Initialize();
        FAIL() << "loaded a database without catalogue tables";
    } catch (const std::runtime_error &e) {
        // The first table read is the one named, and the database error carries the same prefix as
        // the duplicate key above.
        EXPECT_STREQ(e.what(),
                     "Erreur d'initialisation de Tav-Database : table introuvable : tblProgrammeGx");
    }
}

} // namespace
