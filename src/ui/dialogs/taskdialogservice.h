#pragma once

#include "core/app/dialogservice.h"

namespace gx::ui
{

// Shows the core's dialogs as task dialogs: main instruction, content, expandable details and the
// buttons in their fixed order.
class TaskDialogService : public IDialogService
{
public:
    DialogReply show(const DialogRequest &request) override;
};

} // namespace gx::ui
