#include "core/app/dialogservice.h"

namespace gx
{

QString defaultDialogTitle(TMorvDlgType type, TMorvLangue language)
{
    const bool fr = language == mlFR;
    switch (type) {
    case TMorvDlgType::Warning:
        return fr ? QStringLiteral("Avertissement") : QStringLiteral("Warning");
    case TMorvDlgType::Error:
        return fr ? QStringLiteral("Erreur") : QStringLiteral("Error");
    case TMorvDlgType::Information:
        return QStringLiteral("Information");
    case TMorvDlgType::Confirmation:
        return QStringLiteral("Question");
    // No default: a Custom request brings its own title, as ShowMessage does.
    case TMorvDlgType::Custom:
        return QString();
    }
    return QString();
}

QString buttonCaption(TMorvMsgDlgButton button, TMorvLangue language)
{
    const bool fr = language == mlFR;
    switch (button) {
    case mmbOK:
        return QStringLiteral("OK");
    case mmbYes:
        return fr ? QStringLiteral("Oui") : QStringLiteral("Yes");
    case mmbNo:
        return fr ? QStringLiteral("Non") : QStringLiteral("No");
    case mmbCancel:
        return fr ? QStringLiteral("Annuler") : QStringLiteral("Cancel");
    case mmbRetry:
        return fr ? QStringLiteral("Relancer") : QStringLiteral("Retry");
    }
    return QString();
}

// Takes a button, not its bit: mmbYes is 1, while buttonBit(mmbYes) is 2, which read as a button
// would be mmbNo.
int buttonResult(TMorvMsgDlgButton button)
{
    switch (button) {
    case mmbOK:
        return mrOK;
    case mmbYes:
        return mrYes;
    case mmbNo:
        return mrNo;
    case mmbCancel:
        return mrCancel;
    case mmbRetry:
        return mrRetry;
    }
    return mrCancel;
}

QString DialogRequest::captionOf(TMorvMsgDlgButton button) const
{
    const QString &own = captions[button];
    return own.isEmpty() ? buttonCaption(button, language) : own;
}

} // namespace gx
