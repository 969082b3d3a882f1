/*
 * Opens the delivered reference database read-only and checks that its contents agree with one
 * another and with what the calculations expect. The database and the catalogue are loaded once
 * and shared through static members, so a check must leave the catalogue as it found it. Measures
 * are walked as one flat list, and the numbers they hold are resolved through the catalogue's own
 * lookups. One check builds a project with a site to learn which measures are offered, and the
 * last loads a second catalogue because it depends on which sort key is asked for first.
 */
#include "buildinfo.h"
#include "core/catalogue/catalogue.h"
#include "core/db/database.h"
#include "core/project/project.h"
#include "support/recordingdialogservice.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <set>

using namespace gx;

namespace
{

// Loops over natures use this list because IsActifFor throws std::out_of_range for tavnNonDefini.
constexpr TGxTavNature Natures[] = {TGxTavNature::tavnNouveauBatiment, TGxTavNature::tavnBatimentExistant};

// The catalogue delivered with the program, loaded once for every check below.
class BundledCatalogue : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        database = std::make_unique<db::Database>(test::bundledReferenceDatabase(), db::OpenMode::ReadOnly,
                                                  QByteArray(build::DefaultReferenceDbPassword));
        // The catalogue is built on a reference to the database, so the database has to exist
        // first, and Initialize has to run before a check reads anything.
        catalogue = std::make_unique<TGxTavCatalogue>(*database);
        catalogue->Initialize();
    }
    static void TearDownTestSuite()
    {
        // Released in the reverse order of creation, so the catalogue never outlives the database
        // it refers to.
        catalogue.reset();
        database.reset();
    }

    // The pointers belong to the shared catalogue and are good until the suite is torn down; the
    // vector itself is rebuilt on each call.
    static std::vector<const TGxTavMesureInfo *> mesures()
    {
        std::vector<const TGxTavMesureInfo *> all;
        for (const TGxTavCategorieMesureInfo *categorie : catalogue->CategorieMesure().Values())
            for (const TGxTavMesureInfo *mesure : categorie->Mesures().Values())
                all.push_back(mesure);
        return all;
    }

    // Searches by the rule's number, which is what measures store, not by its database id. The
    // first match wins and null means there is none.
    static const TGxTavValidationInfo *ruleNumbered(int no)
    {
        for (const TGxTavValidationInfo *rule : catalogue->ListeValidation().GetEnumerator())
            if (rule->No() == no)
                return rule;
        return nullptr;
    }

    static std::unique_ptr<db::Database> database;
    static std::unique_ptr<TGxTavCatalogue> catalogue;
};

std::unique_ptr<db::Database> BundledCatalogue::database;
std::unique_ptr<TGxTavCatalogue> BundledCatalogue::catalogue;

TEST_F(BundledCatalogue, EveryMeasureRefersToWhatTheCatalogueHolds)
{
    // Guards against an almost empty catalogue, with which the loops below would pass without
    // checking much.
    ASSERT_GE(mesures().size(), 60u);
    for (const TGxTavMesureInfo *m : mesures()) {
        SCOPED_TRACE("mesure " + std::to_string(m->ID) + " " + m->Nom.toStdString());
        const TGxTavMesureSaisieInfo &s = m->SaisiInfo;
        EXPECT_GE(s.FModeCalcul, 1);
        EXPECT_LE(s.FModeCalcul, 12);

        bool offered = false;
        for (TGxProgramme p = 1; p <= 3; ++p)
            for (TGxTavNature n : Natures) {
                const int classe = m->ClasseAppui(p, n);
                // Zero and -1 both mean the measure is not available for that programme and
                // nature. One positive class among the six pairs is enough to count as offered.
                if (classe > 0) {
                    offered = true;
                    EXPECT_NE(catalogue->ClassesAppui().Find(classe), nullptr) << "class " << classe;
                }
            }
        EXPECT_TRUE(offered) << "no support class anywhere";

        using V = TGxTavTypeValidationMesure;
        for (V scope : {V::tvmMesure, V::tvmGroupe}) {
            // A validation number of 0 means the measure has no rule of that scope, so there is
            // nothing to look up.
            if (const int no = s.GetValidation(scope)) {
                const TGxTavValidationInfo *rule = ruleNumbered(no);
                ASSERT_NE(rule, nullptr) << "rule " << no;
                // Sums of entries per measure or category are checked by building rules 1 to 3.
                EXPECT_EQ(rule->FPortee, 1) << "rule " << no;
                EXPECT_TRUE(rule->FCode >= 1 && rule->FCode <= 3) << "rule " << no;
            }
        }
        // Project rules must have scope 2, whereas the measure and group rules above must have
        // scope 1.
        if (const int no = s.GetValidation(V::tvmProjet)) {
            ASSERT_NE(ruleNumbered(no), nullptr) << "rule " << no;
            EXPECT_EQ(ruleNumbered(no)->FPortee, 2) << "rule " << no;
        }
        // For a building rule only its existence is required; either scope passes.
        if (const int no = s.GetValidation(V::tvmBatiment)) {
            EXPECT_NE(ruleNumbered(no), nullptr) << "rule " << no;
        }

        if (s.TypeSaisie() == TGxTavTypeSaisieMesure::Choix)
            EXPECT_GT(s.fLstChoix.Count(), 0) << "empty choice list";
        else
            EXPECT_EQ(s.fLstChoix.Count(), 0);
        // Modes 3, 4 and 6 compute from the chosen option: modes 3 and 4 multiply its power by the
        // hours as it is (kW), mode 6 divides by 1000 (W) and saves the difference of the two powers.
        if (s.FModeCalcul == 3 || s.FModeCalcul == 4 || s.FModeCalcul == 6) {
            EXPECT_EQ(s.TypeSaisie(), TGxTavTypeSaisieMesure::Choix);
        }
        for (const TGxTavMesureChoix *option : s.fLstChoix.SortedByOrdre()) {
            SCOPED_TRACE("option " + std::to_string(option->ID()));
            if (s.FModeCalcul == 6) {
                // The bounds catch a power given in the wrong unit: 0.058 (kW) fails here for mode
                // 6, and 58 (W) fails the upper bound of 10 for modes 3 and 4. Param1 must exceed
                // Param2 so that the saved difference is positive: 60 W against 40 W saves 0.02
                // kW.
                EXPECT_GE(option->Param1(), 5.0);
                EXPECT_GT(option->Param1(), option->Param2());
            } else if (s.FModeCalcul == 3 || s.FModeCalcul == 4) {
                EXPECT_GT(option->Param1(), 0.0);
                EXPECT_LT(option->Param1(), 10.0);
            }
        }
    }
}

TEST_F(BundledCatalogue, RulesTheProgramLooksForExist)
{
    std::set<int> numbers;
    for (const TGxTavValidationInfo *rule : catalogue->ListeValidation().GetEnumerator()) {
        // insert reports false for a number already seen. Numbers must be unique because a search
        // by number stops at the first match.
        EXPECT_TRUE(numbers.insert(rule->No()).second) << "number " << rule->No() << " twice";
        EXPECT_TRUE(rule->FPortee == 1 || rule->FPortee == 2) << "rule " << rule->No();
        if (rule->FPortee == 1) {
            // Codes 6 and 7 are accepted here, although a rule attached to a measure or group is
            // limited to 1 to 3.
            EXPECT_TRUE(std::set<int>({1, 2, 3, 6, 7}).count(rule->FCode)) << "rule " << rule->No();
        }
    }
    // The whole-building simulation of a new building that rule code 7 looks for.
    const TGxTavMesureInfo *viram = catalogue->CategorieMesure().FindMesureByID(500001);
    ASSERT_NE(viram, nullptr);
    EXPECT_EQ(viram->SaisiInfo.TypeSaisie(), TGxTavTypeSaisieMesure::VIRAM);
    for (TGxProgramme p = 1; p <= 3; ++p)
        ASSERT_NO_THROW(catalogue->ProgGxInfoList().Get(p));
    for (TGxTavNature n : Natures)
        EXPECT_GT(catalogue->GetGrilleAppui(n).Groupes.Count(), 0);
    // Building the full description follows the parent links up to the root and throws on a
    // missing parent or a loop, so this checks the whole category tree.
    for (const TGxTavCategorieMesureInfo *categorie : catalogue->CategorieMesure().Values())
        EXPECT_NO_THROW(categorie->GetCategorieFullDesc()) << "category " << categorie->ID;
}

TEST_F(BundledCatalogue, EveryCalculationModeIsOfferedToSomeBuilding)
{
    test::RecordingDialogService dialogs;
    TGxTavProjectContext context{*catalogue, dialogs, "Gx-Orn", "1.0", "mdp", EditionInfo{}, QLocale::c()};
    TGxTavProject project(context);
    TGxTavSite &site = project.AddSite();
    // These are samples: a measure active only between 2000 and 3000 would count as never offered.
    const double areas[] = {100, 1000, 4999, 9999, 10000, 50000};
    const TGxIntegerArray vocations = catalogue->Vocations().GetArrayofID();

    // Tries combinations on the one shared site and stops at the first that is active. What an
    // earlier call left in the site does not matter, since nature, source, vocation and area are
    // all set again before IsActifFor is asked.
    auto offered = [&](const TGxTavMesureInfo &m) {
        for (TGxProgramme p = 1; p <= 3; ++p)
            for (TGxTavNature n : Natures) {
                if (m.ClasseAppui(p, n) <= 0)
                    continue;
                site.Nature = n;
                for (TGxTavSource source : {TGxTavSource::tavsElectrique, TGxTavSource::tavsCombustible}) {
                    site.Source = source;
                    for (int vocation : vocations) {
                        site.SetVocationID(vocation);
                        for (double area : areas) {
                            site.Area = area;
                            if (m.IsActifFor(p, site))
                                return true;
                        }
                    }
                }
            }
        return false;
    };

    // A mode already found is not searched again, which spares most of the costly combinations.
    std::set<int> modes;
    for (const TGxTavMesureInfo *m : mesures())
        if (!modes.count(m->SaisiInfo.FModeCalcul) && offered(*m))
            modes.insert(m->SaisiInfo.FModeCalcul);
    for (int mode = 1; mode <= 12; ++mode)
        EXPECT_TRUE(modes.count(mode)) << "no measure of mode " << mode << " is ever offered";
}

} // namespace

namespace
{

// Reduces a comparison to -1, 0 or 1, so that a rank difference of 3 and a compare result of 1
// count as the same order.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

// A building's measures are sorted on their keys' ranks: two measures' ranks order them as their
// texts do, in French (accents and case aside first), equal texts sharing a rank.
TEST_F(BundledCatalogue, MeasureRanksOrderMeasuresAsTheirTextsDo)
{
    // A catalogue of its own, whose first key asked for is the last measure's.
    TGxTavCatalogue fresh(*database);
    fresh.Initialize();
    std::vector<const TGxTavMesureInfo *> freshAll;
    for (const TGxTavCategorieMesureInfo *categorie : fresh.CategorieMesure().Values())
        for (const TGxTavMesureInfo *mesure : categorie->Mesures().Values())
            freshAll.push_back(mesure);
    ASSERT_GT(freshAll.size(), 10u);
    // Ranks must come out the same whichever key is requested first, so the last measure goes
    // before the others.
    fresh.SortKeyOf(*freshAll.back());
    for (const TGxTavMesureInfo *a : freshAll) {
        for (const TGxTavMesureInfo *b : freshAll) {
            // ka is still read after the second call, so SortKeyOf must return references that
            // later calls leave valid.
            const TGxTavCatalogue::MesureSortKey &ka = fresh.SortKeyOf(*a);
            const TGxTavCatalogue::MesureSortKey &kb = fresh.SortKeyOf(*b);
            ASSERT_EQ(sign(ka.rank - kb.rank), sign(ka.compare(kb)))
                << ka.text.toStdString() << " / " << kb.text.toStdString();
        }
    }
}

} // namespace
