// Opening the 5 000-measure project (100 buildings of 50 measures, program 3, sealed) in the main
// window, beside loading the same file with the core, in one run. The opening is timed from the
// command to step 1 on screen: the file read, the recomputation, the pages given the project (the
// building list, the support summary; the measure grid waits for step 2) and step 1 laid out and
// painted, in a fresh window each time, as right after start-up. Target: within 1.5 × the core's
// LoadFromFile. The first display of steps 2 and 3 that follows (the grid filled, laid out and
// painted; the validation tree, which step 3 builds each time it is entered) is shown for information.
// The same for projects of many buildings of one measure each (16 000 and 100 000, program 3): the
// window's cost there grows with the buildings (the building list, the pages), not with the
// measures; same target. "--sans-100000" leaves the largest out; "--cas=5000", "--cas=16000" or
// "--cas=100000" (repeatable) times only the cases named, and "--profil" runs each once (under
// valgrind --tool=callgrind, compare the inclusive counts of OpenProjectFile and LoadFromFile).
// Runs alternate between the two so that a load from elsewhere on the machine spreads over both;
// medians of 7 (of 3 for the many buildings). The ratio is judged on the clock, what a person waits;
// the processor time of the thread, which the other programs of a shared machine do not inflate, is
// shown beside it. Exit status 1 when a target is missed.

#include "core/app/gxapptav.h"
#include "core/project/project.h"
#include "projectgenerator.h"
#include "timingsupport.h"
#include "ui/mainwindow/mainwindow.h"
#include "window/windowsteps.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace gx;

namespace
{

using bench::median;
using bench::showStep;

bench::Timing timeCoreLoad(const TGxTavProjectContext &context, const QString &file)
{
    TGxTavProject project(context);
    bench::Stopwatch watch;
    project.LoadFromFile(file);
    return watch.elapsed();
}

struct WindowTimes {
    bool opened = false;
    bench::Timing open; // the opening, up to step 1 on screen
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
    bench::Stopwatch watch;
    if (!window.OpenProjectFile(file))
        return times;
    QCoreApplication::processEvents();
    window.repaint();
    times.open = watch.elapsed();
    times.opened = true;
    watch.restart();
    showStep(window, "actEtape2");
    times.step2 = watch.elapsed().wallMs;
    watch.restart();
    showStep(window, "actEtape3");
    times.step3 = watch.elapsed().wallMs;
    window.CloseFile(false, true);
    return times;
}

struct OpenCase {
    const char *title;
    QString file;
    int runs;
};

// Times one case: 0 when its target is met, 1 when it is missed, 2 when the window opened nothing.
int timeCase(TGxAppTav &app, const OpenCase &c)
{
    const TGxTavProjectContext &context = app.ProjectContext();
    timeWindowOpen(app, c.file); // the first run warms the caches of both
    std::vector<double> loads, loadsCpu, opens, opensCpu, steps2, steps3;
    for (int i = 0; i < c.runs; ++i) {
        const bench::Timing load = timeCoreLoad(context, c.file);
        loads.push_back(load.wallMs);
        loadsCpu.push_back(load.cpuMs);
        const WindowTimes times = timeWindowOpen(app, c.file);
        if (!times.opened)
            return 2;
        opens.push_back(times.open.wallMs);
        opensCpu.push_back(times.open.cpuMs);
        steps2.push_back(times.step2);
        steps3.push_back(times.step3);
    }
    const double ratio = median(opensCpu) / median(loadsCpu);
    const double wallRatio = median(opens) / median(loads);
    // What a person waits: the clock. The processor time, which the other programs of a shared machine
    // do not inflate, is shown beside it.
    const bool met = wallRatio <= 1.5;
    std::printf("== Ouverture du %s dans la fenêtre (médianes de %d) ==\n", c.title, c.runs);
    std::printf("  %-46s %9s %12s\n", "", "horloge", "processeur");
    std::printf("  %-46s %9.2f ms %9.2f ms\n", "LoadFromFile (noyau)", median(loads), median(loadsCpu));
    std::printf("  %-46s %9.2f ms %9.2f ms\n", "ouverture, pages remplies, étape 1 affichée", median(opens),
                median(opensCpu));
    std::printf("  %-46s %9.2f ms  (pour information)\n", "puis première vue de l'étape 2", median(steps2));
    std::printf("  %-46s %9.2f ms  (pour information)\n", "puis première vue de l'étape 3", median(steps3));
    std::printf("  [%s] ouverture du %s dans la fenêtre ≤ 1,5 × LoadFromFile du noyau : %.2f à l'horloge "
                "(%.2f en temps processeur)\n",
                met ? "atteint" : "MANQUÉ ", c.title, wallRatio, ratio);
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
    bool profiling = false;
    std::vector<int> chosen; // the cases named by --cas=, by their size; empty: every case
    for (int i = 1; i < argc; ++i) {
        largest = largest && std::strcmp(argv[i], "--sans-100000") != 0;
        profiling = profiling || std::strcmp(argv[i], "--profil") == 0;
        if (std::strncmp(argv[i], "--cas=", 6) == 0)
            chosen.push_back(std::atoi(argv[i] + 6));
    }
    const auto wanted = [&chosen](int size) {
        return chosen.empty() || std::find(chosen.begin(), chosen.end(), size) != chosen.end();
    };
    bench::LargeProjectBench bench(argc, argv, GX_BENCH_REFERENCE_DB);
    TGxAppTav &app = bench.app();
    if (bench.file().isEmpty())
        return 2;
    QTemporaryDir dir;
    std::vector<OpenCase> cases;
    if (wanted(5000))
        cases.push_back({"projet de 5 000 mesures", bench.file(), profiling ? 1 : 7});
    for (const int buildings : {16000, 100000}) {
        if ((buildings == 100000 && !largest) || !wanted(buildings))
            continue;
        const QString file = saveManyBuildings(app.ProjectContext(), dir, buildings);
        if (file.isEmpty())
            return 2;
        cases.push_back({buildings == 16000 ? "projet de 16 000 bâtiments d'une mesure"
                                            : "projet de 100 000 bâtiments d'une mesure",
                         file, profiling ? 1 : 3});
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
