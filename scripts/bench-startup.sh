#!/usr/bin/env bash
# Times the program's start-up to its shown start page against a bare Qt Widgets window program
# started the same way (bench/startup/barewindow.cpp). Each run starts the program, takes the moment
# its window is first painted (GX_REPORT_SHOWN=1: the program writes it to standard error) and lets
# it close right after (GX_QUIT_AFTER_MS=0); both times are counted from the process start, the
# second to the process end (for information). Runs are interleaved so that a load from elsewhere on
# the machine spreads over both; the medians are compared with the target (the program's shown
# start page within 1.3 × the bare window's).
#
#   bash scripts/bench-startup.sh [RUNS]      (default 21)
#
# The judged timing runs on an X server (a private Xvfb), as a person starts the program; the same
# timing on Qt's offscreen platform, which skips the display connection and its fonts, follows for
# information. QT_QPA_PLATFORM=offscreen judges that one instead. Not part of the tests.
#
# Exit status 1 when the target is missed.
set -euo pipefail
runs=${1:-21}
cd "$(dirname "$0")/.."
# scripts/bench.sh builds every program first and sets GX_BENCH_BUILT=1.
if [ "${GX_BENCH_BUILT:-}" != 1 ]; then
  bash scripts/setup.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build --parallel "$(nproc)" --target gx-orn gx-bench-bare-window
fi

export GX_QUIT_AFTER_MS=0 GX_REPORT_SHOWN=1 GX_DIALOGS=console

# time_pair PLATFORM JUDGED: prints the medians and the verdict; status 1 when a judged target is missed.
time_pair() {
  QT_QPA_PLATFORM=$1 python3 - "$runs" "$2" <<'PY'
import os, statistics, subprocess, sys, time

runs, judged = int(sys.argv[1]), sys.argv[2] == "yes"

def one(program):
    start = time.monotonic_ns() // 1000
    done = subprocess.run([program], capture_output=True, text=True)
    end = time.monotonic_ns() // 1000
    shown = [int(line.split()[1]) for line in done.stderr.splitlines() if line.startswith("shown ")]
    if done.returncode != 0 or not shown:
        sys.exit(f"échec : {program} (statut {done.returncode})\n{done.stderr}")
    return (shown[0] - start) / 1000, (end - start) / 1000

programs = {"gx-orn": "build/bin/gx-orn", "fenêtre Qt nue": "build/bin/gx-bench-bare-window"}
for path in programs.values():  # the first run warms the disk cache and the font cache
    one(path)
times = {name: [] for name in programs}
for _ in range(runs):
    for name, path in programs.items():
        times[name].append(one(path))
print(f"== Démarrage jusqu'à la page d'accueil affichée ({runs} essais, médianes, plateforme {os.environ['QT_QPA_PLATFORM']}) ==")
med = {}
for name, values in times.items():
    med[name] = (statistics.median(v[0] for v in values), statistics.median(v[1] for v in values))
    print(f"  {name:<20} affichée à {med[name][0]:7.1f} ms   fin du processus à {med[name][1]:7.1f} ms")
ratio = med["gx-orn"][0] / med["fenêtre Qt nue"][0]
met = ratio <= 1.3
verdict = ("atteint" if met else "MANQUÉ ") if judged else "pour information"
print(f"  [{verdict}] démarrage de gx-orn jusqu'à sa page d'accueil affichée ≤ 1,3 × celui d'une fenêtre Qt nue"
      f" (plateforme {os.environ['QT_QPA_PLATFORM']}, charge {os.getloadavg()[0]:.1f}) : {ratio:.2f}")
sys.exit(0 if met or not judged else 1)
PY
}

status=0
if [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
  time_pair offscreen yes || status=1
else
  display=:$((90 + RANDOM % 400))
  Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  sleep 1
  DISPLAY=$display time_pair xcb yes || status=1
  time_pair offscreen no
fi
exit $status
