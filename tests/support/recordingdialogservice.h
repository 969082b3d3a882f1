#pragma once

#include "core/app/dialogservice.h"

#include <QList>
#include <QStringList>

namespace gx::test
{

// Records every dialog instead of showing it, and answers with queued results (Cancel when the
// queue is empty, as for a dialog closed without a button).
class RecordingDialogService : public IDialogService
{
public:
    DialogReply show(const DialogRequest &request) override
    {
        requests.append(request);
        DialogReply reply;
        if (!answers.isEmpty())
            reply.result = answers.takeFirst();
        reply.verificationChecked = verificationAnswer;
        return reply;
    }

    QStringList messages() const
    {
        QStringList out;
        for (const auto &r : requests)
            out << r.message;
        return out;
    }

    QList<DialogRequest> requests;
    QList<int> answers;
    bool verificationAnswer = false;
};

} // namespace gx::test
