// "Importer" where a person adds measures: step 2 of a sealed demonstration project, reached by the step
// button, the dialog driven by its own buttons, the rows seen in the grid and gone again with one undo.
#include "../mainwindow/mainwindowfixture.h"

#include "support/personinput.h"
#include "ui/dialogs/importinventaire/frmimportinventaire.h"
#include "ui/dialogs/importinventaire/inventorypreviewmodel.h"
#include "ui/pages/measures/measuregrid.h"
#include "ui/pages/measures/measuregridmodel.h"
#include "ui/pages/measures/measurespage.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

using namespace gx;
using namespace gx::test;

namespace
{

using Request = ui::TfrmImportInventaire::FileRequest;

class ImportFromStep2 : public MainWindowFixture
{
protected:
    // Clicks "Importer" on the ribbon and, once the dialog is up, "Parcourir..." (answered with
    // `inventory`) then "Importer les lignes valides". Returns the rows the dialog's preview showed.
    int importThroughTheDialog(const QString &inventory)
    {
        chosen = inventory;
        int previewRows = -1;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<ui::TfrmImportInventaire *>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "the import dialog did not open";
                return;
            }
            EXPECT_TRUE(clickAsPerson(dialog->findChild<QPushButton *>(QStringLiteral("btnParcourir"))));
            const QAbstractItemModel *preview =
                dialog->findChild<QTableView *>(QStringLiteral("grdApercu"))->model();
            previewRows = preview->rowCount();
            for (int r = 0; r < previewRows; ++r)
                results << preview->index(r, ui::TInventoryPreviewModel::colResultat).data().toString();
            auto *import = dialog->findChild<QPushButton *>(QStringLiteral("btnImporter"));
            EXPECT_TRUE(clickAsPerson(import));
            if (dialog->isVisible())
                dialog->reject();
        });
        EXPECT_TRUE(clickActionAsPerson(window.get(), action("actMesureImporter")));
        return previewRows;
    }

    ui::MeasureGridModel *grid() const
    {
        return window->findChild<ui::MeasuresPage *>(QStringLiteral("lcTechnicalData"))->gridModel();
    }

    QString chosen;
    QStringList results; // the preview's "Résultat" column, of every import
};

TEST_F(ImportFromStep2, TheTemplatesRowsComeInFromStepTwoOfASealedProjectAndLeaveWithOneUndo)
{
    const QString project = dir.filePath(QStringLiteral("demo.gxorn"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GX_SOURCE_DIR "/examples/programme1-systemes-industriels.gxorn"),
                            project));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    openAnswer = project;
    ASSERT_TRUE(clickAsPerson(window->findChild<QToolButton *>(QStringLiteral("btnFichier"))));
    ASSERT_TRUE(clickActionAsPerson(window.get(), action("OpenProjectACT")));
    ASSERT_TRUE(window->document());
    ASSERT_TRUE(document().project().IsSealed());
    window->setInventoryFileChooser(
        [this](int request) { return request == int(Request::OpenInventory) ? chosen : QString(); });

    window->updateActions(); // what the next idle moment does
    ASSERT_TRUE(clickActionAsPerson(window.get(), action("actEtape2")));
    window->updateActions();
    // Shown and enabled wherever "Ajouter" is.
    EXPECT_TRUE(enabled("actMesureAjout"));
    QAbstractItemModelTester tester(grid(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&document(), &ProjectDocument::measuresInserted);
    const int before = grid()->measureCount();
    const int steps = document().undoStack()->count();

    // The same six accepted rows (the date in a quantity is refused) from LibreOffice's CSV and .ods.
    const QString made = QStringLiteral(GX_TEST_DATA_DIR "/inventory/made/");
    EXPECT_EQ(importThroughTheDialog(made + QStringLiteral("libreoffice-utf8.csv")), 7);
    EXPECT_EQ(grid()->measureCount(), before + 6);
    EXPECT_EQ(importThroughTheDialog(made + QStringLiteral("libreoffice.ods")), 7);
    // Each row says what the reading changed: the rounding, and in the workbook the hidden row.
    ASSERT_EQ(results.size(), 14) << results.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(results[0], QStringLiteral("Acceptée (Puissance (W) : 32,5 arrondi à 33)"));
    EXPECT_EQ(results[2], QStringLiteral("Acceptée")) << "a CSV keeps no hidden row";
    EXPECT_EQ(results[7 + 2], QStringLiteral("Acceptée (ligne masquée dans le classeur)"));
    EXPECT_EQ(results[4],
              QStringLiteral("Refusée, colonne « Quantité » : « 12/05/2026 » n'est pas un nombre."));
    EXPECT_EQ(grid()->measureCount(), before + 12);
    EXPECT_EQ(inserted.count(), 2) << "each import tells the views once";
    EXPECT_EQ(document().undoStack()->count(), steps + 2);

    // One undo takes one import out whole: by the quick-access button, then by the keyboard.
    window->updateActions();
    ASSERT_TRUE(clickActionAsPerson(window.get(), action("actAnnuler")));
    EXPECT_EQ(grid()->measureCount(), before + 6);
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(keyAsPerson(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(grid()->measureCount(), before);
}

} // namespace
