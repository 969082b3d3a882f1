#!/usr/bin/env bash
# Times the core on generated projects (1 to 100 buildings of 50 measures) against plain SQLCipher
# reading and writing the same file, and prints a summary with the targets. Not part of the tests.
# Extra arguments go to the benchmark program (e.g. --benchmark_filter=LoadFromFile).
# Exit status 1 when a target is missed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target gx-bench

keep=$(mktemp -d)
trap 'rm -rf "$keep"' EXIT
status=0
GX_BENCH_KEEP_DIR="$keep" build/bin/gx-bench --benchmark_repetitions=5 --benchmark_min_time=0.2 \
  --benchmark_display_aggregates_only=true "$@" || status=$?
exit $status
