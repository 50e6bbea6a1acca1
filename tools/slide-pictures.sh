#!/usr/bin/env bash
# Builds the viewer and renders, offscreen, for every shipped stage a picture
# of each large pool with its slides and a picture from each ride, into
# build/artifacts/slides/ (stage_NN_pool_K.png, stage_NN_ride_K.png).
#
#   bash tools/slide-pictures.sh [RIDE_SECONDS]   (default 9: into the helix)
#   BUILD_DIR picks the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
seconds="${1:-9}"
if [ ! -f "$build/build.ninja" ]; then bash tools/build.sh; fi
cmake --build "$build" --target viewer
out="$build/artifacts/slides"
mkdir -p "$out"
rm -f "$out"/stage_*.png

no_such_part=3
shoot() {  # name, then the viewer's options; false when the stage has no such pool or slide
  local name="$1"
  shift
  local status=0 log
  log=$(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null \
    "./$build/editor/viewer" --width 960 --height 600 --screenshot "$out/$name.png" "$@" 2>&1) || status=$?
  if [ "$status" -eq "$no_such_part" ]; then return 1; fi
  if [ "$status" -ne 0 ]; then
    echo "$log" >&2
    echo "slide-pictures: the viewer failed on $name" >&2
    exit "$status"
  fi
}

for file in Assets/Resources/Stages/stage_*.json; do
  number=$(basename "$file" .json)
  number=${number#stage_}
  stage=$((10#$number))
  for ((k = 0; ; k++)); do shoot "stage_${number}_pool_$k" --stage "$stage" --pool-view "$k" || break; done
  for ((k = 0; ; k++)); do
    shoot "stage_${number}_ride_$k" --stage "$stage" --ride "$k" --ride-seconds "$seconds" || break
  done
done
ls -1 "$out"
