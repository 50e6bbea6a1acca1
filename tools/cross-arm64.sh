#!/usr/bin/env bash
# Builds everything for ARM64, the phones' processor, with Debian's aarch64
# cross compiler into build-arm64/, then runs the test suite there under
# qemu's user-mode emulation. The engine's libraries and Mesa are Debian's
# arm64 packages, installed beside the host's (dpkg multiarch). The GL tests
# draw with Mesa's softpipe (llvmpipe's compiled shaders crash under qemu),
# all but those of whole stages, which take minutes each emulated.
#
#   bash tools/cross-arm64.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  $sudo dpkg --add-architecture arm64
fi
# The host's tools, and every library and GL driver package of the native
# build for arm64 (the header-only ones serve both architectures as they are).
arm64=()
for p in "${packages[@]}"; do
  case "$p" in
    nlohmann-json3-dev | libglm-dev) ;;
    lib*-dev | libgl1-mesa-dri | libegl1) arm64+=("$p:arm64") ;;
  esac
done
install_missing g++-aarch64-linux-gnu qemu-user "${arm64[@]}"

build=build-arm64
if [ ! -f "$build/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/aarch64-linux-gnu.cmake" "${launcher[@]}"
fi
jobs=${JOBS:-$(nproc)}
cmake --build "$build" --parallel "$jobs"
cd "$build"
GALLIUM_DRIVER=softpipe ctest --output-on-failure --parallel "$jobs" --timeout 900 \
  --exclude-regex 'StageRenderTest|StageContextParityTest|ScreenshotContextTest' "$@"
