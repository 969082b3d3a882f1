#!/usr/bin/env bash
# Sets up, builds and starts the program on the bundled reference catalogue. A project file named
# on the command line may be relative to the folder the script is started from.
set -euo pipefail
args=()
for a in "$@"; do
  if [ -e "$a" ]; then args+=("$(realpath "$a")"); else args+=("$a"); fi
done
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec build/bin/gx-orn "${args[@]+"${args[@]}"}"
