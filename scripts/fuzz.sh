#!/usr/bin/env bash
# Builds the libFuzzer targets in the sanitized build (build-sanitized/, scripts/sanitized-build.sh;
# the project-file target reads project files without encryption) and runs them for a while.
#   scripts/fuzz.sh TARGET SECONDS    one target
#   scripts/fuzz.sh all SECONDS       every target, SECONDS each
# Targets: projectfile json commandline captions numbertext.
# Each run replays tests/fuzz/corpus/<target>/ first (seeds and the inputs of bugs once found), then
# mutates; what it learns is kept in build-sanitized/fuzzing/corpus/<target>/. A crash, a hang (10 s)
# or a leak is written to build-sanitized/fuzzing/artifacts/ and ends the script with status 1: fix
# the bug, then add the input to tests/fuzz/corpus/<target>/ so that every test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

all_targets=(projectfile json commandline captions numbertext)
if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh TARGET|all SECONDS   (targets: ${all_targets[*]})" >&2
  exit 2
fi
if [ "$1" = all ]; then
  targets=("${all_targets[@]}")
elif [[ " ${all_targets[*]} " == *" $1 "* ]]; then
  targets=("$1")
else
  echo "fuzz.sh: unknown target $1 (${all_targets[*]})" >&2
  exit 2
fi
seconds=$2

bash scripts/sanitized-build.sh fuzz-targets

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p build-sanitized/fuzzing/artifacts build-sanitized/fuzzing/logs
status=0
for target in "${targets[@]}"; do
  mkdir -p "build-sanitized/fuzzing/corpus/$target"
  log="build-sanitized/fuzzing/logs/$target.log"
  if build-sanitized/bin/fuzz-"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="build-sanitized/fuzzing/artifacts/$target-" "build-sanitized/fuzzing/corpus/$target" \
      "tests/fuzz/corpus/$target" >"$log" 2>&1; then
    echo "fuzz $target : $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "$log" | tail -1)s, rien trouvé"
  else
    echo "fuzz $target : ÉCHEC (journal $log)" >&2
    grep -E 'ERROR|SUMMARY|Test unit written|==[0-9]+==' "$log" | head -20 >&2
    status=1
  fi
done
exit $status
