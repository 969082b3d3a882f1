#include "dialogs/detailappui/frmdetailappui.h"

namespace gx::ui
{

TfrmDetailAppui::TfrmDetailAppui(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDetailAppui"));
}

bool TfrmDetailAppui::Edit(gx::ProjectDocument &, gx::TGxTavSite &)
{
    return false;
}

} // namespace gx::ui
