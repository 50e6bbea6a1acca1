#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test there; any report fails its test. Leaks
# inside the system's GL driver, and only those, are suppressed
# (tools/sanitizer-gl-driver.supp).
#
#   bash tools/test-sanitized.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
build=build-asan
if [ ! -f "$build/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize "${launcher[@]}"
fi
jobs=${JOBS:-$(nproc)}
cmake --build "$build" --parallel "$jobs"
# Mesa's driver stays loaded to the end, so that the leak report can name
# it: frames in a library already unloaded have no name to suppress by.
driver_dir="/usr/lib/$(gcc -dumpmachine)"
export LD_PRELOAD="$(gcc -print-file-name=libasan.so):$driver_dir/dri/swrast_dri.so:$driver_dir/libEGL_mesa.so.0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizer-gl-driver.supp:print_suppressions=0"
cd "$build"
ctest --output-on-failure --parallel "$jobs" --timeout 1200 "$@"
