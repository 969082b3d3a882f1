#include "app/guiapplication.h"

#include "app/consoledialogservice.h"
#include "app/startup.h"
#include "dialogs/taskdialogservice.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>

namespace gx::ui {

namespace {

// GX_DIALOGS=console makes the program write its dialogs to standard error and answer them as if
// closed, so that start-up failures can be checked without a person.
std::shared_ptr<IDialogService> makeDialogService()
{
    if (qgetenv("GX_DIALOGS") == "console")
        return std::make_shared<ConsoleDialogService>();
    return std::make_shared<TaskDialogService>();
}

} // namespace

int runGuiApplication(int argc, char **argv)
{
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tav"));

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    int exitCode = 0;
    auto app = startApplication(arguments, makeDialogService(), exitCode);
    if (!app)
        return exitCode;

    TfrmTavMain mainWindow(*app);
    mainWindow.show();
    return QApplication::exec();
}

} // namespace gx::ui
