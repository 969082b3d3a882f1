/*
 * Checks which validation results small projects get from a set of rules kept in a test database.
 * The catalogue is read once per suite and shared, while each test builds a fresh project, adds
 * buildings and measures to it, and then runs the rules. A run leaves its results in the list of
 * each building and in that of the project, where the tests look them up by rule number; no entry
 * means that the rule did not fire. The later tests go one step further and read the problem texts
 * made for the user, along with the project's overall validity.
 */
#include "core/catalogue/catalogue.h"
#include "core/db/database.h"
#include "core/project/project.h"
#include "core/validation/validationengine.h"
#include "core/validation/validationproblems.h"
#include "support/recordingdialogservice.h"
#include "support/testdatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gx;

namespace
{

// The same key encrypts the database when it is built, opens it afterwards and is handed to the
// project context, so the first two uses must agree or the catalogue cannot be read.
const QByteArray Key("validation");

// One catalogue for the whole suite; each test builds its own project over it.
class ValidationTest : public ::testing::Test
{
protected:
    // GoogleTest calls this once before the first test of a suite. ValidationProblemsTest inherits
    // it and is a suite of its own, so the catalogue is built again for it and the static pointers
    // are set anew.
    static void SetUpTestSuite()
    {
        // The directory is removed when this object is destroyed, so it must outlive the database
        // whose file lies in it.
        dir = new QTemporaryDir;
        const QString path = test::buildEncryptedDatabase(
            *dir, "rules.sdb", {test::referenceSchemaPath(), "validation/rules.sql"}, Key);
        database = new db::Database(path, db::OpenMode::ReadOnly, Key);
        catalogue = new TGxTavCatalogue(*database);
        catalogue->Initialize();
    }
    // Deletes in the reverse order of creation: the catalogue was built on the database, and the
    // database has its file open in the directory.
    static void TearDownTestSuite()
    {
        delete catalogue;
        delete database;
        delete dir;
    }

    void SetUp() override
    {
        // The context is a member, so each test already has its own before the project is made
        // over it. Programme 2 is only the starting point; tests that depend on the programme set
        // it themselves.
        project = std::make_unique<TGxTavProject>(context);
        project->SetGxProg(2);
        project->SetNoDossier("ABCD-12345");
    }

    // Tests keep the returned reference while they add further buildings, so they rely on the
    // project not moving a site once it exists.
    TGxTavSite &addSite(double area = 1000, TGxTavNature nature = TGxTavNature::tavnBatimentExistant)
    {
        TGxTavSite &site = project->AddSite();
        // The new site is already in the list here, so the first building gets number 1.
        site.No = int(project->Sites().size());
        site.Name = "Bâtiment";
        site.Nature = nature;
        site.Source = TGxTavSource::tavsCombustible;
        site.SetVocationID(1);
        site.Area = area;
        return site;
    }

    // ASSERT_NE needs a function returning void, and on failure it leaves this helper only, not
    // the calling test. The definition stays the catalogue's property; the measure itself passes
    // to the site.
    void add(TGxTavSite &site, int mesureId, double value)
    {
        auto measure = std::make_unique<TGxTavMesureImplantee>();
        measure->MesureInfo = catalogue->CategorieMesure().FindMesureByID(mesureId);
        ASSERT_NE(measure->MesureInfo, nullptr);
        measure->SaisiValeur = value;
        site.MesureImplantee().Ajouter(std::move(measure));
    }

    // The results of one building after the run, by rule number.
    TGxTavValidationInfoWithInfo *result(TGxTavSite &site, int no)
    {
        for (auto *r : site.ValidList().Values())
            if (r->ValidationInfo().No() == no)
                return r;
        // Null is the normal answer for a rule that gave this building no result, and many tests
        // expect exactly that.
        return nullptr;
    }

    // Static because the suite's set-up and tear-down functions are static and run outside any
    // test object.
    static QTemporaryDir *dir;
    static db::Database *database;
    static TGxTavCatalogue *catalogue;
    // The order of these members matters. The context is built from the dialogs, so they come
    // first, and the project comes last so that it is destroyed before the context it was made
    // with.
    test::RecordingDialogService dialogs;
    TGxTavProjectContext context{*catalogue,
                                 dialogs,
                                 "Gx-Orn",
                                 "1.0",
                                 Key,
                                 editionInfo(TGxAppTavProgrammeMode::ORN),
                                 QLocale(QLocale::French, QLocale::Canada)};
    std::unique_ptr<TGxTavProject> project;
};

// Static members declared without inline need one definition outside the class.
QTemporaryDir *ValidationTest::dir = nullptr;
db::Database *ValidationTest::database = nullptr;
TGxTavCatalogue *ValidationTest::catalogue = nullptr;

TEST_F(ValidationTest, SumOfOneMeasureAgainstHundred)
{
    // The first building holds 60 + 50 = 110, above the limit of 100, and the second 60 + 40 =
    // 100, exactly at it. Neither value alone passes the limit, so a rule that looked at single
    // entries would find nothing.
    TGxTavSite &over = addSite();
    add(over, 101, 60);
    add(over, 101, 50); // two implementations of one catalogue measure add up
    TGxTavSite &atLimit = addSite();
    add(atLimit, 101, 60);
    add(atLimit, 101, 40);
    RunValidationRules(*project);

    auto *r = result(over, 11);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->ListItem().Count(), 1);
    EXPECT_EQ(r->ListItem().At(0).DetailType, TGxTavValidationInfoDetailType::tavvidetMesure);
    EXPECT_EQ(r->ListItem().At(0).xMes->ID, 101);
    EXPECT_DOUBLE_EQ(r->ListItem().At(0).Total, 110);
    EXPECT_DOUBLE_EQ(r->ListItem().At(0).Max, 100);
    EXPECT_EQ(result(atLimit, 11), nullptr) << "100 is not above 100";
}

TEST_F(ValidationTest, AreaRuleNeedsAPositiveArea)
{
    // For this rule the limit is the building's area: 150 against 100 fires with Max 100. With an
    // area of 0 any value would be above the limit, so the rule has to pass over such a building.
    TGxTavSite &noArea = addSite(0);
    add(noArea, 102, 5000);
    TGxTavSite &small = addSite(100);
    add(small, 102, 150);
    RunValidationRules(*project);
    EXPECT_EQ(result(noArea, 12), nullptr);
    ASSERT_NE(result(small, 12), nullptr);
    EXPECT_DOUBLE_EQ(result(small, 12)->ListItem().At(0).Max, 100);
}

TEST_F(ValidationTest, GroupRuleGivesACategoryItemOnlyForSeveralMeasures)
{
    // Both buildings reach 6 + 7 = 13 against a limit of 10. In the first the sum comes from two
    // catalogue measures and is reported on their category; in the second it comes from one
    // measure entered twice, and rule 13 gives no result.
    TGxTavSite &two = addSite();
    add(two, 103, 6);
    add(two, 104, 7);
    TGxTavSite &one = addSite();
    add(one, 103, 6);
    add(one, 103, 7);
    RunValidationRules(*project);

    auto *r = result(two, 13);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->ListItem().Count(), 1);
    EXPECT_EQ(r->ListItem().At(0).DetailType, TGxTavValidationInfoDetailType::tavvidetCategorie);
    EXPECT_EQ(r->ListItem().At(0).xCat->ID, 20);
    EXPECT_DOUBLE_EQ(r->ListItem().At(0).Total, 13);
    EXPECT_DOUBLE_EQ(r->ListItem().At(0).Max, 10);
    EXPECT_EQ(result(one, 13), nullptr);
}

// A group rule sums every measure of the categories it names, also one that names another group
// rule, and leaves out the building's other measures; a rule that names none of a building's
// measures gives nothing, whatever they hold.
TEST_F(ValidationTest, GroupRuleSumsItsCategoriesWhicheverRuleTheirMeasuresName)
{
    TGxTavSite &site = addSite();
    // The sum for category 20 is 6 + 2 + 3 = 11, just above 10. Every one of the three is needed
    // to get there, and counting the 90 of measure 101 as well would give 101.
    add(site, 103, 6);
    add(site, 104, 2);
    add(site, 105, 3);  // names rule 16, sums into rule 13 through category 20, and the reverse
    add(site, 101, 90); // category 10: neither rule 13's nor rule 16's
    add(site, 106, 5000);
    TGxTavSite &unnamed = addSite(10);
    add(unnamed, 106, 5000);
    RunValidationRules(*project);

    for (int no : {13, 16}) {
        auto *r = result(site, no);
        ASSERT_NE(r, nullptr) << no;
        ASSERT_EQ(r->ListItem().Count(), 1) << no;
        EXPECT_EQ(r->ListItem().At(0).xCat->ID, 20) << no;
        EXPECT_DOUBLE_EQ(r->ListItem().At(0).Total, 11) << no;
    }
    // Exactly the two group results are expected: the 90 stays below rule 11's limit of 100, and
    // the 5000 of measure 106 brings no result to either building.
    EXPECT_EQ(site.ValidList().Count(), 2);
    EXPECT_EQ(unnamed.ValidList().Count(), 0);
}

TEST_F(ValidationTest, BuildingWithoutMeasureAndMissingSimulation)
{
    // The simulation rule, 15, applies to programme 3 and to new buildings. Rule 14 reports a
    // building without measures.
    project->SetGxProg(3);
    TGxTavSite &empty = addSite(12000, TGxTavNature::tavnNouveauBatiment);
    TGxTavSite &simulated = addSite(12000, TGxTavNature::tavnNouveauBatiment);
    // The value is 0 on purpose: it is the presence of the simulation measure that satisfies both
    // rules, not an amount.
    add(simulated, 500001, 0);
    TGxTavSite &existing = addSite(12000, TGxTavNature::tavnBatimentExistant);
    add(existing, 101, 1);
    RunValidationRules(*project);

    ASSERT_NE(result(empty, 14), nullptr);
    // There is no measure or category to point to, so the result exists with an empty item list.
    EXPECT_EQ(result(empty, 14)->ListItem().Count(), 0);
    EXPECT_NE(result(empty, 15), nullptr);
    EXPECT_EQ(result(simulated, 14), nullptr);
    EXPECT_EQ(result(simulated, 15), nullptr);
    EXPECT_EQ(result(existing, 15), nullptr) << "only new buildings need the simulation";

    // The rules run a second time on the same project. The earlier result of rule 15 must be gone
    // afterwards, so a run has to replace the former results and not add to them.
    project->SetGxProg(2);
    RunValidationRules(*project);
    EXPECT_EQ(result(empty, 15), nullptr) << "only the custom part needs the simulation";
}

TEST_F(ValidationTest, SimilarDescriptionsMergeIntoTheFirstResult)
{
    TGxTavSite &site = addSite(100);
    add(site, 102, 150); // rule 12, measure item
    add(site, 103, 6);   // rules 13 and 16 see the category sum 11 > 10
    add(site, 105, 5);
    RunValidationRules(*project);
    ASSERT_EQ(site.ValidList().Count(), 3);

    // Three results become two. Since 12 and 13 are still found, it is 16 that was merged: its
    // category item now follows rule 12's own measure item, and 12 remains because it comes first
    // in the list.
    site.ValidList().MergeSimilaire();
    ASSERT_EQ(site.ValidList().Count(), 2);
    auto *merged = result(site, 12);
    ASSERT_NE(merged, nullptr);
    ASSERT_EQ(merged->ListItem().Count(), 2);
    EXPECT_EQ(merged->ListItem().At(0).DetailType, TGxTavValidationInfoDetailType::tavvidetMesure);
    EXPECT_EQ(merged->ListItem().At(1).DetailType, TGxTavValidationInfoDetailType::tavvidetCategorie);
    EXPECT_NE(result(site, 13), nullptr);
}

TEST_F(ValidationTest, ProjectRuleFiresOnceWhateverTheNumberOfReferringMeasures)
{
    // Measure 106 is used three times in two buildings, yet the project's list gets one result,
    // and it has no site because it concerns the project as a whole.
    add(addSite(), 106, 1);
    TGxTavSite &second = addSite();
    add(second, 106, 1);
    add(second, 106, 2);
    RunValidationRules(*project);
    ASSERT_EQ(project->ValidList().Count(), 1);
    EXPECT_EQ(project->ValidList().Values().front()->ValidationInfo().ID(), 6);
    EXPECT_EQ(project->ValidList().Values().front()->Site(), nullptr);
}

TEST_F(ValidationTest, UnsupportedCodeStopsWithItsError)
{
    // The rule is built by hand and called directly, without the catalogue, so that it can carry a
    // code that the building check does not handle.
    TGxTavSite &site = addSite();
    TGxTavValidationInfo rule;
    rule.FCode = 4;
    rule.FNo = 99;
    try {
        rule.CheckForSite(*project, site);
        FAIL();
    } catch (const std::exception &e) {
        // The text starts with a space, which is part of the comparison. The check stays inside
        // the handler because the text belongs to the exception.
        EXPECT_STREQ(e.what(), " Missing CheckForSite for 4");
    }
}

// One set of required data with the problems it should raise. Two independent flags show that a
// missing address and a blank number do not trigger one another.
struct ProblemCase {
    const char *name;
    int buildings;
    const char *number;
    QString address;
    bool expectAddressProblem;
    bool expectNumberProblem;
};

// Lets GoogleTest show the case by its name.
void PrintTo(const ProblemCase &c, std::ostream *out)
{
    *out << c.name;
}

class ValidationProblemsTest : public ValidationTest, public ::testing::WithParamInterface<ProblemCase>
{
};

TEST_P(ValidationProblemsTest, RequiredData)
{
    const ProblemCase &c = GetParam();
    project->SetNoDossier(c.number);
    // City and postal code are always filled in, so the address alone decides the address problem.
    // It is required only with several buildings: the same empty address is accepted for one and
    // reported for two.
    for (int i = 0; i < c.buildings; ++i) {
        TGxTavSite &site = addSite();
        site.Address = c.address;
        site.City = "Montréal";
        site.PostalCode = "H2X 1Y4";
        add(site, 101, 1);
    }
    const ValidationProblems problems = BuildValidationProblems(*project);
    const QString all = problems.texts().join('\n');
    EXPECT_EQ(all.contains("Adresse du bâtiment"), c.expectAddressProblem) << qPrintable(all);
    EXPECT_EQ(all.contains("Numéro de dossier"), c.expectNumberProblem) << qPrintable(all);
    // Every case is invalid for this other reason as well, so the validity alone would not show
    // whether the right problem was found; that is why the texts are searched.
    EXPECT_FALSE(project->IsValid()) << "the threshold of 1 000 $ is not reached";
}

// "  " and " - " are both treated as a missing number, so spaces and a lone dash do not count as
// content.
INSTANTIATE_TEST_SUITE_P(Cases, ValidationProblemsTest,
                         ::testing::Values(ProblemCase{"OneBuildingNoAddress", 1, "AB-1", "", false, false},
                                           ProblemCase{"TwoBuildingsNoAddress", 2, "AB-1", "", true, false},
                                           ProblemCase{"BlankNumber", 1, "  ", "1 rue", false, true},
                                           ProblemCase{"DashNumber", 1, " - ", "1 rue", false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ValidationTest, ValidProjectHasNoProblemLeft)
{
    project->SetGxProg(1);
    TGxTavSite &site = addSite();
    auto measure = std::make_unique<TGxTavMesureImplantee>();
    // The measure is built here and not through add(), because it also needs an energy amount
    // before it passes to the site.
    measure->MesureInfo = catalogue->CategorieMesure().FindMesureByID(101);
    measure->SaisiValeur = 10;
    measure->SetConsommation(TGxTavTypeEnergie::tavteElectricite, TGxTavTypeEnergieUnit::tavteukWh, 5000);
    site.MesureImplantee().Ajouter(std::move(measure));

    const ValidationProblems problems = BuildValidationProblems(*project);
    EXPECT_TRUE(problems.isValid()) << qPrintable(problems.texts().join('\n'));
    EXPECT_TRUE(project->IsValid());

    // The same data is judged again under programme 3, which also asks for the annual electricity
    // consumption. The problems have to be built again, as the first object describes the project
    // under programme 1.
    project->SetGxProg(3);
    const ValidationProblems custom = BuildValidationProblems(*project);
    EXPECT_TRUE(custom.texts().join('\n').contains("Consommation énergétique annuelle d’électricité"));
    EXPECT_FALSE(project->IsValid());
}

} // namespace
