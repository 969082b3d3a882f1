#!/usr/bin/env bash
# Times the program's start-up to its shown first page against a bare Qt Widgets window program
# started the same way (bench/startup/barewindow.cpp): both on the same platform, each closing its
# window as soon as it is shown (GX_QUIT_AFTER_MS=0), from process start to process end. Runs are
# interleaved so that a load from elsewhere on the machine spreads over both; the medians are
# compared with the target (the program within 1.3 × the bare window). Not part of the tests.
#
#   bash scripts/bench-startup.sh [RUNS]      (default 15; QT_QPA_PLATFORM may be set, default offscreen)
#
# Exit status 1 when the target is missed.
set -euo pipefail
runs=${1:-15}
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)" --target gx-orn gx-bench-bare-window

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} GX_QUIT_AFTER_MS=0 GX_DIALOGS=console

elapsed_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || { echo "échec : $*" >&2; return 1; }
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

program=() bare=()
elapsed_ms build/bin/gx-orn >/dev/null # first run warms the disk cache and the font cache
elapsed_ms build/bin/gx-bench-bare-window >/dev/null
for _ in $(seq "$runs"); do
  program+=("$(elapsed_ms build/bin/gx-orn)")
  bare+=("$(elapsed_ms build/bin/gx-bench-bare-window)")
done
p=$(printf '%s\n' "${program[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
ratio=$(awk -v p="$p" -v b="$b" 'BEGIN {printf "%.2f", p / b}')
echo "== Démarrage jusqu'à la première page affichée ($runs essais, médianes, plateforme $QT_QPA_PLATFORM) =="
printf '  %-28s %6s ms\n' "gx-orn" "$p" "fenêtre Qt nue" "$b"
if awk -v r="$ratio" 'BEGIN {exit !(r <= 1.3)}'; then
  echo "  rapport $ratio  [atteint] ≤ 1,3"
else
  echo "  rapport $ratio  [MANQUÉ ] ≤ 1,3"
  exit 1
fi
