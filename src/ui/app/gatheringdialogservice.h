#pragma once

#include "core/app/dialogservice.h"

#include <QList>
#include <QPointer>

class QWidget;

#include <memory>

namespace gx::ui
{

// Messages raised during one operation (opening a file, one command) reach the user once, at its end:
// while an operation runs, a message that only informs (its one button is OK) is kept and answered
// OK, and the same message is kept only once; a question goes through at once, after the messages
// kept so far, because its answer steers the operation. Operations nest; the outermost one shows.
//
// Gathering is for work that runs without the person. A command that opens a dialog (the measure
// wizard, the report viewer) waits for the person inside it: a message raised while a dialog opened
// after the operation began is on screen is about what the person just did there, so it is shown at
// once, over that dialog. An operation begun inside such a dialog shows its messages when it ends.
class GatheringDialogService : public IDialogService
{
public:
    explicit GatheringDialogService(std::shared_ptr<IDialogService> target);

    DialogReply show(const DialogRequest &request) override;

    void beginOperation();
    void endOperation();

    // The gathering service behind a dialog service, or null when it is another kind.
    static GatheringDialogService *of(IDialogService *service);

    // Gathers for the scope's lifetime when the service is a gathering one, and does nothing otherwise.
    class Scope
    {
    public:
        explicit Scope(IDialogService *service);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        GatheringDialogService *m_service;
    };

private:
    void flush();
    bool personWaitsOnLaterDialog() const;

    std::shared_ptr<IDialogService> m_target;
    QList<DialogRequest> m_kept;
    // One entry per running operation: the modal dialog on screen when it began (null for none).
    QList<QPointer<QWidget>> m_operations;
};

} // namespace gx::ui
