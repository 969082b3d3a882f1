#pragma once

// A main window over the bundled catalogue, its dialogs recorded and answered, its file dialogs
// answered by the test, its analysis permission and recent projects kept in a settings file of the
// test's own.
#include "support/recordingdialogservice.h"
#include "support/scopedenv.h"
#include "support/testdatabase.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/recentprojects.h"
#include "ui/mainwindow/superuser.h"

#include "core/app/gxapptav.h"
#include "core/project/project.h"
#include "core/project/site.h"
#include "document/projectdocument.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace gx::test
{

// While it lives, each modal dialog that opens is recorded by its caption and closed.
class ModalCloser
{
public:
    ModalCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                captions << dialog->windowTitle();
                dialog->QDialog::done(QDialog::Rejected);
            }
        });
        m_timer.start(20);
    }
    void stop() { m_timer.stop(); }
    QStringList captions;

private:
    QTimer m_timer;
};

// The question asked before unsaved changes would be lost.
inline const QString SaveQuestion = QStringLiteral("Voulez-vous enregistrer vos modifications?");

class MainWindowFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_referenceDb = std::make_unique<ScopedEnv>(DeploymentSettings::EnvReferenceDbPath,
                                                    bundledReferenceDatabase().toUtf8());
        // Recovery copies go to a data folder of the tests' own, never the user's.
        s_dataHome = std::make_unique<QTemporaryDir>();
        s_dataHomeEnv = std::make_unique<ScopedEnv>("XDG_DATA_HOME", s_dataHome->path().toUtf8());
        s_dialogs = std::make_shared<RecordingDialogService>();
        s_app = std::make_unique<TGxAppTav>(QStringList{}, s_dialogs);
        s_app->Initialize();
    }
    static void TearDownTestSuite()
    {
        s_app.reset();
        s_dialogs.reset();
        s_referenceDb.reset();
        s_dataHomeEnv.reset();
        s_dataHome.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        s_app->SetProgrammeMode(TGxAppTavProgrammeMode::ORN);
        dialogs().requests.clear();
        dialogs().answers.clear();
        window = std::make_unique<ui::TfrmTavMain>(*s_app);
        window->setSuperUserSwitch(std::make_unique<ui::SuperUserSwitch>(
            std::make_unique<QSettings>(dir.filePath("utilisateur.ini"), QSettings::IniFormat)));
        window->setRecentProjects(std::make_unique<ui::RecentProjects>(
            std::make_unique<QSettings>(dir.filePath("utilisateur.ini"), QSettings::IniFormat)));
        window->setFileDialogs({[this] {
                                    ++openDialogs;
                                    return openAnswer;
                                },
                                [this](const QString &suggested) {
                                    suggestedNames << suggested;
                                    return saveAnswer;
                                }});
    }
    void TearDown() override
    {
        window.reset();
        s_app->SetProgrammeMode(TGxAppTavProgrammeMode::ORN);
    }

    static RecordingDialogService &dialogs() { return *s_dialogs; }
    static TGxAppTav &app() { return *s_app; }

    QAction *action(const char *name) const
    {
        auto *a = window->findChild<QAction *>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // As a person would: the enabling is what the idle update made it.
    void trigger(const char *name)
    {
        window->updateActions();
        QAction *a = action(name);
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        window->updateActions();
    }
    bool enabled(const char *name)
    {
        window->updateActions();
        return action(name)->isEnabled();
    }

    // "Fichier", "Nouveau projet" with the choices of an edition, then "Créer".
    void createProject(TGxProgramme programme, int buildings = 1);
    // Nature, source, area (and vocation for the buildings program) of every building, through the
    // document as the step-1 page would write them.
    void defineBuildings(double area);
    // Step 2 with Yes to the confirmation.
    void seal();
    // A measure entered as figures, through the document: its savings in kWh of electricity.
    TGxTavMesureImplantee *addMeasureOfFigures(TGxTavSite &site);

    ProjectDocument &document() const { return *window->document(); }
    // The window's caption as the Parts give it, without the mark Qt turns into "*" while the project
    // has unsaved changes.
    QString caption() const { return window->windowTitle().remove(QStringLiteral("[*]")); }

    QTemporaryDir dir;
    std::unique_ptr<ui::TfrmTavMain> window;
    QString openAnswer;
    QString saveAnswer;
    int openDialogs = 0;
    QStringList suggestedNames;

private:
    static inline std::unique_ptr<ScopedEnv> s_referenceDb;
    static inline std::unique_ptr<QTemporaryDir> s_dataHome;
    static inline std::unique_ptr<ScopedEnv> s_dataHomeEnv;
    static inline std::shared_ptr<RecordingDialogService> s_dialogs;
    static inline std::unique_ptr<TGxAppTav> s_app;
};

} // namespace gx::test
