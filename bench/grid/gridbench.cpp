// The step-2 grid on the 5 000-measure project (100 buildings of 50 measures, program 3): filling the
// page and the refresh after one measure change, each beside loading the same file with the core, in
// one run. Targets: the fill under 50 % of the load, the refresh under 5 %. Medians of 7 runs.
// Exit status 1 when a target is missed.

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

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace gx;

namespace
{

using bench::elapsedMs;
using bench::median;

// One verdict line, readable on its own in a summary of every benchmark.
bool report(const char *label, int measures, double ms, double loadMs, double target)
{
    const double share = 100 * ms / loadMs;
    const bool met = share < target;
    std::printf("  [%s] grille des mesures de l'étape 2, %s (projet de %d mesures) < %.0f %% du "
                "LoadFromFile du noyau : %.2f %% (%.2f ms)\n",
                met ? "atteint" : "MANQUÉ ", label, measures, target, share, ms);
    return met;
}

} // namespace

int main(int argc, char **argv)
{
    bench::LargeProjectBench bench(argc, argv, GX_BENCH_REFERENCE_DB);
    const TGxTavProjectContext &context = bench.context();
    const QString &file = bench.file();
    if (file.isEmpty())
        return 2;
    constexpr int Runs = 7;

    std::vector<double> loads;
    for (int i = 0; i < Runs; ++i) {
        TGxTavProject project(context);
        QElapsedTimer timer;
        timer.start();
        project.LoadFromFile(file);
        loads.push_back(elapsedMs(timer));
    }
    const double load = median(loads);

    auto document = ProjectDocument::open(context, file);
    if (!document)
        return 2;
    ui::MeasuresPage page;
    page.resize(1400, 800);
    page.show();

    std::vector<double> fills;
    for (int i = 0; i < Runs; ++i) {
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
    TGxTavSite &site = *document->project().Sites()[50];
    TGxTavMesureImplantee *measure = site.MesureImplantee().Values().front();
    page.grid()->scrollTo(page.gridModel()->indexOf(measure), QAbstractItemView::PositionAtTop);
    QCoreApplication::processEvents();
    const TGxTavMeasureInputs original = ReadMeasureInputs(*measure);
    std::vector<double> refreshes;
    std::vector<double> paints;
    for (int i = 0; i < Runs; ++i) {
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
    const int measures = page.gridModel()->measureCount();

    std::printf("== Grille des mesures, projet de %d mesures ==\n", measures);
    std::printf("  %-42s %9.2f ms\n", "LoadFromFile (noyau)", load);
    bool met = report("remplissage", measures, median(fills), load, 50);
    met = report("rafraîchissement après une modification", measures, median(refreshes), load, 5) && met;
    std::printf("  %-42s %9.2f ms  (pour information)\n", "dessin complet de la zone visible",
                median(paints));
    return met ? 0 : 1;
}
