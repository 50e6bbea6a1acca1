#!/usr/bin/env bash
# Builds the game and saves offscreen screenshots of its screens to
# build/artifacts/: the title, the stage select, the loading bar, a stage
# with its title, the menu, the clear panel and the map picker, in a desktop
# window as a keyboard player sees them, and on a wide phone held sideways
# (2400x1080) and an upright one (1080x2400) as a touch player does.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
if [ "$build" = build ]; then bash tools/build.sh; fi
mkdir -p "$build/artifacts"
shoot() {  # file name, screen, then any further flags
  local name="$1" screen="$2"
  shift 2
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null \
    "./$build/game/poolhall" --show "$screen" --screenshot "$build/artifacts/$name.png" "$@"
}
# The front end from the title; the stage screens straight in stage 1.
shoot_all() {  # suffix, prefix of the screen, then any further flags
  local suffix="$1" prefix="$2"
  shift 2
  for screen in title select loading picker; do shoot "$screen$suffix" "$prefix$screen" "$@"; done
  for screen in stage menu clear; do shoot "$screen$suffix" "$prefix$screen" --stage 1 "$@"; done
}
shoot_all "" ""
for size in 2400x1080 1080x2400; do shoot_all "_$size" "touch-" --size "$size"; done
ls -l "$build/artifacts"
