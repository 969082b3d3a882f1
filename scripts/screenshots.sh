#!/usr/bin/env bash
# Builds the program and writes PNG pictures of its windows into the folder given as argument, from
# the demonstration projects of examples/: a reviewer's tool. The build itself runs the same program
# for the state "guide", whose pictures the user guide shows (build/help/guide/images/).
#
#   bash scripts/screenshots.sh FOLDER [STATE...]
#
# The states, each one function in tools/screenshots and one line of the table at the end of
# tools/screenshots/screenshotstates.cpp:
#
#   guide              the guide's pictures: start page, file view (new project, recent projects),
#                      the three steps and the measure wizard on the buildings project, the summary
#                      report (guide-*.png, 8 pictures)
#   controls-gallery   every entry control in every option and state (1 picture)
#   main-window-steps  the three steps of each demonstration project (fenetre-*.png, 3 a project)
#   report-viewer      both reports of each demonstration project (rapport-*.png, 2 a project)
#   report-preview     the print preview of the first project's input report (1 picture)
#
# The pictures are taken by gx-orn-screenshots on the bundled catalogue, on Qt's off-screen platform
# (no display needed). Naming states after the folder keeps only their pictures:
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
