#!/usr/bin/env bash
# Measures the peak memory (resident set) of a scripted offscreen run of the
# game: FRAMES frames of stage STAGE, then a screenshot; fails above LIMIT_MB.
# Without a wait for each frame, software GL queues frames without bound.
#
#   bash tools/offscreen-memory.sh [STAGE] [FRAMES] [LIMIT_MB]    (default 10 300 300)
set -euo pipefail
cd "$(dirname "$0")/.."
stage=${1:-10} frames=${2:-300} limit=${3:-300}
build="${BUILD_DIR:-build}"
command -v /usr/bin/time >/dev/null || { echo "offscreen-memory: GNU time is needed (apt-get install time)" >&2; exit 1; }
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT
report=$(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null /usr/bin/time -f "%M %e" \
  "$build/game/poolhall" --stage "$stage" --frames "$frames" --screenshot "$shot" 2>&1 >/dev/null | tail -1)
read -r kbytes seconds <<<"$report"
megabytes=$((kbytes / 1024))
echo "stage $stage, $frames frames: peak $megabytes MB, $seconds s"
[ "$megabytes" -le "$limit" ] || { echo "offscreen-memory: above $limit MB" >&2; exit 1; }
