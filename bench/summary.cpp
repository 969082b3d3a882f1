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

// The shape a figure was measured on, printed beside it.
std::string shape(int buildings)
{
    char text[96];
    if (MeasuresPerBuilding(buildings) == 1)
        snprintf(text, sizeof text, "%d bâtiments d'une mesure", buildings);
    else
        snprintf(text, sizeof text, "%d mesures (%d bâtiments de %d)", measures(buildings), buildings,
                 MeasuresPerBuilding(buildings));
    return text;
}

// The cost per unit (measure or building) at the largest size over that at the smallest, from the
// power law t = c · n^k fitted to every size by least squares on the logarithms: the fit weighs every
// size, so neither a few milliseconds of noise at one size nor the fixed cost of a call (the key
// derivation of an opening) gives a meaningless ratio. NaN as soon as a size is missing.
template <std::size_t N> double fittedGrowth(const Medians &m, const std::string &op, const int (&sizes)[N])
{
    static_assert(N >= 3, "a growth is fitted over three sizes at least");
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int size : sizes) {
        const double t = at(m, op, size);
        if (!(t > 0))
            return std::nan("");
        const double x = std::log(double(measures(size)));
        const double y = std::log(t);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double k = (N * sxy - sx * sy) / (N * sxx - sx * sx);
    return std::pow(double(measures(sizes[N - 1])) / measures(sizes[0]), k - 1);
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

    fprintf(out, "\n== Bâtiments d'une mesure (médianes, ms) ==\n");
    printTimes(m, ManyBuildingSizes, ops, out);

    // The cost per measure at each shape, and its growth fitted over the shapes of each kind.
    fprintf(out, "\n== Coût par mesure (µs) et croissance ajustée ==\n%-16s", "");
    for (int size : AllSizes())
        fprintf(out, " %9d%s", measures(size), MeasuresPerBuilding(size) == 1 ? "b" : "m");
    fprintf(out, " %11s %11s\n", "croiss. m", "croiss. b");
    for (const OperationRow &op : ops) {
        fprintf(out, "%-16s", op.label);
        for (int size : AllSizes())
            fprintf(out, " %10.2f", at(m, op.op, size) / measures(size) * 1e6);
        fprintf(out, " %11.2f %11.2f\n", fittedGrowth(m, op.op, BenchSizes),
                fittedGrowth(m, op.op, ManyBuildingSizes));
    }
    fprintf(out, "(m : mesures en bâtiments de 50, de %d à %d ; b : bâtiments d'une mesure, de %d à %d)\n",
            measures(BenchSizes[0]), measures(std::end(BenchSizes)[-1]), ManyBuildingSizes[0],
            std::end(ManyBuildingSizes)[-1]);

    fprintf(out, "\n== Objectifs ==\n");
    Verdicts verdicts(out);
    for (int size : AllSizes()) {
        const double load = at(m, OpLoad, size);
        const double readRatio = load / at(m, OpReadBaseline, size);
        verdicts.check(readRatio <= 1.3, format("chargement ≤ 1,3 × lecture de référence : %.2f", readRatio) +
                                             " — " + shape(size));
        const double writeRatio = at(m, OpSave, size) / at(m, OpWriteBaseline, size);
        verdicts.check(writeRatio <= 1.2,
                       format("enregistrement ≤ 1,2 × écriture de référence : %.2f", writeRatio) + " — " +
                           shape(size));
        // Each report's HTML document against the load of the same file: what opening the report costs
        // beyond opening the project.
        for (const OperationRow &op : reports)
            verdicts.check(at(m, op.op, size) <= 0.10 * load,
                           std::string(op.label) +
                               format(" (HTML) ≤ 10 %% du chargement du même fichier : %.2f %%",
                                      at(m, op.op, size) / load * 100) +
                               " — " + shape(size));
        // The window's event loop waits only for the snapshot; the writing runs on a worker thread.
        verdicts.check(at(m, OpRecoverySnapshot, size) <= 0.050,
                       format("copie de récupération : boucle d'événements bloquée ≤ 50 ms : %.1f ms "
                              "(écriture sur un fil de travail %.1f ms)",
                              at(m, OpRecoverySnapshot, size) * 1e3, at(m, OpRecoveryWrite, size) * 1e3) +
                           " — " + shape(size));
    }
    const double load = at(m, OpLoad, LargeScale);
    verdicts.check(
        at(m, OpRecompute, LargeScale) < 0.05 * load,
        format("recalcul < 5 %% du chargement : %.2f %%", at(m, OpRecompute, LargeScale) / load * 100) +
            " — " + shape(LargeScale));
    const double validationGrowth = (at(m, OpValidation, ManyBuildings) / measures(ManyBuildings)) /
                                    (at(m, OpValidation, SmallScale) / measures(SmallScale));
    verdicts.check(validationGrowth <= 1.5,
                   format("validation : coût par mesure ≤ 1,5 × celui du projet de %.0f mesures : %.2f",
                          measures(SmallScale), validationGrowth) +
                       " — " + shape(ManyBuildings));
    for (const OperationRow &op : ops) {
        const double growth = fittedGrowth(m, op.op, BenchSizes);
        const double perBuilding = fittedGrowth(m, op.op, ManyBuildingSizes);
        const std::string measuresRange =
            format(" de %.0f à %.0f mesures", measures(BenchSizes[0]), measures(std::end(BenchSizes)[-1]));
        const std::string buildingsRange = format(" de %.0f à %.0f bâtiments d'une mesure",
                                                  ManyBuildingSizes[0], std::end(ManyBuildingSizes)[-1]);
        if (informationOnly(op.op)) {
            fprintf(out, "  [info.  ] %s : croissance ajustée du coût par mesure %.2f%s, %.2f%s\n", op.label,
                    growth, measuresRange.c_str(), perBuilding, buildingsRange.c_str());
            continue;
        }
        verdicts.check(growth <= 1.5,
                       std::string(op.label) +
                           format(" : coût par mesure ≤ 1,5 × (ajusté sur %.0f tailles) : %.2f",
                                  double(std::size(BenchSizes)), growth) +
                           " —" + measuresRange);
        verdicts.check(perBuilding <= 1.5,
                       std::string(op.label) +
                           format(" : coût par bâtiment ≤ 1,5 × (ajusté sur %.0f tailles) : %.2f",
                                  double(std::size(ManyBuildingSizes)), perBuilding) +
                           " —" + buildingsRange);
    }
    return verdicts.all();
}

} // namespace gx::bench
