// "Importer un inventaire": the dialog over the open project; the document tells the views what it added.

#include "ui/mainwindow/mainwindow.h"

#include "document/projectdocument.h"
#include "ui/dialogs/importinventaire/frmimportinventaire.h"

namespace gx::ui
{

void TfrmTavMain::importInventory()
{
    if (!m_document)
        return;
    TfrmImportInventaire dialog(*m_document, this);
    if (m_inventoryFileChooser)
        dialog.setFileChooser([this](TfrmImportInventaire::FileRequest request) {
            return m_inventoryFileChooser(int(request));
        });
    dialog.exec();
}

} // namespace gx::ui
