// The timed operations, each over the generated projects of every size (buildings of 50 measures).

#include "benchmarks.h"

#include "core/file/recoverystore.h"
#include "core/report/report.h"
#include "core/validation/validationproblems.h"
#include "storagebaseline.h"
#include "workbench.h"

#include <QDateTime>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace gx::bench
{

namespace
{

void perSize(benchmark::internal::Benchmark *b)
{
    for (int buildings : BenchSizes)
        b->Arg(buildings);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The steps whose cost may grow with the number of buildings: every size, then the projects of
// many buildings.
void perSizeAndManyBuildings(benchmark::internal::Benchmark *b)
{
    perSize(b);
    for (int buildings : ManyBuildingSizes)
        b->Arg(buildings);
}

void countMeasures(benchmark::State &state, int buildings)
{
    const double measures = MeasureCount(buildings);
    state.counters["mesures"] = measures;
    // Shown as the time per measure.
    state.counters["par_mesure"] = benchmark::Counter(
        measures, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void CatalogueInitialize(benchmark::State &state)
{
    Workbench &w = Workbench::Get();
    for (auto _ : state) {
        auto catalogue = std::make_unique<TGxTavCatalogue>(w.Reference());
        catalogue->Initialize();
        state.PauseTiming();
        catalogue.reset();
        state.ResumeTiming();
    }
}

// Fills the processor's caches with other data, as the window's work between two validations does
// (typing, drawing, computing): larger than the last-level cache of the machines we run on.
void FillCachesWithOtherWork()
{
    static std::vector<char> other(std::size_t(64) << 20);
    for (std::size_t i = 0; i < other.size(); i += 64)
        other[i] = char(other[i] + 1);
    benchmark::DoNotOptimize(other.data());
}

// Times work once per run, each time after other work has filled the caches.
template <class Work> void timeAfterOtherWork(benchmark::State &state, Work &&work)
{
    for (auto _ : state) {
        state.PauseTiming();
        FillCachesWithOtherWork();
        state.ResumeTiming();
        work();
    }
}

void recomputeEveryBuilding(TGxTavProject &project)
{
    for (const auto &site : project.Sites())
        site->MesureImplantee().updateCalcul();
}

void Recompute(benchmark::State &state)
{
    const int buildings = int(state.range(0));
    TGxTavProject &project = Workbench::Get().Project(buildings);
    timeAfterOtherWork(state, [&project] { recomputeEveryBuilding(project); });
    countMeasures(state, buildings);
}

void RecomputeRepeated(benchmark::State &state)
{
    const int buildings = int(state.range(0));
    TGxTavProject &project = Workbench::Get().Project(buildings);
    for (auto _ : state)
        recomputeEveryBuilding(project);
    countMeasures(state, buildings);
}

void Save(benchmark::State &state)
{
    const int buildings = int(state.range(0));
    Workbench &w = Workbench::Get();
    TGxTavProject &project = w.Project(buildings);
    // Saved over an existing file, as a person saves a project again.
    const QString path = w.Scratch(QStringLiteral("enregistrement-%1.gxorn").arg(buildings));
    project.SaveToFile(path);
    for (auto _ : state)
        if (!project.SaveToFile(path))
            state.SkipWithError("enregistrement refusé");
    countMeasures(state, buildings);
}

TGxRecoveryInfo recoveryInfo(const TGxTavProject &project)
{
    return {project.Filename, QDateTime::currentDateTimeUtc(), project.NoDossier()};
}

// What a recovery copy costs the window: the project frozen into memory, between two keystrokes.
void RecoverySnapshot(benchmark::State &state)
{
    const int buildings = int(state.range(0));
    TGxTavProject &project = Workbench::Get().Project(buildings);
    // Timed with its freeing, which the program leaves to the worker thread: an upper bound.
    for (auto _ : state) {
        TGxRecoverySnapshot snapshot(project, recoveryInfo(project));
        benchmark::DoNotOptimize(&snapshot);
    }
    countMeasures(state, buildings);
}

// What the worker thread then does: the encrypted file and its description, atomically.
void RecoveryWrite(benchmark::State &state)
{
    const int buildings = int(state.range(0));
    Workbench &w = Workbench::Get();
    TGxTavProject &project = w.Project(buildings);
    TGxRecoverySnapshot snapshot(project, recoveryInfo(project));
    const QString path = w.Scratch(QStringLiteral("recuperation-%1.gxorn").arg(buildings));
    for (auto _ : state)
        snapshot.WriteTo(path);
    countMeasures(state, buildings);
}

void Load(benchmark::State &state)
{
    const int buildings = int(state.range(0));
    Workbench &w = Workbench::Get();
    const QString &file = w.SavedFile(buildings);
    const TGxTavProjectContext &shared = w.Context();
    for (auto _ : state) {
        // A catalogue of its own for each load, so that the coefficient answers it keeps start
        // empty, as in a program that has just started and opens a file.
        state.PauseTiming();
        auto catalogue = std::make_unique<TGxTavCatalogue>(w.Reference());
        catalogue->Initialize();
        const TGxTavProjectContext context{*catalogue,         shared.dialogs,    shared.progExeName,
                                           shared.progVersion, shared.dbPassword, shared.edition,
                                           shared.locale};
        auto project = std::make_unique<TGxTavProject>(context);
        state.ResumeTiming();
        if (!project->LoadFromFile(file))
            state.SkipWithError("chargement refusé");
        state.PauseTiming();
        project.reset();
        catalogue.reset();
        state.ResumeTiming();
    }
    countMeasures(state, buildings);
}

// A person validates a project once, after other work: a project of 500 measures validated again and
// again stays in the caches and costs a fraction of what it costs the person, one of 5 000 does not.
void Validation(benchmark::State &state)
{
    const int buildings = int(state.range(0));
    TGxTavProject &project = Workbench::Get().Project(buildings);
    timeAfterOtherWork(state, [&project] {
        const ValidationProblems problems = BuildValidationProblems(project);
        benchmark::DoNotOptimize(problems.errorCount);
    });
    countMeasures(state, buildings);
}

void ValidationRepeated(benchmark::State &state)
{
    const int buildings = int(state.range(0));
    TGxTavProject &project = Workbench::Get().Project(buildings);
    for (auto _ : state) {
        const ValidationProblems problems = BuildValidationProblems(project);
        benchmark::DoNotOptimize(problems.errorCount);
    }
    countMeasures(state, buildings);
}

// Each report document of the project as the command line builds it: after the validation run,
// which decides whether the support amounts are shown.
void Report(benchmark::State &state, ReportKind kind)
{
    const int buildings = int(state.range(0));
    TGxTavProject &project = Workbench::Get().Project(buildings);
    BuildValidationProblems(project);
    for (auto _ : state) {
        const QStringList lines = BuildReport(project, kind, false);
        benchmark::DoNotOptimize(lines.size());
    }
    countMeasures(state, buildings);
}

void ReportSaisie(benchmark::State &state)
{
    Report(state, ReportKind::Saisie);
}

void ReportSynthese(benchmark::State &state)
{
    Report(state, ReportKind::Synthese);
}

void ReadBaseline(benchmark::State &state)
{
    const int buildings = int(state.range(0));
    Workbench &w = Workbench::Get();
    const QString &file = w.SavedFile(buildings);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadEveryRow(file, w.ProjectKey()));
    countMeasures(state, buildings);
}

void WriteBaseline(benchmark::State &state)
{
    const int buildings = int(state.range(0));
    Workbench &w = Workbench::Get();
    const std::vector<StoredTable> &tables = w.Tables(buildings);
    const QString path = w.Scratch(QStringLiteral("reference-ecriture-%1.sdb").arg(buildings));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
        WriteEveryRow(path, w.ProjectKey(), tables);
    }
    countMeasures(state, buildings);
}

} // namespace

void RegisterBenchmarks()
{
    benchmark::RegisterBenchmark(OpInitialize, CatalogueInitialize)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // A fixed number of runs, as for the validation below.
    benchmark::RegisterBenchmark(OpRecompute, Recompute)->Apply(perSizeAndManyBuildings)->Iterations(20);
    benchmark::RegisterBenchmark(OpRecomputeRepeated, RecomputeRepeated)->Apply(perSizeAndManyBuildings);
    benchmark::RegisterBenchmark(OpSave, Save)->Apply(perSizeAndManyBuildings);
    benchmark::RegisterBenchmark(OpRecoverySnapshot, RecoverySnapshot)->Apply(perSizeAndManyBuildings);
    benchmark::RegisterBenchmark(OpRecoveryWrite, RecoveryWrite)->Apply(perSizeAndManyBuildings);
    benchmark::RegisterBenchmark(OpWriteBaseline, WriteBaseline)->Apply(perSizeAndManyBuildings);
    benchmark::RegisterBenchmark(OpLoad, Load)->Apply(perSizeAndManyBuildings);
    benchmark::RegisterBenchmark(OpReadBaseline, ReadBaseline)->Apply(perSizeAndManyBuildings);
    // A fixed number of runs: filling the caches costs far more than a small project's validation,
    // and the library would otherwise repeat it until the timed part fills its minimum time.
    // Fewer of them as the project grows, so that the largest takes seconds and not minutes.
    for (int buildings : AllSizes())
        benchmark::RegisterBenchmark(OpValidation, Validation)
            ->Arg(buildings)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(std::max(3, 40 * 5000 / MeasureCount(buildings)));
    benchmark::RegisterBenchmark(OpValidationRepeated, ValidationRepeated)->Apply(perSizeAndManyBuildings);
    for (const OperationRow &report : ReportOperations())
        benchmark::RegisterBenchmark(report.op,
                                     std::string(report.op) == OpReportSaisie ? ReportSaisie : ReportSynthese)
            ->Apply(perSizeAndManyBuildings);
}

std::vector<OperationRow> ReportOperations()
{
    return {{OpReportSaisie, "Rapport saisie"}, {OpReportSynthese, "Rapport synth."}};
}

} // namespace gx::bench
