// Opening the 5 000-measure project (100 buildings of 50 measures, program 3, sealed) in the main
// window, beside loading the same file with the core, in one run: the window's open reads the file,
// recomputes, fills its step pages (a fresh window each time, as right after start-up) and shows
// each of the three steps laid out and painted. Target: within 1.5 × the core's LoadFromFile.
// Runs alternate between the two so that a load from elsewhere on the machine spreads over both;
// medians of 7. Exit status 1 when the target is missed.

#include "app/deploymentsettings.h"
#include "app/dialogservice.h"
#include "app/gxapptav.h"
#include "mainwindow/mainwindow.h"
#include "project/project.h"
#include "projectgenerator.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace gx;

namespace
{

class SilentDialogs : public IDialogService
{
public:
    DialogReply show(const DialogRequest &request) override
    {
        std::fprintf(stderr, "message : %s\n", qPrintable(request.message));
        return DialogReply{};
    }
};

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Shows one step as a person would see it: laid out and painted.
void showStep(ui::TfrmTavMain &window, const char *step)
{
    window.findChild<QAction *>(QLatin1String(step))->trigger();
    QCoreApplication::processEvents();
    window.repaint();
}

double timeCoreLoad(const TGxTavProjectContext &context, const QString &file)
{
    TGxTavProject project(context);
    QElapsedTimer timer;
    timer.start();
    project.LoadFromFile(file);
    return elapsedMs(timer);
}

// -1 when the window did not open the file.
double timeWindowOpen(TGxAppTav &app, const QString &file)
{
    // The window as after start-up: its start page painted, its step pages built in the idle moment
    // that follows.
    ui::TfrmTavMain window(app);
    window.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (!window.findChild<QWidget *>(QStringLiteral("lcSites")))
        std::fprintf(stderr, "les pages des étapes ne sont pas construites avant l'ouverture\n");
    QElapsedTimer timer;
    timer.start();
    if (!window.OpenProjectFile(file))
        return -1;
    QCoreApplication::processEvents();
    window.repaint();
    showStep(window, "actEtape2");
    showStep(window, "actEtape3");
    const double ms = elapsedMs(timer);
    window.CloseFile(false, true);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet(DeploymentSettings::EnvReferenceDbPath))
        qputenv(DeploymentSettings::EnvReferenceDbPath, GX_BENCH_REFERENCE_DB);
    QApplication qtApp(argc, argv);
    TGxAppTav app(QStringList{}, std::make_shared<SilentDialogs>());
    app.Initialize();
    const TGxTavProjectContext &context = app.ProjectContext();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("projet-5000-mesures.gxorn"));
    {
        TGxTavProject project(context);
        bench::GenerateProject(project, 3, 100, 50, 100);
        if (!project.SaveToFile(file))
            return 2;
    }
    timeWindowOpen(app, file); // the first run warms the caches of both
    constexpr int Runs = 7;
    std::vector<double> loads;
    std::vector<double> opens;
    for (int i = 0; i < Runs; ++i) {
        loads.push_back(timeCoreLoad(context, file));
        const double open = timeWindowOpen(app, file);
        if (open < 0)
            return 2;
        opens.push_back(open);
    }
    const double load = median(loads);
    const double open = median(opens);
    const double ratio = open / load;
    const bool met = ratio <= 1.5;
    std::printf("== Ouverture du projet de 5 000 mesures dans la fenêtre (médianes de %d) ==\n", Runs);
    std::printf("  %-44s %9.2f ms\n", "LoadFromFile (noyau)", load);
    std::printf("  %-44s %9.2f ms\n", "ouverture dans la fenêtre, trois étapes vues", open);
    std::printf("  rapport %.2f  [%s] ≤ 1,5\n", ratio, met ? "atteint" : "MANQUÉ ");
    return met ? 0 : 1;
}
