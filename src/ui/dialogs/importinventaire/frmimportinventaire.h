#pragma once

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorytable.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace gx
{
class ProjectDocument;
}

namespace gx::ui
{

class TInventoryPreviewModel;

// "Importer un inventaire": a spreadsheet of measures (CSV, .xlsx or .ods) read, its columns matched to the
// wizard's inputs (the person may change or ignore any), every row checked as the wizard checks it and
// shown with its result, then the valid rows added to the project as one step. Refused rows can be saved
// as a workbook (.xlsx) or CSV with their reason, to be corrected and imported again.
class TfrmImportInventaire : public QDialog
{
    Q_OBJECT

public:
    // How the dialog asks for a file: to open an inventory, or to save the template or the refused rows.
    // Returns an empty name when the person cancels. The tests answer in place of the file dialogs.
    enum class FileRequest { OpenInventory, SaveTemplate, SaveRefused };
    using FileChooser = std::function<QString(FileRequest request)>;

    TfrmImportInventaire(ProjectDocument &document, QWidget *parent = nullptr);
    ~TfrmImportInventaire() override;

    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    // Reads an inventory file (the sheet of a workbook chosen in the list); what cannot be read is told
    // through the dialog service and leaves the dialog empty.
    void openFile(const QString &path);
    const TInventoryPreviewModel &preview() const { return *m_model; }

private:
    void chooseFile();
    void readSheet();
    void fillMapping();
    void mappingChanged();
    void recheck();
    void importRows();
    void saveTemplate();
    void saveRefused();
    QString chooseFileName(FileRequest request);
    void tell(const QString &message);

    ProjectDocument &m_document;
    FileChooser m_chooser;
    QString m_path;
    inventory::TInventoryTable m_table;
    inventory::TInventoryMapping m_mapping;

    QLineEdit *edFichier = nullptr;
    QPushButton *btnParcourir = nullptr;
    QComboBox *cboFeuille = nullptr;
    QTableWidget *grdCorrespondance = nullptr;
    QTableView *grdApercu = nullptr;
    TInventoryPreviewModel *m_model = nullptr;
    QLabel *lblTotaux = nullptr;
    QPushButton *btnModele = nullptr;
    QPushButton *btnRefusees = nullptr;
    QPushButton *btnImporter = nullptr;
    QPushButton *btnAnnuler = nullptr;
};

} // namespace gx::ui
