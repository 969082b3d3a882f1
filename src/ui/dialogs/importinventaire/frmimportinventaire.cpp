#include "ui/dialogs/importinventaire/frmimportinventaire.h"

#include "core/app/gxapptav.h"
#include "core/inventory/csvtable.h"
#include "core/inventory/inventorycheck.h"
#include "core/inventory/inventorytemplate.h"
#include "core/project/project.h"
#include "document/documentimport.h"
#include "document/projectdocument.h"
#include "spreadsheet/inventoryfile.h"
#include "ui/dialogs/importinventaire/inventorypreviewmodel.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace gx::ui
{

using namespace inventory;

namespace
{

// The first entry of every mapping combo. It goes with the data -1, which mappingChanged() reads
// as no mapping.
const QString Ignored = QStringLiteral("(ignorée)");

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // Buttons in a dialog are auto-default by default and would take over the Enter key when
    // focused. Turning this off leaves btnImporter, set as default in the constructor, as the one
    // default button.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TfrmImportInventaire::TfrmImportInventaire(ProjectDocument &document, QWidget *parent)
    : QDialog(parent), m_document(document), m_model(new TInventoryPreviewModel(this))
{
    setObjectName(QStringLiteral("TfrmImportInventaire"));
    setWindowTitle(QStringLiteral("Importer un inventaire"));
    setModal(true);
    resize(960, 620);

    auto *layout = new QVBoxLayout(this);
    auto *fileRow = new QHBoxLayout;
    auto *fileCaption = new QLabel(QStringLiteral("&Fichier :"), this);
    edFichier = new QLineEdit(this);
    edFichier->setObjectName(QStringLiteral("edFichier"));
    // The text only mirrors m_path, which changes through openFile(); typing here would have no
    // effect on what is read.
    edFichier->setReadOnly(true);
    edFichier->setAccessibleName(QStringLiteral("Fichier"));
    fileCaption->setBuddy(edFichier);
    btnParcourir = button("btnParcourir", QStringLiteral("&Parcourir..."), this);
    btnParcourir->setAccessibleName(QStringLiteral("Choisir le fichier de l'inventaire"));
    auto *sheetCaption = new QLabel(QStringLiteral("F&euille :"), this);
    cboFeuille = new QComboBox(this);
    cboFeuille->setObjectName(QStringLiteral("cboFeuille"));
    cboFeuille->setAccessibleName(QStringLiteral("Feuille"));
    cboFeuille->setEnabled(false);
    cboFeuille->setMinimumWidth(140);
    sheetCaption->setBuddy(cboFeuille);
    fileRow->addWidget(fileCaption);
    fileRow->addWidget(edFichier, 1);
    fileRow->addWidget(btnParcourir);
    fileRow->addSpacing(12);
    fileRow->addWidget(sheetCaption);
    fileRow->addWidget(cboFeuille);
    layout->addLayout(fileRow);

    auto *mappingBox = new QGroupBox(QStringLiteral("Correspondance des colonnes"), this);
    auto *mappingLayout = new QVBoxLayout(mappingBox);
    // Row 0 shows the headers of the file and row 1 a combo under each. There are no columns until
    // a file has been read.
    grdCorrespondance = new QTableWidget(2, 0, mappingBox);
    grdCorrespondance->setObjectName(QStringLiteral("grdCorrespondance"));
    grdCorrespondance->setAccessibleName(QStringLiteral("Correspondance des colonnes"));
    grdCorrespondance->setVerticalHeaderLabels(
        {QStringLiteral("Colonne du fichier"), QStringLiteral("Donnée")});
    grdCorrespondance->horizontalHeader()->setVisible(false);
    // The height is fixed at the two rows plus room for the horizontal scroll bar, so that the bar
    // does not cover the combos when the file has many columns.
    grdCorrespondance->setFixedHeight(grdCorrespondance->verticalHeader()->defaultSectionSize() * 2 +
                                      grdCorrespondance->horizontalScrollBar()->sizeHint().height() + 6);
    grdCorrespondance->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mappingLayout->addWidget(grdCorrespondance);
    layout->addWidget(mappingBox);

    auto *previewBox = new QGroupBox(QStringLiteral("Aperçu : chaque ligne et son résultat"), this);
    auto *previewLayout = new QVBoxLayout(previewBox);
    grdApercu = new QTableView(previewBox);
    grdApercu->setObjectName(QStringLiteral("grdApercu"));
    grdApercu->setAccessibleName(QStringLiteral("Aperçu des lignes"));
    grdApercu->setModel(m_model);
    grdApercu->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdApercu->verticalHeader()->setVisible(false);
    grdApercu->horizontalHeader()->setStretchLastSection(true);
    grdApercu->setWordWrap(false);
    grdApercu->setColumnWidth(TInventoryPreviewModel::colLigne, 50);
    grdApercu->setColumnWidth(TInventoryPreviewModel::colBatiment, 120);
    grdApercu->setColumnWidth(TInventoryPreviewModel::colMesure, 170);
    grdApercu->setColumnWidth(TInventoryPreviewModel::colEconomies, 200);
    previewLayout->addWidget(grdApercu, 1);
    lblTotaux = new QLabel(previewBox);
    lblTotaux->setObjectName(QStringLiteral("lblTotaux"));
    // The label also shows error messages, and plain text keeps a character such as < from being
    // taken as markup.
    lblTotaux->setTextFormat(Qt::PlainText);
    lblTotaux->setWordWrap(true);
    previewLayout->addWidget(lblTotaux);
    layout->addWidget(previewBox, 1);

    auto *buttons = new QHBoxLayout;
    btnModele = button("btnModele", QStringLiteral("&Modèle d'inventaire..."), this);
    btnRefusees = button("btnRefusees", QStringLiteral("&Enregistrer les lignes refusées..."), this);
    btnImporter = button("btnImporter", QStringLiteral("&Importer les lignes valides"), this);
    btnAnnuler = button("btnAnnuler", QStringLiteral("Annuler"), this);
    btnImporter->setDefault(true);
    buttons->addWidget(btnModele);
    buttons->addWidget(btnRefusees);
    buttons->addStretch(1);
    buttons->addWidget(btnImporter);
    buttons->addWidget(btnAnnuler);
    layout->addLayout(buttons);

    connect(btnParcourir, &QPushButton::clicked, this, &TfrmImportInventaire::chooseFile);
    // activated() fires only when the user picks a sheet. With currentIndexChanged(), filling the
    // list in openFile() would already start a read, before openFile() makes its own.
    connect(cboFeuille, &QComboBox::activated, this, &TfrmImportInventaire::readSheet);
    connect(btnModele, &QPushButton::clicked, this, &TfrmImportInventaire::saveTemplate);
    connect(btnRefusees, &QPushButton::clicked, this, &TfrmImportInventaire::saveRefused);
    connect(btnImporter, &QPushButton::clicked, this, &TfrmImportInventaire::importRows);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    // With no table yet, this shows the invitation to choose a file and disables the import and
    // refused-rows buttons. It has to come after all the widgets exist.
    recheck();
}

TfrmImportInventaire::~TfrmImportInventaire() = default;

void TfrmImportInventaire::tell(const QString &message)
{
    // Without an application object the message is dropped.
    if (TavApp())
        TavApp()->ShowDialogError(message);
}

QString TfrmImportInventaire::chooseFileName(FileRequest request)
{
    if (m_chooser)
        return m_chooser(request);
    switch (request) {
    case FileRequest::OpenInventory:
        return QFileDialog::getOpenFileName(
            this, QStringLiteral("Importer un inventaire"), QString(),
            QStringLiteral("Inventaires (*.csv *.xlsx *.ods *.txt);;Tous les fichiers (*)"));
    case FileRequest::SaveTemplate:
        return QFileDialog::getSaveFileName(this, QStringLiteral("Modèle d'inventaire"),
                                            QStringLiteral("modele-inventaire.xlsx"),
                                            QStringLiteral("Classeur Excel (*.xlsx);;CSV (*.csv)"));
    case FileRequest::SaveRefused:
        return QFileDialog::getSaveFileName(this, QStringLiteral("Lignes refusées"),
                                            QStringLiteral("lignes-refusees.xlsx"),
                                            QStringLiteral("Classeur Excel (*.xlsx);;CSV (*.csv)"));
    }
    return QString();
}

void TfrmImportInventaire::chooseFile()
{
    const QString path = chooseFileName(FileRequest::OpenInventory);
    if (!path.isEmpty())
        openFile(path);
}

void TfrmImportInventaire::openFile(const QString &path)
{
    // The path is stored first because readSheet() takes it from the member and not from an
    // argument.
    m_path = path;
    edFichier->setText(QDir::toNativeSeparators(path));
    // The sheets of the previous file go first, so that the first sheet of the new one becomes
    // current and is the one readSheet() loads.
    cboFeuille->clear();
    const QStringList sheets = spreadsheet::InventorySheetNames(path);
    cboFeuille->addItems(sheets);
    cboFeuille->setEnabled(sheets.size() > 1);
    readSheet();
}

void TfrmImportInventaire::readSheet()
{
    // The table is emptied before the read. If the read fails, the header stays empty, and the
    // steps below clear the mapping grid and disable the import instead of leaving the rows of the
    // previous file in place.
    m_table = TInventoryTable{};
    try {
        m_table = spreadsheet::ReadInventoryFile(m_path, cboFeuille->currentText());
    } catch (const TInventoryReadError &e) {
        tell(QStringLiteral("%1 : %2").arg(QFileInfo(m_path).fileName(), e.message()));
    }
    // fillMapping() looks up m_mapping by column position, so the mapping must be renewed for the
    // new header before the combos are built.
    m_mapping = MatchColumns(m_table.header);
    fillMapping();
    recheck();
}

void TfrmImportInventaire::fillMapping()
{
    grdCorrespondance->clearContents();
    grdCorrespondance->setColumnCount(int(m_table.header.size()));
    for (int i = 0; i < m_table.header.size(); ++i) {
        auto *header = new QTableWidgetItem(m_table.header.at(i));
        grdCorrespondance->setItem(0, i, header);
        auto *combo = new QComboBox(grdCorrespondance);
        combo->setObjectName(QStringLiteral("cboColonne%1").arg(i + 1));
        combo->setAccessibleName(QStringLiteral("Donnée de la colonne « %1 »").arg(m_table.header.at(i)));
        combo->addItem(Ignored, -1);
        for (const TInventoryColumnInfo &info : InventoryColumns())
            combo->addItem(info.caption, int(info.column));
        // A column without a match starts on entry 0, the ignored one. The others are found by
        // their data, so the order of the entries does not matter.
        combo->setCurrentIndex(m_mapping[i] ? combo->findData(int(*m_mapping[i])) : 0);
        // Connected only after the initial choice is set. Otherwise that choice would call
        // mappingChanged() while the row is half built, and the columns still without a combo
        // would be read as ignored: while building column 1 of 5, the guesses for the later
        // columns would be lost.
        connect(combo, &QComboBox::currentIndexChanged, this, &TfrmImportInventaire::mappingChanged);
        grdCorrespondance->setCellWidget(1, i, combo);
        grdCorrespondance->setColumnWidth(i, 170);
    }
}

void TfrmImportInventaire::mappingChanged()
{
    // Every combo is read again instead of only the one that changed, so the slot does not need to
    // know its sender.
    for (int i = 0; i < int(m_mapping.size()); ++i) {
        auto *combo = qobject_cast<QComboBox *>(grdCorrespondance->cellWidget(1, i));
        const int column = combo ? combo->currentData().toInt() : -1;
        // The combo data is the enum value as an int, cast back here. Any negative number means
        // ignored, so the values of TInventoryColumn must stay at zero or above.
        m_mapping[i] = column < 0 ? std::nullopt : std::optional<TInventoryColumn>(TInventoryColumn(column));
    }
    recheck();
}

void TfrmImportInventaire::recheck()
{
    TInventoryCheck check;
    QString problem;
    if (m_table.header.isEmpty()) {
        problem = QStringLiteral(
            "Choisissez un inventaire (CSV, classeur .xlsx ou .ods), ou enregistrez d'abord le "
            "modèle d'inventaire.");
    } else {
        try {
            check = CheckInventory(m_document.project(), m_table, m_mapping);
        } catch (const TInventoryReadError &e) {
            problem = e.message();
        }
    }
    m_model->setCheck(check, m_document.project().Context().locale);
    const QLocale &locale = m_document.project().Context().locale;
    lblTotaux->setText(
        problem.isEmpty()
            ? QStringLiteral("%1 ligne(s) acceptée(s), %2 refusée(s). Économies admissibles des "
                             "lignes acceptées : %3 kWh.")
                  .arg(check.accepted)
                  .arg(check.refused)
                  .arg(locale.toString(check.savingsAdmissible))
            : problem);
    btnImporter->setEnabled(check.accepted > 0);
    btnRefusees->setEnabled(check.refused > 0);
}

void TfrmImportInventaire::importRows()
{
    // The inputs come from the check the user has just seen, so the rows are not read or judged a
    // second time.
    const auto rows = AcceptedInputs(m_model->check());
    if (rows.empty())
        return;
    // The dialog closes only if something was imported; an empty result leaves it open with the
    // preview in place.
    if (!ImportMeasures(m_document, rows).empty())
        accept();
}

void TfrmImportInventaire::saveTemplate()
{
    const QString path = chooseFileName(FileRequest::SaveTemplate);
    if (path.isEmpty())
        return;
    try {
        spreadsheet::WriteInventoryTemplate(
            BuildInventoryTemplate(m_document.project().Catalogue(), m_document.project().GxProg()), path);
    } catch (const TInventoryReadError &e) {
        tell(e.message());
    }
}

void TfrmImportInventaire::saveRefused()
{
    const QString path = chooseFileName(FileRequest::SaveRefused);
    if (path.isEmpty())
        return;
    try {
        spreadsheet::WriteRefusedRows(m_table, m_model->check(), path);
    } catch (const TInventoryReadError &e) {
        tell(e.message());
    }
}

} // namespace gx::ui
