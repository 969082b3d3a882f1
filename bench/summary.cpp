#include "summary.h"

#include "benchmarks.h"
#include "workbench.h"

#include <algorithm>
#include <cmath>

namespace gx::bench
{

namespace
{

double seconds(const benchmark::BenchmarkReporter::Run &run)
{
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// NaN when the operation was not run (a filtered run): it prints as "nan" and meets no target.
double at(const Medians &m, const std::string &op, int size)
{
    const auto o = m.find(op);
    if (o == m.end())
        return std::nan("");
    const auto s = o->second.find(size);
    return s == o->second.end() ? std::nan("") : s->second;
}

int measures(int buildings)
{
    return MeasureCount(buildings);
}

// Seconds per measure beyond the smallest project: what every call pays once (the key derivation
// of an opening, the creation of the tables) is left out, so a step that grows faster than the
// number of measures shows as a rising cost.
double marginal(const Medians &m, const std::string &op, int size)
{
    const int smallest = BenchSizes[0];
    return (at(m, op, size) - at(m, op, smallest)) / (measures(size) - measures(smallest));
}

// Seconds per building of a project of one-measure buildings.
double perBuilding(const Medians &m, const std::string &op, int size)
{
    return at(m, op, size) / size;
}

double manyBuildingsGrowth(const Medians &m, const std::string &op)
{
    return perBuilding(m, op, ManyBuildingSizes[1]) / perBuilding(m, op, ManyBuildingSizes[0]);
}

// Median times of the operations on projects of the given sizes, with the ratios to the baselines.
template <std::size_t N>
void printTimes(const Medians &m, const int (&sizes)[N], const std::vector<OperationRow> &ops, FILE *out)
{
    fprintf(out, "%-9s %-8s", "bâtiments", "mesures");
    for (const OperationRow &op : ops)
        fprintf(out, " %15s", op.label);
    fprintf(out, " %12s %12s\n", "charg./lect.", "enr./écr.");
    for (int size : sizes) {
        fprintf(out, "%-9d %-8d", size, measures(size));
        for (const OperationRow &op : ops)
            fprintf(out, " %15.2f", at(m, op.op, size) * 1e3);
        fprintf(out, " %12.2f %12.2f\n", at(m, OpLoad, size) / at(m, OpReadBaseline, size),
                at(m, OpSave, size) / at(m, OpWriteBaseline, size));
    }
}

class Verdicts
{
public:
    explicit Verdicts(FILE *out) : m_out(out) {}
    void check(bool met, const std::string &text)
    {
        fprintf(m_out, "  [%s] %s\n", met ? "atteint" : "MANQUÉ ", text.c_str());
        m_all = m_all && met;
    }
    bool all() const { return m_all; }

private:
    FILE *m_out;
    bool m_all = true;
};

std::string format(const char *pattern, double a, double b = 0, double c = 0)
{
    char text[256];
    snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// Shown beside the targets, without one: the plain SQLCipher yardsticks, and the steps repeated on a
// project that stays in the caches between two runs, which no person does (their cost per measure or
// per building rises where the project no longer fits in them).
bool informationOnly(const char *op)
{
    for (const char *shown : {OpValidationRepeated, OpRecomputeRepeated, OpReadBaseline, OpWriteBaseline})
        if (std::string(op) == shown)
            return true;
    return false;
}

} // namespace

void SummaryReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (run.error_occurred)
            continue;
        const std::string &args = run.run_name.args;
        const int size = args.empty() ? 0 : std::stoi(args);
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name == "median")
                m_aggregates[run.run_name.function_name][size] = seconds(run);
        } else {
            m_samples[run.run_name.function_name][size].push_back(seconds(run));
        }
    }
}

Medians SummaryReporter::medians() const
{
    Medians result = m_aggregates;
    for (const auto &[op, bySize] : m_samples)
        for (const auto &[size, values] : bySize)
            if (!result[op].count(size))
                result[op][size] = median(values);
    return result;
}

bool PrintSummary(const Medians &m, const std::vector<OperationRow> &reports, FILE *out)
{
    std::vector<OperationRow> ops = {{OpRecompute, "Recalcul"},    {OpRecomputeRepeated, "Recalc. répété"},
                                     {OpSave, "Enregistrement"},   {OpWriteBaseline, "Réf. écriture"},
                                     {OpLoad, "Chargement"},       {OpReadBaseline, "Réf. lecture"},
                                     {OpValidation, "Validation"}, {OpValidationRepeated, "Valid. répétée"}};
    ops.insert(ops.end(), reports.begin(), reports.end());

    fprintf(out, "\n== Résumé (médianes, ms) ==\n");
    fprintf(out, "Initialize du catalogue : %.2f ms\n\n", at(m, OpInitialize, 0) * 1e3);
    printTimes(m, BenchSizes, ops, out);

    fprintf(out, "\n== Coût par mesure au-delà du projet d'un bâtiment (µs) ==\n%-16s", "");
    for (int size : BenchSizes)
        if (size >= SmallScale)
            fprintf(out, " %9d", measures(size));
    fprintf(out, " %10s\n", "5000/500");
    for (const OperationRow &op : ops) {
        fprintf(out, "%-16s", op.label);
        for (int size : BenchSizes)
            if (size >= SmallScale)
                fprintf(out, " %9.2f", marginal(m, op.op, size) * 1e6);
        fprintf(out, " %10.2f\n", marginal(m, op.op, LargeScale) / marginal(m, op.op, SmallScale));
    }

    // The projects of one-measure buildings, on the steps timed on them (the first six). A step that
    // stays linear keeps its cost per building from 10 000 to 100 000 buildings; a search of the
    // building list for each building or measure would multiply it by ten.
    const std::vector<OperationRow> manyOps(ops.begin(), ops.begin() + 6);
    fprintf(out, "\n== Bâtiments d'une mesure (médianes, ms) ==\n");
    printTimes(m, ManyBuildingSizes, manyOps, out);
    fprintf(out, "\n== Coût par bâtiment d'une mesure (µs) ==\n%-16s", "");
    for (int size : ManyBuildingSizes)
        fprintf(out, " %9d", size);
    fprintf(out, " %13s\n", "100000/10000");
    for (const OperationRow &op : manyOps) {
        fprintf(out, "%-16s", op.label);
        for (int size : ManyBuildingSizes)
            fprintf(out, " %9.2f", perBuilding(m, op.op, size) * 1e6);
        fprintf(out, " %13.2f\n", manyBuildingsGrowth(m, op.op));
    }

    fprintf(out, "\n== Objectifs ==\n");
    Verdicts verdicts(out);
    // The worst ratio over the sizes; NaN as soon as one is missing.
    const auto worst = [&m](const char *op, const char *baseline) {
        double result = 0;
        for (int size : BenchSizes) {
            const double ratio = at(m, op, size) / at(m, baseline, size);
            if (std::isnan(ratio))
                return ratio;
            result = std::max(result, ratio);
        }
        return result;
    };
    const double worstLoad = worst(OpLoad, OpReadBaseline);
    const double worstSave = worst(OpSave, OpWriteBaseline);
    verdicts.check(worstLoad <= 2,
                   format("chargement ≤ 2 × lecture de référence (pire rapport %.2f)", worstLoad));
    verdicts.check(worstSave <= 2,
                   format("enregistrement ≤ 2 × écriture de référence (pire rapport %.2f)", worstSave));
    const double load = at(m, OpLoad, LargeScale);
    verdicts.check(at(m, OpRecompute, LargeScale) < 0.05 * load,
                   format("recalcul de 5 000 mesures < 5 %% du chargement (%.2f %%)",
                          at(m, OpRecompute, LargeScale) / load * 100));
    // Each report's HTML document against the load of the same file: what opening the report costs
    // beyond opening the project.
    for (const OperationRow &op : reports)
        verdicts.check(at(m, op.op, LargeScale) <= 0.10 * load,
                       std::string(op.label) +
                           format(" (HTML) de 5 000 mesures ≤ 10 %% du chargement du même fichier (%.2f %%)",
                                  at(m, op.op, LargeScale) / load * 100));
    // The window's event loop waits only for the snapshot; the writing runs on a worker thread.
    verdicts.check(at(m, OpRecoverySnapshot, LargeScale) <= 0.050,
                   format("copie de récupération de 5 000 mesures : boucle d'événements bloquée ≤ 50 ms "
                          "(instantané %.1f ms; écriture sur un fil de travail %.1f ms)",
                          at(m, OpRecoverySnapshot, LargeScale) * 1e3,
                          at(m, OpRecoveryWrite, LargeScale) * 1e3));
    for (const OperationRow &op : ops) {
        const double growth = marginal(m, op.op, LargeScale) / marginal(m, op.op, SmallScale);
        if (informationOnly(op.op)) {
            fprintf(out, "  [info.  ] %s : coût par mesure à 5 000 / celui à 500 (%.2f)\n", op.label, growth);
            continue;
        }
        verdicts.check(growth <= 1.5,
                       std::string(op.label) +
                           format(" : coût par mesure à 5 000 ≤ 1,5 × celui à 500 (%.2f)", growth));
    }
    // Opening, saving and recomputing stay linear in the number of buildings.
    for (const OperationRow &op :
         {OperationRow{OpRecompute, "Recalcul"}, OperationRow{OpLoad, "Chargement"},
          OperationRow{OpSave, "Enregistrement"}, OperationRow{OpRecomputeRepeated, "Recalc. répété"}}) {
        const double growth = manyBuildingsGrowth(m, op.op);
        if (informationOnly(op.op)) {
            fprintf(out, "  [info.  ] %s : coût par bâtiment à 100 000 / celui à 10 000 (%.2f)\n", op.label,
                    growth);
            continue;
        }
        verdicts.check(growth <= 1.5,
                       std::string(op.label) +
                           format(" : coût par bâtiment à 100 000 ≤ 1,5 × celui à 10 000 (%.2f)", growth));
    }
    return verdicts.all();
}

} // namespace gx::bench
