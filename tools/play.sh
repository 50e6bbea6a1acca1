#!/usr/bin/env bash
# Builds the game and plays it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
exec ./build/game/poolhall "$@"
