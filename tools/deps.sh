#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need.
# Safe to run again: packages already present are left as they are.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libbullet-dev libimgui-dev nlohmann-json3-dev libglm-dev
  libopenal-dev libstb-dev libspdlog-dev libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libvorbis-dev
  python3-glad glslang-tools
  xvfb xauth libgl1-mesa-dri libegl1 mesa-utils
  fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
