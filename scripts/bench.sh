#!/usr/bin/env bash
# Every timing of the program against its target, in one run, ending with one summary:
#   - the core (gx-bench): generated projects (1 000, 5 000, 10 000 and 100 000 measures in buildings
#     of 50, then 10 000, 30 000 and 100 000 buildings of one measure) against plain SQLCipher reading
#     and writing the same file; every figure judged at every shape, printed beside it, and each cost
#     per measure or per building fitted over the sizes of its kind; medians of 7 repetitions, run in
#     turn (the library's random interleaving aborts on benchmarks that pause their timing, in
#     Debian's version); extra arguments go to it (e.g. --benchmark_filter=LoadFromFile);
#   - the peak memory of the command-line tool on the 5 000-measure project;
#   - the step-2 grid at the same shapes (gx-bench-grid) and the main window's opening of large
#     projects (gx-bench-window-open), on Qt's offscreen platform, judged on the clock (what a person
#     waits), the processor time beside it; a person's changes on 100 000 buildings
#     (gx-bench-window-edit: an edit, a removal, their undo, step 3 shown again);
#   - the report viewer (gx-bench-viewer), when the build has that program;
#   - the start-up to the shown start page against a bare Qt window (scripts/bench-startup.sh, on a
#     private Xvfb).
# Every line a program prints with "[atteint]" or "[MANQUÉ ]" is gathered at the end under
# "== Résumé de tous les objectifs ==". Exit status 1 when a target is missed or a program fails.
# Not part of the tests; run it on a quiet machine all the same (the load average is printed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=(gx-bench gx-orn-cli gx-bench-grid gx-bench-window-open gx-bench-window-edit gx-orn gx-bench-bare-window)
viewer=no
# The list is read whole: "grep -q" would close the pipe early and, under pipefail, fail the test.
if cmake --build build --target help | grep -c gx-bench-viewer >/dev/null; then
  targets+=(gx-bench-viewer)
  viewer=yes
fi
cmake --build build --parallel "$(nproc)" --target "${targets[@]}"

keep=$(mktemp -d)
trap 'rm -rf "$keep"' EXIT
log="$keep/sortie.log"
: >"$log"
status=0

# run TITLE COMMAND...: shows and keeps the output; a program that fails without a verdict of its own
# leaves one in the summary.
run() {
  local title=$1 rc
  shift
  printf '\n######## %s (charge %s)\n' "$title" "$(cut -d' ' -f1 /proc/loadavg)" | tee -a "$log"
  set +e
  "$@" 2>&1 | tee -a "$log"
  rc=${PIPESTATUS[0]}
  set -e
  if [ "$rc" -ne 0 ]; then
    status=1
    if [ "$rc" -ne 1 ]; then
      echo "  [MANQUÉ ] $title : le programme a échoué (statut $rc), sans chiffre" | tee -a "$log"
    fi
  fi
}

run "Noyau (gx-bench)" env GX_BENCH_KEEP_DIR="$keep" build/bin/gx-bench --benchmark_repetitions=7 \
  --benchmark_min_time=0.2 \
  --benchmark_display_aggregates_only=true "$@"

# Peak memory of the command-line tool opening the 5 000-measure project (every measure recomputed),
# validating it and writing each report; target 100 MiB for the HTML documents, PDF shown as well.
# shellcheck disable=SC2317 # called through run
memory() {
  local project="$keep/projet-5000-mesures.gxorn" failed=0
  if [ ! -f "$project" ]; then
    echo "  [MANQUÉ ] mémoire de pointe de gx-orn-cli : le projet de 5 000 mesures n'a pas été gardé par gx-bench"
    return 1
  fi
  echo "== Mémoire de pointe de gx-orn-cli, projet de 5 000 mesures (/usr/bin/time -v) =="
  local cli=(build/bin/gx-orn-cli --catalogue build/bin/TavData.sdb)
  while read -r label target args; do
    # shellcheck disable=SC2086
    if ! /usr/bin/time -v "${cli[@]}" $args >/dev/null 2>"$keep/time.log"; then
      echo "  [MANQUÉ ] mémoire de pointe de gx-orn-cli $label : échec de la commande"
      tail -5 "$keep/time.log"
      failed=1
      continue
    fi
    local kib mib verdict
    kib=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$keep/time.log")
    mib=$(awk -v k="$kib" 'BEGIN {printf "%.1f", k / 1024}')
    if [ "$target" = oui ]; then
      if [ "$kib" -lt $((100 * 1024)) ]; then verdict="[atteint]"; else verdict="[MANQUÉ ]"; failed=1; fi
      echo "  $verdict mémoire de pointe de gx-orn-cli $label, projet de 5 000 mesures < 100 Mio : $mib Mio"
    else
      echo "  (pour information) mémoire de pointe de gx-orn-cli $label, projet de 5 000 mesures : $mib Mio"
    fi
  done <<LIST
check oui check $project
rapport-saisie-html oui report $project --kind saisie -o $keep/saisie.html
rapport-synthese-html oui report $project --kind synthese -o $keep/synthese.html
rapport-saisie-pdf non report $project --kind saisie -o $keep/saisie.pdf
LIST
  return "$failed"
}
run "Mémoire de gx-orn-cli" memory

run "Grille de l'étape 2 (gx-bench-grid)" env QT_QPA_PLATFORM=offscreen build/bin/gx-bench-grid
run "Ouverture dans la fenêtre (gx-bench-window-open)" env QT_QPA_PLATFORM=offscreen build/bin/gx-bench-window-open
run "Changements dans la fenêtre (gx-bench-window-edit)" env QT_QPA_PLATFORM=offscreen build/bin/gx-bench-window-edit
if [ "$viewer" = yes ]; then
  run "Visionneuse des rapports (gx-bench-viewer)" env QT_QPA_PLATFORM=offscreen build/bin/gx-bench-viewer
fi
run "Démarrage (scripts/bench-startup.sh)" env GX_BENCH_BUILT=1 bash scripts/bench-startup.sh

echo
echo "== Résumé de tous les objectifs (charge $(cut -d' ' -f1-3 /proc/loadavg)) =="
if ! grep -F -e '[atteint]' -e '[MANQUÉ ]' "$log"; then
  echo "  [MANQUÉ ] aucun objectif n'a été imprimé"
  status=1
fi
if grep -qF '[MANQUÉ ]' "$log"; then
  status=1
fi
exit $status
