#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need.
# Safe to run again: packages already present are left as they are.
# Sourced (as tools/cross-arm64.sh does), it only sets the package list.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libbullet-dev libimgui-dev nlohmann-json3-dev libglm-dev
  libopenal-dev libstb-dev libspdlog-dev libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libvorbis-dev
  libgles-dev
  python3 python3-glad glslang-tools
  xvfb xauth libgl1-mesa-dri libegl1 mesa-utils
  fonts-dejavu-core
)

# Installs whichever of the named packages are missing.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  install_missing "${packages[@]}"
fi
