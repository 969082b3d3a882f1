#pragma once

#include <vector>

namespace gx::bench
{

// Project sizes, in buildings of 50 measures: 1, 10 and 100 buildings, with 20 and 50 between
// them so that the cost per measure from 500 to 5 000 measures shows its shape.
inline constexpr int BenchSizes[] = {1, 10, 20, 50, 100};
inline constexpr int SmallScale = 10;  // 500 measures
inline constexpr int LargeScale = 100; // 5 000 measures
// Projects of many buildings of one measure each: 10 000 and 100 000 buildings (as many measures),
// opened, saved and recomputed beside the sizes above, so that a step whose cost grows faster than
// the number of buildings shows as a rising cost per building.
inline constexpr int ManyBuildingSizes[] = {10000, 100000};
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
