#pragma once

#include <iterator>
#include <vector>

namespace gx::bench
{

// Project sizes, in buildings of 50 measures: 1 000, 5 000, 10 000 and 100 000 measures, the shapes a
// person's project and a portfolio of a large plant reach.
inline constexpr int BenchSizes[] = {20, 100, 200, 2000};
inline constexpr int SmallScale = 20;  // 1 000 measures
inline constexpr int LargeScale = 100; // 5 000 measures
// Projects of many buildings of one measure each: 10 000, 30 000 and 100 000 buildings (as many
// measures), so that a step whose cost grows faster than the number of buildings shows as a rising cost
// per building, fitted over three sizes.
inline constexpr int ManyBuildingSizes[] = {10000, 30000, 100000};
inline constexpr int ManyBuildings = 100000;

// Measures per building of the generated project of that many buildings.
constexpr int MeasuresPerBuilding(int buildings)
{
    return buildings >= ManyBuildingSizes[0] ? 1 : 50;
}
constexpr int MeasureCount(int buildings)
{
    return buildings * MeasuresPerBuilding(buildings);
}

// Every shape: the projects of 50-measure buildings, then those of one-measure buildings.
inline std::vector<int> AllSizes()
{
    std::vector<int> sizes(std::begin(BenchSizes), std::end(BenchSizes));
    sizes.insert(sizes.end(), std::begin(ManyBuildingSizes), std::end(ManyBuildingSizes));
    return sizes;
}

// Names of the timed operations, as the summary finds them.
inline constexpr const char *OpInitialize = "Catalogue_Initialize";
// Every building recomputed as a person's change recomputes one, once after other work has filled the
// processor's caches; then the same project recomputed again and again, which stays in the caches up
// to some size (10 000 one-measure buildings fit in them on some runs and not on others).
inline constexpr const char *OpRecompute = "Recalcul";
inline constexpr const char *OpRecomputeRepeated = "Recalcul_repete";
inline constexpr const char *OpSave = "SaveToFile";
// A recovery copy: the snapshot taken on the interface thread (what blocks the window's event loop),
// then its writing out, done on a worker thread.
inline constexpr const char *OpRecoverySnapshot = "Copie_recuperation_instantane";
inline constexpr const char *OpRecoveryWrite = "Copie_recuperation_ecriture";
inline constexpr const char *OpWriteBaseline = "Reference_ecriture";
inline constexpr const char *OpLoad = "LoadFromFile";
inline constexpr const char *OpReadBaseline = "Reference_lecture";
// The validation as a person meets it, once after other work has filled the processor's caches; then
// the same project validated again and again, which stays in the caches up to some size.
inline constexpr const char *OpValidation = "Validation";
inline constexpr const char *OpValidationRepeated = "Validation_repetee";
inline constexpr const char *OpReportSaisie = "BuildReport_saisie";
inline constexpr const char *OpReportSynthese = "BuildReport_synthese";

// An operation as the summary lists it.
struct OperationRow {
    const char *op;
    const char *label;
};

void RegisterBenchmarks();
// The report documents' operations (each held to 10 % of the load time of the same file).
std::vector<OperationRow> ReportOperations();

} // namespace gx::bench
