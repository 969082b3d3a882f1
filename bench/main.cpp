// gx-bench: times the core's operations on generated projects against plain SQLCipher reading and
// writing the same rows, then prints a summary with the targets (scripts/bench.sh).

#include "benchmarks.h"
#include "summary.h"
#include "workbench.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <iterator>
#include <vector>

using namespace gx::bench;

namespace
{

QString modeList(const std::set<int> &modes)
{
    QStringList names;
    for (int mode : modes)
        names << QString::number(mode);
    return names.join(QLatin1Char(' '));
}

// Makes every project and file before the clock runs, and says what they hold.
void prepare()
{
    Workbench &w = Workbench::Get();
    for (int buildings : AllSizes()) {
        const GeneratedProjectInfo &info = w.Info(buildings);
        w.SavedFile(buildings);
        printf("Projet de %d bâtiment(s) : %d mesures, modes de calcul %s, %d calculées par une table de "
               "coefficients\n",
               info.buildings, info.measures, modeList(info.modes).toUtf8().constData(),
               info.coefficientRows);
    }
    // The command-line peak-memory check of scripts/bench.sh opens the largest file.
    const QString keep = qEnvironmentVariable("GX_BENCH_KEEP_DIR");
    if (!keep.isEmpty()) {
        const QString target = QDir(keep).filePath(QStringLiteral("projet-5000-mesures.gxorn"));
        QFile::remove(target);
        QFile::copy(w.SavedFile(LargeScale), target);
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // The core's debug lines would time the terminal, not the core; the command-line tool drops
    // them too.
    QLoggingCategory::setFilterRules(QStringLiteral("gx.*.debug=false"));
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    try {
        prepare();
    } catch (const std::exception &e) {
        fprintf(stderr, "gx-bench : %s\n", e.what());
        return 2;
    }
    RegisterBenchmarks();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool met = PrintSummary(reporter.medians(), ReportOperations(), stdout);
    benchmark::Shutdown();
    return met ? 0 : 1;
}
