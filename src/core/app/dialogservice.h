#pragma once

#include "core/app/languageunits.h"

#include <QString>

#include <array>

namespace gx
{

// Result codes of every dialog; a dialog closed without a button answers Cancel.
enum DialogResult : int { mrOK = 1, mrCancel = 2, mrRetry = 4, mrYes = 6, mrNo = 7 };

enum TMorvMsgDlgButton { mmbOK = 0, mmbYes, mmbNo, mmbCancel, mmbRetry };
// A set of buttons, one bit per TMorvMsgDlgButton.
using TMorvMsgDlgButtons = unsigned;
constexpr TMorvMsgDlgButtons buttonBit(TMorvMsgDlgButton b)
{
    return 1u << b;
}

enum class TMorvDlgType { Warning, Error, Information, Confirmation, Custom };

// Everything a task dialog shows. Empty texts are left out.
struct DialogRequest {
    TMorvDlgType type = TMorvDlgType::Information;
    QString title;        // replaces the type's default title when not empty
    QString message;      // main instruction
    QString content;      // text under the main instruction
    QString expanded;     // text behind the "Détails" expander
    QString verification; // check box text; no check box when empty
    TMorvMsgDlgButtons buttons = buttonBit(mmbOK);
    TMorvLangue language = mlFR;
    // A button's own caption in place of its default one, where the choice is not a plain yes or
    // no ("Remplacer", "Enregistrer sous…"); indexed by TMorvMsgDlgButton, empty: the default.
    std::array<QString, mmbRetry + 1> captions{};
    // The button Enter presses, where the first one would do harm ("Remplacer"); -1: the first.
    int defaultButton = -1;

    QString captionOf(TMorvMsgDlgButton button) const;
};

struct DialogReply {
    int result = mrCancel;
    bool verificationChecked = false;
};

// The one way the core reaches a person. The interface shows a task dialog, the command line writes
// to standard error, and the tests record what would have been shown.
class IDialogService
{
public:
    virtual ~IDialogService() = default;
    virtual DialogReply show(const DialogRequest &request) = 0;
};

// Default titles and button captions, shared by every implementation.
QString defaultDialogTitle(TMorvDlgType type, TMorvLangue language);
QString buttonCaption(TMorvMsgDlgButton button, TMorvLangue language);
int buttonResult(TMorvMsgDlgButton button);

} // namespace gx
