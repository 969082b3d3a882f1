// Opening the 5 000-measure project (100 buildings of 50 measures, program 3, sealed) in the main
// window, beside loading the same file with the core, in one run. The opening is timed from the
// command to step 1 on screen: the file read, the recomputation, the three step pages filled (the
// building list, the measure grid's model, the support summary) and step 1 laid out and painted, in a
// fresh window each time, as right after start-up. Target: within 1.5 × the core's LoadFromFile.
// The first display of steps 2 and 3 that follows (the grid laid out and painted; the validation
// tree, which step 3 builds each time it is entered) is shown for information.
// Runs alternate between the two so that a load from elsewhere on the machine spreads over both;
// medians of 7. Exit status 1 when the target is missed.

#include "core/app/gxapptav.h"
#include "core/project/project.h"
#include "projectgenerator.h"
#include "timingsupport.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace gx;

namespace
{

using bench::elapsedMs;
using bench::median;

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

struct WindowTimes {
    double open = -1; // the opening, up to step 1 on screen; -1 when the window did not open the file
    double step2 = 0;
    double step3 = 0;
};

WindowTimes timeWindowOpen(TGxAppTav &app, const QString &file)
{
    // The window as after start-up: its start page painted, its step pages built in the idle moment
    // that follows.
    ui::TfrmTavMain window(app);
    window.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (!window.findChild<QWidget *>(QStringLiteral("lcSites")))
        std::fprintf(stderr, "les pages des étapes ne sont pas construites avant l'ouverture\n");
    WindowTimes times;
    QElapsedTimer timer;
    timer.start();
    if (!window.OpenProjectFile(file))
        return times;
    QCoreApplication::processEvents();
    window.repaint();
    times.open = elapsedMs(timer);
    timer.restart();
    showStep(window, "actEtape2");
    times.step2 = elapsedMs(timer);
    timer.restart();
    showStep(window, "actEtape3");
    times.step3 = elapsedMs(timer);
    window.CloseFile(false, true);
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    bench::LargeProjectBench bench(argc, argv, GX_BENCH_REFERENCE_DB);
    TGxAppTav &app = bench.app();
    const TGxTavProjectContext &context = bench.context();
    const QString &file = bench.file();
    if (file.isEmpty())
        return 2;
    timeWindowOpen(app, file); // the first run warms the caches of both
    constexpr int Runs = 7;
    std::vector<double> loads, opens, steps2, steps3;
    for (int i = 0; i < Runs; ++i) {
        loads.push_back(timeCoreLoad(context, file));
        const WindowTimes times = timeWindowOpen(app, file);
        if (times.open < 0)
            return 2;
        opens.push_back(times.open);
        steps2.push_back(times.step2);
        steps3.push_back(times.step3);
    }
    const double load = median(loads);
    const double open = median(opens);
    const double ratio = open / load;
    const bool met = ratio <= 1.5;
    std::printf("== Ouverture du projet de 5 000 mesures dans la fenêtre (médianes de %d) ==\n", Runs);
    std::printf("  %-46s %9.2f ms\n", "LoadFromFile (noyau)", load);
    std::printf("  %-46s %9.2f ms\n", "ouverture, pages remplies, étape 1 affichée", open);
    std::printf("  rapport %.2f  [%s] ≤ 1,5\n", ratio, met ? "atteint" : "MANQUÉ ");
    std::printf("  %-46s %9.2f ms  (pour information)\n", "puis première vue de l'étape 2", median(steps2));
    std::printf("  %-46s %9.2f ms  (pour information)\n", "puis première vue de l'étape 3", median(steps3));
    return met ? 0 : 1;
}
