#!/usr/bin/env bash
# Times the core on generated projects (1 to 100 buildings of 50 measures, then 10 000 and 100 000
# buildings of one measure) against plain SQLCipher reading and writing the same file, and prints a
# summary with the targets. Not part of the tests.
# Medians of 7 repetitions, interleaved at random so that a load from elsewhere on the machine
# spreads over every measurement instead of spoiling one; run it on a quiet machine all the same.
# Extra arguments go to the benchmark program (e.g. --benchmark_filter=LoadFromFile).
# Exit status 1 when a target is missed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)" --target gx-bench gx-orn-cli

keep=$(mktemp -d)
trap 'rm -rf "$keep"' EXIT
status=0
GX_BENCH_KEEP_DIR="$keep" build/bin/gx-bench --benchmark_repetitions=7 --benchmark_min_time=0.2 \
  --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true "$@" || status=$?

# Peak memory of the command-line tool opening the 5 000-measure project (every measure recomputed),
# validating it and writing each report; target 100 MiB for the HTML documents, PDF shown as well.
project="$keep/projet-5000-mesures.gxorn"
if [ -f "$project" ]; then
  echo
  echo "== Mémoire de pointe de gx-orn-cli, projet de 5 000 mesures (/usr/bin/time -v) =="
  cli=(build/bin/gx-orn-cli --catalogue build/bin/TavData.sdb)
  while read -r label target args; do
    # shellcheck disable=SC2086
    if ! /usr/bin/time -v "${cli[@]}" $args >/dev/null 2>"$keep/time.log"; then
      echo "  $label : échec de la commande"; tail -5 "$keep/time.log"; status=1; continue
    fi
    kib=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$keep/time.log")
    mib=$(awk -v k="$kib" 'BEGIN {printf "%.1f", k / 1024}')
    if [ "$target" = oui ]; then
      if [ "$kib" -lt $((100 * 1024)) ]; then verdict="[atteint] < 100 Mio"; else verdict="[MANQUÉ ] < 100 Mio"; status=1; fi
    else
      verdict="(pour information)"
    fi
    printf '  %-34s %8s Mio  %s\n' "$label" "$mib" "$verdict"
  done <<LIST
check oui check $project
rapport-saisie-html oui report $project --kind saisie -o $keep/saisie.html
rapport-synthese-html oui report $project --kind synthese -o $keep/synthese.html
rapport-saisie-pdf non report $project --kind saisie -o $keep/saisie.pdf
LIST
fi
exit $status
