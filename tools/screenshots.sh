#!/usr/bin/env bash
# Builds the game and saves offscreen screenshots of its screens to
# build/artifacts/: the title, the stage select, the loading bar, a stage
# with its title, the menu, the clear panel and the map picker, in a desktop
# window as a keyboard player sees them, and on a wide phone held sideways
# (2400x1080) and an upright one (1080x2400) as a touch player does; all with
# GL 3.3 core, and the phone shots again with GLES 3.0, as phones draw them,
# into build/artifacts/gles/.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
if [ "$build" = build ]; then bash tools/build.sh; fi
shoot() {  # context, file name, screen, then any further flags
  local gl="$1" name="$2" screen="$3" folder="$build/artifacts"
  shift 3
  [ "$gl" = es ] && folder="$folder/gles"
  mkdir -p "$folder"
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null \
    "./$build/game/poolhall" --gl "$gl" --show "$screen" --screenshot "$folder/$name.png" "$@"
}
# The front end from the title; the stage screens straight in stage 1.
shoot_all() {  # context, suffix, prefix of the screen, then any further flags
  local gl="$1" suffix="$2" prefix="$3"
  shift 3
  for screen in title select loading picker; do shoot "$gl" "$screen$suffix" "$prefix$screen" "$@"; done
  for screen in stage menu clear; do shoot "$gl" "$screen$suffix" "$prefix$screen" --stage 1 "$@"; done
}
shoot_all core "" ""
for gl in core es; do
  for size in 2400x1080 1080x2400; do shoot_all "$gl" "_$size" "touch-" --size "$size"; done
done
ls -l "$build/artifacts" "$build/artifacts/gles"
