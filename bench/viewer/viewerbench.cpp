// The two reports of the 5 000-measure project (100 buildings of 50 measures, program 3, sealed) shown
// in the window's report viewer, beside loading the same file with the core, in one run. Each report
// is timed from its command (the ribbon's action) to the viewer's first page painted, and to the end
// of the layout of the whole report, which goes on afterwards while the window keeps answering; the
// longest time the window then went without answering is shown as well, and the core's share of
// the command (the validation and the report's lines, built before the viewer has them). Target:
// the first page within 2 × the core's LoadFromFile, for each report. Runs alternate between the
// load and the two reports so that a load from elsewhere on the machine spreads over all of them;
// medians of 7. Exit status 1 when a target is missed.
// GX_BENCH_KEEP_DIR names a folder where the project is copied, for the command line's timings.
// GX_BENCH_PROFILE=1 makes one run only, for a profiler: run under valgrind's callgrind with
// --collect-atstart=no, it counts the timed load and each report's command up to its first page,
// and nothing else, each in a dump of its own named after it (callgrind_annotate on each).

#include "core/app/gxapptav.h"
#include "core/project/project.h"
#include "core/report/report.h"
#include "core/validation/validationproblems.h"
#include "projectgenerator.h"
#include "timingsupport.h"
#include "ui/dialogs/reportviewer/frmhtmlreportview.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

using namespace gx;

namespace
{

using bench::elapsedMs;
using bench::median;

template <class Work> double timed(Work &&work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return elapsedMs(timer);
}

// What a profiler counts (nothing outside a run under callgrind): from start() to stop(), then
// dumped under the name given.
struct ProfiledSpan {
    bool on = false;
    void start()
    {
        if (!on) {
            on = true;
            CALLGRIND_TOGGLE_COLLECT;
        }
    }
    void stop(const char *name)
    {
        if (on) {
            on = false;
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS_AT(name);
        }
    }
};

struct ViewerTimes {
    double firstPage = -1; // -1 when the viewer never painted its first page
    double laidOut = -1;
    double longestPause = 0; // the longest time the event loop went without a turn after the first page
};

// Triggers the report's command in the window and times it until the viewer has laid out the whole
// report, then closes the viewer. The viewer is the window's own, made by its first report.
ViewerTimes timeReport(ui::TfrmTavMain &window, const char *action, bool profiled = false)
{
    ViewerTimes times;
    ProfiledSpan span;
    QElapsedTimer timer;
    QElapsedTimer sinceTurn;
    QTimer ticks; // counts the turns of the event loop while the rest is laid out
    ticks.setInterval(0);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        times.longestPause = std::max(times.longestPause, elapsedMs(sinceTurn));
        sinceTurn.restart();
    });
    QList<QMetaObject::Connection> connections;
    auto *viewer = window.findChild<ui::TfrmHTMLReportView *>();
    auto finishWhenDone = [&] {
        if (times.firstPage >= 0 && times.laidOut >= 0)
            viewer->close();
    };
    if (viewer) {
        connections << QObject::connect(viewer, &ui::TfrmHTMLReportView::firstPageShown, [&] {
            times.firstPage = elapsedMs(timer);
            span.stop(action);
            sinceTurn.start();
            ticks.start();
            finishWhenDone();
        });
        connections << QObject::connect(viewer, &ui::TfrmHTMLReportView::layoutFinished, [&] {
            times.laidOut = elapsedMs(timer);
            ticks.stop();
            finishWhenDone();
        });
    } else {
        // The first report of the run makes the viewer: closed as soon as it shows.
        QTimer::singleShot(0, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
    }
    if (profiled && viewer)
        span.start();
    timer.start();
    window.findChild<QAction *>(QLatin1String(action))->trigger();
    span.stop(action);
    for (const QMetaObject::Connection &c : connections)
        QObject::disconnect(c);
    return times;
}

struct ReportCase {
    const char *title;
    const char *action;
    ReportKind kind;
    std::vector<double> firstPages, laidOut, pauses, builds;
};

} // namespace

int main(int argc, char **argv)
{
    bench::LargeProjectBench bench(argc, argv, GX_BENCH_REFERENCE_DB);
    TGxAppTav &app = bench.app();
    const QString &file = bench.file();
    if (file.isEmpty())
        return 2;
    const QString keep = qEnvironmentVariable("GX_BENCH_KEEP_DIR");
    if (!keep.isEmpty()) {
        const QString target = QDir(keep).filePath(QStringLiteral("projet-5000-mesures.gxorn"));
        QFile::remove(target);
        QFile::copy(file, target);
    }
    const bool profile = qEnvironmentVariableIntValue("GX_BENCH_PROFILE") == 1;
    const int Runs = profile ? 1 : 7;

    ui::TfrmTavMain window(app);
    window.show();
    QCoreApplication::processEvents();
    if (!window.OpenProjectFile(file))
        return 2;
    QCoreApplication::processEvents();

    std::vector<ReportCase> cases{
        {"rapport de saisie", "ActRappSaisie", ReportKind::Saisie, {}, {}, {}, {}},
        {"rapport synthèse", "ActRappSynthese", ReportKind::Synthese, {}, {}, {}, {}}};
    // The first run of each makes the viewer and warms the caches of both.
    for (const ReportCase &c : cases)
        timeReport(window, c.action);
    std::vector<double> loads;
    for (int i = 0; i < Runs; ++i) {
        TGxTavProject project(app.ProjectContext());
        ProfiledSpan span;
        if (profile)
            span.start();
        loads.push_back(timed([&] { project.LoadFromFile(file); }));
        span.stop("LoadFromFile");
        for (ReportCase &c : cases) {
            const ViewerTimes times = timeReport(window, c.action, profile);
            if (times.firstPage < 0 || times.laidOut < 0) {
                std::fprintf(stderr, "le %s n'a pas été affiché\n", c.title);
                return 2;
            }
            c.firstPages.push_back(times.firstPage);
            c.laidOut.push_back(times.laidOut);
            c.pauses.push_back(times.longestPause);
            // The core's share of the command: the validation and the report's lines, as the
            // window's command builds them before the viewer has them.
            c.builds.push_back(timed([&] {
                BuildValidationProblems(project);
                BuildReport(project, c.kind, false);
            }));
        }
    }
    const double load = median(loads);
    int status = 0;
    for (const ReportCase &c : cases) {
        const double first = median(c.firstPages);
        const double ratio = first / load;
        const bool met = ratio <= 2;
        std::printf("== Le %s dans la visionneuse, projet de 5 000 mesures (médianes de %d) ==\n", c.title,
                    Runs);
        std::printf("  %-50s %9.2f ms\n", "LoadFromFile (noyau)", load);
        std::printf("  %-50s %9.2f ms\n", "commande, première page affichée", first);
        std::printf("  %-50s %9.2f ms  (pour information)\n", "dont validation et lignes du rapport (noyau)",
                    median(c.builds));
        std::printf("  %-50s %9.2f ms  (pour information)\n", "commande, rapport entier mis en page",
                    median(c.laidOut));
        std::printf("  %-50s %9.2f ms  (pour information)\n", "plus longue attente de la fenêtre ensuite",
                    median(c.pauses));
        std::printf("  [%s] %s : première page en %.2f × LoadFromFile, cible ≤ 2\n",
                    met ? "atteint" : "MANQUÉ ", c.title, ratio);
        std::fflush(stdout);
        status = met ? status : 1;
    }
    window.CloseFile(false, true);
    return status;
}
