#!/usr/bin/env bash
# Sets up, checks the layout of the C++ files, builds and runs every test: the main build's tests, the
# core, document and window tests under AddressSanitizer and UndefinedBehaviorSanitizer, and a short
# run of every fuzz target, which first replays the seeds and the inputs of bugs once found (both from
# the sanitized build, build-sanitized/, clang).
# Longer fuzz runs: scripts/fuzz.sh. Benchmarks: scripts/bench.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

echo "== Mise en forme du code (.clang-format)"
# Every C++ file of the repository as .clang-format lays it out; "clang-format -i FILE" mends one.
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== Couches : le noyau et le document n'incluent ni l'interface ni l'outil en ligne de commande"
if grep -rnE '#include "(ui|cli)/' src/core src/document; then
  echo "Inclusion interdite ci-dessus : src/core et src/document ne dépendent ni de src/ui ni de src/cli" >&2
  exit 1
fi

# Each test program is built once. The sanitized build below (clang, which compiles this code in half
# the time g++ takes with the sanitizers) holds the core, document and window tests and the fuzz
# targets; the main build holds what must be measured or shipped optimised: the programs, the command
# line and its tests, the package test and the timing tests (gx-timing-tests: durations compared with
# the optimised core). Building the test programs in both builds, or the fuzz targets in a third,
# would take the whole command past twenty minutes on a fresh two-core machine.
bash scripts/build.sh -DGX_TEST_PROGRAMS=release
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300

echo "== Tests du noyau, du document et des fenêtres avec AddressSanitizer et UndefinedBehaviorSanitizer"
bash scripts/sanitized-build.sh gx-core-tests gx-document-tests gx-ui-tests fuzz-targets
# Any report stops its process, and the run fails. Leaks are looked for except in the libraries the
# windows load (fonts, the platform plugin), listed in tests/lsan.supp.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
# One process per half of each program's tests (the suites' catalogues are built once per process,
# which under the sanitizers costs more than the tests), two at a time.
shard() {
  LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=$2 \
    "build-sanitized/bin/$1" --gtest_brief=1 >"build-sanitized/$1-$2.log" 2>&1
}
asan_status=0
for program in gx-core-tests gx-document-tests gx-ui-tests; do
  shard $program 0 & first=$!
  shard $program 1 & second=$!
  wait $first || asan_status=1
  wait $second || asan_status=1
  cat "build-sanitized/$program-0.log" "build-sanitized/$program-1.log" | grep -E '^\[  (PASSED|FAILED) |ERROR: |runtime error' || true
done
if [ $asan_status -ne 0 ]; then
  echo "Tests sous sanitizers : ÉCHEC (build-sanitized/gx-*-tests-*.log)" >&2
  exit 1
fi

echo "== Fuzz (court)"
bash scripts/fuzz.sh all "${GX_FUZZ_SECONDS:-12}"
