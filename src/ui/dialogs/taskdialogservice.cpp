#include "dialogs/taskdialogservice.h"

#include <QMessageBox>
#include <QPushButton>

namespace gx::ui {

DialogReply TaskDialogService::show(const DialogRequest &request)
{
    QMessageBox box;
    box.setWindowTitle(request.title.isEmpty() ? defaultDialogTitle(request.type, request.language)
                                               : request.title);
    box.setText(request.message);
    box.setInformativeText(request.content);
    box.setDetailedText(request.expanded);
    switch (request.type) {
    case TMorvDlgType::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case TMorvDlgType::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case TMorvDlgType::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case TMorvDlgType::Confirmation:
        box.setIcon(QMessageBox::Question);
        break;
    case TMorvDlgType::Custom:
        break;
    }
    QList<QPair<QAbstractButton *, int>> buttons;
    for (int b = mmbOK; b <= mmbRetry; ++b) {
        const auto button = static_cast<TMorvMsgDlgButton>(b);
        if (request.buttons & buttonBit(button))
        {
            QAbstractButton *added = box.addButton(buttonCaption(button, request.language), QMessageBox::AcceptRole);
            buttons.append(qMakePair(added, buttonResult(button)));
        }
    }
    box.exec();
    DialogReply reply;
    for (const auto &[button, result] : buttons)
        if (box.clickedButton() == button)
            reply.result = result;
    return reply;
}

} // namespace gx::ui
