#!/usr/bin/env bash
# Builds the program and writes a PNG of each window state into the folder given as argument, from
# the demonstration projects of examples/: a reviewer's tool, and the source of the user guide's
# pictures.
#
#   bash scripts/screenshots.sh FOLDER [STATE...]
#
# The pictures are taken by tools/screenshots (gx-orn-screenshots), which builds the real windows
# on the bundled catalogue, on Qt's off-screen platform (no display needed). Every state is one
# function in tools/screenshots/screenshotstates.cpp and one line in the table at its end:
#
#   void StartPage(ShotContext &c) { ui::TfrmTavMain w(c.App()); w.resize(1276, 862); c.Save(w, "demarrage"); }
#   ...
#   {"main-window-start", StartPage},
#
# A state that needs a project opens one of c.Examples() with c.Open(path) (recomputed and validated
# as the window shows it). Naming states after the folder name keeps only those pictures:
#
#   bash scripts/screenshots.sh /tmp/captures report-viewer
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "Utilisation : bash scripts/screenshots.sh DOSSIER [ÉTAT...]" >&2
  exit 2
fi
out=$(realpath -m "$1")
shift
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)" --target gx-orn-screenshots
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen build/bin/gx-orn-screenshots "$out" examples "$@"
