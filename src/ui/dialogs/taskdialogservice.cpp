#include "ui/dialogs/taskdialogservice.h"

#include "ui/dialogs/taskdialog.h"

#include <QApplication>

namespace gx::ui
{

DialogReply TaskDialogService::show(const DialogRequest &request)
{
    // Over the active window, which stays disabled while the dialog is shown.
    TMorvTaskDialog dialog(request, QApplication::activeWindow());
    dialog.exec();
    return dialog.reply();
}

} // namespace gx::ui
