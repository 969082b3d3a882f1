#include "project/projectcontext.h"

#include "app/dialogservice.h"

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
