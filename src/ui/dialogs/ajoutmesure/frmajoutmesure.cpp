#include "dialogs/ajoutmesure/frmajoutmesure.h"

namespace gx::ui
{

TfrmAjoutMesure::TfrmAjoutMesure(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAjoutMesure"));
}

gx::TGxTavMesureImplantee *TfrmAjoutMesure::Afficher(gx::ProjectDocument &, bool &Multiple)
{
    Multiple = false;
    return nullptr;
}

bool TfrmAjoutMesure::Modifier(gx::ProjectDocument &, gx::TGxTavSite &, gx::TGxTavMesureImplantee &)
{
    return false;
}

} // namespace gx::ui
