/*
 * Drives a ProjectDocument through edits, undo, redo, saving, sealing and opening, and checks that
 * the project, the undo stack, the signals and the modified flag stay in step. The fixture starts
 * from a full project already saved to disk, so the flag begins false and undoing back to the
 * start must clear it again. Exact restoration is judged by comparing the text of describe()
 * before and after. Two tables feed parameterised tests, one with whole edits and one with the
 * keys of the building's fields. The single tests that follow cover identity, merging of steps,
 * refusals, internal errors, sealing and macros.
 */
#include "document/projectdocument.h"

#include "core/file/projectfiletest.h"

#include "core/catalogue/catalogue.h"
#include "core/catalogue/vocationinfo.h"
#include "core/project/measureinputs.h"
#include "core/project/refusal.h"

#include <QSignalSpy>
#include <QUndoStack>

#include <functional>

namespace gx::test
{
namespace
{

using E = TGxTavTypeEnergie;

class ProjectDocumentTest : public ProjectFileTest
{
protected:
    // The base set-up runs first, since path() and the project builder belong to that fixture.
    // Saving here gives the undo stack a saved state to return to; without it the checks that
    // isModified() is false after an undo would have no such state.
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        doc = std::make_unique<ProjectDocument>(fullProject());
        ASSERT_TRUE(doc->save(path("projet.gxorn")));
    }
    TGxTavProject &project() { return doc->project(); }
    TGxTavSite &plant() { return *project().Sites()[0]; }
    TGxTavSite &depot() { return *project().Sites()[1]; }
    // The building must hold at least one measure, as front() on an empty list is undefined. The
    // reference stays usable after a removal only because the undo step keeps the object.
    TGxTavMesureImplantee &firstMeasureOf(TGxTavSite &site)
    {
        return *site.MesureImplantee().Values().front();
    }

    std::unique_ptr<ProjectDocument> doc;
};

// Inputs for catalogue measure 100002, which the modify_measure row also looks up in the first
// building. Fields not set here keep their defaults.
TGxTavMeasureInputs powerInputs(double watts, double quantity)
{
    TGxTavMeasureInputs in;
    in.MesureID = 100002;
    in.SaisiValeur = watts;
    in.Quantite = quantity;
    in.ModeControlID = 1;
    return in;
}

// One edit of the table: what it does, the signal it must send, and what must hold once done.
struct EditCase {
    const char *name;
    std::function<bool(ProjectDocument &, TGxTavProject &)> edit;
    // Kept as the text made by SIGNAL(), because pointers to signals with different parameters
    // have different types and could not share one field. The text must match the declared
    // signature, namespaces included, or the spy attaches to nothing and counts zero.
    const char *signal;
    // Runs after the first execution only; the redo is checked by comparing the whole description
    // with the one taken then.
    std::function<void(TGxTavProject &)> checkDone;
};

void PrintTo(const EditCase &c, std::ostream *os)
{
    *os << c.name;
}

class DocumentEdits : public ProjectDocumentTest, public ::testing::WithParamInterface<EditCase>
{
};

TEST_P(DocumentEdits, RedoSignalsAndUndoRestoresTheProjectExactly)
{
    const EditCase &c = GetParam();
    const QString before = describe(project());
    // The spy is attached before the edit so that it catches the signals of the first execution.
    QSignalSpy spy(doc.get(), c.signal);

    ASSERT_TRUE(c.edit(*doc, project()));
    // At least one, not exactly one: a row names a single signal, and an edit may send it more
    // than once.
    EXPECT_GE(spy.count(), 1) << c.signal;
    c.checkDone(project());
    const QString done = describe(project());
    EXPECT_NE(done, before);
    EXPECT_TRUE(doc->isModified());
    // An edit must be a single step whatever it touches. The group row adds a measure to two
    // buildings and still has to count as 1, so that one undo takes both back.
    ASSERT_EQ(doc->undoStack()->count(), 1);

    doc->undoStack()->undo();
    EXPECT_EQ(describe(project()), before);
    EXPECT_FALSE(doc->isModified()) << "undone back to the saved state";
    EXPECT_FALSE(project().IsModified());

    // Cleared so that the count below comes from the redo alone and not from the edit or the undo.
    spy.clear();
    doc->undoStack()->redo();
    EXPECT_GE(spy.count(), 1);
    EXPECT_EQ(describe(project()), done);
    EXPECT_TRUE(project().IsModified());
}

const EditCase Edits[] = {
    {"project_number", [](ProjectDocument &d, TGxTavProject &) { return d.setNoDossier("SI-2025-001"); },
     SIGNAL(noDossierChanged(QString)), [](TGxTavProject &p) { EXPECT_EQ(p.NoDossier(), "SI-2025-001"); }},
    {"building_name",
     [](ProjectDocument &d, TGxTavProject &p) {
         return d.setSiteField(*p.Sites()[0], {SiteField::Name}, QStringLiteral("Usine B"));
     },
     SIGNAL(siteChanged(gx::TGxTavSite *, gx::SiteFieldKey)),
     [](TGxTavProject &p) { EXPECT_EQ(p.Sites()[0]->Name, "Usine B"); }},
    {"building_area_recomputes",
     [](ProjectDocument &d, TGxTavProject &p) {
         return d.setSiteField(*p.Sites()[1], {SiteField::Area}, 4000.0);
     },
     SIGNAL(resultsChanged()), [](TGxTavProject &p) { EXPECT_EQ(p.Sites()[1]->Area, 4000.0); }},
    {"consumption_with_equivalent",
     [](ProjectDocument &d, TGxTavProject &p) {
         return d.setSiteField(*p.Sites()[0], {SiteField::ConsRef, E::tavteGazNaturel}, 1000);
     },
     SIGNAL(siteChanged(gx::TGxTavSite *, gx::SiteFieldKey)),
     [](TGxTavProject &p) { EXPECT_EQ(p.Sites()[0]->GetConsRef(E::tavteGazNaturel), 1000); }},
    {"add_measure",
     [](ProjectDocument &d, TGxTavProject &p) {
         // The first building starts with 5 measures, hence the 6 expected below. The second
         // starts with 6, which gives 7 in the group row and 5 in the removal row.
         return d.addMeasure(*p.Sites()[0], powerInputs(150, 4)) != nullptr;
     },
     SIGNAL(measuresInserted(QList<gx::TGxTavMesureImplantee *>)),
     [](TGxTavProject &p) { EXPECT_EQ(p.Sites()[0]->MesureImplantee().Count(), 6); }},
    {"add_measure_to_a_group",
     [](ProjectDocument &d, TGxTavProject &p) {
         return d.addMeasures(
                     {{p.Sites()[0].get(), powerInputs(150, 4)}, {p.Sites()[1].get(), powerInputs(100, 2)}})
                    .size() == 2;
     },
     SIGNAL(measuresInserted(QList<gx::TGxTavMesureImplantee *>)),
     [](TGxTavProject &p) {
         EXPECT_EQ(p.Sites()[0]->MesureImplantee().Count(), 6);
         EXPECT_EQ(p.Sites()[1]->MesureImplantee().Count(), 7);
     }},
    {"modify_measure",
     [](ProjectDocument &d, TGxTavProject &p) {
         // The measure is found by its catalogue ID, because its place in the list is not relied
         // on. The first building must hold one with ID 100002, since the pointer is dereferenced
         // without a test.
         TGxTavMesureImplantee *m = nullptr;
         for (auto *x : p.Sites()[0]->MesureImplantee().Values())
             if (x->MesureInfo->ID == 100002)
                 m = x;
         return d.modifyMeasure(*m, powerInputs(400, 10));
     },
     SIGNAL(measureChanged(gx::TGxTavMesureImplantee *)), [](TGxTavProject &) {}},
    {"remove_measure",
     [](ProjectDocument &d, TGxTavProject &p) {
         return d.removeMeasure(*p.Sites()[1]->MesureImplantee().Values().back());
     },
     SIGNAL(measureRemoved(gx::TGxTavSite *, gx::TGxTavMesureImplantee *)),
     [](TGxTavProject &p) { EXPECT_EQ(p.Sites()[1]->MesureImplantee().Count(), 5); }},
    {"bonification",
     [](ProjectDocument &d, TGxTavProject &p) {
         return d.setBonification(*p.Sites()[1], {{{101, true}}, 0.05});
     },
     SIGNAL(bonificationChanged(gx::TGxTavSite *)),
     [](TGxTavProject &p) { EXPECT_EQ(p.Sites()[1]->AppuiKWhBonis(), 0.05); }},
    {"declaration", [](ProjectDocument &d, TGxTavProject &) { return d.setDeclaration(false); },
     SIGNAL(declarationChanged(bool)), [](TGxTavProject &p) { EXPECT_FALSE(p.IsConfirmedByUser()); }},
};

INSTANTIATE_TEST_SUITE_P(Table, DocumentEdits, ::testing::ValuesIn(Edits),
                         [](const auto &info) { return std::string(info.param.name); });

// One row per key of the building's field table (each field, each energy of the consumptions), so that
// a field added to the table is covered by the row that adds it: the value below is the only thing a
// new field needs here.
QVariant anotherValue(const TGxTavProject &project, const TGxTavSite &site, SiteFieldKey key)
{
    // The value returned has to differ from the current one, or the edit would leave the
    // description unchanged and the test would fail. Numbers are therefore offset from the present
    // figure, and nature and source are switched to the other choice.
    switch (key.field) {
    case SiteField::Name:
        return QStringLiteral("Usine B");
    case SiteField::Address:
        return QStringLiteral("12, rue des Forges");
    case SiteField::City:
        return QStringLiteral("Trois-Rivières");
    case SiteField::PostalCode:
        return QStringLiteral("G9A 5H7");
    case SiteField::Area:
        return site.Area + 1500.0;
    case SiteField::Nature:
        return int(site.IsExistant() ? TGxTavNature::tavnNouveauBatiment
                                     : TGxTavNature::tavnBatimentExistant);
    case SiteField::Source:
        return int(site.IsTAE() ? TGxTavSource::tavsCombustible : TGxTavSource::tavsElectrique);
    case SiteField::Vocation:
        // Takes the first vocation, by name, that the building does not have yet. If the catalogue
        // offers no other, control leaves the switch and the failure below is reported.
        for (const TGxTavVocationInfo *vocation : project.Catalogue().Vocations().SortedByName()) {
            if (vocation->ID != site.VocationID())
                return vocation->ID;
        }
        break;
    case SiteField::ConsRef:
        return site.GetConsRef(key.energie) + 1000;
    case SiteField::ConsRefkWh:
        return site.GetConsRefkWh(key.energie) + 700;
    }
    ADD_FAILURE() << "no value to try for a field of the table";
    return {};
}

std::string keyName(const SiteFieldKey &key)
{
    // Indexed by the numeric value of the field, so the order must follow the enumeration and a
    // new field needs its name at the matching place. A consumption key also gets its energy:
    // ConsRef with energy 1 gives cons_ref_energy1, which keeps the test names unique.
    static const char *const names[] = {"name",   "address", "city",     "postal_code", "area",
                                        "nature", "source",  "vocation", "cons_ref",    "cons_ref_kwh"};
    std::string name = names[int(key.field)];
    if (key.hasEnergy())
        name += "_energy" + std::to_string(int(key.energie));
    return name;
}

class SiteFieldEdits : public ProjectDocumentTest, public ::testing::WithParamInterface<SiteFieldKey>
{
};

TEST_P(SiteFieldEdits, DoSignalUndoExactlyAndRedo)
{
    const SiteFieldKey key = GetParam();
    TGxTavSite &site = plant();
    const QString before = describe(project());
    const QVariant value = anotherValue(project(), site, key);
    QSignalSpy changed(doc.get(), &ProjectDocument::siteChanged);
    QSignalSpy results(doc.get(), &ProjectDocument::resultsChanged);

    ASSERT_TRUE(doc->setSiteField(site, key, value));
    EXPECT_EQ(ReadSiteField(site, key), value);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(1).value<SiteFieldKey>(), key);
    // Results are announced once for a field that enters the calculations and not at all for the
    // others, so a plain text field must not trigger that signal.
    EXPECT_EQ(results.count(), key.affectsResults() ? 1 : 0);
    ASSERT_EQ(doc->undoStack()->count(), 1);
    EXPECT_EQ(doc->undoStack()->undoText(), SiteFieldUndoText(key));
    const QString done = describe(project());
    EXPECT_NE(done, before);

    // From here the spy counts afresh: the undo brings it to 1 and the redo to 2, which is the
    // figure checked at the end.
    changed.clear();
    doc->undoStack()->undo();
    EXPECT_EQ(describe(project()), before);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(doc->isModified());

    doc->undoStack()->redo();
    EXPECT_EQ(describe(project()), done);
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
} // namespace gx::test

namespace gx
{
// Failure messages name the field (the key lives in the document's namespace, where the printer is
// looked for).
void PrintTo(const SiteFieldKey &key, std::ostream *os)
{
    *os << test::keyName(key);
}
} // namespace gx

namespace gx::test
{
namespace
{

INSTANTIATE_TEST_SUITE_P(EveryKey, SiteFieldEdits, ::testing::ValuesIn(SiteFieldKeys()),
                         [](const auto &info) { return keyName(info.param); });

TEST_F(ProjectDocumentTest, UndoingARemovalPutsTheSameMeasureBack)
{
    TGxTavMesureImplantee &measure = firstMeasureOf(depot());
    // The identifier and the savings are copied before the removal, to be compared with what the
    // undo puts back.
    const QUuid id = measure.ID();
    const int electric = measure.GetEconomie(TGxTavTypeEconomie::tavteElectrique);
    ASSERT_TRUE(doc->removeMeasure(measure));
    EXPECT_EQ(depot().MesureImplantee().Find(id), nullptr);

    QSignalSpy inserted(doc.get(), &ProjectDocument::measuresInserted);
    doc->undoStack()->undo();
    EXPECT_EQ(depot().MesureImplantee().Find(id), &measure) << "the same object, not a copy";
    EXPECT_EQ(measure.GetEconomie(TGxTavTypeEconomie::tavteElectrique), electric);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(0).value<QList<TGxTavMesureImplantee *>>().front(), &measure);
}

TEST_F(ProjectDocumentTest, ModifyingKeepsTheIdentity)
{
    TGxTavMesureImplantee &measure = firstMeasureOf(depot());
    const QUuid id = measure.ID();
    TGxTavMeasureInputs inputs = ReadMeasureInputs(measure);
    inputs.SaisiValeur += 10;
    ASSERT_TRUE(doc->modifyMeasure(measure, inputs));
    EXPECT_EQ(measure.ID(), id);
    EXPECT_EQ(ReadMeasureInputs(measure), inputs);
}

TEST_F(ProjectDocumentTest, KeystrokesInOneFieldAreOneStep)
{
    // Successive edits of the same field merge, so the four names make one step. The city is
    // another field and starts a second one, hence a count of 2. The second undo must go back to
    // the original name, not to "Usi".
    for (const char *text : {"U", "Us", "Usi", "Usine"})
        ASSERT_TRUE(doc->setSiteField(plant(), {SiteField::Name}, QString::fromUtf8(text)));
    ASSERT_TRUE(doc->setSiteField(plant(), {SiteField::City}, QStringLiteral("Laval")));
    EXPECT_EQ(doc->undoStack()->count(), 2);
    EXPECT_EQ(doc->undoStack()->undoText(), "Modifier la ville du bâtiment");
    doc->undoStack()->undo();
    doc->undoStack()->undo();
    EXPECT_EQ(plant().Name, "Usine — bâtiment A");
}

TEST_F(ProjectDocumentTest, UndoPastTheSaveIsModifiedAndBackToItIsNot)
{
    QSignalSpy modified(doc.get(), &ProjectDocument::modifiedChanged);
    ASSERT_TRUE(doc->setNoDossier(QStringLiteral("A")));
    ASSERT_TRUE(doc->save(path("b.gxorn")));
    EXPECT_FALSE(doc->isModified());
    doc->undoStack()->undo();
    EXPECT_TRUE(doc->isModified());
    EXPECT_TRUE(project().IsModified());
    doc->undoStack()->redo();
    EXPECT_FALSE(doc->isModified());
    EXPECT_FALSE(project().IsModified());
    // One signal per change of state: the edit sets the flag, the save clears it, the undo sets it
    // and the redo clears it.
    EXPECT_EQ(modified.count(), 4);
}

// Each refusal: the edit returns false, the project and the stack stay as they were, and the model's
// message reaches the user.
TEST_F(ProjectDocumentTest, RefusedEditsLeaveProjectAndStackUnchanged)
{
    const QString before = describe(project());
    TGxTavMeasureInputs unknownChoice = ReadMeasureInputs(firstMeasureOf(plant()));
    unknownChoice.SaisiChoixID = 99999;
    TGxTavMeasureInputs unknownMeasure;
    unknownMeasure.MesureID = 424242;

    const std::pair<const char *, std::function<bool()>> refusals[] = {
        {"vocation", [&] { return doc->setSiteField(depot(), {SiteField::Vocation}, 987654); }},
        {"modify", [&] { return doc->modifyMeasure(firstMeasureOf(plant()), unknownChoice); }},
        {"add", [&] { return doc->addMeasure(plant(), unknownMeasure) != nullptr; }},
    };
    for (const auto &refusal : refusals) {
        // Emptied on each pass, so that exactly one message is expected from each refusal. The
        // cases share one document, which works because each must leave it unchanged.
        dialogs.requests.clear();
        EXPECT_FALSE(refusal.second()) << refusal.first;
        EXPECT_EQ(doc->undoStack()->count(), 0) << refusal.first;
        EXPECT_EQ(describe(project()), before) << refusal.first;
        EXPECT_EQ(dialogs.requests.size(), 1) << refusal.first;
        EXPECT_FALSE(doc->isModified()) << refusal.first;
    }
}

// A fault of the program inside an edit (here an energy outside the enumeration, which the building's
// own bounds check throws as std::out_of_range) is no refusal: the person reads that the program
// failed, not the library's text, and the project and the stack stay as they were.
TEST_F(ProjectDocumentTest, AProgrammingErrorInAnEditIsAnInternalErrorNotARefusal)
{
    const QString before = describe(project());
    // The cast makes a value three past the first invalid index, so the bounds check is certain to
    // reject it.
    const SiteFieldKey noSuchEnergy{SiteField::ConsRef, TGxTavTypeEnergie(EnergyKindCount + 3)};
    EXPECT_FALSE(doc->setSiteField(plant(), noSuchEnergy, 5));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().back(), QString::fromUtf8(InternalErrorMessage));
    EXPECT_EQ(doc->undoStack()->count(), 0);
    EXPECT_EQ(describe(project()), before);
}

// Undoing the first vocation of a new building gives it none again.
TEST_F(ProjectDocumentTest, UndoingAFirstVocationLeavesTheBuildingWithout)
{
    auto fresh = ProjectDocument::createNew(*context, 2, 1);
    TGxTavSite &site = *fresh->project().Sites()[0];
    ASSERT_EQ(site.VocationID(), -1);
    // The vocation ID is read from the fixture's project and used in the new document; both are
    // built on the same context.
    const int vocation = project().Catalogue().Vocations().SortedByName().front()->ID;
    ASSERT_TRUE(fresh->setSiteField(site, {SiteField::Vocation}, vocation));
    fresh->undoStack()->undo();
    EXPECT_EQ(site.VocationID(), -1);
    fresh->undoStack()->redo();
    EXPECT_EQ(site.VocationID(), vocation);
}

TEST_F(ProjectDocumentTest, SealingDropsTheHistoryAndIsUnsaved)
{
    auto fresh = ProjectDocument::createNew(*context, 1, 1);
    TGxTavSite &site = *fresh->project().Sites()[0];
    EXPECT_EQ(site.Name, "Bâtiment 1");
    EXPECT_TRUE(fresh->isModified()) << "a new project is unsaved work";
    ASSERT_TRUE(fresh->setSiteField(site, {SiteField::Nature}, int(TGxTavNature::tavnBatimentExistant)));
    ASSERT_TRUE(fresh->setSiteField(site, {SiteField::Source}, int(TGxTavSource::tavsElectrique)));
    ASSERT_TRUE(fresh->setSiteField(site, {SiteField::Area}, 500.0));
    QSignalSpy sealed(fresh.get(), &ProjectDocument::sealed);
    ASSERT_TRUE(fresh->seal());
    EXPECT_EQ(sealed.count(), 1);
    EXPECT_TRUE(fresh->project().IsSealed());
    EXPECT_EQ(fresh->undoStack()->count(), 0);
    EXPECT_FALSE(fresh->undoStack()->canUndo());
    // The stack is empty after sealing, yet the document must still report unsaved work, so an
    // empty history alone must not count as saved.
    EXPECT_TRUE(fresh->isModified());
}

TEST_F(ProjectDocumentTest, SealingAnIncompleteProjectIsRefusedWithoutDroppingTheHistory)
{
    auto fresh = ProjectDocument::createNew(*context, 1, 1);
    ASSERT_TRUE(fresh->setNoDossier(QStringLiteral("X")));
    EXPECT_FALSE(fresh->seal());
    EXPECT_FALSE(fresh->project().IsSealed());
    EXPECT_EQ(fresh->undoStack()->count(), 1);
    EXPECT_EQ(dialogs.messages().back(), "Tous les bâtiments ne sont pas correctement saisis.");
}

TEST_F(ProjectDocumentTest, ANatureChangeWithItsClearedConsumptionsIsOneStep)
{
    const QString before = describe(project());
    // The macro gathers the nature change and two edits per energy into one step. It must be
    // closed before the undo, as Qt does not undo while a macro is open.
    doc->beginMacro(QStringLiteral("Modifier la nature du bâtiment"));
    doc->setSiteField(plant(), {SiteField::Nature}, int(TGxTavNature::tavnNouveauBatiment));
    for (int e = 0; e < EnergyKindCount; ++e) {
        doc->setSiteField(plant(), {SiteField::ConsRef, E(e)}, 0);
        doc->setSiteField(plant(), {SiteField::ConsRefkWh, E(e)}, 0);
    }
    doc->endMacro();
    EXPECT_EQ(doc->undoStack()->count(), 1);
    doc->undoStack()->undo();
    EXPECT_EQ(describe(project()), before);
}

TEST_F(ProjectDocumentTest, OpeningAFileThatIsNotAProjectGivesNothingAndTellsWhy)
{
    QFile other(path("autre.gxorn"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("pas un projet");
    // Closing flushes the text to disk, so that open() reads a file with real content that is not
    // a project.
    other.close();
    EXPECT_EQ(ProjectDocument::open(*context, other.fileName()), nullptr);
    EXPECT_EQ(dialogs.messages().back(), NotOursMessage);

    auto reopened = ProjectDocument::open(*context, path("projet.gxorn"));
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(reopened->isModified());
    EXPECT_EQ(describe(reopened->project()), describe(project()));
}

} // namespace
} // namespace gx::test
