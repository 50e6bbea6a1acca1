#!/usr/bin/env bash
# Builds the fuzz configuration and runs fuzz targets for a given time.
#
#   bash tools/fuzz.sh [--jobs N] [--merge] SECONDS [TARGET...]
#
# Every target of fuzz/ (all by default) runs SECONDS, N at once (default 1),
# from its corpus fuzz/corpus/<target>/ and its regressions
# fuzz/regressions/<target>/. New inputs go to build-fuzz/fuzz-new/<target>/,
# an input that crashes, leaks, runs over 10 s or over 2 GB to
# build-fuzz/fuzz-found/<target>/, the fuzzer's output to
# build-fuzz/fuzz-logs/<target>.log. --merge then folds the new inputs into
# the corpus, minimised: the fewest inputs that still reach every edge the
# corpus and the new inputs reach (SECONDS 0 only merges), and empties
# build-fuzz/fuzz-new/<target>/. Exits 1 when a target found
# something. BUILD_JOBS sets the build's parallel jobs (all cores by
# default). Needs clang 14 and its libFuzzer runtime, which it installs
# (clang-14, libclang-rt-14-dev), with the packages of tools/deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=1
merge=0
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs="$2"; shift 2 ;;
    --merge) merge=1; shift ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    *) break ;;
  esac
done
if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: tools/fuzz.sh [--jobs N] [--merge] SECONDS [TARGET...]" >&2
  exit 2
fi
seconds="$1"
shift
# The targets as fuzz/CMakeLists.txt lists them.
read -r -a all_targets <<<"$(sed -n 's/^ *set(FUZZ_TARGETS \(.*\))$/\1/p' fuzz/CMakeLists.txt)"
targets=("${@:-${all_targets[@]}}")
for t in "${targets[@]}"; do
  [[ " ${all_targets[*]} " == *" $t "* ]] || { echo "no fuzz target named $t (targets: ${all_targets[*]})" >&2; exit 2; }
done

bash tools/deps.sh
missing=()
for p in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOOLHALL_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 "${launcher[@]}" >/dev/null
ninja -C build-fuzz -j "${BUILD_JOBS:-$(nproc)}" "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
run() {
  local t="$1" dict=()
  [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
  mkdir -p "build-fuzz/fuzz-new/$t" "build-fuzz/fuzz-found/$t" "fuzz/regressions/$t"
  "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/fuzz-found/$t/" "${dict[@]}" \
    "build-fuzz/fuzz-new/$t" "fuzz/corpus/$t" "fuzz/regressions/$t" >"build-fuzz/fuzz-logs/$t.log" 2>&1
}
mkdir -p build-fuzz/fuzz-logs
[ "$seconds" -eq 0 ] && targets_to_run=() || targets_to_run=("${targets[@]}")
[ ${#targets_to_run[@]} -gt 0 ] && echo "Fuzzing ${targets[*]} for $seconds s each, $jobs at once"
pids=()
for t in "${targets_to_run[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run "$t" &
  pids+=($!)
done
status=()
for pid in "${pids[@]}"; do
  if wait "$pid"; then status+=(0); else status+=(1); fi
done

found=0
[ ${#targets_to_run[@]} -gt 0 ] && printf '%-16s %12s %10s %8s %s\n' target runs "runs/s" "rss MB" result
for i in "${!targets_to_run[@]}"; do
  t="${targets_to_run[$i]}"
  log="build-fuzz/fuzz-logs/$t.log"
  stat() { grep -o "stat::$1: *[0-9]*" "$log" | grep -o '[0-9]*$' || echo "-"; }
  result=ok
  if [ "${status[$i]}" -ne 0 ] || [ -n "$(ls -A "build-fuzz/fuzz-found/$t")" ]; then
    result="FOUND: see $log and build-fuzz/fuzz-found/$t/"
    found=1
  fi
  printf '%-16s %12s %10s %8s %s\n' "$t" "$(stat number_of_executed_units)" "$(stat average_exec_per_sec)" \
    "$(stat peak_rss_mb)" "$result"
done

if [ "$merge" -eq 1 ]; then
  for t in "${targets[@]}"; do
    minimised="build-fuzz/fuzz-merge/$t"
    rm -rf "$minimised" && mkdir -p "$minimised"
    mkdir -p "build-fuzz/fuzz-new/$t"
    "build-fuzz/fuzz/fuzz_$t" -set_cover_merge=1 -use_counters=0 -timeout=10 -rss_limit_mb=2048 "$minimised" \
      "fuzz/corpus/$t" "build-fuzz/fuzz-new/$t" >"build-fuzz/fuzz-logs/$t-merge.log" 2>&1
    rm -f "fuzz/corpus/$t"/* && cp "$minimised"/* "fuzz/corpus/$t"/
    rm -rf "build-fuzz/fuzz-new/$t"  # all in the corpus now, or redundant
    echo "$t corpus: $(ls "fuzz/corpus/$t" | wc -l) files, $(du -sb "fuzz/corpus/$t" | cut -f1) bytes"
  done
fi
exit "$found"
