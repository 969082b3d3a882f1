// Opening the 5 000-measure project (100 buildings of 50 measures, program 3, sealed) in the main
// window, beside loading the same file with the core, in one run. The opening is timed from the
// command to step 1 on screen: the file read, the recomputation, the three step pages filled (the
// building list, the measure grid's model, the support summary) and step 1 laid out and painted, in a
// fresh window each time, as right after start-up. Target: within 1.5 × the core's LoadFromFile.
// The first display of steps 2 and 3 that follows (the grid laid out and painted; the validation
// tree, which step 3 builds each time it is entered) is shown for information.
// The same for projects of many buildings of one measure each (16 000 and 100 000, program 3): the
// window's cost there grows with the buildings (the building list, the pages), not with the
// measures; same target. "--sans-100000" leaves the largest out.
// Runs alternate between the two so that a load from elsewhere on the machine spreads over both;
// medians of 7 (of 3 for the many buildings). Exit status 1 when a target is missed.

#include "core/app/gxapptav.h"
#include "core/project/project.h"
#include "projectgenerator.h"
#include "timingsupport.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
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

struct OpenCase {
    const char *title;
    QString file;
    int runs;
};

// Times one case; false when its target is missed; -1 (as an int result of 2) when nothing opened.
int timeCase(TGxAppTav &app, const OpenCase &c)
{
    const TGxTavProjectContext &context = app.ProjectContext();
    timeWindowOpen(app, c.file); // the first run warms the caches of both
    std::vector<double> loads, opens, steps2, steps3;
    for (int i = 0; i < c.runs; ++i) {
        loads.push_back(timeCoreLoad(context, c.file));
        const WindowTimes times = timeWindowOpen(app, c.file);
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
    std::printf("== Ouverture du %s dans la fenêtre (médianes de %d) ==\n", c.title, c.runs);
    std::printf("  %-46s %9.2f ms\n", "LoadFromFile (noyau)", load);
    std::printf("  %-46s %9.2f ms\n", "ouverture, pages remplies, étape 1 affichée", open);
    std::printf("  rapport %.2f  [%s] ≤ 1,5\n", ratio, met ? "atteint" : "MANQUÉ ");
    std::printf("  %-46s %9.2f ms  (pour information)\n", "puis première vue de l'étape 2", median(steps2));
    std::printf("  %-46s %9.2f ms  (pour information)\n", "puis première vue de l'étape 3", median(steps3));
    std::fflush(stdout);
    return met ? 0 : 1;
}

// A project of the given number of buildings of one measure each, saved in dir; empty on failure.
QString saveManyBuildings(const TGxTavProjectContext &context, const QTemporaryDir &dir, int buildings)
{
    const QString file = dir.filePath(QStringLiteral("projet-%1-batiments.gxorn").arg(buildings));
    TGxTavProject project(context);
    bench::GenerateProject(project, 3, buildings, 1, std::uint32_t(buildings));
    return project.SaveToFile(file) ? file : QString();
}

} // namespace

int main(int argc, char **argv)
{
    bool largest = true;
    for (int i = 1; i < argc; ++i)
        largest = largest && std::strcmp(argv[i], "--sans-100000") != 0;
    bench::LargeProjectBench bench(argc, argv, GX_BENCH_REFERENCE_DB);
    TGxAppTav &app = bench.app();
    if (bench.file().isEmpty())
        return 2;
    QTemporaryDir dir;
    std::vector<OpenCase> cases{{"projet de 5 000 mesures", bench.file(), 7}};
    for (const int buildings : {16000, 100000}) {
        if (buildings == 100000 && !largest)
            continue;
        const QString file = saveManyBuildings(app.ProjectContext(), dir, buildings);
        if (file.isEmpty())
            return 2;
        cases.push_back({buildings == 16000 ? "projet de 16 000 bâtiments d'une mesure"
                                            : "projet de 100 000 bâtiments d'une mesure",
                         file, 3});
    }
    int status = 0;
    for (const OpenCase &c : cases) {
        const int result = timeCase(app, c);
        if (result == 2)
            return 2;
        status = std::max(status, result);
    }
    return status;
}
