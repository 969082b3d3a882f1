/*
 * Shows the user an error message by handing a request to the context's dialog service.
 */
#include "core/project/projectcontext.h"

#include "core/app/dialogservice.h"

namespace gx
{

void TGxTavProjectContext::ShowDialogError(const QString &message) const
{
    DialogRequest request;
    request.type = TMorvDlgType::Error;
    request.message = message;
    dialogs.show(request);
}

} // namespace gx
