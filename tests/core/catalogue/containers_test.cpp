/*
 * Checks the catalogue's in-memory containers on entries built by hand, with no database: lookup
 * by key, order of enumeration, refusal of duplicates and errors for missing keys. Entries are
 * handed over as unique_ptr, and the tests keep the raw pointers that come back to compare
 * identities. The category tree is rebuilt before each of its tests, which may therefore edit it
 * freely. The remaining tests cover support classes, entry type codes, the support grid and the
 * cross-effect factors, including their unset values and index checks.
 */
#include "core/catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gx;

namespace
{

// A small tree built by hand: Éclairage (root) > Luminaires > DEL haute baie, plus a second root.
class CategoryTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both ways of marking a root are present: Éclairage has parent 0 and Enveloppe has parent
        // -1. The order values differ from the ID order so that the sorting test can tell them
        // apart.
        eclairage = addCategory(10, "Éclairage", 0, 2);
        luminaires = addCategory(11, "Luminaires", 10, 1);
        del = addCategory(12, "DEL haute baie", 11, 3);
        enveloppe = addCategory(20, "Enveloppe", -1, 1);
    }

    // The ID has to be set before Add, which uses it as the key and throws on a repeat. The list
    // owns the category; the returned pointer only refers to it.
    TGxTavCategorieMesureInfo *addCategory(int id, const char *nom, int parent, int ordre)
    {
        auto categorie = std::make_unique<TGxTavCategorieMesureInfo>(&list);
        categorie->ID = id;
        categorie->Nom = QString::fromUtf8(nom);
        categorie->ParentCatID = parent;
        categorie->FOrdre = ordre;
        return &list.Add(std::move(categorie));
    }

    // The measure is constructed with its category's own list and gets no category ID here, yet
    // CategorieID() can answer from that link.
    TGxTavMesureInfo *addMesure(TGxTavCategorieMesureInfo *categorie, int id, int ordre)
    {
        auto mesure = std::make_unique<TGxTavMesureInfo>(&categorie->Mesures());
        mesure->ID = id;
        mesure->FOrdre = ordre;
        return &categorie->Mesures().Add(std::move(mesure));
    }

    TGxTavCategorieMesureList list{nullptr};
    TGxTavCategorieMesureInfo *eclairage = nullptr, *luminaires = nullptr, *del = nullptr,
                              *enveloppe = nullptr;
};

TEST_F(CategoryTree, FullDescriptionJoinsTheNamesFromTheRoot)
{
    // The walk goes up from 12 to 11 to 10 and stops there because the parent is 0; the names are
    // then joined with the root first.
    EXPECT_EQ(del->GetCategorieFullDesc(), QString::fromUtf8("Éclairage >> Luminaires >> DEL haute baie"));
    EXPECT_EQ(eclairage->GetCategorieFullDesc(), QString::fromUtf8("Éclairage"));
    EXPECT_EQ(enveloppe->GetCategorieFullDesc(), QStringLiteral("Enveloppe"));
    EXPECT_EQ(del->Parent(), luminaires);
    EXPECT_EQ(enveloppe->Parent(), nullptr);

    const TGxTavMesureInfo *mesure = addMesure(del, 101, 1);
    EXPECT_EQ(mesure->CategorieID(), 12);
    EXPECT_EQ(mesure->CategorieDesc(), QStringLiteral("DEL haute baie"));
    EXPECT_EQ(mesure->GetCategorieFullDesc(), del->GetCategorieFullDesc());
    // The search runs across the categories of the list, and an unknown ID gives null, unlike Get,
    // which throws.
    EXPECT_EQ(list.FindMesureByID(101), mesure);
    EXPECT_EQ(list.FindMesureByID(999), nullptr);
}

TEST_F(CategoryTree, MissingParentOrLoopIsAnErrorNotAnEndlessWalk)
{
    // No category has ID 77, so the walk fails at its first step with the same exception as a
    // missing key.
    del->ParentCatID = 77;
    EXPECT_THROW(del->GetCategorieFullDesc(), std::out_of_range);
    del->ParentCatID = 11;
    // The links now run 12, 11, 10 and back to 12. The walk must notice that it is going round and
    // throw a different exception from the one for a missing parent.
    eclairage->ParentCatID = 12;
    EXPECT_THROW(del->GetCategorieFullDesc(), std::runtime_error);
}

TEST_F(CategoryTree, EnumeratorsAreSnapshotsSortedByOrder)
{
    std::vector<int> ids;
    for (const TGxTavCategorieMesureInfo *categorie : list.GetEnumerator())
        ids.push_back(categorie->ID);
    // 11 and 20 share order 1; ties come in ID order.
    EXPECT_EQ(ids, (std::vector<int>{11, 20, 10, 12}));

    // Added as 3, 1, 2 with orders 30, 10, 20, so a sorted walk gives 1, 2, 3 rather than the
    // order of insertion.
    addMesure(del, 3, 30);
    addMesure(del, 1, 10);
    addMesure(del, 2, 20);
    const auto snapshot = del->Mesures().GetEnumerator();
    addMesure(del, 4, 0); // later additions do not reach a walk in progress
    ASSERT_EQ(snapshot.size(), 3u);
    EXPECT_EQ(snapshot[0]->ID, 1);
    EXPECT_EQ(snapshot[2]->ID, 3);
    // Measure 4 has order 0, so a new enumeration puts it first; sorting by ID would put it last.
    EXPECT_EQ(del->Mesures().GetEnumerator().front()->ID, 4);
    // None of these measures has a support class set, and they are counted all the same.
    EXPECT_EQ(del->MeasureAvailableCount(), 4);
}

TEST_F(CategoryTree, DuplicateKeysAreRejectedWithAFrenchMessageAndLeaveTheCallerOwner)
{
    auto categorie = std::make_unique<TGxTavCategorieMesureInfo>(&list);
    categorie->ID = 11;
    try {
        // std::move only casts to an rvalue, so ownership passes only if Add really takes the
        // pointer. Add must therefore check the key before moving from it, or the rejected
        // category would be lost to the caller.
        list.Add(std::move(categorie));
        FAIL() << "duplicate category accepted";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "Clé en double dans la liste des catégories de mesures : 11");
    }
    ASSERT_NE(categorie, nullptr);
    EXPECT_EQ(categorie->ID, 11);
    // The refused entry must not have replaced the one already stored under the key.
    EXPECT_EQ(&list.Get(11), luminaires);
    EXPECT_THROW(list.Get(99), std::out_of_range);

    addMesure(del, 5, 1);
    auto mesure = std::make_unique<TGxTavMesureInfo>(&del->Mesures());
    mesure->ID = 5;
    EXPECT_THROW(del->Mesures().Add(std::move(mesure)), std::runtime_error);
    EXPECT_NE(mesure, nullptr);
}

TEST(CatalogueDictionaries, DuplicateAndMissingKeys)
{
    TGxTavClasseAppuiList classes;
    classes.Add(std::make_unique<TGxTavClasseAppui>(1, "C1", 0.12));
    EXPECT_THROW(classes.Add(std::make_unique<TGxTavClasseAppui>(1, "C2", 0.1)), std::runtime_error);
    // Get throws for a missing key while Find returns null, so callers choose according to whether
    // absence is an error.
    EXPECT_THROW(classes.Get(2), std::out_of_range);
    EXPECT_EQ(classes.Find(2), nullptr);

    TGxTavVocationList vocations;
    auto bureau = std::make_unique<TGxTavVocationInfo>();
    bureau->ID = 4;
    vocations.Add(std::move(bureau));
    auto doublon = std::make_unique<TGxTavVocationInfo>();
    doublon->ID = 4;
    EXPECT_THROW(vocations.Add(std::move(doublon)), std::runtime_error);
    EXPECT_THROW(vocations.Get(5), std::out_of_range);

    TGxProgrammeInfoList programmes;
    auto programme = std::make_unique<TGxProgrammeInfo>();
    programme->FCode = 1;
    programmes.Add(std::move(programme));
    auto autre = std::make_unique<TGxProgrammeInfo>();
    autre->FCode = 1;
    EXPECT_THROW(programmes.Add(std::move(autre)), std::runtime_error);
    EXPECT_THROW(programmes.Get(2), std::out_of_range);

    TGxTavEclEffetsCroisesList effets;
    auto effet = std::make_unique<TGxTavEclEffetsCroises>();
    effet->Categorie = TGxTavEclCatEffetCroises::tavececInterieurRefrigereMT;
    effet->SourceChauffageID = 2;
    effet->VocationID = 14;
    effet->EffetElec = -0.1;
    effet->EffetComb = 0.2;
    // The key is made of the numeric category, the heating source and the vocation:
    // tavececInterieurRefrigereMT has the value 2, which with source 2 and vocation 14 gives
    // C:2_S:2_V:14.
    EXPECT_EQ(effet->GetKey(), QStringLiteral("C:2_S:2_V:14"));
    effets.Add(std::move(effet));
    double elec = 0, comb = 0;
    effets.GetValue(QStringLiteral("C:2_S:2_V:14"), elec, comb);
    EXPECT_DOUBLE_EQ(elec, -0.1);
    EXPECT_DOUBLE_EQ(comb, 0.2);
    // Only the category differs from the stored key. A missing combination throws instead of
    // passing for an effect of zero.
    EXPECT_THROW(effets.GetValue(QStringLiteral("C:0_S:2_V:14"), elec, comb), std::out_of_range);
}

TEST(CatalogueDictionaries, GainControlsSortByDescriptionIgnoringCaseAndRulesByNo)
{
    TGxTavGainControlList controls;
    // By description the order is Aucun, Détecteur, minuterie, which is IDs 3, 2, 1, the reverse
    // of the insertion.
    for (auto [id, desc] : {std::pair{1, "minuterie"}, {2, "Détecteur"}, {3, "Aucun"}}) {
        auto control = std::make_unique<TGxTavGainControl>();
        control->ID = id;
        control->Desc = QString::fromUtf8(desc);
        controls.Add(std::move(control));
    }
    std::vector<int> order;
    for (const TGxTavGainControl *control : controls.GetEnumerator())
        order.push_back(control->ID);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    // A gain that was never set is NaN, which keeps it distinct from a real gain of 0.
    EXPECT_TRUE(std::isnan(controls.Find(1)->GainComptoirs));

    TGxTavValidationList rules;
    // The database ids and the rule numbers are ordered differently: sorting by number visits ids
    // 2, 3, 1.
    for (auto [id, no, portee] : {std::tuple{1, 30, 1}, {2, 10, 2}, {3, 20, 1}}) {
        auto rule = std::make_unique<TGxTavValidationInfo>();
        rule->FDBID = id;
        rule->FNo = no;
        rule->FPortee = std::uint8_t(portee);
        rules.Add(std::move(rule));
    }
    order.clear();
    for (const TGxTavValidationInfo *rule : rules.GetEnumerator())
        order.push_back(rule->No());
    EXPECT_EQ(order, (std::vector<int>{10, 20, 30}));
    order.clear();
    // Scope 1 drops rule 10, which has scope 2, and the remaining rules stay sorted by number.
    for (const TGxTavValidationInfo *rule : rules.GetScopeEnumerator(1))
        order.push_back(rule->No());
    EXPECT_EQ(order, (std::vector<int>{20, 30}));
}

TEST(MesureInfo, SupportClassesStartUnavailableAndCheckTheirIndexes)
{
    TGxTavMesureInfo mesure(nullptr);
    // Until a class is set, each of the six programme and nature pairs holds -1.
    for (int programme = 1; programme <= 3; ++programme)
        for (auto nature : {TGxTavNature::tavnNouveauBatiment, TGxTavNature::tavnBatimentExistant})
            EXPECT_EQ(mesure.ClasseAppui(TGxProgramme(programme), nature), -1);
    mesure.SetClasseAppui(3, TGxTavNature::tavnBatimentExistant, 6);
    EXPECT_TRUE(mesure.IsActifFor(3, TGxTavNature::tavnBatimentExistant));
    EXPECT_FALSE(mesure.IsActifFor(3, TGxTavNature::tavnNouveauBatiment));
    // Class 0 is also inactive; of the values tried here, only the positive one makes the measure
    // available.
    mesure.SetClasseAppui(2, TGxTavNature::tavnNouveauBatiment, 0);
    EXPECT_FALSE(mesure.IsActifFor(2, TGxTavNature::tavnNouveauBatiment));
    // Programmes run from 1 to 3 and the nature must be a defined one; anything else throws rather
    // than reading outside the table.
    EXPECT_THROW(mesure.IsActifFor(1, TGxTavNature::tavnNonDefini), std::out_of_range);
    EXPECT_THROW(mesure.ClasseAppui(4, TGxTavNature::tavnNouveauBatiment), std::out_of_range);
    // This measure was constructed with a null list, so it has no category to return and must say
    // so with an exception.
    EXPECT_THROW(mesure.Categorie(), std::logic_error);
}

// One input text with the type it must set and the choice list code that must be extracted from
// it, empty when there is no underscore.
struct TypeSaisieCase {
    const char *text;
    TGxTavTypeSaisieMesure expected;
    const char *listCode;
};

// GoogleTest finds this overload through the type's namespace and uses it to show the parameter.
// Without it, a failing case would be printed as raw bytes.
void PrintTo(const TypeSaisieCase &c, std::ostream *out)
{
    *out << c.text;
}

class TypeSaisieText : public ::testing::TestWithParam<TypeSaisieCase>
{
};

// The text is split at the first underscore only: lst_DEL_HB gives the type Choix and the list
// code DEL_HB, whose own underscore is kept. The list code is extracted whatever the type, so
// Liste_X still yields X although Liste is not a known code.
TEST_P(TypeSaisieText, CodeBeforeTheFirstUnderscoreIgnoringCase)
{
    TGxTavMesureSaisieInfo info;
    info.SetTypeSaisieAsString(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(info.TypeSaisie(), GetParam().expected);
    EXPECT_EQ(TGxTavMesureSaisieInfo::ChoiceListCode(QString::fromUtf8(GetParam().text)),
              QString::fromUtf8(GetParam().listCode));
}

// Aucun is expected for unknown or empty text because a new object starts with that type and keeps
// it. The text autre is a recognised code with a type of its own.
INSTANTIATE_TEST_SUITE_P(
    Codes, TypeSaisieText,
    ::testing::Values(TypeSaisieCase{"SUP", TGxTavTypeSaisieMesure::Superficie, ""},
                      TypeSaisieCase{"pct_toit", TGxTavTypeSaisieMesure::Pourcentage, "toit"},
                      TypeSaisieCase{"REFALIMTR", TGxTavTypeSaisieMesure::RefrigAlimentation, ""},
                      TypeSaisieCase{"Long", TGxTavTypeSaisieMesure::Longueur, ""},
                      TypeSaisieCase{"Puiss", TGxTavTypeSaisieMesure::Puissance, ""},
                      TypeSaisieCase{"lst_DEL_HB", TGxTavTypeSaisieMesure::Choix, "DEL_HB"},
                      TypeSaisieCase{"VIRAM", TGxTavTypeSaisieMesure::VIRAM, ""},
                      TypeSaisieCase{"autre", TGxTavTypeSaisieMesure::Autre, ""},
                      TypeSaisieCase{"Lst", TGxTavTypeSaisieMesure::Choix, ""},
                      TypeSaisieCase{"Liste_X", TGxTavTypeSaisieMesure::Aucun, "X"},
                      TypeSaisieCase{"", TGxTavTypeSaisieMesure::Aucun, ""}));

TEST(MesureSaisieInfo, UnknownCodeLeavesThePreviousType)
{
    TGxTavMesureSaisieInfo info;
    info.SetTypeSaisieAsString(QStringLiteral("SUP"));
    // An unknown code raises no error, so an object that is used again keeps the type from its
    // earlier text.
    info.SetTypeSaisieAsString(QStringLiteral("inconnu"));
    EXPECT_EQ(info.TypeSaisie(), TGxTavTypeSaisieMesure::Superficie);
}

TEST(GrilleAppui, GroupsAndItemsAreFoundByIdInListOrder)
{
    TGxTavAppuiGroupeList groupes;
    // Item IDs need to be unique only within their own group, so the groups below can both hold
    // item 10.
    auto addGroup = [&](int id, std::initializer_list<std::pair<int, double>> items) {
        auto groupe = std::make_unique<TGxTavAppuiGroupe>();
        groupe->ID = id;
        for (auto [itemId, appui] : items) {
            auto item = std::make_unique<TGxTavAppuiGroupeItem>();
            item->ID = itemId;
            item->Appui = appui;
            groupe->Items.Add(std::move(item));
        }
        return &groupes.Add(std::move(groupe));
    };
    addGroup(1, {{10, 0.01}, {11, 0.02}});
    TGxTavAppuiGroupe *second = addGroup(2, {{20, 0.03}, {10, 0.5}});
    EXPECT_EQ(groupes.Find(2), second);
    EXPECT_EQ(groupes.Find(3), nullptr);
    // FindItem goes through the groups in the order they were added, whereas a lookup on one
    // group's Items sees that group alone.
    ASSERT_NE(groupes.FindItem(10), nullptr);
    EXPECT_DOUBLE_EQ(groupes.FindItem(10)->Appui, 0.01); // the first group wins
    EXPECT_DOUBLE_EQ(second->Items.Find(10)->Appui, 0.5);
    EXPECT_EQ(groupes.FindItem(99), nullptr);
    auto doublon = std::make_unique<TGxTavAppuiGroupe>();
    doublon->ID = 1;
    EXPECT_THROW(groupes.Add(std::move(doublon)), std::runtime_error);
    // An item twice in one group would be shown and counted twice.
    auto item = std::make_unique<TGxTavAppuiGroupeItem>();
    item->ID = 20;
    EXPECT_THROW(second->Items.Add(std::move(item)), std::runtime_error);
    // The refused item must leave the group's two items as they were.
    EXPECT_EQ(second->Items.Count(), 2);
}

TEST(EffetXRec, FactorsStartUnsetAndCheckTheirIndexes)
{
    TGxTavEffetXRec effets;
    // A factor that was never set reads as NaN, so it cannot be taken for an effect of zero.
    EXPECT_TRUE(std::isnan(effets.GetFor(TGxTavSource::tavsCombustible, TGxTavTypeEspace::EspaceRegulier,
                                         TGxTavTypeEconomie::tavteCombustible)));
    effets.SetFor(TGxTavSource::tavsElectrique, TGxTavTypeEspace::EspaceProductionNonRefrigere,
                  TGxTavTypeEconomie::tavteElectrique, -0.05);
    EXPECT_DOUBLE_EQ(effets.GetFor(TGxTavSource::tavsElectrique,
                                   TGxTavTypeEspace::EspaceProductionNonRefrigere,
                                   TGxTavTypeEconomie::tavteElectrique),
                     -0.05);
    EXPECT_THROW(effets.GetFor(TGxTavSource::tavsNonDefini, TGxTavTypeEspace::EspaceRegulier,
                               TGxTavTypeEconomie::tavteElectrique),
                 std::out_of_range);
    // Writing checks its indexes as reading does: tavteAdmissible has no place in this table and
    // must throw instead of storing the value elsewhere.
    EXPECT_THROW(effets.SetFor(TGxTavSource::tavsElectrique, TGxTavTypeEspace::EspaceRegulier,
                               TGxTavTypeEconomie::tavteAdmissible, 1),
                 std::out_of_range);
}

} // namespace
