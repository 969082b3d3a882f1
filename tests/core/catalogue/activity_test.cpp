/*
 * Checks which energy measures the catalogue offers for a building and which cross effect it gives
 * them. The fixture holds a project on the test catalogue and builds sites from program, nature,
 * source, use and area. Table-driven tests ask IsActifFor and EffetCroise for single answers,
 * while another refreshes the whole offer and reads the flags it leaves. Those flags live in the
 * catalogue and not in the project, so they stay from one refresh to the next.
 */
#include "cataloguefixture.h"

#include "core/project/project.h"
#include "support/recordingdialogservice.h"

#include <gtest/gtest.h>

using namespace gx;
using gx::test::testCatalogue;

namespace
{

constexpr auto NB = TGxTavNature::tavnNouveauBatiment;
constexpr auto BE = TGxTavNature::tavnBatimentExistant;
constexpr auto Elec = TGxTavSource::tavsElectrique;
constexpr auto Comb = TGxTavSource::tavsCombustible;
constexpr auto ElecK = TGxTavTypeEconomie::tavteElectrique;
constexpr auto CombK = TGxTavTypeEconomie::tavteCombustible;
constexpr auto Reg = TGxTavTypeEspace::EspaceRegulier;
constexpr auto Prod = TGxTavTypeEspace::EspaceProductionNonRefrigere;

// A project on the test catalogue to hold the buildings of the cases.
class CatalogueSites : public ::testing::Test
{
protected:
    // Adds a building to the project and returns a reference to it. The program belongs to the
    // project, not to the site, so a second call in the same test also changes it for the
    // buildings added earlier.
    TGxTavSite &site(TGxProgramme programme, TGxTavNature nature, TGxTavSource source, int vocation,
                     double area)
    {
        project.SetGxProg(programme);
        TGxTavSite &s = project.AddSite();
        s.Nature = nature;
        s.Source = source;
        s.Area = area;
        s.SetVocationID(vocation);
        return s;
    }

    static const TGxTavMesureInfo &mesure(int id) { return gx::test::testMesure(id); }

    // Member order matters: the context is built from the dialogs and the project from the
    // context, so each must be declared before the one that uses it.
    gx::test::RecordingDialogService dialogs;
    TGxTavProjectContext context{testCatalogue(), dialogs,       "Gx-Orn",    "1.0",
                                 "mdp",           EditionInfo{}, QLocale::c()};
    TGxTavProject project{context};
};

// One question to IsActifFor: may this measure be offered for a building of this program, nature,
// source, use and area?
struct ActivityCase {
    const char *name;
    int mesure;
    TGxProgramme programme;
    TGxTavNature nature;
    TGxTavSource source;
    int vocation;
    double area;
    bool expected;
};

// Lets gtest print the case by its name in place of its raw bytes.
void PrintTo(const ActivityCase &c, std::ostream *out)
{
    *out << c.name;
}

class MeasureActivity : public CatalogueSites, public ::testing::WithParamInterface<ActivityCase>
{
};

TEST_P(MeasureActivity, FollowsSupportClassModeReservedUseAndCoefficientRows)
{
    const ActivityCase &c = GetParam();
    const TGxTavSite &s = site(c.programme, c.nature, c.source, c.vocation, c.area);
    // The program is given twice, to the project through site() and to the measure as an argument;
    // both come from the case, so they agree.
    EXPECT_EQ(mesure(c.mesure).IsActifFor(c.programme, s), c.expected);
}

// Neighbouring rows often differ in one input, which shows the rule that decides. Measure 101 is
// offered in program 1 and not in program 2, for the same building. Use 24 is the reserved one:
// measure 106 is offered for use 2 and refused for 24. Use 3 is an alias that borrows the rows of
// use 1, so measure 105 accepts it at 5000 m² but refuses use 2 at the same area.
INSTANTIATE_TEST_SUITE_P(Cases, MeasureActivity,
                         ::testing::Values(
                             // Support class: -1 and 0 are never offered, whatever the mode.
                             ActivityCase{"class_positive", 101, 1, BE, Comb, 2, 1000, true},
                             ActivityCase{"class_minus_one", 101, 2, BE, Comb, 2, 1000, false},
                             ActivityCase{"class_zero", 102, 1, NB, Comb, 2, 1000, false},
                             ActivityCase{"class_missing_even_with_invalid_mode", 110, 3, BE, Comb, 2, 1000,
                                          false},
                             ActivityCase{"mode0_without_class", 111, 2, BE, Comb, 2, 1000, false},
                             // The reserved use keeps modes 5, 6, 8 and 9 only.
                             ActivityCase{"reserved_mode6", 102, 1, BE, Comb, 24, 1000, true},
                             ActivityCase{"reserved_mode5", 113, 2, BE, Comb, 24, 1000, true},
                             ActivityCase{"reserved_mode9", 107, 2, BE, Comb, 24, 1000, true},
                             ActivityCase{"reserved_mode3", 106, 2, BE, Comb, 24, 1000, false},
                             ActivityCase{"reserved_mode7", 114, 2, BE, Comb, 24, 1000, false},
                             ActivityCase{"reserved_mode1", 103, 2, BE, Comb, 24, 1000, false},
                             ActivityCase{"mode3", 106, 2, BE, Comb, 2, 1000, true},
                             ActivityCase{"mode7", 114, 2, BE, Comb, 2, 1000, true},
                             // Envelope: a row for the use, whatever the area.
                             ActivityCase{"mode1_row_any_area", 103, 2, BE, Comb, 1, 12000, true},
                             ActivityCase{"mode1_through_alias", 103, 3, BE, Elec, 3, 50, true},
                             ActivityCase{"mode1_no_row_for_use", 103, 2, BE, Comb, 2, 100, false},
                             // HVAC: a row whose bracket holds the building's area.
                             ActivityCase{"mode2_within_brackets", 104, 2, BE, Comb, 2, 7500, true},
                             ActivityCase{"mode2_above_brackets", 104, 2, BE, Comb, 2, 12000, false},
                             ActivityCase{"mode2_new_building_bracket", 104, 2, NB, Elec, 1, 12000, true},
                             ActivityCase{"mode2_reserved", 104, 2, BE, Comb, 24, 100, false},
                             // Refrigeration: nature, source and use of the row; area bracket.
                             ActivityCase{"mode10_alias_of_the_row_use", 105, 2, BE, Comb, 3, 5000, true},
                             ActivityCase{"mode10_other_use", 105, 2, BE, Comb, 2, 5000, false},
                             ActivityCase{"mode10_other_source", 105, 2, BE, Elec, 1, 5000, false},
                             ActivityCase{"mode10_above_bracket", 105, 2, BE, Comb, 1, 12000, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CatalogueSites, InvalidModeOrNatureIsAnError)
{
    // The table above has the same measure and program with an existing building, and there the
    // answer is a plain false, because the missing support class is noticed before the mode. A new
    // building gets past that check, so the invalid mode is reached and throws.
    const TGxTavSite &neuf = site(3, NB, Comb, 2, 1000);
    try {
        mesure(110).IsActifFor(3, neuf);
        FAIL() << "mode 13 accepted";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "Error Message");
    }
    // Built with a valid nature and changed afterwards, so that the undefined nature is met by
    // IsActifFor itself.
    TGxTavSite &indefini = site(2, NB, Comb, 2, 1000);
    indefini.Nature = TGxTavNature::tavnNonDefini;
    EXPECT_THROW(mesure(101).IsActifFor(2, indefini), std::out_of_range);
}

// Collects the identifiers of the flagged categories, in the order in which the catalogue lists
// them.
std::vector<int> activeCategories()
{
    std::vector<int> ids;
    for (const TGxTavCategorieMesureInfo *categorie : testCatalogue().CategorieMesure().Values())
        if (categorie->CurrentlyActive)
            ids.push_back(categorie->ID);
    return ids;
}

TEST_F(CatalogueSites, RefreshingTheOfferFlagsMeasuresAndEveryAncestorOfTheirCategories)
{
    TGxTavCatalogue &catalogue = testCatalogue();
    // Buildings program, existing 12 000 m² office: lighting of Intérieur (3, 5, 7), the simulation;
    // neither the envelope (no row for the use) nor HVAC (brackets stop at 10 000 m²).
    const TGxTavSite &bureau = site(2, BE, Comb, 2, 12000);
    // The area decides for HVAC here: at 12 000 m² the building lies above the last bracket, so
    // measure 104 stays off.
    catalogue.ReInitChoixAjoutMesure(project, bureau, 1);
    EXPECT_EQ(activeCategories(), (std::vector<int>{1, 2, 8}));
    EXPECT_TRUE(mesure(106).CurrentlyActive);
    EXPECT_FALSE(mesure(104).CurrentlyActive);
    EXPECT_FALSE(mesure(101).CurrentlyActive);

    // Industrial program: the DEL measures three levels down flag Intérieur and Éclairage, which
    // hold none of them; the previous flags are cleared.
    const TGxTavSite &usine = site(1, BE, Comb, 24, 12000);
    // The second refresh works on the flags left by the first. Measure 106 must go from on to off
    // and 101 from off to on, so a refresh that only added flags would fail.
    catalogue.ReInitChoixAjoutMesure(project, usine, 1);
    EXPECT_EQ(activeCategories(), (std::vector<int>{1, 2, 3, 8}));
    EXPECT_TRUE(mesure(101).CurrentlyActive);
    EXPECT_TRUE(mesure(102).CurrentlyActive);
    EXPECT_FALSE(mesure(106).CurrentlyActive);
}

// One question to EffetCroise: the factor of a measure for a kind of space and a kind of saving,
// with its expected value.
struct EffetCase {
    const char *name;
    int mesure;
    TGxProgramme programme;
    TGxTavSource source;
    int vocation;
    TGxTavTypeEspace espace;
    TGxTavTypeEconomie economie;
    double expected;
};

void PrintTo(const EffetCase &c, std::ostream *out)
{
    *out << c.name;
}

class CrossEffect : public CatalogueSites, public ::testing::WithParamInterface<EffetCase>
{
};

TEST_P(CrossEffect, FirstLevelThatHoldsTheFactorAnswers)
{
    const EffetCase &c = GetParam();
    // Nature and area are the same for all the cases; the level that answers depends on the other
    // inputs.
    const TGxTavSite &s = site(c.programme, BE, c.source, c.vocation, 1000);
    EXPECT_DOUBLE_EQ(testCatalogue().EffetCroise(mesure(c.mesure), c.programme, s, c.espace, c.economie),
                     c.expected);
}

// The factor is looked for at the measure, then at the use, then at the program. For measure 102
// in a combustible building of use 1, program 2 finds -0.41 at the use, while program 1 skips that
// level and gets -0.31. Use 3 is an alias of use 1 and also gets -0.41. In an all-electric
// building the fuel effect is 0.0 and not an error.
INSTANTIATE_TEST_SUITE_P(
    Levels, CrossEffect,
    ::testing::Values(EffetCase{"measure_level", 101, 2, Comb, 1, Prod, ElecK, -0.20},
                      EffetCase{"use_level", 102, 2, Comb, 1, Reg, CombK, -0.41},
                      EffetCase{"use_level_through_alias", 102, 3, Comb, 3, Reg, CombK, -0.41},
                      EffetCase{"program1_skips_the_use", 102, 1, Comb, 1, Reg, CombK, -0.31},
                      EffetCase{"use_level_all_electric", 102, 2, Elec, 1, Prod, ElecK, -0.07},
                      EffetCase{"program_level", 102, 2, Elec, 2, Reg, ElecK, -0.12},
                      EffetCase{"all_electric_has_no_fuel_effect", 102, 2, Elec, 2, Reg, CombK, 0.0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CatalogueSites, AFactorMissingAtEveryLevelNamesTheMeasureSourceAndSpace)
{
    // Program 1 has no electric factor for combustible buildings, and skips the use's level.
    const TGxTavSite &usine = site(1, BE, Comb, 1, 1000);
    // When no level holds the factor the call must throw and not return zero, which would pass for
    // a real effect.
    try {
        testCatalogue().EffetCroise(mesure(102), 1, usine, Reg, ElecK);
        FAIL() << "missing factor gave a value";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "Effet croisé électrique introuvable pour la mesure 102 « DEL basse baie » "
                               "(source : Combustible, type d'espace : Non réfrigéré)");
    }
    // A kind of saving that has no cross effect is refused with out_of_range, a different type
    // from the missing factor above, so callers can tell the two apart.
    EXPECT_THROW(testCatalogue().EffetCroise(mesure(102), 1, usine, Reg, TGxTavTypeEconomie::tavteAdmissible),
                 std::out_of_range);
    // This overload takes source and use directly instead of a site; an undefined source is
    // refused in the same way.
    EXPECT_THROW(testCatalogue().EffetCroise(mesure(102), 2, TGxTavSource::tavsNonDefini, 1, Reg, ElecK),
                 std::out_of_range);
}

} // namespace
