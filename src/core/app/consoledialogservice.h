#pragma once

#include "core/app/dialogservice.h"

#include <cstdio>

namespace gx
{

// Writes every dialog to standard error, one line per text, and answers as if the dialog had been
// closed without a button (Cancel). Used by the command line, and by the window program when told
// to run without a person (GX_DIALOGS=console).
class ConsoleDialogService : public IDialogService
{
public:
    explicit ConsoleDialogService(FILE *out = stderr) : m_out(out) {}
    DialogReply show(const DialogRequest &request) override;

private:
    FILE *m_out;
};

} // namespace gx
