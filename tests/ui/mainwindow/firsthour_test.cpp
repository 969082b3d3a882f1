// What a newcomer meets in the first hour with the window: messages where the person is, the
// threshold's alarm, the file dialogs' folder and name, the Info page's link.
#include "mainwindowfixture.h"

#include "ui/app/gatheringdialogservice.h"
#include "ui/dialogs/reportviewer/frmhtmlreportview.h"
#include "ui/mainwindow/fileview.h"
#include "ui/mainwindow/projectfiledialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace gx;
using gx::test::MainWindowFixture;

namespace
{

class FirstHourTest : public MainWindowFixture
{
protected:
    // Runs `script` inside the next modal dialog, then closes what it leaves open.
    static void onNextModal(const std::function<void(QWidget *)> &script)
    {
        QTimer::singleShot(0, [script] {
            QWidget *modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            script(modal);
            if (QApplication::activeModalWidget() == modal)
                modal->close();
        });
    }
};

// The program gathers a command's messages; the viewer runs inside its command, and a failed save
// there is told while the viewer is still open, not once it is closed.
TEST_F(FirstHourTest, AViewerSaveFailureIsToldWhileTheViewerIsOpen)
{
    const std::shared_ptr<IDialogService> recording = app().MorvDlg();
    app().SetDialogs(std::make_shared<ui::GatheringDialogService>(recording));
    createProject(1);
    defineBuildings(800);
    seal();
    dialogs().requests.clear();
    QStringList whileOpen;
    const QString target = dir.filePath(QStringLiteral("absent/rapport.pdf"));
    onNextModal([&](QWidget *modal) {
        auto *viewer = qobject_cast<ui::TfrmHTMLReportView *>(modal);
        ASSERT_NE(viewer, nullptr);
        viewer->SetPathChooser(
            [&](QWidget *, const QString &, const QString &, const QString &) { return target; });
        viewer->findChild<QPushButton *>(QStringLiteral("Btn_SavePdf"))->click();
        whileOpen = dialogs().messages();
    });
    trigger("ActRappSaisie");
    app().SetDialogs(recording);
    EXPECT_EQ(whileOpen, QStringList{QStringLiteral("erreur durant l'enregistrement")});
    EXPECT_EQ(dialogs().requests.size(), 1);
}

// Not admissible: the label under the bar is red, also for a new project whose bar is empty.
TEST_F(FirstHourTest, ThresholdLabelIsRedWhileTheProjectIsNotAdmissible)
{
    createProject(1);
    auto *label = window->findChild<QLabel *>(QStringLiteral("lblSeuil"));
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->text().isEmpty());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xc6, 0x28, 0x28));
}

// Qt's own dialogs: they start in the last folder used, else the home folder; a project never saved
// proposes no name (a folder's name there would be entered by Enter instead of saving).
TEST_F(FirstHourTest, FileDialogsStartInTheLastFolderAndProposeTheProjectsName)
{
    auto settings =
        std::make_shared<QSettings>(dir.filePath(QStringLiteral("reglages.ini")), QSettings::IniFormat);
    window->setFileDialogs(ui::systemProjectFileDialogs(
        window.get(), [] { return app().Edition(); }, settings));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("projets/Documents")));
    const QString folder = QDir(dir.filePath(QStringLiteral("projets"))).absolutePath();
    createProject(1);

    struct Seen {
        QString folder;
        QString name;
    };
    QList<Seen> seen;
    const auto look = [&seen](QWidget *modal) -> QFileDialog * {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        QTest::qWait(50); // the folder's listing, which once filled the empty name box
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        seen.append({dialog->directory().absolutePath(), name ? name->text() : QStringLiteral("?")});
        return dialog;
    };
    onNextModal([&](QWidget *modal) {
        if (QFileDialog *dialog = look(modal)) {
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(folder + QStringLiteral("/essai.gxorn"));
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    trigger("SaveAsProjectACT");
    ASSERT_EQ(document().fileName(), folder + QStringLiteral("/essai.gxorn"));
    onNextModal(look);
    trigger("SaveAsProjectACT");
    onNextModal(look);
    trigger("OpenProjectACT");

    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0].folder, QDir::homePath());
    EXPECT_EQ(seen[0].name, QString());
    EXPECT_EQ(seen[1].folder, folder);
    EXPECT_EQ(seen[1].name, QStringLiteral("essai"));
    EXPECT_EQ(seen[2].folder, folder);
    EXPECT_EQ(seen[2].name, QString());
}

// Without a configured address there is no link to follow; with one, the link leads there.
TEST_F(FirstHourTest, InfoPageShowsTheProgramsLinkOnlyWithAnAddress)
{
    QTest::mouseClick(window->findChild<QToolButton *>(QStringLiteral("btnFichier")), Qt::LeftButton);
    auto *link = window->findChild<QLabel *>(QStringLiteral("lnkProgrammes"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->isHidden());
    auto *view = window->findChild<ui::FileView *>();
    view->setProgramsAddress(QStringLiteral("https://programmes.exemple.ca/efficacite"));
    EXPECT_FALSE(link->isHidden());
    EXPECT_TRUE(link->text().contains(QStringLiteral("https://programmes.exemple.ca/efficacite")));
    for (const char *address : {"", "javascript:alert(1)", "file:///etc/passwd"}) {
        view->setProgramsAddress(QString::fromLatin1(address));
        EXPECT_TRUE(link->isHidden()) << address;
    }
}

} // namespace
