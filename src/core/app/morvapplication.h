#pragma once

#include "app/dialogservice.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace gx {

// Framework part of the one application object: folders, language, command line and the dialog
// services through which every other part talks to the user. Exactly one instance exists while the
// program runs; MorvApp() reaches it.
class TMorvApplication
{
public:
    TMorvApplication(const QStringList &arguments, std::shared_ptr<IDialogService> dialogs);
    virtual ~TMorvApplication();

    TMorvApplication(const TMorvApplication &) = delete;
    TMorvApplication &operator=(const TMorvApplication &) = delete;

    const QString &Folder() const { return FFolder; }
    const QString &TempFolder() const { return FTempFolder; }
    void SetTempFolder(const QString &folder) { FTempFolder = folder; }
    TMorvLangue LanguageID() const { return FLanguage; }
    void SetLanguageID(TMorvLangue language) { FLanguage = language; }
    const QStringList &Params() const { return FParams; }

    IDialogService &Dialogs() const { return *FMorvDlg; }
    void SetDialogs(std::shared_ptr<IDialogService> dialogs) { FMorvDlg = std::move(dialogs); }

    virtual void ShowMessage(const QString &msg);
    virtual int ShowDialogError(const QString &msg, const QString &title = QString(),
                                const QString &sousMsg = QString(), const QString &expandedStr = QString());
    virtual int ShowDialogInformation(const QString &msg, const QString &title = QString(),
                                      const QString &sousMsg = QString(), const QString &expandedStr = QString());
    virtual int ShowDialogQuestion(const QString &msg, TMorvMsgDlgButtons buttons,
                                   const QString &title = QString(), const QString &sousMsg = QString(),
                                   const QString &expandedStr = QString());
    virtual int ShowDialogErrorWithVerification(const QString &msg, const QString &verificationMsg,
                                                bool &verificationResult, const QString &title = QString(),
                                                const QString &sousMsg = QString(),
                                                const QString &expandedStr = QString());

protected:
    // The language of the user's locale, used by the information and question dialogs.
    static TMorvLangue localeLanguage();

    QString FFolder;
    TMorvLangue FLanguage = mlFR;
    std::shared_ptr<IDialogService> FMorvDlg;
    QStringList FParams;
    QString FTempFolder;
};

// The application object, or null before it is created and after it is destroyed.
TMorvApplication *MorvApp();

} // namespace gx
