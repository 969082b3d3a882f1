// The pictures of the user guide (help/*.html shows them as images/guide-*.png), taken during the
// build from the demonstration projects so that they never drift from the program. Names are fixed:
// the guide's pages and the AppStream file refer to them.

#include "guideshots.h"

#include "core/project/project.h"
#include "core/project/site.h"
#include "core/report/report.h"
#include "document/projectdocument.h"
#include "shotcontext.h"
#include "ui/dialogs/ajoutmesure/frmajoutmesure.h"
#include "ui/dialogs/reportviewer/frmhtmlreportview.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/recentprojects.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace gx::shots
{

namespace
{

// The window's size in every picture: its smallest, so that the pictures fit the guide's page.
const QSize WindowSize(1276, 862);

// The project the step pictures show: the buildings program, whose pages have the most to show.
QString guideExample(const ShotContext &context)
{
    for (const QString &example : context.Examples())
        if (ShotContext::ExampleName(example).startsWith(QLatin1String("programme2")))
            return example;
    return context.Examples().value(0);
}

void startAndFileView(ShotContext &context)
{
    ui::TfrmTavMain window(context.App());
    window.resize(WindowSize);
    context.Save(window, QStringLiteral("guide-demarrage"));

    window.showFileView();
    context.Save(window, QStringLiteral("guide-fichier-nouveau"));

    // The recent projects as a user who saved the demonstration projects in ~/Documents/Projets
    // sees them: the home folder is a scratch one, so that no path of the build machine shows.
    QTemporaryDir home;
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString folder = home.filePath(QStringLiteral("Documents/Projets"));
    QDir().mkpath(folder);
    auto recent = std::make_unique<ui::RecentProjects>(
        std::make_unique<QSettings>(home.filePath(QStringLiteral("reglages.ini")), QSettings::IniFormat));
    for (const QString &example : context.Examples()) {
        const QString copy = folder + QLatin1Char('/') + QFileInfo(example).fileName();
        QFile::copy(example, copy);
        recent->add(copy);
    }
    window.setRecentProjects(std::move(recent));
    window.showFileView();
    if (auto *button = window.findChild<QToolButton *>(QStringLiteral("btnRecents")))
        button->click();
    context.Save(window, QStringLiteral("guide-fichier-recents"));
    qputenv("HOME", realHome);
}

void steps(ShotContext &context, const QString &example)
{
    ui::TfrmTavMain window(context.App());
    window.resize(WindowSize);
    if (!window.OpenProjectFile(example))
        return;
    for (const char *step : {"actEtape1", "actEtape2", "actEtape3"}) {
        if (auto *action = window.findChild<QAction *>(QString::fromLatin1(step)))
            action->trigger();
        context.Save(window, QStringLiteral("guide-etape%1").arg(QLatin1String(step + 8)));
    }
    window.CloseFile(false, false);
}

// The wizard on the data page of the project's first measure, as "Modifier" opens it.
void wizard(ShotContext &context, const QString &example)
{
    const auto document = context.Open(example);
    if (!document)
        return;
    for (const auto &site : document->project().Sites()) {
        const auto measures = site->MesureImplantee().GetEnumerator();
        if (measures.empty())
            continue;
        ui::TfrmAjoutMesure dialog;
        // The dialog is modal: it is pictured once shown, then closed without a question.
        QTimer::singleShot(0, &dialog, [&] {
            context.Save(dialog, QStringLiteral("guide-assistant"));
            dialog.done(QDialog::Rejected);
        });
        dialog.Modifier(*document, *site, *measures.front());
        return;
    }
}

void report(ShotContext &context, const QString &example)
{
    const auto document = context.Open(example);
    if (!document)
        return;
    ui::TfrmHTMLReportView viewer;
    viewer.setWindowTitle(QStringLiteral("Rapport synthèse"));
    viewer.LoadReport(BuildReport(document->project(), ReportKind::Synthese, false));
    context.Save(viewer, QStringLiteral("guide-rapport"));
}

} // namespace

void GuidePictures(ShotContext &context)
{
    startAndFileView(context);
    const QString example = guideExample(context);
    if (example.isEmpty())
        return;
    steps(context, example);
    wizard(context, example);
    report(context, example);
}

} // namespace gx::shots
