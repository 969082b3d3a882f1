#pragma once

#include "app/dialogservice.h"
#include "app/morvcursorstack.h"
#include "app/morveventlog.h"
#include "app/morvoptions.h"
#include "app/morvtempfolder.h"
#include "app/morvvariablerepository.h"
#include "app/morvversionsinfo.h"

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

    // Help comes with the help file; until then no help window opens and the result is false.
    virtual bool ShowHelp(int topicId);
    virtual bool ShowHelp(const QString &topicUrl);

    // Run once right after construction (a virtual call from the constructor would not reach a
    // derived class): the latest-release check when the configuration asks for it
    // (CHECK_IS_LATEST_VERSION with LATEST_VERSION_INFO_URL), then DoUpdate when the command line
    // carries FORCE_UPDATE. True when an installer was started and the program must end.
    bool RunUpdateChecks();
    // Downloads and starts the installer named by the release description; true when started.
    // Not built yet: does nothing and returns false (the program goes on).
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
    // Fetches the release description at url as name=value lines. Not built yet: returns false, which
    // leaves the comparison unknown, as a failed download does.
    virtual bool FetchLatestVersionInfo(const QString &url, QStringList &lines);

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
};

// The application object, or null before it is created and after it is destroyed.
TMorvApplication *MorvApp();

} // namespace gx
