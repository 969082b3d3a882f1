#pragma once

#include "benchmarks.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace gx::bench
{

// Median seconds of each operation by size (buildings; 0 for the operations without a size).
using Medians = std::map<std::string, std::map<int, double>>;

// Shows every run as the console reporter does and keeps the times for the summary: the median
// aggregate when repetitions give one, else the median of the runs received.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override;
    Medians medians() const;

private:
    std::map<std::string, std::map<int, std::vector<double>>> m_samples;
    Medians m_aggregates;
};

// Prints the times per size, the ratios to the storage baselines, the cost per measure from 500
// to 5 000 measures and each target with its verdict; answers whether every target is met.
bool PrintSummary(const Medians &medians, const std::vector<OperationRow> &reports, FILE *out);

} // namespace gx::bench
