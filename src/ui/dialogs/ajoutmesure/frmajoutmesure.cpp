#include "dialogs/ajoutmesure/frmajoutmesure.h"

namespace gx::ui
{

TfrmAjoutMesure::TfrmAjoutMesure(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAjoutMesure"));
}

TGxTavMesureImplantee *TfrmAjoutMesure::Afficher(ProjectDocument &, bool &Multiple)
{
    Multiple = false;
    return nullptr;
}

bool TfrmAjoutMesure::Modifier(ProjectDocument &, TGxTavSite &, TGxTavMesureImplantee &)
{
    return false;
}

} // namespace gx::ui
