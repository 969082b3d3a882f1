/*
 * Tests that importing a list of measures into a document acts as one undoable step. Each test
 * starts from a full project whose declaration is confirmed and whose undo stack is empty, then
 * passes rows of a building and its inputs to ImportMeasures. It compares measure counts, the
 * declaration and the undo stack before and after, for an accepted import and for one with a row
 * that is refused.
 */
#include "document/documentimport.h"
#include "document/projectdocument.h"

#include "core/file/projectfiletest.h"

#include "core/project/measureinputs.h"
#include "core/project/project.h"
#include "core/project/site.h"

#include <QSignalSpy>
#include <QUndoStack>

namespace gx::test
{
namespace
{

class DocumentImportTest : public ProjectFileTest
{
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        doc = std::make_unique<ProjectDocument>(fullProject());
        // Confirmed beforehand so that a test can see the import clear it. The stack is emptied
        // afterwards, so anything found on it comes from the import.
        doc->project().SetIsConfirmedByUser(true);
        doc->undoStack()->clear();
    }
    TGxTavSite &site(int i) { return *doc->project().Sites()[i]; }
    std::unique_ptr<ProjectDocument> doc;
};

// Valid inputs for one catalogue measure, differing only in the watts, so a row can be made
// invalid by changing its id alone.
TGxTavMeasureInputs power(double watts)
{
    TGxTavMeasureInputs in;
    in.MesureID = 100002;
    in.SaisiValeur = watts;
    in.Quantite = 3;
    in.ModeControlID = 1;
    return in;
}

// An import is one step: the measures of every building and the cleared declaration come and go together,
// and the views hear of them once.
TEST_F(DocumentImportTest, AnImportIsOneStepThatUndoesWhole)
{
    // The project already holds measures, so the counts are compared with these and not with zero.
    const int before0 = site(0).MesureImplantee().Count();
    const int before1 = site(1).MesureImplantee().Count();
    QSignalSpy inserted(doc.get(), &ProjectDocument::measuresInserted);
    QSignalSpy declaration(doc.get(), &ProjectDocument::declarationChanged);
    // The rows alternate between buildings, and the result follows the order of the rows: added[2]
    // is the second measure of building 0.
    const auto added =
        ImportMeasures(*doc, {{&site(0), power(40)}, {&site(1), power(60)}, {&site(0), power(80)}});
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(site(0).MesureImplantee().Count(), before0 + 2);
    EXPECT_EQ(site(1).MesureImplantee().Count(), before1 + 1);
    EXPECT_FALSE(doc->project().IsConfirmedByUser());
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(declaration.count(), 1);
    EXPECT_EQ(doc->undoStack()->count(), 1);
    EXPECT_TRUE(doc->undoStack()->undoText().startsWith(QStringLiteral("Importer un inventaire")));

    doc->undoStack()->undo();
    EXPECT_EQ(site(0).MesureImplantee().Count(), before0);
    EXPECT_EQ(site(1).MesureImplantee().Count(), before1);
    EXPECT_TRUE(doc->project().IsConfirmedByUser());
    doc->undoStack()->redo();
    // Redo must bring back the very same object under the same id, so undo has to keep the removed
    // measure alive.
    EXPECT_EQ(site(0).MesureImplantee().Find(added[2]->ID()), added[2]);
}

TEST_F(DocumentImportTest, ARefusedRowLeavesNothingAdded)
{
    const int before = site(0).MesureImplantee().Count();
    TGxTavMeasureInputs unknown = power(40);
    unknown.MesureID = 999999;
    // The good row comes first, so adding rows one by one until the bad one would leave a measure
    // behind.
    EXPECT_TRUE(ImportMeasures(*doc, {{&site(0), power(40)}, {&site(0), unknown}}).empty());
    EXPECT_EQ(site(0).MesureImplantee().Count(), before);
    EXPECT_TRUE(doc->project().IsConfirmedByUser());
    EXPECT_FALSE(doc->undoStack()->canUndo());
    // Nothing to redo either: the import must not be pushed and then undone, which would leave a
    // step the user could repeat.
    EXPECT_FALSE(doc->undoStack()->canRedo());
}

} // namespace
} // namespace gx::test
