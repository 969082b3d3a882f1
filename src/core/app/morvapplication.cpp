#include "core/app/morvapplication.h"

#include "core/app/commandline.h"
#include "core/app/morvconfig.h"
#include "core/app/morvdebuginfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>

#include <stdexcept>

namespace gx
{

namespace
{
TMorvApplication *g_application = nullptr;
const TMorvDebugModule debugModule("morvapplication.cpp");

QString withSeparator(const QString &folder)
{
    QString path = QDir(folder).absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}
} // namespace

TMorvApplication *MorvApp()
{
    return g_application;
}

TMorvApplication::TMorvApplication(const QStringList &arguments, std::shared_ptr<IDialogService> dialogs)
    : FMorvDlg(std::move(dialogs))
{
    const QString appDir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    FFolder = withSeparator(appDir);
    FTempFolder = withSeparator(QDir::tempPath());
    FLanguage = localeLanguage();

    FConfigOptions = loadConfigOptions(FFolder);
    parseCommandLine(arguments, FParamOptions, FParams);
    TMorvDebugInfo::Instance().Activate(FFolder, arguments, [this](const QString &title, const QString &msg) {
        DialogRequest request{TMorvDlgType::Warning, title,    msg, QString(), QString(), QString(),
                              buttonBit(mmbOK),      FLanguage};
        FMorvDlg->show(request);
    });

    FVersionsInfo.Application().SetFromBuild();
    g_application = this;
}

TMorvApplication::~TMorvApplication()
{
    if (g_application == this)
        g_application = nullptr;
}

TMorvLangue TMorvApplication::localeLanguage()
{
    return QLocale::system().language() == QLocale::English ? mlEN : mlFR;
}

void TMorvApplication::SetUIEventsDisabled(bool value)
{
    if (value) {
        ++FUIEventsDisabled;
        return;
    }
    if (FUIEventsDisabled < 1)
        throw std::logic_error("ERREUR : FUIEventsDisabled à Zero !!!");
    --FUIEventsDisabled;
}

IMorvTempFolder TMorvApplication::NewTempFolder(const QString &inFolder)
{
    return std::make_shared<TMorvTempFolder>(inFolder.isEmpty() ? FTempFolder : inFolder);
}

void TMorvApplication::LogEvent(TMorvEventSeverity severity, const QString &message)
{
    if (!FEventLog) {
        const QString exe =
            QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
        const QString source = exe.isEmpty() ? QStringLiteral("gx-orn") : QFileInfo(exe).fileName();
        FEventLog = std::make_unique<TMorvEventLog>(source);
    }
    FEventLog->Log(severity, message);
}

bool TMorvApplication::ShowHelp(int topicId)
{
    if (topicId < 1)
        return ShowHelp();
    return FHelpService && FHelpService->showTopic(topicId);
}

bool TMorvApplication::ShowHelp(const QString &topicUrl)
{
    if (topicUrl.isEmpty())
        return ShowHelp();
    return FHelpService && FHelpService->showPage(topicUrl);
}

bool TMorvApplication::ShowHelp()
{
    return FHelpService && FHelpService->showContents();
}

bool TMorvApplication::RunUpdateChecks()
{
    const bool check =
        FConfigOptions && FConfigOptions->GetSwitchState(QStringLiteral("CHECK_IS_LATEST_VERSION"));
    const QString url =
        FConfigOptions ? FConfigOptions->GetParamValue(QStringLiteral("LATEST_VERSION_INFO_URL")) : QString();
    if (check && !url.isEmpty())
        CheckLatestVersion(url);
    return FParamOptions.GetSwitchState(QStringLiteral("FORCE_UPDATE")) && DoUpdate();
}

bool TMorvApplication::CheckLatestVersion(const QString &url)
{
    QStringList lines;
    if (!FetchLatestVersionInfo(url, lines))
        return false;
    FVersionsInfo.ApplyUpdateInfo(lines);
    return true;
}

bool TMorvApplication::FetchLatestVersionInfo(const QString &url, QStringList &lines)
{
    QByteArray content;
    if (!FUpdateService || !FUpdateService->fetch(url, content))
        return false;
    lines.clear();
    for (const QByteArray &line : content.split('\n'))
        lines << QString::fromUtf8(line).trimmed();
    return true;
}

QString TMorvApplication::DownloadFolder() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return withSeparator(folder);
}

bool TMorvApplication::DoUpdate()
{
    if (!FUpdateService)
        return false;
    QString url;
    for (const QString &line : FVersionsInfo.UpdateInfo())
        if (line.section(QLatin1Char('='), 0, 0).trimmed() == QLatin1String("URL_INSTALLER"))
            url = line.section(QLatin1Char('='), 1).trimmed();
    // Only the file name of the address names the download: no folder part of it can steer the
    // file out of the Downloads folder.
    const QString name = QUrl(url).fileName();
    if (url.isEmpty() || name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;

    // The installer is fetched under a temporary name and takes its own only once it verifies, so
    // that no unverified file ever lies in the Downloads folder under the installer's name.
    const QString target = DownloadFolder() + name;
    const QString partial = target + QStringLiteral(".part");
    QDir().mkpath(DownloadFolder());
    if (!FUpdateService->download(url, partial) || !QFileInfo::exists(partial)) {
        QFile::remove(partial);
        return false;
    }
    QByteArray signature;
    const bool verified = FUpdateService->fetch(url + QStringLiteral(".sig"), signature) &&
                          FUpdateService->verify(partial, signature);
    if (!verified) {
        QFile::remove(partial);
        ShowDialogError(QString::fromUtf8(UpdateNotVerifiedMessage), QString(), target);
        return false;
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return false;
    }
    return FUpdateService->open(target);
}

void TMorvApplication::ShowMessage(const QString &msg)
{
    DialogRequest request;
    request.type = TMorvDlgType::Custom;
    request.title = QStringLiteral("Message");
    request.message = msg;
    FMorvDlg->show(request);
}

int TMorvApplication::ShowDialogError(const QString &msg, const QString &title, const QString &sousMsg,
                                      const QString &expandedStr)
{
    DialogRequest request{TMorvDlgType::Error, title,    msg, sousMsg, expandedStr, QString(),
                          buttonBit(mmbOK),    FLanguage};
    return FMorvDlg->show(request).result;
}

int TMorvApplication::ShowDialogInformation(const QString &msg, const QString &title, const QString &sousMsg,
                                            const QString &expandedStr)
{
    DialogRequest request{TMorvDlgType::Information, title,           msg, sousMsg, expandedStr, QString(),
                          buttonBit(mmbOK),          localeLanguage()};
    return FMorvDlg->show(request).result;
}

int TMorvApplication::ShowDialogQuestion(const QString &msg, TMorvMsgDlgButtons buttons, const QString &title,
                                         const QString &sousMsg, const QString &expandedStr)
{
    // The question dialog shows the information icon and title.
    DialogRequest request{TMorvDlgType::Information, title, msg, sousMsg, expandedStr, QString(), buttons,
                          localeLanguage()};
    return FMorvDlg->show(request).result;
}

int TMorvApplication::ShowDialogErrorWithVerification(const QString &msg, const QString &verificationMsg,
                                                      bool &verificationResult, const QString &title,
                                                      const QString &sousMsg, const QString &expandedStr)
{
    DialogRequest request{TMorvDlgType::Error, title,    msg, sousMsg, expandedStr, verificationMsg,
                          buttonBit(mmbOK),    FLanguage};
    const DialogReply reply = FMorvDlg->show(request);
    verificationResult = reply.verificationChecked;
    return reply.result;
}

} // namespace gx
