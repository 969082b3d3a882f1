// gx-orn-cli: the program's calculations, files and reports without a window, for the program owner
// who receives many project files, for automation and for acceptance tests.

#include "cli/arguments.h"
#include "cli/checkcommand.h"
#include "cli/clicontext.h"
#include "cli/computecommand.h"
#include "cli/exportcommand.h"
#include "cli/helptext.h"
#include "cli/importcommand.h"
#include "cli/infocommand.h"
#include "cli/inventorycommand.h"
#include "cli/messagelog.h"
#include "cli/reportcommand.h"
#include "cli/verifycommand.h"
#include "cli/versionscommand.h"

#include "core/app/crashreporter.h"
#include "core/app/deploymentsettings.h"
#include "core/app/morvoptions.h"
#include "core/app/startup.h"
#include "core/file/projectversions.h"

#include <QCoreApplication>
#include <QFileInfo>
#ifdef GX_CLI_PDF
#include <QGuiApplication>
#endif

#include <cerrno>
#include <cstdio>
#include <memory>

using namespace gx;
using namespace gx::cli;

namespace
{

// Usage errors and run-time errors alike start with the program's name, as GNU programs write them.
const char *const MessagePrefix = "gx-orn-cli : ";

void printError(const QString &message)
{
    fputs((QLatin1String(MessagePrefix) + message + QLatin1Char('\n')).toUtf8().constData(), stderr);
    fflush(stderr);
}

// Help and version: a text that cannot be written (a full disk, a closed pipe) is a failure, as GNU
// programs report it.
int printHelpText(const QString &text)
{
    errno = 0;
    const bool written = fputs(text.toUtf8().constData(), stdout) >= 0;
    QString reason;
    if (FlushStandardOutput(reason, written ? 0 : errno))
        return ExitSuccess;
    printError(reason);
    return ExitFailure;
}

QString absolute(const QString &path)
{
    // "-" is standard input, not a file of the current folder.
    return path.isEmpty() || path == QLatin1String("-") ? path : QFileInfo(path).absoluteFilePath();
}

// Standard error carries the messages a person would see in dialogs, one a line. Qt's and our
// diagnostic output (debug lines, platform warnings of the offscreen layout) would mix with them,
// so it is kept back unless someone asks for it with QT_LOGGING_RULES.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", message.toUtf8().constData());
}

// Only the PDF output needs Qt's text layout; it runs on the "offscreen" platform, so the tool
// never needs a display.
std::unique_ptr<QCoreApplication> createQtApplication(int &argc, char **argv, bool pdf)
{
#ifdef GX_CLI_PDF
    if (pdf) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
#else
    Q_UNUSED(pdf);
#endif
    return std::make_unique<QCoreApplication>(argc, argv);
}

int dispatch(const CliContext &ctx)
{
    const QString &command = ctx.args.command;
    if (!ctx.outputIsNotAnInput())
        return ExitFailure;
    if (command == QLatin1String("info"))
        return ctx.paths.isEmpty() ? runInfo(ctx.app, stdout) : runProjectInfo(ctx);
    if (command == QLatin1String("verify"))
        return runVerify(ctx);
    if (command == QLatin1String("compute"))
        return runCompute(ctx);
    if (command == QLatin1String("import"))
        return runImport(ctx);
    if (command == QLatin1String("export"))
        return runExport(ctx);
    if (command == QLatin1String("check"))
        return runCheck(ctx);
    if (command == QLatin1String("inventory"))
        return runInventory(ctx);
    if (command == QLatin1String("inventory-template"))
        return runInventoryTemplate(ctx);
    if (command == QLatin1String("versions"))
        return runVersions(ctx);
    return runReport(ctx);
}

} // namespace

int main(int argc, char **argv)
{
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    CliArguments args;
    try {
        args = parseArguments(raw);
    } catch (const UsageError &e) {
        const QString text =
            QLatin1String(MessagePrefix) + e.message() + QLatin1Char('\n') + usageHint(e.command());
        fputs(text.toUtf8().constData(), stderr);
        return ExitUsage;
    }
    // Help and version need neither the catalogue nor Qt's application object.
    if (args.version || args.wantsHelp())
        return printHelpText(args.version ? versionText(args.edition) : helpText(args.helpTopic()));

    // Start-up moves the current folder beside the executable: every path is made absolute first.
    QStringList paths;
    for (const QString &file : args.files)
        paths << absolute(file);
    const QString outputPath = args.toStandardOutput() ? QString() : absolute(args.output);
    args.refused = absolute(args.refused);
    if (!args.catalogue.isEmpty())
        qputenv(DeploymentSettings::EnvReferenceDbPath, absolute(args.catalogue).toLocal8Bit());

    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qInstallMessageHandler(quietMessages);
    auto qtApp = createQtApplication(argc, argv, args.pdfOutput());
    QCoreApplication::setOrganizationName(QStringLiteral("Nordavel"));
    QCoreApplication::setApplicationName(QStringLiteral("Tav"));
    // A project the tool replaces keeps its previous version, as when the window saves it.
    TGxProjectVersions::SetRootForSaves(TGxProjectVersions::DefaultRoot(),
                                        TGxVersionRetention::FromUserSettings());
    auto log = std::make_shared<MessageLog>(QLatin1String(MessagePrefix));
    // An exception no command handles still leaves a report and a message, never a silent exit.
    TMorvCrashReporter::SetDialogs(log);
    TMorvCrashReporter::InstallTerminateHandler();
    int startCode = 0;
    auto app = startApplication(QStringList(), log, startCode, args.edition);
    if (!app) {
        printError(QStringLiteral("catalogue de référence non chargé : %1").arg(ReferenceCataloguePath()));
        return ExitCatalogue;
    }

    TGxTavProjectContext projectContext = app->ProjectContext();
    projectContext.locale = args.locale();
    const CliContext ctx{*app, projectContext, *log, args, paths, outputPath};
    int status = ExitFailure;
    try {
        status = dispatch(ctx);
    } catch (const std::exception &e) {
        ctx.error(QString::fromUtf8(e.what()));
    }
    // What a command wrote on standard output must have arrived; a command that failed has
    // already said why.
    QString reason;
    if (!FlushStandardOutput(reason) && status == ExitSuccess) {
        ctx.error(reason);
        status = ExitFailure;
    }
    return status;
}
