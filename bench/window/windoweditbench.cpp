// A person's changes in the main window on a project of 100 000 one-measure buildings (program 3,
// sealed), each timed from the change to the window painted again, on the clock (what the person
// waits), the processor time of the thread beside it: a step-2 edit of a measure and its undo (target
// 16 ms each, one frame), removing a measure and undoing the removal (50 ms each), and step 3 shown
// again after a change (100 ms). Medians of 7. "--batiments=N" times another size. Exit status 1 when
// a target is missed.

#include "core/app/gxapptav.h"
#include "core/project/measureinputs.h"
#include "core/project/mesureimplantee.h"
#include "core/project/project.h"
#include "document/projectdocument.h"
#include "projectgenerator.h"
#include "timingsupport.h"
#include "ui/mainwindow/mainwindow.h"
#include "window/windowsteps.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

using namespace gx;

namespace
{

using bench::median;
using bench::showStep;

// The change, then what the window does before the person sees it: the events it posted, a paint.
bench::Timing timeChange(ui::TfrmTavMain &window, const std::function<void()> &change)
{
    bench::Stopwatch watch;
    change();
    QCoreApplication::processEvents();
    window.repaint();
    return watch.elapsed();
}

struct Figure {
    const char *label;
    double targetMs;
    std::vector<double> wall, cpu;
    void add(const bench::Timing &t)
    {
        wall.push_back(t.wallMs);
        cpu.push_back(t.cpuMs);
    }
};

} // namespace

int main(int argc, char **argv)
{
    int buildings = 100000;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--batiments=", 12) == 0)
            buildings = std::atoi(argv[i] + 12);
    bench::LargeProjectBench bench(argc, argv, GX_BENCH_REFERENCE_DB);
    TGxAppTav &app = bench.app();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("projet-%1-batiments.gxorn").arg(buildings));
    {
        TGxTavProject project(app.ProjectContext());
        bench::GenerateProject(project, 3, buildings, 1, std::uint32_t(buildings));
        if (!project.SaveToFile(file))
            return 2;
    }
    ui::TfrmTavMain window(app);
    window.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (!window.OpenProjectFile(file))
        return 2;
    showStep(window, "actEtape2");
    ProjectDocument &document = *window.document();
    QUndoStack &stack = *document.undoStack();
    TGxTavSite &site = *document.project().Sites()[std::size_t(buildings / 2)];

    Figure edit{"modification d'une mesure à l'étape 2", 16, {}, {}};
    Figure editUndo{"annulation de cette modification", 16, {}, {}};
    Figure remove{"suppression d'une mesure", 50, {}, {}};
    Figure removeUndo{"annulation de la suppression", 50, {}, {}};
    Figure step3{"étape 3 affichée de nouveau après une modification", 100, {}, {}};
    constexpr int Runs = 7;
    for (int i = 0; i < Runs; ++i) {
        TGxTavMesureImplantee *measure = site.MesureImplantee().Values().front();
        TGxTavMeasureInputs inputs = ReadMeasureInputs(*measure);
        inputs.Quantite += 1;
        edit.add(timeChange(window, [&] { document.modifyMeasure(*measure, inputs); }));
        editUndo.add(timeChange(window, [&] { stack.undo(); }));
        remove.add(timeChange(window, [&] { document.removeMeasure(*measure); }));
        removeUndo.add(timeChange(window, [&] { stack.undo(); }));
        document.modifyMeasure(*measure, inputs);
        QCoreApplication::processEvents();
        step3.add(timeChange(window, [&] { showStep(window, "actEtape3"); }));
        showStep(window, "actEtape2");
        stack.undo();
        QCoreApplication::processEvents();
    }

    std::printf("== Changements dans la fenêtre, projet de %d bâtiments d'une mesure (médianes de %d) ==\n",
                buildings, Runs);
    bool met = true;
    for (const Figure *f : {&edit, &editUndo, &remove, &removeUndo, &step3}) {
        const double wall = median(f->wall);
        const bool ok = wall <= f->targetMs;
        met = met && ok;
        std::printf("  [%s] %s ≤ %.0f ms : %.1f ms à l'horloge (%.1f ms en temps processeur) — %d bâtiments "
                    "d'une mesure\n",
                    ok ? "atteint" : "MANQUÉ ", f->label, f->targetMs, wall, median(f->cpu), buildings);
    }
    window.CloseFile(false, true);
    return met ? 0 : 1;
}
