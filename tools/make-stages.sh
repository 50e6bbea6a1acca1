#!/usr/bin/env bash
# Builds poolgen and writes the shipped stage documents
# (Assets/Resources/Stages/stage_NN.json) and the sample map documents of the
# map picker (Assets/Resources/Maps/*.json). Every line names all its settings,
# so each document can be made again alone. The seeds were chosen with
# tools/search-stage-seeds.sh for a start and goal far apart on a path that
# keeps out of the sunken pools; stages 2, 4 and
# 5 always get a large pool, 1 and 3 never; 6, 7, 8 and 10 were picked with one.
# Every stage is checked against the stage rules (slides clear of walls, floors
# and each other, reachable starts, rides that end where the player walks on and
# out of the water, props on their floors, ceiling steps closed): poolgen
# --check refuses to save a stage that breaks one, and the script stops there.
# The shared seed fixes the engine's shared generator (vertical partition
# cuts, slide names), so the same line always gives the same document.
#
#   bash tools/make-stages.sh          (POOLGEN_BUILD_DIR picks the build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${POOLGEN_BUILD_DIR:-build}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}"
fi
cmake --build "$build_dir" --target poolgen
poolgen=("$build_dir/editor/poolgen" --quiet --summary)
main_map=(--command "Generate Main Map (Clear + Build)" --check)

# Stages: the main map with the stage's own rules (stageNo), growing from 20 x 20 to 40 x 40.
"${poolgen[@]}" "${main_map[@]}" --stageNo 1  --width 20 --height 20 --cellSize 4 --seed 350 --shared-seed 350 --save-stage 1
"${poolgen[@]}" "${main_map[@]}" --stageNo 2  --width 22 --height 22 --cellSize 4 --seed 234 --shared-seed 234 --save-stage 2
"${poolgen[@]}" "${main_map[@]}" --stageNo 3  --width 24 --height 24 --cellSize 4 --seed 225 --shared-seed 225 --save-stage 3
"${poolgen[@]}" "${main_map[@]}" --stageNo 4  --width 26 --height 26 --cellSize 4 --seed 378 --shared-seed 378 --save-stage 4
"${poolgen[@]}" "${main_map[@]}" --stageNo 5  --width 28 --height 28 --cellSize 4 --seed 218 --shared-seed 218 --save-stage 5
"${poolgen[@]}" "${main_map[@]}" --stageNo 6  --width 30 --height 30 --cellSize 4 --seed 297 --shared-seed 297 --save-stage 6
"${poolgen[@]}" "${main_map[@]}" --stageNo 7  --width 32 --height 32 --cellSize 4 --seed 221 --shared-seed 221 --save-stage 7
"${poolgen[@]}" "${main_map[@]}" --stageNo 8  --width 35 --height 35 --cellSize 4 --seed 221 --shared-seed 221 --save-stage 8
"${poolgen[@]}" "${main_map[@]}" --stageNo 9  --width 38 --height 38 --cellSize 4 --seed 225 --shared-seed 225 --save-stage 9
"${poolgen[@]}" "${main_map[@]}" --stageNo 10 --width 40 --height 40 --cellSize 4 --seed 355 --shared-seed 355 --save-stage 10

# Maps for the map picker: the five test recipes and three main maps.
maps=Assets/Resources/Maps
"${poolgen[@]}" --command "Generate Simple Pool Room"        --stageNo 1 --width 20 --height 20 --cellSize 4 --seed 12345 --shared-seed 12345 --out "$maps/simple_pool_room.json"
"${poolgen[@]}" --command "Generate Maze Pool"               --stageNo 1 --width 21 --height 21 --cellSize 4 --seed 12345 --shared-seed 12345 --out "$maps/maze_pool.json"
"${poolgen[@]}" --command "Generate Stair Room"              --stageNo 1 --width 20 --height 20 --cellSize 4 --seed 12345 --shared-seed 12345 --out "$maps/stair_room.json"
"${poolgen[@]}" --command "Generate Pool Complex"            --stageNo 1 --width 24 --height 24 --cellSize 4 --seed 12345 --shared-seed 12345 --out "$maps/pool_complex.json"
"${poolgen[@]}" --command "Generate StairsAndPoolsWithRails" --stageNo 1 --width 24 --height 24 --cellSize 4 --seed 12345 --shared-seed 12345 --out "$maps/stairs_and_pools_with_rails.json"
"${poolgen[@]}" "${main_map[@]}" --stageNo 1 --width 20 --height 20 --cellSize 4 --seed 256  --shared-seed 256  --out "$maps/main_20x20.json"
"${poolgen[@]}" "${main_map[@]}" --stageNo 2 --width 30 --height 30 --cellSize 4 --seed 1114 --shared-seed 1114 --out "$maps/main_30x30.json"
"${poolgen[@]}" "${main_map[@]}" --stageNo 5 --width 40 --height 40 --cellSize 4 --seed 1191 --shared-seed 1191 --out "$maps/main_40x40.json"
