#!/usr/bin/env bash
# Configures and builds the sanitized build in build-sanitized/: clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, fuzzer coverage, the core, document and window tests and the libFuzzer
# targets, so that the test command (scripts/test.sh) and the fuzz runs (scripts/fuzz.sh) compile the
# code once for both.
#   scripts/sanitized-build.sh TARGET...
# -O1 with line tables keeps the reports readable. Ninja starts a program's files before the
# libraries it links are done, and unity batches (files compiled together by eights) parse Qt's
# headers once per batch instead of once per file: the build takes about 60 % of the time it took
# file by file.
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang-14 CXX=clang++-14 cmake -G Ninja -S . -B build-sanitized -DCMAKE_BUILD_TYPE=Sanitize \
  "-DCMAKE_CXX_FLAGS_SANITIZE=-O1 -gline-tables-only" -DGX_SANITIZE=ON -DGX_FUZZ=ON \
  -DGX_TEST_PROGRAMS=sanitized -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-sanitized --parallel "$(nproc)" --target "$@" | grep -vE '^\[[0-9]+/[0-9]+\] ' || true
exit "${PIPESTATUS[0]}"
