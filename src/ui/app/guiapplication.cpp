#include "ui/app/guiapplication.h"

#include "core/app/consoledialogservice.h"
#include "core/app/crashreporter.h"
#include "core/app/startup.h"
#include "net/networkupdateservice.h"
#include "ui/app/crashreportingapplication.h"
#include "ui/app/firstpaintwatch.h"
#include "ui/app/gatheringdialogservice.h"
#include "ui/app/programhelp.h"
#include "ui/app/qttranslations.h"
#include "ui/app/recoverystartup.h"
#include "ui/app/screencursor.h"
#include "ui/controls/checkstyleaccessible.h"
#include "ui/controls/contextmenukey.h"
#include "ui/dialogs/downloadprogress.h"
#include "ui/dialogs/taskdialogservice.h"
#include "ui/help/helpkeyfilter.h"
#include "ui/help/helpservice.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/resources/resources.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

// Outside any namespace, as Qt's resource initialiser requires: the program's icon is built into the
// static library gxui, whose resources are not registered on their own.
static void initIdentityResources()
{
    Q_INIT_RESOURCE(identity);
}

namespace gx::ui
{

namespace
{

// GX_DIALOGS=console makes the program write its dialogs to standard error and answer them as if
// closed, so that start-up failures can be checked without a person. Either way the messages of one
// operation are gathered and shown once at its end.
std::shared_ptr<IDialogService> makeDialogService()
{
    std::shared_ptr<IDialogService> shown;
    if (qgetenv("GX_DIALOGS") == "console")
        shown = std::make_shared<ConsoleDialogService>();
    else
        shown = std::make_shared<TaskDialogService>();
    return std::make_shared<GatheringDialogService>(std::move(shown));
}

// Start-up moves the current folder beside the program: a project named on the command line by a
// relative path is made absolute first.
QStringList absoluteFileArguments(QStringList arguments)
{
    for (QString &argument : arguments) {
        // Switches begin with "-" or "/"; a relative name with an extension is taken for a file even
        // when it does not exist, so that the message names the file the user meant.
        const QFileInfo file(argument);
        const bool switchLike =
            argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1Char('/'));
        if (!switchLike && file.isRelative() && (file.exists() || !file.suffix().isEmpty()))
            argument = file.absoluteFilePath();
    }
    return arguments;
}

// A window that the desktop never paints (hidden at once, on some desktops) completes its start all
// the same after this long.
constexpr int UnpaintedStartMs = 1000;

// Once the start page is on screen: the reference database opens on a worker while the step pages
// are built, then its catalogue is taken over and what needs it follows: the copies to recover, the
// project named on the command line. When the database cannot be used the user is told why and the
// program ends with status 1.
void completeStartOnceShown(TfrmTavMain &window, TGxAppTav &app, IDialogService &dialogs)
{
    auto started = std::make_shared<bool>(false);
    auto start = [&window, &app, &dialogs, started] {
        if (std::exchange(*started, true))
            return;
        app.StartOpeningReferenceDatabase();
        QTimer::singleShot(0, &window, [&window, &app, &dialogs] {
            if (!completeStartup(app, dialogs)) {
                QCoreApplication::exit(1);
                return;
            }
            installRecovery(window, app);
            window.OpenCommandLineFile(app.Params());
        });
    };
    QObject::connect(&window, &TfrmTavMain::startPageShown, &window, start);
    QTimer::singleShot(UnpaintedStartMs, &window, start);
}

} // namespace

void setWindowIdentity()
{
    static const bool registered = (initIdentityResources(), true);
    Q_UNUSED(registered);
    QGuiApplication::setDesktopFileName(QStringLiteral("ca.nordavel.gxorn"));
    // The picture the package installs in the hicolor theme, taken from the program itself: looking
    // it up in the theme reads every folder of every installed theme before the first window shows
    // (a tenth of the start-up), to find the same drawing. Drawn by the program's own engine, which
    // spares loading Qt's SVG icon plugin for this one icon.
    QApplication::setWindowIcon(svgIcon(QStringLiteral(":/identity/ca.nordavel.gxorn.svg")));
}

int runGuiApplication(int argc, char **argv)
{
    if (const std::optional<int> answered = answerHelpOrVersion(argc, argv))
        return *answered;
    CrashReportingApplication qtApp(argc, argv);
    // The application title, "Tav" in every edition. It is set before anything else because it also
    // names the user's data folder, where crash reports go from the first instant.
    QApplication::setOrganizationName(QStringLiteral("Nordavel"));
    QApplication::setApplicationName(QStringLiteral("Tav"));
    // Before any window, start-up messages included.
    setWindowIdentity();

    const std::shared_ptr<IDialogService> dialogs = makeDialogService();
    TMorvCrashReporter::SetDialogs(dialogs);
    TMorvCrashReporter::InstallTerminateHandler();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    arguments = absoluteFileArguments(arguments);
    int exitCode = 0;
    auto updates = std::make_shared<net::TMorvNetworkUpdateService>();
    updates->SetProgress(std::make_shared<TDownloadProgressDialog>());
    // The start page shows without the reference database, whose key derivation is a good part of
    // the start: it opens afterwards (completeStartOnceShown).
    auto app = startApplication(arguments, dialogs, exitCode, TGxAppTavProgrammeMode::ORN, updates,
                                ReferenceDatabaseOpens::OnWorker);
    if (!app)
        return exitCode;
    installQtTranslations(qtApp, app->LanguageID());
    app->Cursors().SetApplier(applyScreenCursor);
    app->SetHelpService(std::make_shared<TQtHelpService>(app->Folder()));
    THelpKeyFilter helpKey;
    qtApp.installEventFilter(&helpKey);
    installCheckStyleAccessibility();
    installContextMenuKeys();

    int result = 0;
    {
        TfrmTavMain mainWindow(*app);
        FirstPaintWatch::installFromEnvironment(mainWindow);
        completeStartOnceShown(mainWindow, *app, *dialogs);
        mainWindow.show();
        result = QApplication::exec();
    }
    app.reset();
    return result;
}

} // namespace gx::ui
