#!/usr/bin/env bash
# Searches seeds for one stage's main map and prints the best few: the start
# and goal as far apart as possible (grid distance, then the length of the
# recorded search path), and, with WANT_LARGE_POOL=1, at least one large pool
# with its slides. Seeds whose recorded path runs through a pool are left
# out: a pool is sunk below its room, so the way may not lead back up. So are
# seeds whose map breaks a stage rule (poolgen --check), which make-stages.sh
# would refuse. The shared seed is taken equal to the seed. The chosen
# seeds go into tools/make-stages.sh by hand. POOLGEN_BUILD_DIR names the
# build folder (default build).
#
#   bash tools/search-stage-seeds.sh STAGE WIDTH HEIGHT [FIRST_SEED] [LAST_SEED]
#   WANT_LARGE_POOL=1 bash tools/search-stage-seeds.sh 6 30 30 1 300
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 3 ]; then
  sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
stage=$1 width=$2 height=$3 first=${4:-1} last=${5:-200}
build_dir=${POOLGEN_BUILD_DIR:-build}
if ! build_log=$(cmake --build "$build_dir" --target poolgen 2>&1); then
  echo "$build_log" >&2
  exit 1
fi
poolgen=$build_dir/editor/poolgen

for seed in $(seq "$first" "$last"); do
  "$poolgen" --quiet --summary --stageNo "$stage" --width "$width" --height "$height" --cellSize 4 \
    --seed "$seed" --shared-seed "$seed" 2>/dev/null | grep '^summary:' || true
done | awk -v want="${WANT_LARGE_POOL:-0}" '
  {
    for (i = 2; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
    if (want == 1 && (v["largePools"] < 1 || v["slides"] < 1)) next
    if (v["pathInWater"] > 0 || v["breaks"] > 0) next
    printf "%d %d seed=%s distance=%s path=%s largePools=%s slides=%s\n",
      v["distance"], v["path"], v["seed"], v["distance"], v["path"], v["largePools"], v["slides"]
  }' | sort -k1,1nr -k2,2nr | head -5 | cut -d' ' -f3-
