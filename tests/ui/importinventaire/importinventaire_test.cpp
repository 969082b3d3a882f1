// "Importer un inventaire": the dialog used as a person uses it, and each row of an inventory against the
// same values entered through the measure wizard.
#include "../ajoutmesure/wizardfixture.h"

#include "core/inventory/csvtable.h"
#include "core/inventory/inventorycheck.h"
#include "core/project/measurefieldlimits.h"
#include "core/project/mesureimplanteelist.h"
#include "core/project/project.h"
#include "core/project/site.h"
#include "ui/controls/numericfieldconfigs.h"
#include "ui/dialogs/importinventaire/frmimportinventaire.h"
#include "ui/dialogs/importinventaire/inventorypreviewmodel.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace gx;
using namespace gx::test;

namespace
{

using Request = ui::TfrmImportInventaire::FileRequest;

// The wizard driven by WizardFixture and the import dialog work on the same kind of document here,
// so their outcomes can be compared. The temporary folder is a member, so files written to it last
// until the test ends.
class ImportInventaire : public WizardFixture
{
protected:
    // QIODevice::Text is not given, so the bytes reach the disk untranslated: CRLF stays CRLF and
    // binary content stays intact. The local QFile closes on return, which flushes the data before
    // a caller opens the path.
    QString write(const char *name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Summed over the buildings, because the rows of one inventory can go to several of them: the
    // two valid rows of Inventory name building 1 and building 2.
    int measureCount() const
    {
        int count = 0;
        for (const auto &site : document->project().Sites())
            count += site->MesureImplantee().Count();
        return count;
    }
    QTemporaryDir dir;
};

// The middle row is the faulty one, with 5000 W against a maximum of 2000. The building is written
// both as a bare number and as "Bâtiment 2", and both forms have to be accepted.
const QByteArray Inventory = "Bâtiment;Mesure;Quantité;Puissance (W);Type de régulation\r\n"
                             "1;101;12;40;Minuterie\r\n"
                             "2;101;4;5000;Minuterie\r\n"
                             "Bâtiment 2;101;6;60;Détecteur de présence\r\n";

TEST_F(ImportInventaire, PreviewsEveryRowAndImportsTheValidOnesAsOneStep)
{
    // Two buildings are needed because the last row of the inventory names the second.
    addSite(1, 1000);
    addSite(1, 500);
    // Set beforehand so that the test can see the import take the confirmation away and the undo
    // bring it back.
    document->project().SetIsConfirmedByUser(true);
    ui::TfrmImportInventaire dialog(*document);
    QString refusedPath = dir.filePath(QStringLiteral("refusees.csv"));
    // Answers the dialog's requests for a path without opening a file window. Just the saving of
    // the refused rows gets a path; the inventory is handed over through openFile.
    dialog.setFileChooser(
        [&](Request request) { return request == Request::SaveRefused ? refusedPath : QString(); });
    // Attached before the file is opened, so the model's signals are checked while it fills and
    // again when a column is remapped. In Fatal mode the first broken model rule stops the run.
    QAbstractItemModelTester tester(const_cast<ui::TInventoryPreviewModel *>(&dialog.preview()),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    dialog.openFile(write("inventaire.csv", Inventory));

    auto *grid = dialog.findChild<QTableView *>(QStringLiteral("grdApercu"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->rowCount(), 3);
    // Numbers are grouped by the locale's (non-breaking) space.
    QString refusal = grid->model()->index(1, ui::TInventoryPreviewModel::colResultat).data().toString();
    // Both the narrow and the ordinary non-breaking space become plain spaces, so the comparison
    // holds whichever one the locale data uses.
    refusal.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
    EXPECT_EQ(refusal,
              QStringLiteral("Refusée, colonne « Puissance (W) » : 5 000 dépasse le maximum de 2 000."));
    auto *totals = dialog.findChild<QLabel *>(QStringLiteral("lblTotaux"));
    // Only the beginning is compared, which leaves the rest of the label free.
    EXPECT_TRUE(totals->text().startsWith(QStringLiteral("2 ligne(s) acceptée(s), 1 refusée(s).")));
    auto *import = dialog.findChild<QPushButton *>(QStringLiteral("btnImporter"));
    EXPECT_TRUE(import->isEnabled());
    // Every control listed must carry an accessible name, or a screen reader has nothing to
    // announce. cboColonne4 is the choice made for the fourth column of the file, the power.
    for (const char *name : {"edFichier", "btnParcourir", "cboFeuille", "grdCorrespondance", "grdApercu",
                             "btnModele", "btnRefusees", "btnImporter", "btnAnnuler", "cboColonne4"}) {
        QWidget *widget = dialog.findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(widget, nullptr) << name;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << name;
    }

    // A column ignored: the power is then missing from every row, and nothing can be imported.
    auto *power = dialog.findChild<QComboBox *>(QStringLiteral("cboColonne4"));
    // Entry 0 means that the column is ignored. The rows are checked again at once: the totals go
    // from 2 accepted and 1 refused to 0 and 3.
    power->setCurrentIndex(0);
    EXPECT_TRUE(totals->text().startsWith(QStringLiteral("0 ligne(s) acceptée(s), 3 refusée(s).")));
    EXPECT_FALSE(import->isEnabled());
    // The mapping has to be restored here, since the refused rows and the import tested below
    // depend on it.
    power->setCurrentIndex(power->findText(QStringLiteral("Puissance (W)")));
    EXPECT_TRUE(import->isEnabled());

    // The refused rows, as read, with their reason; no spreadsheet runs what they hold.
    dialog.findChild<QPushButton *>(QStringLiteral("btnRefusees"))->click();
    QFile refused(refusedPath);
    ASSERT_TRUE(refused.open(QIODevice::ReadOnly));
    // Read back with the program's own CSV reader, so cells are compared and not the quoting or
    // the encoding of the file.
    const inventory::TInventoryTable back = inventory::ReadCsv(refused.readAll());
    EXPECT_EQ(back.header.last(), QStringLiteral("Raison du refus"));
    ASSERT_EQ(back.rows.size(), 1u);
    // The five original cells come first and the added reason last. The power must still be "5000"
    // as in the source, not the grouped form used in the message.
    EXPECT_EQ(back.rows[0].cells.mid(0, 5),
              (QStringList{QStringLiteral("2"), QStringLiteral("101"), QStringLiteral("4"),
                           QStringLiteral("5000"), QStringLiteral("Minuterie")}));
    EXPECT_TRUE(back.rows[0].cells.last().startsWith(QStringLiteral("Ligne 3, colonne « Puissance (W) »")));

    // The picture is kept beside the test program to be looked at; the test checks that it was
    // saved, not what it shows.
    const QString shots = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(shots));
    dialog.show();
    EXPECT_TRUE(dialog.grab().save(shots + QStringLiteral("/importinventaire.png")));

    // The spies are attached just before the click, so earlier signals are not counted. Two
    // measures added must give one measuresInserted, not one per row.
    QSignalSpy inserted(document.get(), &ProjectDocument::measuresInserted);
    QSignalSpy results(document.get(), &ProjectDocument::resultsChanged);
    import->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(measureCount(), 2);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_GE(results.count(), 1);
    // The import clears the user's confirmation within the same undo step as the measures, so a
    // single undo restores both.
    EXPECT_FALSE(document->project().IsConfirmedByUser());
    EXPECT_EQ(document->undoStack()->count(), 1);
    document->undoStack()->undo();
    EXPECT_EQ(measureCount(), 0);
    EXPECT_TRUE(document->project().IsConfirmedByUser());
}

TEST_F(ImportInventaire, AFileThatCannotBeReadIsToldAndLeavesNothingToImport)
{
    addSite(1, 1000);
    ui::TfrmImportInventaire dialog(*document);
    // The extension says CSV but the content begins as a PNG image. The length of 10 is given
    // because the data holds null bytes, at which a plain C string would end.
    dialog.openFile(write("image.csv", QByteArray("\x89PNG\r\n\x1A\n\0\0", 10)));
    // Asserted first, because last() must not be called on an empty list.
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_TRUE(dialogs->messages().last().contains(QStringLiteral("pas un tableur")));
    EXPECT_EQ(dialog.preview().rowCount(), 0);
    EXPECT_FALSE(dialog.findChild<QPushButton *>(QStringLiteral("btnImporter"))->isEnabled());
}

// The import holds each value to the bounds of the wizard's field it would be typed in.
TEST(ImportInventaireLimits, AreTheWizardFieldsOwn)
{
    // Driven by the list of limits itself, so a limit added there is compared with its wizard
    // field without a change here.
    for (const TMeasureFieldLimit &limit : MeasureFieldLimits()) {
        const ui::TGxNumericFieldConfig *config = ui::FindNumericFieldConfig(QLatin1String(limit.field));
        ASSERT_NE(config, nullptr) << limit.field;
        EXPECT_EQ(config->maxValue, limit.maximum) << limit.field;
        // A field marked positiveOnly cannot go below 0 whatever its minValue: a minValue of -5
        // counts as 0, while 1 stays 1.
        EXPECT_EQ(config->positiveOnly ? std::max(config->minValue, 0.0) : config->minValue, limit.minimum)
            << limit.field;
        EXPECT_EQ(config->decimals, 0) << limit.field << ": the import rounds to whole numbers";
    }
}

// Each row of the table entered through the wizard too: the import accepts a row exactly when the
// wizard lets "Terminer" be pressed for the same values, and then adds the same inputs.
TEST_F(ImportInventaire, EachRowIsAcceptedExactlyWhenTheWizardAcceptsIt)
{
    addSite(1, 1000);
    // The values are text, as typed or as found in a file. No expected verdict is written down:
    // the wizard supplies it. Empty hours mean that the override section is left closed.
    struct Row {
        const char *power;
        const char *quantity;
        const char *control;
        const char *hours;
        const char *why;
    } rows[] = {
        {"150", "4", "Minuterie", "", ""},
        {"150", "0", "Minuterie", "", ""},
        {"0", "4", "Minuterie", "", ""},
        {"150", "4", "", "", ""},
        {"2000", "10000", "Détecteur de présence", "", ""},
        {"150", "4", "Minuterie", "3000", "Deux quarts"},
        {"150", "4", "Minuterie", "3000", ""},
        {"150", "4", "Minuterie", "8760", "Continu"},
    };
    // The columns come in another order than in Inventory; MatchColumns finds them from the
    // header.
    QByteArray csv =
        "Bâtiment;Mesure;Puissance (W);Quantité;Type de régulation;Horaire annuel;Justificatif\r\n";
    for (const Row &r : rows)
        csv += QByteArray("1;101;") + r.power + ';' + r.quantity + ';' + r.control + ';' + r.hours + ';' +
               r.why + "\r\n";
    const inventory::TInventoryTable table = inventory::ReadCsv(csv);
    // Checked once, before the wizard adds anything, so the measures added in the loop below
    // cannot influence the verdicts.
    const inventory::TInventoryCheck check =
        inventory::CheckInventory(document->project(), table, inventory::MatchColumns(table.header));
    // An assertion, because the loop below uses the same index in both tables.
    ASSERT_EQ(check.rows.size(), std::size(rows));

    const QStringList luminaires{QStringLiteral("Éclairage"), QStringLiteral("Intérieur"),
                                 QStringLiteral("Luminaires DEL")};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row &r = rows[i];
        bool wizardAccepts = false;
        // The lambda plays the user while the wizard is open. A row that the wizard refuses is
        // never finished, so the returned pointer is tested before it is used.
        TGxTavMesureImplantee *added = afficher([&] {
            for (const QString &caption : luminaires) {
                settle();
                // A step whose button is not on the page is passed over. The last caption is
                // chosen in any case, since the fields filled below come after it.
                if (buttonCaptions().contains(caption) || caption == luminaires.last())
                    choose(caption);
            }
            type("edPuissance", QString::fromLatin1(r.power));
            type("edPuissanceQte", QString::fromLatin1(r.quantity));
            auto *control = find<QComboBox>("cboEclIntCtrl");
            // findText gives -1 for a text that the list does not hold, and setCurrentIndex(-1)
            // leaves nothing chosen.
            control->setCurrentIndex(control->findText(QString::fromUtf8(r.control)));
            if (*r.hours) {
                // The group comes first: a checkable group box keeps its children disabled until
                // it is checked.
                find<QGroupBox>("cgbOverride")->setChecked(true);
                type("edOverrideNbHeure", QString::fromLatin1(r.hours));
                find<QPlainTextEdit>("memOverrideJust")->setPlainText(QString::fromUtf8(r.why));
            }
            // Read before finish(), while the button still reflects the values just typed.
            wizardAccepts = enabled("btnTerminer");
            if (wizardAccepts)
                finish();
        });
        // Equality tests both directions: a row refused by the import but accepted by the wizard
        // fails just as the reverse does.
        EXPECT_EQ(check.rows[i].accepted, wizardAccepts)
            << "row " << i << ": " << check.rows[i].message().toStdString();
        if (added && check.rows[i].accepted) {
            EXPECT_EQ(ReadMeasureInputs(*added), check.rows[i].inputs) << "row " << i;
            EXPECT_EQ(added->GetEconomie(TGxTavTypeEconomie::tavteAdmissible),
                      check.rows[i].savingsAdmissible);
        }
    }
}

} // namespace
