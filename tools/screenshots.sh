#!/usr/bin/env bash
# Builds the game and saves offscreen screenshots of its screens to
# build/artifacts/ (drawn with GL 3.3 core) and build/artifacts/gles/ (with
# GLES 3.0, as phones draw them): the title, the stage select, the loading
# bar, a stage with its title, the pause menu and the clear panel.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
if [ "$build" = build ]; then bash tools/build.sh; fi
shoot() {  # context, screen, then any further flags
  local gl="$1" screen="$2" folder="$build/artifacts"
  shift 2
  [ "$gl" = es ] && folder="$folder/gles"
  mkdir -p "$folder"
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null \
    "./$build/game/poolhall" --gl "$gl" --show "$screen" --screenshot "$folder/$screen.png" "$@"
}
for gl in core es; do
  # The front end from the title; the stage screens straight in stage 1.
  for screen in title select loading; do shoot "$gl" "$screen"; done
  for screen in stage menu clear; do shoot "$gl" "$screen" --stage 1; done
done
ls -l "$build/artifacts" "$build/artifacts/gles"
