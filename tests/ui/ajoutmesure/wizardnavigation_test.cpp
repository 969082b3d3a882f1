// The wizard's frame: building page, selection page, navigation and closing.
#include "wizardfixture.h"

#include "support/personinput.h"

#include "core/project/mesureimplanteelist.h"
#include "core/project/project.h"
#include "core/project/site.h"
#include "ui/controls/gxdxeditnumber.h"
#include "ui/dialogs/ajoutmesure/selectionpage.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QUndoStack>

#include <set>

using namespace gx;
using namespace gx::test;
using ui::TfrmAjoutMesure;

namespace
{

// Runs the wizard's frame through scripts: each test puts buildings in the project, then hands
// afficher a script that clicks, ticks and types while the wizard shows. The script checks pages,
// header and buttons as they change; what stays behind (returned measure, project, undo stack,
// recorded messages) is checked once afficher has returned. A failed ASSERT inside a script leaves
// only the script, so the checks after the call still run. The group table is read and ticked
// through its model. The last test alters the catalogue shared by the whole process, and a scope
// object puts it back.
class WizardNavigation : public WizardFixture
{
protected:
    QAbstractItemModel *groups() const { return find<QTableView>("tvGroupe")->model(); }
    // Writes the check state of column 0 straight into the model, the same role a view's check box
    // writes to. It doesn't make the row current.
    void tick(int row, bool on)
    {
        groups()->setData(groups()->index(row, 0), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    bool ticked(int row) const
    {
        return groups()->data(groups()->index(row, 0), Qt::CheckStateRole).toInt() == Qt::Checked;
    }
};

TEST_F(WizardNavigation, OneBuildingOpensOnTheSelectionPageAndClosingThereAsksNothing)
{
    addSite(2, 1000);
    const auto *added = afficher([&] {
        EXPECT_EQ(wizard->ActivePageIndex(), TfrmAjoutMesure::tsSelMesure);
        EXPECT_FALSE(wizard->IsTabVisible(TfrmAjoutMesure::tsSelBatiment));
        EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Assistant - sélection d’une mesure"));
        EXPECT_EQ(header(), QStringLiteral("Choisir une catégorie de mesure"));
        EXPECT_FALSE(enabled("btnPrecedent"));
        EXPECT_FALSE(enabled("btnSuivant"));
        EXPECT_FALSE(enabled("btnTerminer"));
        EXPECT_EQ(wizard->size(), QSize(731, 484));

        // Nothing entered yet: nothing to lose, no question.
        wizard->close();
        EXPECT_FALSE(wizard->isVisible());
        EXPECT_EQ(dialogs->messages(), QStringList());
    });
    EXPECT_EQ(added, nullptr);
    EXPECT_EQ(document->undoStack()->count(), 0);
}

// Once the measure's figures may have been typed, Escape, the close box and "Annuler" ask first.
TEST_F(WizardNavigation, ClosingTheMeasuresPageAsksFirstByEveryWay)
{
    addSite(2, 1000);
    const std::vector<std::pair<const char *, std::function<void(TfrmAjoutMesure &)>>> ways = {
        {"close box", [](TfrmAjoutMesure &w) { w.close(); }},
        {"Escape", [](TfrmAjoutMesure &w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"Annuler",
         [](TfrmAjoutMesure &w) {
             ASSERT_TRUE(gx::test::clickAsPerson(w.findChild<QPushButton *>("btnAnnuler")));
         }},
    };
    for (const auto &entry : ways) {
        const auto &way = entry.first;
        const auto &closeIt = entry.second;
        dialogs->requests.clear();
        const auto *added = afficher([&] {
            ASSERT_TRUE(choose(QStringLiteral("Procédés")));
            ASSERT_TRUE(choose(QStringLiteral("Variateur de vitesse")));
            ASSERT_GE(wizard->ActivePageIndex(), TfrmAjoutMesure::tsEditMesureStd);
            dialogs->answers = {mrNo};
            closeIt(*wizard);
            EXPECT_TRUE(wizard->isVisible()) << way;
            ASSERT_EQ(dialogs->messages(), QStringList{QStringLiteral("Annuler l'ajout de la mesure ?")})
                << way;
            dialogs->answers = {mrYes};
            closeIt(*wizard);
            EXPECT_FALSE(wizard->isVisible()) << way;
        });
        EXPECT_EQ(added, nullptr) << way;
    }
    EXPECT_EQ(document->undoStack()->count(), 0);
}

TEST_F(WizardNavigation, TwoAlikeBuildingsOfThreeMakeOneGroup)
{
    addSite(2, 1000);
    addSite(2, 2000);
    addSite(2, 3000, 7);
    afficher([&] {
        QAbstractItemModelTester groupRows(groups(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester buildingRows(find<QTableView>("tvBatiment")->model(),
                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
        EXPECT_EQ(wizard->ActivePageIndex(), TfrmAjoutMesure::tsSelBatiment);
        EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Assistant - sélection d’un bâtiment"));
        ASSERT_EQ(groups()->rowCount(), 1);
        EXPECT_EQ(groups()->index(0, 5).data().toInt(), 2);
        EXPECT_EQ(groups()->index(0, 2).data().toString(), QStringLiteral("Bureau"));
        EXPECT_TRUE(find<QRadioButton>("rbBatimentGroupe")->isEnabled());
        EXPECT_EQ(find<QComboBox>("cboBatiment")->count(), 3);
        EXPECT_FALSE(enabled("btnSuivant"));

        find<QComboBox>("cboBatiment")->setCurrentIndex(2);
        EXPECT_TRUE(enabled("btnSuivant"));

        find<QRadioButton>("rbBatimentGroupe")->click();
        EXPECT_FALSE(enabled("btnSuivant"));
        EXPECT_FALSE(find<QComboBox>("cboBatiment")->isEnabled());
        find<QTableView>("tvGroupe")->setCurrentIndex(groups()->index(0, 1));
        EXPECT_EQ(find<QTableView>("tvBatiment")->model()->rowCount(), 2);
        tick(0, true);
        EXPECT_TRUE(enabled("btnSuivant"));
        // The right panel follows the ticked group, not the row the focus is on.
        find<QTableView>("tvGroupe")->setCurrentIndex(QModelIndex());
        EXPECT_EQ(find<QTableView>("tvBatiment")->model()->rowCount(), 2);
        // The count of buildings, the last column, is within the grid's view.
        auto *header = find<QTableView>("tvGroupe")->horizontalHeader();
        EXPECT_LE(header->sectionViewportPosition(5) + header->sectionSize(5), header->viewport()->width());

        find<QPushButton>("btnSuivant")->click();
        settle();
        EXPECT_EQ(wizard->ActivePageIndex(), TfrmAjoutMesure::tsSelMesure);
        EXPECT_TRUE(find<QLabel>("lblMessageMultiBatiment")->isVisible());
        EXPECT_EQ(find<QLabel>("lblMessageMultiBatiment")->text(),
                  QStringLiteral("La mesure sera ajoutée aux 2 bâtiments sélectionnés"));
        // At the top of the tree "Précédent" goes back to the building page.
        EXPECT_TRUE(enabled("btnPrecedent"));
        find<QPushButton>("btnPrecedent")->click();
        EXPECT_EQ(wizard->ActivePageIndex(), TfrmAjoutMesure::tsSelBatiment);
    });
}

TEST_F(WizardNavigation, BuildingsAllDifferentMakeNoGroup)
{
    // The second building differs from the first by vocation and the third by nature. One
    // difference is enough to part them, and an equal area doesn't bring them together.
    addSite(2, 1000, 10);
    addSite(2, 1000, 7);
    addSite(2, 1000, 10, TGxTavNature::tavnNouveauBatiment);
    afficher([&] {
        EXPECT_EQ(groups()->rowCount(), 0);
        EXPECT_FALSE(find<QRadioButton>("rbBatimentGroupe")->isEnabled());
    });
}

// A building whose vocation the catalogue does not know once dropped silently out of the groups: the
// person is told, while the wizard shows, and can still choose it alone.
TEST_F(WizardNavigation, ABuildingOfUnknownVocationIsTold)
{
    addSite(2, 1000, 10);
    addSite(2, 1000, 10);
    // Created on the project itself instead of through addSite, because that helper gives a
    // vocation and this building must have none set.
    TGxTavSite &annexe = document->project().AddSite();
    annexe.Name = QStringLiteral("Annexe");
    annexe.Nature = TGxTavNature::tavnBatimentExistant;
    annexe.Source = TGxTavSource::tavsCombustible;
    annexe.Area = 1000;
    QStringList whileOpen;
    int choices = 0;
    afficher([&] {
        // Copied inside the script to prove that the message was there while the wizard showed.
        // Read after afficher, the list could not tell this from a message given on closing.
        whileOpen = dialogs->messages();
        choices = find<QComboBox>("cboBatiment")->count();
        EXPECT_EQ(groups()->rowCount(), 1);
    });
    ASSERT_EQ(whileOpen.size(), 1);
    EXPECT_TRUE(whileOpen[0].contains(QStringLiteral("Annexe"))) << whileOpen[0].toStdString();
    EXPECT_EQ(choices, 3);
}

TEST_F(WizardNavigation, TickingASecondGroupUnticksTheFirst)
{
    // The vocations alternate 10, 7, 10, 7, so the groups are first with third and second with
    // fourth: alike buildings need not be neighbours in the project.
    addSite(2, 1000, 10);
    addSite(2, 1000, 7);
    addSite(2, 1000, 10);
    addSite(2, 1000, 7);
    afficher([&] {
        ASSERT_EQ(groups()->rowCount(), 2);
        find<QRadioButton>("rbBatimentGroupe")->click();
        tick(0, true);
        // At most one group can be ticked: setting row 1 clears row 0 and "Suivant" stays enabled.
        // Unticking row 1 then leaves no group, and the button goes off.
        tick(1, true);
        EXPECT_FALSE(ticked(0));
        EXPECT_TRUE(ticked(1));
        EXPECT_TRUE(enabled("btnSuivant"));
        tick(1, false);
        EXPECT_FALSE(enabled("btnSuivant"));
        // Back to a single building: every row unticked.
        tick(0, true);
        find<QRadioButton>("rbBatimentUnique")->click();
        EXPECT_FALSE(ticked(0));
    });
}

// "Procédés" offers only "Moteurs", so one click goes down two levels and the header names both.
// "Précédent" has to pass over the same level, or the person would stop at a page with a single
// choice.
TEST_F(WizardNavigation, ASingleOfferCategoryIsSkippedGoingDownAndUp)
{
    addSite(2, 1000);
    afficher([&] {
        ASSERT_TRUE(choose(QStringLiteral("Procédés")));
        EXPECT_EQ(header(), QStringLiteral("Catégorie : Procédés >> Moteurs"));
        EXPECT_EQ(buttonCaptions(), (QStringList{QStringLiteral("Variateur de vitesse"),
                                                 QStringLiteral("Moteur & entraînement")}));
        EXPECT_TRUE(enabled("btnPrecedent"));
        find<QPushButton>("btnPrecedent")->click();
        settle();
        EXPECT_EQ(header(), QStringLiteral("Choisir une catégorie de mesure"));
        EXPECT_TRUE(buttonCaptions().contains(QStringLiteral("Procédés")));
        EXPECT_FALSE(enabled("btnPrecedent"));
    });
}

TEST_F(WizardNavigation, BackFromADataPageReturnsToTheMeasureLevel)
{
    addSite(2, 1000);
    afficher([&] {
        ASSERT_TRUE(choose(QStringLiteral("Procédés")));
        ASSERT_TRUE(choose(QStringLiteral("Variateur de vitesse")));
        EXPECT_EQ(wizard->ActivePageIndex(), TfrmAjoutMesure::tsEditMesureViram);
        EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Assistant - données sur la mesure"));
        // This page can be finished with nothing entered, so "Terminer" is enabled on arrival and
        // must go off again when the person returns to the selection page.
        EXPECT_TRUE(enabled("btnTerminer"));
        find<QPushButton>("btnPrecedent")->click();
        settle();
        EXPECT_EQ(wizard->ActivePageIndex(), TfrmAjoutMesure::tsSelMesure);
        EXPECT_EQ(header(), QStringLiteral("Catégorie : Procédés >> Moteurs"));
        EXPECT_FALSE(enabled("btnTerminer"));
    });
}

TEST_F(WizardNavigation, GroupOfThreeGetsThreeMeasuresInOneStep)
{
    TGxTavSite &first = addSite(2, 1000);
    addSite(2, 1000);
    addSite(2, 1000);
    // Starts false so that the true checked below can only have been set by afficher.
    bool multiple = false;
    const auto *added = afficher(
        [&] {
            find<QRadioButton>("rbBatimentGroupe")->click();
            tick(0, true);
            find<QPushButton>("btnSuivant")->click();
            ASSERT_TRUE(choose(QStringLiteral("Procédés")));
            ASSERT_TRUE(choose(QStringLiteral("Variateur de vitesse")));
            // The saving goes whole to each building, not shared out: three buildings get 1000
            // each.
            type("edViramEletric", QStringLiteral("1000"));
            finish();
        },
        &multiple);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(multiple);
    // Of the three new measures, the one returned is that of the first building.
    EXPECT_EQ(added->Site(), &first);
    // A set drops duplicates, so a size of 3 proves that each copy got an identifier of its own.
    std::set<QUuid> ids;
    for (const auto &site : document->project().Sites()) {
        ASSERT_EQ(site->MesureImplantee().Count(), 1);
        const TGxTavMesureImplantee &m = *site->MesureImplantee().Values().front();
        ids.insert(m.ID());
        EXPECT_EQ(m.GetEconomie(TGxTavTypeEconomie::tavteElectrique), 1000);
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(document->undoStack()->count(), 1);
    // One undo has to empty all three buildings, since the group was added as a single step.
    document->undoStack()->undo();
    for (const auto &site : document->project().Sites())
        EXPECT_EQ(site->MesureImplantee().Count(), 0);
}

TEST_F(WizardNavigation, AreaEnteredForAGroupIsCappedByEachBuildingsArea)
{
    addSite(2, 600);
    addSite(2, 1000);
    afficher([&] {
        find<QRadioButton>("rbBatimentGroupe")->click();
        tick(0, true);
        find<QPushButton>("btnSuivant")->click();
        ASSERT_TRUE(choose(QStringLiteral("Enveloppe")));
        ASSERT_TRUE(choose(QStringLiteral("Isolation des murs")));
        // The field's maximum is the larger of the two areas, 1000. The cap for each building
        // comes when storing: 900 typed becomes 600 for the building of 600 and stays 900 for the
        // one of 1000.
        EXPECT_EQ(find<ui::TGxdxEditNumber>("edMesureDetailSuperficie")->MaxValue(), 1000);
        type("edMesureDetailSuperficie", QStringLiteral("900"));
        finish();
    });
    const auto &sites = document->project().Sites();
    ASSERT_EQ(sites[0]->MesureImplantee().Count(), 1);
    ASSERT_EQ(sites[1]->MesureImplantee().Count(), 1);
    EXPECT_EQ(sites[0]->MesureImplantee().Values().front()->SaisiValeur, 600);
    EXPECT_EQ(sites[1]->MesureImplantee().Values().front()->SaisiValeur, 900);
}

TEST_F(WizardNavigation, F1OpensTheTopicOfTheFocusedControlOrOfItsParents)
{
    addSite(2, 1000);
    afficher([&] {
        ASSERT_TRUE(choose(QStringLiteral("Enveloppe")));
        ASSERT_TRUE(choose(QStringLiteral("Isolation des murs")));
        find<QWidget>("edMesureDetailSuperficie")->setFocus();
        // The key goes to the wizard and not to the focused widget, so the topic can only follow
        // from where the focus is. The two presses differ in nothing else.
        QTest::keyClick(wizard.get(), Qt::Key_F1);
        find<QPushButton>("btnPrecedent")->setFocus();
        QTest::keyClick(wizard.get(), Qt::Key_F1);
    });
    EXPECT_EQ(helpTopics(), (QList<int>{10363, 10607}));
}

TEST_F(WizardNavigation, AFailedComputationShowsTheMessageAndLeavesTheWizardUsable)
{
    addSite(2, 1000);
    const auto *added = afficher([&] {
        ASSERT_TRUE(choose(QStringLiteral("Autres mesures")));
        ASSERT_TRUE(choose(QStringLiteral("Pompe à horaire du bâtiment")));
        find<QComboBox>("cboChoix")->setCurrentIndex(0);
        type("edChoixQte", QStringLiteral("2"));
        finish();
    });
    EXPECT_EQ(added, nullptr);
    // Exactly one request: the error itself. Ending the script with the measure not added brings
    // no question about cancelling.
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests.front().type, TMorvDlgType::Error);
    EXPECT_EQ(document->project().Sites().front()->MesureImplantee().Count(), 0);

    // The same wizard object is used again, to show that the failure left nothing that blocks the
    // next measure.
    const auto *second = afficher([&] {
        ASSERT_TRUE(choose(QStringLiteral("Procédés")));
        ASSERT_TRUE(choose(QStringLiteral("Variateur de vitesse")));
        finish();
    });
    EXPECT_NE(second, nullptr);
}

} // namespace

namespace
{

// Gives a catalogue measure an input type the wizard does not know, for the life of the scope.
class UnknownInputType
{
public:
    // The catalogue hands out its measures as const, hence the cast. The identifier must exist
    // there, because the result of the search is used at once.
    explicit UnknownInputType(int mesureId)
        : m_saisie(const_cast<TGxTavMesureSaisieInfo &>(
              wizardCatalogue().CategorieMesure().FindMesureByID(mesureId)->SaisiInfo)),
          m_former(m_saisie.TypeSaisie())
    {
        m_saisie.SetTypeSaisie(static_cast<TGxTavTypeSaisieMesure>(9));
    }
    // Puts the type back even when an ASSERT ends the test early. The catalogue is loaded once per
    // process, so later tests would otherwise meet the altered measure.
    ~UnknownInputType() { m_saisie.SetTypeSaisie(m_former); }

private:
    // Must stay declared before m_former: members are initialised in this order, and the former
    // type is read through this reference.
    TGxTavMesureSaisieInfo &m_saisie;
    TGxTavTypeSaisieMesure m_former;
};

TEST_F(WizardNavigation, AnUnknownInputTypeIsReportedWithoutLeavingThePage)
{
    addSite(2, 1000);
    TGxTavMeasureInputs inputs;
    inputs.MesureID = 130;
    // Added while the catalogue still has the real input type, so that a sound measure exists for
    // modifier to open afterwards.
    TGxTavMesureImplantee *measure = document->addMeasure(*document->project().Sites().front(), inputs);
    ASSERT_NE(measure, nullptr);

    UnknownInputType unknown(130);
    afficher([&] {
        ASSERT_TRUE(choose(QStringLiteral("Procédés")));
        ASSERT_TRUE(choose(QStringLiteral("Variateur de vitesse")));
        EXPECT_EQ(wizard->ActivePageIndex(), TfrmAjoutMesure::tsSelMesure);
    });
    EXPECT_FALSE(modifier(*document->project().Sites().front(), *measure, [] {}));
    // One message for each way in: choosing the measure in the tree, then opening the existing one
    // with modifier.
    EXPECT_EQ(dialogs->messages(),
              (QStringList{QStringLiteral("Error Message"), QStringLiteral("Error Message")}));
    EXPECT_EQ(ReadMeasureInputs(*measure), inputs);
}

} // namespace
