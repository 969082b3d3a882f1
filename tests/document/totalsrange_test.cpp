// A window edit that would take a building's savings or the project's admissible total past the 32-bit
// sums the model checks is refused before it is written: nothing changes, nothing reaches the history,
// and the person reads the overflow message naming the building.

#include "document/documentimport.h"
#include "document/projectdocument.h"

#include "core/file/projectfiletest.h"

#include "core/project/measureinputs.h"
#include "core/project/project.h"
#include "core/project/site.h"

#include <QUndoStack>

namespace gx::test
{
namespace
{

constexpr int Big = 500000000; // the most the wizard lets one "Autre" measure save

TGxTavMeasureInputs autre(double electricKWh)
{
    TGxTavMeasureInputs in;
    in.MesureID = 500002;
    in.Consommation[int(TGxTavTypeEnergie::tavteElectricite)][int(TGxTavTypeEnergieUnit::tavteukWh)] =
        electricKWh;
    return in;
}

class DocumentTotalsRange : public ProjectFileTest
{
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        doc = std::make_unique<ProjectDocument>(fullProject());
        // The plant a little under the limit, in four steps that each stay in range.
        for (int i = 0; i < 4; ++i)
            ASSERT_NE(doc->addMeasure(plant(), autre(Big)), nullptr);
        room = 2147483647LL - doc->project().EconomiesAdmissiblesTotal();
        ASSERT_GT(room, 0);
        ASSERT_LT(room, Big);
        steps = doc->undoStack()->count();
        before = describe(doc->project());
        dialogs.requests.clear();
    }
    TGxTavSite &plant() { return *doc->project().Sites()[0]; }
    TGxTavSite &depot() { return *doc->project().Sites()[1]; }

    // The edit was refused and told once, naming `building`; the project and its history are as they were.
    void expectRefused(const QString &building)
    {
        EXPECT_EQ(describe(doc->project()), before);
        EXPECT_EQ(doc->undoStack()->count(), steps);
        ASSERT_EQ(dialogs.messages().size(), 1) << dialogs.messages().join('\n').toStdString();
        const QString message = dialogs.messages().front();
        EXPECT_TRUE(message.startsWith(QStringLiteral("Dépassement de capacité : ")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("bâtiment « %1 »").arg(building)))
            << message.toStdString();
        EXPECT_NO_THROW(doc->project().EconomiesAdmissiblesTotal());
        dialogs.requests.clear();
    }

    std::unique_ptr<ProjectDocument> doc;
    qint64 room = 0;
    int steps = 0;
    QString before;
};

TEST_F(DocumentTotalsRange, AdditionsThatOverflowAreRefused)
{
    const QString plantName = plant().GetNoEtNom().trimmed();
    const QString depotName = depot().GetNoEtNom().trimmed();
    // The building's own total.
    EXPECT_EQ(doc->addMeasure(plant(), autre(Big)), nullptr);
    expectRefused(plantName);
    // Electric savings the building's total cannot hold, though its admissible savings stay as they were.
    TGxTavMeasureInputs balanced = autre(Big);
    balanced.Consommation[int(TGxTavTypeEnergie::tavteGazNaturel)][int(TGxTavTypeEnergieUnit::tavteukWh)] =
        -double(Big);
    EXPECT_EQ(doc->addMeasure(plant(), balanced), nullptr);
    expectRefused(plantName);
    // Another building's measure that only the project's total cannot hold.
    EXPECT_EQ(doc->addMeasure(depot(), autre(double(room) + 1)), nullptr);
    expectRefused(depotName);
    // An inventory whose last row goes over: nothing of it stays.
    EXPECT_TRUE(ImportMeasures(*doc, {{&depot(), autre(1)}, {&depot(), autre(double(room))}}).empty());
    expectRefused(depotName);

    // Up to the limit itself is taken, and the project then saves and reads back.
    ASSERT_NE(doc->addMeasure(depot(), autre(double(room))), nullptr);
    EXPECT_EQ(doc->project().EconomiesAdmissiblesTotal(), 2147483647);
    ASSERT_TRUE(doc->save(path("limite.gxorn")));
    bool ok = false;
    const auto read = load(path("limite.gxorn"), ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read->EconomiesAdmissiblesTotal(), 2147483647);
}

TEST_F(DocumentTotalsRange, AGroupAdditionKeepsTheBuildingsServedBeforeTheOneThatOverflows)
{
    const int plantCount = plant().MesureImplantee().Count();
    const int depotCount = depot().MesureImplantee().Count();
    const auto added = doc->addMeasures({{&depot(), autre(double(room))}, {&plant(), autre(1)}});
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(depot().MesureImplantee().Count(), depotCount + 1);
    EXPECT_EQ(plant().MesureImplantee().Count(), plantCount);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().front().contains(plant().GetNoEtNom().trimmed()));
    EXPECT_EQ(doc->project().EconomiesAdmissiblesTotal(), 2147483647);
}

TEST_F(DocumentTotalsRange, AModificationThatOverflowsIsRefusedAndTheMeasureKeepsItsInputs)
{
    TGxTavMesureImplantee *small = doc->addMeasure(depot(), autre(1));
    ASSERT_NE(small, nullptr);
    steps = doc->undoStack()->count();
    before = describe(doc->project());
    EXPECT_FALSE(doc->modifyMeasure(*small, autre(Big)));
    expectRefused(depot().GetNoEtNom().trimmed());
    // Undo and redo of steps the model took are never refused.
    doc->undoStack()->undo();
    doc->undoStack()->redo();
    EXPECT_EQ(describe(doc->project()), before);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// A measure that costs combustible savings lowers its building's admissible savings: taking it out raises
// them, and may take the project's total over.
TEST_F(DocumentTotalsRange, ARemovalThatRaisesTheTotalPastTheRangeIsRefused)
{
    TGxTavMeasureInputs penalty = autre(0);
    penalty.Consommation[int(TGxTavTypeEnergie::tavteGazNaturel)][int(TGxTavTypeEnergieUnit::tavteukWh)] =
        -double(Big);
    TGxTavMesureImplantee *cost = doc->addMeasure(plant(), penalty);
    ASSERT_NE(cost, nullptr);
    ASSERT_NE(doc->addMeasure(depot(), autre(double(room) + 1000)), nullptr);
    steps = doc->undoStack()->count();
    before = describe(doc->project());
    EXPECT_FALSE(doc->removeMeasure(*cost));
    expectRefused(plant().GetNoEtNom().trimmed());
}

} // namespace
} // namespace gx::test
