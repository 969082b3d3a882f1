// One function per window state. To add a state: write a function that builds the window or dialog
// (opening a demonstration project with context.Open when it needs one), brings it to the state
// and calls context.Save(widget, "name"); then add one line to the table at the end of this file.

#include "screenshotstates.h"

#include "core/report/report.h"
#include "document/projectdocument.h"
#include "guideshots.h"
#include "reportprint/reportlayout.h"
#include "shotcontext.h"
#include "ui/controls/controlsgallery.h"
#include "ui/controls/gxdxeditnumber.h"
#include "ui/dialogs/recovery/frmrecovery.h"
#include "ui/dialogs/reportviewer/frmhtmlreportview.h"
#include "ui/mainwindow/fileview.h"
#include "ui/mainwindow/mainwindow.h"

#include "core/app/gxapptav.h"
#include "core/file/recoverystore.h"
#include "core/project/mesureimplanteelist.h"
#include "core/project/project.h"
#include "core/project/site.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>

namespace gx
{
namespace shots
{

namespace
{

void ControlsGallery(ShotContext &context)
{
    ui::TGxControlsGallery gallery;
    context.Save(gallery, QStringLiteral("controls-gallery"));
}

// Both reports of each demonstration project in the viewer, at the viewer's initial size.
void ReportViewer(ShotContext &context)
{
    struct Kind {
        ReportKind kind;
        const char *caption;
        const char *prefix;
    };
    const Kind kinds[] = {{ReportKind::Saisie, "Rapport de saisie", "rapport-saisie-"},
                          {ReportKind::Synthese, "Rapport synthèse", "rapport-synthese-"}};
    ui::TfrmHTMLReportView viewer;
    for (const QString &example : context.Examples()) {
        const auto document = context.Open(example);
        if (!document)
            continue;
        for (const Kind &k : kinds) {
            viewer.setWindowTitle(QString::fromUtf8(k.caption));
            viewer.LoadReport(BuildReport(document->project(), k.kind, false));
            context.Save(viewer, QString::fromLatin1(k.prefix) + ShotContext::ExampleName(example));
        }
    }
}

// The print preview of the first project's input report: the page as the printout and the PDF show it.
void ReportPreview(ShotContext &context)
{
    if (context.Examples().isEmpty())
        return;
    const QString example = context.Examples().constFirst();
    const auto document = context.Open(example);
    if (!document)
        return;
    ui::TfrmHTMLReportView viewer;
    viewer.LoadReport(BuildReport(document->project(), ReportKind::Saisie, false));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(reportprint::ReportPageLayout());
    QPrintPreviewDialog preview(&printer);
    preview.setWindowTitle(QStringLiteral("Rapport de saisie"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &viewer,
                     [&viewer](QPrinter *target) { viewer.PrintTo(*target); });
    preview.resize(900, 1000);
    context.Save(preview, QStringLiteral("apercu-rapport-saisie-") + ShotContext::ExampleName(example));
}

// The main window at its minimum size on each demonstration project, one picture per step.
void MainWindowSteps(ShotContext &context)
{
    for (const QString &example : context.Examples()) {
        ui::TfrmTavMain window(context.App());
        window.resize(1276, 862);
        if (!window.OpenProjectFile(example))
            continue;
        for (const char *step : {"actEtape1", "actEtape2", "actEtape3"}) {
            if (auto *action = window.findChild<QAction *>(QString::fromLatin1(step)))
                action->trigger();
            context.Save(window, QStringLiteral("fenetre-%1-%2")
                                     .arg(ShotContext::ExampleName(example), QString::fromLatin1(step + 3)));
        }
        window.CloseFile(false, false);
    }
}

// "Récupération de projets" with one copy that can be restored and one cut short by a power cut.
void RecoveryDialog(ShotContext &context)
{
    if (context.Examples().isEmpty())
        return;
    const QString example = context.Examples().constFirst();
    const auto document = context.Open(example);
    QTemporaryDir folder;
    if (!document || !folder.isValid())
        return;
    TGxRecoveryStore store(folder.path(), QStringLiteral(".gxorn"));
    const QString good = store.NewCopyPath();
    const QString cut = store.NewCopyPath();
    const QDateTime time = QDateTime::currentDateTimeUtc();
    TGxRecoverySnapshot(document->project(), {example, time, document->project().NoDossier()}).WriteTo(good);
    TGxRecoverySnapshot(document->project(), {example, time.addSecs(-3600), QStringLiteral("2024-118")})
        .WriteTo(cut);
    QFile::resize(cut, 3000);
    // Seen from the next start: the program that wrote them is no longer running.
    const std::vector<TGxRecoveryEntry> entries =
        TGxRecoveryStore(folder.path(), QStringLiteral(".gxorn")).Abandoned();
    ui::TfrmRecovery dialog(ui::RecoveryItem::read(context.App().ProjectContext(), entries), {});
    context.Save(dialog, QStringLiteral("recuperation"));
}

// A project that another program has open, looked at read-only: every field and changing command
// disabled, "Enregistrer sous..." still there.
void ReadOnlyProject(ShotContext &context)
{
    if (context.Examples().isEmpty())
        return;
    ui::TfrmTavMain window(context.App());
    window.resize(1276, 862);
    if (!window.OpenProjectFile(context.Examples().constFirst()))
        return;
    window.document()->setReadOnly(true);
    window.UpdateCaption();
    if (auto *action = window.findChild<QAction *>(QStringLiteral("actEtape1")))
        action->trigger();
    window.updateActions();
    context.Save(window, QStringLiteral("lecture-seule"));
    window.CloseFile(false, false);
}

// The file view's two pages (the new-project page with its building count), then the first project
// without its measures on step 2, below the threshold: its label gives the alarm.
void MainWindowNewProject(ShotContext &context)
{
    ui::TfrmTavMain window(context.App());
    window.resize(1276, 862);
    window.show();
    if (auto *files = window.findChild<QToolButton *>(QStringLiteral("btnFichier")))
        files->click();
    if (auto *view = window.findChild<ui::FileView *>()) {
        view->showNewProjectPage();
        if (auto *count = window.findChild<ui::TGxdxEditNumber *>(QStringLiteral("edNewNumberOfSites")))
            count->SetValue(12);
        context.Save(window, QStringLiteral("fenetre-nouveau-projet"));
        view->showInfoPage();
        context.Save(window, QStringLiteral("fenetre-info"));
    }
    window.close();
    ui::TfrmTavMain shown(context.App());
    shown.resize(1276, 862);
    if (context.Examples().isEmpty() || !shown.OpenProjectFile(context.Examples().constFirst()))
        return;
    ProjectDocument &document = *shown.document();
    for (const auto &site : document.project().Sites())
        while (!site->MesureImplantee().Values().empty())
            document.removeMeasure(*site->MesureImplantee().Values().front());
    shown.updateActions();
    if (auto *step = shown.findChild<QAction *>(QStringLiteral("actEtape2")))
        step->trigger();
    context.Save(shown, QStringLiteral("fenetre-seuil-non-atteint"));
    shown.CloseFile(false, false);
}

} // namespace

const std::vector<ShotState> &ShotStates()
{
    static const std::vector<ShotState> states = {
        {"guide", GuidePictures},
        {"controls-gallery", ControlsGallery},
        {"main-window-steps", MainWindowSteps},
        {"main-window-new-project", MainWindowNewProject},
        {"report-viewer", ReportViewer},
        {"report-preview", ReportPreview},
        {"recovery-dialog", RecoveryDialog},
        {"read-only-project", ReadOnlyProject},
    };
    return states;
}

} // namespace shots
} // namespace gx
