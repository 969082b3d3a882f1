// The window program as a person would use it, for the end-to-end tests: gx-orn's own start-up,
// plus a driver that waits for the window and acts on it with QTest, as a person would with the
// keyboard and the mouse. Test code only: the program itself has no such driver.
//
// GX_TEST_DRIVE=edit     types into the first building's name once the project named on the command
//                        line is shown, and writes "edited|<name>" on standard output;
// GX_TEST_DRIVE=restore  waits for "Récupération de projets", writes one "copy|..." line per copy
//                        listed, answers "Rétablir", then writes
//                        "restored|<file>|<modified>|<read-only>|<building name>" and ends.
#include "ui/app/guiapplication.h"
#include "ui/mainwindow/mainwindow.h"

#include "core/project/project.h"
#include "core/project/site.h"
#include "document/projectdocument.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

namespace
{

void report(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

gx::ui::TfrmTavMain *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<gx::ui::TfrmTavMain *>(widget))
            return window;
    }
    return nullptr;
}

bool typeIntoBuildingName()
{
    gx::ui::TfrmTavMain *window = mainWindow();
    if (!window || !window->isVisible() || !window->document())
        return false;
    auto *name = window->findChild<QLineEdit *>(QStringLiteral("edSiteTitle"));
    if (!name || !name->isVisible() || !name->isEnabled())
        return false;
    name->setFocus();
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, QStringLiteral(" (bis)")); // QTest types ASCII only
    report(QStringLiteral("edited|") + window->document()->project().Sites().front()->Name);
    return true;
}

bool answerRecovery()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog || dialog->objectName() != QLatin1String("frmRecovery") || !dialog->isVisible())
        return false;
    auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("lvRecoveryCopies"));
    for (int row = 0; list && row < list->topLevelItemCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < list->columnCount(); ++column)
            texts << list->topLevelItem(row)->text(column);
        report(QStringLiteral("copy|") + texts.join(QLatin1Char('|')));
    }
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnRecoveryRestore")), Qt::LeftButton);
    return true;
}

bool reportRestored()
{
    gx::ui::TfrmTavMain *window = mainWindow();
    if (!window || !window->document() || QApplication::activeModalWidget())
        return false;
    const gx::ProjectDocument &document = *window->document();
    const QString modified =
        document.isModified() ? QStringLiteral("modifié") : QStringLiteral("non modifié");
    const QString access =
        document.isReadOnly() ? QStringLiteral("lecture seule") : QStringLiteral("écriture");
    report(QStringLiteral("restored|%1|%2|%3|%4")
               .arg(document.fileName(), modified, access, document.project().Sites().front()->Name));
    QCoreApplication::exit(0);
    return true;
}

void drive()
{
    const QByteArray mode = qgetenv("GX_TEST_DRIVE");
    auto *timer = new QTimer(qApp);
    timer->setInterval(50);
    auto step = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, mode, step] {
        if (mode == "edit" && typeIntoBuildingName())
            timer->stop();
        if (mode == "restore" && *step == 0 && answerRecovery())
            *step = 1;
        else if (mode == "restore" && *step == 1 && reportRestored())
            timer->stop();
    });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(drive)

int main(int argc, char **argv)
{
    return gx::ui::runGuiApplication(argc, argv);
}
