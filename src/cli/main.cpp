#include "app/consoledialogservice.h"
#include "app/crashreporter.h"
#include "app/startup.h"
#include "db/statement.h"
#include "infocommand.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication qtApp(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Nordavel"));
    QCoreApplication::setApplicationName(QStringLiteral("Tav"));
    const auto dialogs = std::make_shared<gx::ConsoleDialogService>();
    gx::TMorvCrashReporter::SetDialogs(dialogs);
    gx::TMorvCrashReporter::InstallTerminateHandler();

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    int exitCode = 0;
    auto app = gx::startApplication(arguments, dialogs, exitCode);
    if (!app)
        return 3;
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("info"))
        return gx::cli::runInfo(*app, stdout);
    auto tag = app->DBConnection().prepare(QStringLiteral("SELECT Gx_PROG, Gx_Version FROM tblNordavel"));
    if (tag.step())
        printf("%s %s\n", tag.textValue(QStringLiteral("Gx_PROG")).toUtf8().constData(),
               tag.textValue(QStringLiteral("Gx_Version")).toUtf8().constData());
    return 0;
}
