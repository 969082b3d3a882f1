// The step-2 grid at every shape the benchmarks time (1 000, 5 000, 10 000 and 100 000 measures in
// buildings of 50, 10 000 and 100 000 buildings of one measure; program 3): filling the page and the
// refresh after one measure change, each beside loading the same file with the core, in one run, on the
// clock. Targets: the fill under 50 % of the load, the refresh under 5 %. Medians of 7 runs (3 from
// 100 000 measures). Exit status 1 when a target is missed.

#include "core/app/gxapptav.h"
#include "core/project/measureinputs.h"
#include "core/project/project.h"
#include "document/projectdocument.h"
#include "projectgenerator.h"
#include "timingsupport.h"
#include "ui/pages/measures/measuregrid.h"
#include "ui/pages/measures/measuregridmodel.h"
#include "ui/pages/measures/measurespage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

using namespace gx;

namespace
{

using bench::elapsedMs;
using bench::median;

// One verdict line, readable on its own in a summary of every benchmark.
bool report(const char *label, const QString &shape, double ms, double loadMs, double target)
{
    const double share = 100 * ms / loadMs;
    const bool met = share < target;
    std::printf("  [%s] grille des mesures de l'étape 2, %s < %.0f %% du LoadFromFile du noyau : %.2f %% "
                "(%.2f ms) — %s\n",
                met ? "atteint" : "MANQUÉ ", label, target, share, ms, qPrintable(shape));
    return met;
}

bool timeShape(const TGxTavProjectContext &context, const QString &file, const QString &shape, int runs)
{
    std::vector<double> loads;
    for (int i = 0; i < runs; ++i) {
        TGxTavProject project(context);
        QElapsedTimer timer;
        timer.start();
        project.LoadFromFile(file);
        loads.push_back(elapsedMs(timer));
    }
    const double load = median(loads);

    auto document = ProjectDocument::open(context, file);
    if (!document)
        return false;
    ui::MeasuresPage page;
    page.resize(1400, 800);
    page.show();

    std::vector<double> fills;
    for (int i = 0; i < runs; ++i) {
        page.setDocument(nullptr);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        page.setDocument(document.get());
        page.grid()->doItemsLayout();
        page.grid()->viewport()->repaint();
        fills.push_back(elapsedMs(timer));
    }

    // One measure of a building in the middle gets another value, with its rows on screen: the
    // document recomputes the building, the model announces its rows, and the next paint redraws
    // what changed.
    const auto &sites = document->project().Sites();
    TGxTavSite &site = *sites[sites.size() / 2];
    TGxTavMesureImplantee *measure = site.MesureImplantee().Values().front();
    page.grid()->scrollTo(page.gridModel()->indexOf(measure), QAbstractItemView::PositionAtTop);
    QCoreApplication::processEvents();
    const TGxTavMeasureInputs original = ReadMeasureInputs(*measure);
    std::vector<double> refreshes;
    std::vector<double> paints;
    for (int i = 0; i < runs; ++i) {
        TGxTavMeasureInputs inputs = original;
        inputs.Quantite = original.Quantite + 1 + i % 2;
        QElapsedTimer timer;
        timer.start();
        document->modifyMeasure(*measure, inputs);
        QCoreApplication::processEvents();
        refreshes.push_back(elapsedMs(timer));
        timer.restart();
        page.grid()->viewport()->repaint();
        paints.push_back(elapsedMs(timer));
    }

    std::printf("== Grille des mesures, %s ==\n", qPrintable(shape));
    std::printf("  %-42s %9.2f ms\n", "LoadFromFile (noyau)", load);
    bool met = report("remplissage", shape, median(fills), load, 50);
    met = report("rafraîchissement après une modification", shape, median(refreshes), load, 5) && met;
    std::printf("  %-42s %9.2f ms  (pour information)\n", "dessin complet de la zone visible",
                median(paints));
    std::fflush(stdout);
    return met;
}

} // namespace

int main(int argc, char **argv)
{
    bench::LargeProjectBench bench(argc, argv, GX_BENCH_REFERENCE_DB);
    const TGxTavProjectContext &context = bench.context();
    if (bench.file().isEmpty())
        return 2;
    struct Shape {
        int buildings;
        int measuresPerBuilding;
    };
    const Shape shapes[] = {{20, 50}, {100, 50}, {200, 50}, {2000, 50}, {10000, 1}, {100000, 1}};
    QTemporaryDir dir;
    bool met = true;
    for (const Shape &shape : shapes) {
        const int measures = shape.buildings * shape.measuresPerBuilding;
        const QString name = shape.measuresPerBuilding == 1
                                 ? QStringLiteral("%1 bâtiments d'une mesure").arg(shape.buildings)
                                 : QStringLiteral("%1 mesures (%2 bâtiments de %3)")
                                       .arg(measures)
                                       .arg(shape.buildings)
                                       .arg(shape.measuresPerBuilding);
        QString file = bench.file(); // 100 buildings of 50
        if (shape.buildings != 100) {
            file = dir.filePath(
                QStringLiteral("grille-%1-%2.gxorn").arg(shape.buildings).arg(shape.measuresPerBuilding));
            TGxTavProject project(context);
            bench::GenerateProject(project, 3, shape.buildings, shape.measuresPerBuilding,
                                   std::uint32_t(shape.buildings));
            if (!project.SaveToFile(file))
                return 2;
        }
        if (!timeShape(context, file, name, measures >= 100000 ? 3 : 7))
            met = false;
    }
    return met ? 0 : 1;
}
