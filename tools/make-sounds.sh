#!/usr/bin/env bash
# Synthesises the game's music and sound effects into Assets/Resources/Audio
# (editor/makesounds), turns the music into .ogg with sox, then measures
# every clip and fails if one is silent or clipped.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
audio="Assets/Resources/Audio"

command -v sox >/dev/null || { echo "make-sounds: sox is needed (apt-get install sox libsox-fmt-all)" >&2; exit 1; }
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}"
fi
cmake --build "$build" --target makesounds

rm -rf "$audio/SFX" "$audio/Player" "$audio/Music"
"$build/editor/makesounds" "$audio"

# Music is kept as Ogg Vorbis: a tenth of the size; the loop length stays exact.
for wav in "$audio"/Music/*.wav; do
  sox "$wav" -C 5 "${wav%.wav}.ogg"
  rm "$wav"
done

status=0
printf '%-34s %8s %8s %8s %8s\n' clip seconds peak rms kbytes
for file in "$audio"/SFX/*.wav "$audio"/Player/*.wav "$audio"/Music/*.ogg; do
  stats="$(sox "$file" -n stat 2>&1)"
  seconds="$(awk '/^Length/ {print $3}' <<<"$stats")"
  peak="$(awk '/^Maximum amplitude/ {max=$3} /^Minimum amplitude/ {min=-$3} END {print (max > min ? max : min)}' <<<"$stats")"
  rms="$(awk '/^RMS +amplitude/ {print $3}' <<<"$stats")"
  kbytes="$(( $(stat -c %s "$file") / 1024 ))"
  printf '%-34s %8.2f %8.3f %8.3f %8d\n' "${file#"$audio"/}" "$seconds" "$peak" "$rms" "$kbytes"
  if awk -v p="$peak" -v r="$rms" 'BEGIN {exit !(r < 0.005 || p >= 0.999)}'; then
    echo "make-sounds: $file is silent or clipped" >&2
    status=1
  fi
done
du -sh "$audio"
exit $status
