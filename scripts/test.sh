#!/usr/bin/env bash
# Sets up, checks the layout of the C++ files, builds and runs every test: the main build's tests, the core tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/, core only), and a short run of every
# fuzz target (build-fuzz/, clang), which first replays the seeds and the inputs of bugs once found.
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

bash scripts/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300

echo "== Tests du noyau avec AddressSanitizer et UndefinedBehaviorSanitizer"
# Built with clang, which compiles this code in half the time g++ takes with the sanitizers; -O1
# with line tables keeps the reports readable.
CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Sanitize \
  "-DCMAKE_CXX_FLAGS_SANITIZE=-O1 -gline-tables-only" -DGX_SANITIZE=ON -DGX_BUILD_UI=OFF >/dev/null
cmake --build build-asan --parallel "$(nproc)" --target gx-core-tests >/dev/null
# One process per half of the tests (the suites' catalogues are built once per process, which under
# the sanitizers costs more than the tests). Any report stops its process, and the run fails.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
shard() {
  LC_ALL=C.UTF-8 GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=$1 build-asan/bin/gx-core-tests --gtest_brief=1 \
    >"build-asan/core-tests-$1.log" 2>&1
}
shard 0 & first=$!
shard 1 & second=$!
asan_status=0
wait $first || asan_status=1
wait $second || asan_status=1
cat build-asan/core-tests-0.log build-asan/core-tests-1.log | grep -E '^\[  (PASSED|FAILED) |ERROR: |runtime error' || true
if [ $asan_status -ne 0 ]; then
  echo "Tests du noyau sous sanitizers : ÉCHEC (build-asan/core-tests-*.log)" >&2
  exit 1
fi

echo "== Fuzz (court)"
bash scripts/fuzz.sh all "${GX_FUZZ_SECONDS:-12}"
