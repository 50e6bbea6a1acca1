#!/usr/bin/env bash
# Builds the game and saves offscreen screenshots of its screens to
# build/artifacts/: the title, the stage select, the loading bar, a stage
# with its title, the pause menu and the clear panel.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
if [ "$build" = build ]; then bash tools/build.sh; fi
mkdir -p "$build/artifacts"
shoot() {  # screen, then any further flags
  local screen="$1"
  shift
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null \
    "./$build/game/poolhall" --show "$screen" --screenshot "$build/artifacts/$screen.png" "$@"
}
# The front end from the title; the stage screens straight in stage 1.
for screen in title select loading; do shoot "$screen"; done
for screen in stage menu clear; do shoot "$screen" --stage 1; done
ls -l "$build/artifacts"
