#include "core/app/morvapplication.h"

#include "core/app/commandline.h"
#include "core/app/morvconfig.h"
#include "core/app/morvdebuginfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

#include <stdexcept>

namespace gx
{

namespace
{
// Not owned; set by the constructor and cleared by the destructor.
TMorvApplication *g_application = nullptr;
const TMorvDebugModule morvapplicationModule("morvapplication.cpp");

// Makes the folder absolute and ends it with a slash, so that a file name can be appended
// directly. The root "/" already ends with one and is not doubled.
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
    // applicationDirPath() needs an application object; without one the current folder takes its
    // place.
    const QString appDir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    FFolder = withSeparator(appDir);
    FTempFolder = withSeparator(QDir::tempPath());
    FLanguage = localeLanguage();

    // Needs FFolder, so it comes after the folders.
    FConfigOptions = loadConfigOptions(FFolder);
    parseCommandLine(arguments, FParamOptions, FParams);
    // The callback uses FMorvDlg and FLanguage, which are both set by this point.
    TMorvDebugInfo::Instance().Activate(FFolder, arguments, [this](const QString &title, const QString &msg) {
        DialogRequest request{TMorvDlgType::Warning, title,    msg, QString(), QString(), QString(),
                              buttonBit(mmbOK),      FLanguage};
        FMorvDlg->show(request);
    });

    FVersionsInfo.Application().SetFromBuild();
    // Set last, so that MorvApp() does not hand out a half-built object.
    g_application = this;
}

TMorvApplication::~TMorvApplication()
{
    // If a newer object has registered itself meanwhile, it stays registered.
    if (g_application == this)
        g_application = nullptr;
}

TMorvLangue TMorvApplication::localeLanguage()
{
    // Every system language other than English gives French; a German system gets mlFR.
    return QLocale::system().language() == QLocale::English ? mlEN : mlFR;
}

void TMorvApplication::SetUIEventsDisabled(bool value)
{
    // Requests nest: each true needs its own false. One false too many throws and leaves the count
    // at 0.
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
    // The log is created at the first event and then reused. Its source is the executable's file
    // name, or "gx-orn" when there is no application object to ask.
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
    // Numbers below 1 name no topic and open the table of contents.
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
    // Two independent choices: the configuration decides whether the description is fetched, the
    // command line whether an update is installed. The outcome of the fetch is not looked at here,
    // because DoUpdate answers false when the description names no installer.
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
    // Cleared only after a successful fetch, so a failure leaves the caller's list as it was.
    lines.clear();
    // trimmed() also drops the carriage return left by CRLF line ends. A final newline yields one
    // empty last line.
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

namespace
{

// The installer's name comes from the network: only a plain Debian package name is taken, so that
// nothing in it (a NUL, a control character, a space, a folder, a leading dot) can steer or disguise
// the file written in the Downloads folder. Empty when refused.
QString installerFileName(const QString &address)
{
    // Tested on the raw address, before QUrl interprets it.
    for (const QChar c : address)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSpace())
            return QString();
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    // One letter or digit, up to 126 more of the listed characters, then ".deb": "tool_1.deb"
    // matches, ".tool.deb" does not.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._+~-]{0,126}\\.deb$"));
    // Percent escapes are decoded before the match, so "a%20b.deb" is judged as "a b.deb" and
    // refused.
    const QString name = url.fileName(QUrl::FullyDecoded);
    return plainName.match(name).hasMatch() ? name : QString();
}

// The version a Debian package's file name carries ("gx-orn_1.1.0.0_amd64.deb"), its missing parts
// 0; unknown when the name carries none.
TMorvVersion versionInName(const QString &name)
{
    static const QRegularExpression debianName(
        QStringLiteral("^[^_]+_(\\d{1,4})(?:\\.(\\d{1,4}))?(?:\\.(\\d{1,4}))?(?:\\.(\\d{1,4}))?(?:[-+~][^_]*)"
                       "?_[^_]+\\.deb$"));
    TMorvVersion version;
    const QRegularExpressionMatch match = debianName.match(name);
    if (match.hasMatch())
        version.SetVersion(match.captured(1).toUShort(), match.captured(2).toUShort(),
                           match.captured(3).toUShort(), match.captured(4).toUShort());
    return version;
}

// The value is everything after the first equals sign, so "KEY = a=b" gives "a=b" and an address
// keeps its query. Keys are compared with case, the last matching line wins, and a missing key
// gives an empty string.
QString releaseValue(const QStringList &lines, const QString &key)
{
    QString value;
    for (const QString &line : lines)
        if (line.section(QLatin1Char('='), 0, 0).trimmed() == key)
            value = line.section(QLatin1Char('='), 1).trimmed();
    return value;
}

} // namespace

bool TMorvApplication::DoUpdate()
{
    if (!FUpdateService)
        return false;
    const QStringList &info = FVersionsInfo.UpdateInfo();
    const QString url = releaseValue(info, QStringLiteral("URL_INSTALLER"));
    if (url.isEmpty())
        return false; // nothing to install
    // The description names the installer and gives its size, which caps the download.
    const QString name = installerFileName(url);
    bool sized = false;
    const qint64 size = releaseValue(info, QStringLiteral("INSTALLER_SIZE")).toLongLong(&sized);
    if (name.isEmpty() || !sized || size <= 0 || size > MaxInstallerBytes) {
        ShowDialogError(QString::fromUtf8(UpdateNotDownloadedMessage), QString(),
                        QString::fromUtf8(UpdateUnreadableDescriptionReason));
        return false;
    }
    // A release no newer than this program is never fetched: an old release, however well signed,
    // would bring back what later ones mended. A version the description does not give counts as
    // not newer; the package's name, when it carries a version, must be newer too (an old signed
    // package under a description that claims a newer one).
    const TMorvVersion named = versionInName(name);
    const bool nameIsOlder = !named.IsUnknown() && !IsOutOfDate(FVersionsInfo.Application().DeltaWith(named));
    if (!FVersionsInfo.IsOutOfDate() || nameIsOlder) {
        ShowDialogError(QString::fromUtf8(UpdateNotNewerMessage), QString(),
                        QStringLiteral("Version proposée : %1 ; version installée : %2.")
                            .arg((nameIsOlder ? named : FVersionsInfo.CurrentRelease()).VersionNoMMRB(),
                                 FVersionsInfo.Application().VersionNoMMRB()));
        return false;
    }

    // The installer is fetched into a private folder of its own (made new, readable by this user
    // only) and takes its name in the Downloads folder only once it verifies: no unverified file
    // ever lies there, and nothing already there (a link planted under the temporary name) is
    // written through.
    QDir().mkpath(DownloadFolder());
    QTemporaryDir privateFolder(DownloadFolder() + QStringLiteral(".gx-orn-telechargement-XXXXXX"));
    if (!privateFolder.isValid())
        return false;
    const QString partial = privateFolder.filePath(name + QStringLiteral(".part"));
    const TMorvDownloadResult downloaded = FUpdateService->download(url, partial, size);
    if (downloaded == TMorvDownloadResult::Cancelled)
        return false; // the person stopped it: nothing to tell
    if (downloaded != TMorvDownloadResult::Done || !QFileInfo(partial).isFile()) {
        ShowDialogError(QString::fromUtf8(UpdateNotDownloadedMessage), QString(),
                        QString::fromUtf8(UpdateInterruptedReason));
        return false;
    }
    const QString target = DownloadFolder() + name;
    QByteArray signature;
    const bool verified = FUpdateService->fetch(url + QStringLiteral(".sig"), signature) &&
                          FUpdateService->verify(partial, signature);
    if (!verified) {
        ShowDialogError(QString::fromUtf8(UpdateNotVerifiedMessage), QString(),
                        QString::fromUtf8(UpdateSignatureReason), target);
        return false;
    }
    // rename() replaces whatever has the name, a link included, without following it.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    return FUpdateService->open(target);
}

void TMorvApplication::ShowMessage(const QString &msg)
{
    // Buttons and language keep the DialogRequest defaults: a single OK, and mlFR.
    DialogRequest request;
    request.type = TMorvDlgType::Custom;
    request.title = QStringLiteral("Message");
    request.message = msg;
    FMorvDlg->show(request);
}

int TMorvApplication::ShowDialogError(const QString &msg, const QString &title, const QString &sousMsg,
                                      const QString &expandedStr)
{
    // Filled by position in DialogRequest's member order, where the title comes before the
    // message, the reverse of this method's parameters. A new member in the middle of that struct
    // would shift the texts here and in the methods below.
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

// buttons is a set made with buttonBit, and the result is a DialogResult code. Closing the dialog
// gives mrCancel even when no Cancel button was offered, so callers should compare with the answer
// they want.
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
    // Overwritten whichever button was pressed. Its value on entry is not read, so it cannot tick
    // the box beforehand.
    verificationResult = reply.verificationChecked;
    return reply.result;
}

} // namespace gx
