#pragma once

#include "core/app/dialogservice.h"
#include "core/app/helpservice.h"
#include "core/app/morvcursorstack.h"
#include "core/app/morveventlog.h"
#include "core/app/morvoptions.h"
#include "core/app/morvtempfolder.h"
#include "core/app/morvvariablerepository.h"
#include "core/app/morvversionsinfo.h"
#include "core/app/updateservice.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace gx
{

// Framework part of the one application object: folders, language, configuration and command line,
// version, variables, temporary folders, cursors, event log and the dialog services through which
// every other part talks to the user. Exactly one instance exists while the program runs; MorvApp()
// reaches it.
class TMorvApplication
{
public:
    // arguments: the command line without the program name.
    TMorvApplication(const QStringList &arguments, std::shared_ptr<IDialogService> dialogs);
    virtual ~TMorvApplication();

    TMorvApplication(const TMorvApplication &) = delete;
    TMorvApplication &operator=(const TMorvApplication &) = delete;

    // Folders end with a separator.
    const QString &Folder() const { return FFolder; }
    const QString &TempFolder() const { return FTempFolder; }
    void SetTempFolder(const QString &folder) { FTempFolder = folder; }
    TMorvLangue LanguageID() const { return FLanguage; }
    void SetLanguageID(TMorvLangue language) { FLanguage = language; }

    // Positional arguments, and the switches and values of the command line.
    const QStringList &Params() const { return FParams; }
    const TMorvOptions &ParamOptions() const { return FParamOptions; }
    // The configuration text, or null when the program has none.
    const TMorvOptions *ConfigOptions() const { return FConfigOptions.get(); }
    const TMorvVersionsInfo &VersionsInfo() const { return FVersionsInfo; }
    TMorvVariableRepository &Variables() { return FVariablesRep; }

    IDialogService &Dialogs() const { return *FMorvDlg; }
    const std::shared_ptr<IDialogService> &MorvDlg() const { return FMorvDlg; }
    void SetDialogs(std::shared_ptr<IDialogService> dialogs) { FMorvDlg = std::move(dialogs); }

    // Raised while the program changes controls itself, so that their change handlers stay quiet.
    // Setting false at zero throws "ERREUR : FUIEventsDisabled à Zero !!!".
    bool UIEventsDisabled() const { return FUIEventsDisabled > 0; }
    void SetUIEventsDisabled(bool value);

    // Shows cursor after saving the one shown; RestoreCursor shows the saved one again.
    void SetCursor(TMorvCursor cursor) { FCursors.SetCursor(cursor); }
    void RestoreCursor() { FCursors.RestoreCursor(); }
    TMorvCursorStack &Cursors() { return FCursors; }

    // A new folder <inFolder or TempFolder>/{GUID}/, deleted with its content when the last holder
    // releases it (unless told otherwise).
    virtual IMorvTempFolder NewTempFolder(const QString &inFolder = QString());

    void LogEvent(TMorvEventSeverity severity, const QString &message);
    void LogEventInfo(const QString &message) { LogEvent(TMorvEventSeverity::mesInfo, message); }

    // The user guide, through the help service the window program installs; without one no help
    // window opens and the result is false. A topic number below 1 and an empty page open the
    // table of contents. The result says whether a help window was shown.
    void SetHelpService(std::shared_ptr<IHelpService> help) { FHelpService = std::move(help); }
    IHelpService *HelpService() const { return FHelpService.get(); }
    virtual bool ShowHelp(int topicId);
    virtual bool ShowHelp(const QString &topicUrl);
    virtual bool ShowHelp();

    // The transfers of the version check and of the update; without a service nothing is
    // downloaded, as when the network is down.
    void SetUpdateService(std::shared_ptr<IMorvUpdateService> updates)
    {
        FUpdateService = std::move(updates);
    }

    // Run once right after construction (a virtual call from the constructor would not reach a
    // derived class): the latest-release check when the configuration asks for it
    // (CHECK_IS_LATEST_VERSION with LATEST_VERSION_INFO_URL), then DoUpdate when the command line
    // carries FORCE_UPDATE. True when an installer was started and the program must end.
    bool RunUpdateChecks();
    // Reads the release description at url and compares this version with it; a failed download
    // leaves the comparison unknown. Nothing is shown either way. True when it was read.
    bool CheckLatestVersion(const QString &url);
    // Downloads the installer named by the release description ("URL_INSTALLER", a plain ".deb"
    // name; "INSTALLER_SIZE" caps it) into a private folder and checks its detached signature (the
    // same address + ".sig") before it takes its name in the Downloads folder. Only a verified
    // installer is kept and opened with the desktop's handler (the result is then true and the
    // program ends); anything else is removed and the user told why, unless the user cancelled.
    virtual bool DoUpdate();

    virtual void ShowMessage(const QString &msg);
    virtual int ShowDialogError(const QString &msg, const QString &title = QString(),
                                const QString &sousMsg = QString(), const QString &expandedStr = QString());
    virtual int ShowDialogInformation(const QString &msg, const QString &title = QString(),
                                      const QString &sousMsg = QString(),
                                      const QString &expandedStr = QString());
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
    // Fetches the release description at url as name=value lines through the update service;
    // false when there is none or the download failed.
    virtual bool FetchLatestVersionInfo(const QString &url, QStringList &lines);
    // Where DoUpdate puts the installer: the user's Downloads folder, with a trailing separator.
    virtual QString DownloadFolder() const;

    QString FFolder;
    TMorvLangue FLanguage = mlFR;
    std::shared_ptr<IDialogService> FMorvDlg;
    QStringList FParams;
    TMorvOptions FParamOptions;
    std::unique_ptr<TMorvOptions> FConfigOptions;
    TMorvVersionsInfo FVersionsInfo;
    TMorvVariableRepository FVariablesRep;
    QString FTempFolder;
    TMorvCursorStack FCursors;
    int FUIEventsDisabled = 0;
    std::unique_ptr<TMorvEventLog> FEventLog;
    std::shared_ptr<IHelpService> FHelpService;
    std::shared_ptr<IMorvUpdateService> FUpdateService;
};

// Told when a downloaded installer does not verify (it has been deleted), with the reason under it.
inline constexpr const char *UpdateNotVerifiedMessage =
    "Le programme d'installation téléchargé n'a pas pu être vérifié : il a été supprimé.";
inline constexpr const char *UpdateSignatureReason = "Motif : signature non vérifiée.";
// Told when no installer could be kept, with one of the reasons under it.
inline constexpr const char *UpdateNotDownloadedMessage =
    "La mise à jour n'a pas été téléchargée : aucun fichier n'a été gardé.";
inline constexpr const char *UpdateUnreadableDescriptionReason =
    "Motif : description illisible (nom ou taille du programme d'installation refusés).";
inline constexpr const char *UpdateInterruptedReason =
    "Motif : téléchargement interrompu (serveur injoignable, muet ou trop lent, ou fichier plus grand "
    "qu'annoncé).";
// Told when the release description offers a version that is not newer than the running one.
inline constexpr const char *UpdateNotNewerMessage =
    "La version proposée n'est pas plus récente que la version installée.";
// The largest installer a release description may announce (INSTALLER_SIZE, in bytes).
inline constexpr qint64 MaxInstallerBytes = qint64(2) * 1024 * 1024 * 1024;

// The application object, or null before it is created and after it is destroyed.
TMorvApplication *MorvApp();

} // namespace gx
