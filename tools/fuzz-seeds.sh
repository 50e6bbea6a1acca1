#!/usr/bin/env bash
# Makes the fuzzers' seed inputs from the shipped files, into
# fuzz/corpus/<target>/ as seed-*: windows of every stage and map (cut by
# tools/fuzz_crop_map.py), the material documents and sound indices as they
# are, subsets of the fonts to a few letters, the small clips, and short
# pieces of the others in each wave format the reader takes. Small seeds keep
# the fuzzers fast and the corpora lean. Installs the tools it needs.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(python3 python3-fonttools sox libsox-fmt-base)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
python=/usr/bin/python3  # Debian's, which has fontTools

res=Assets/Resources
out=fuzz/corpus
folder() { mkdir -p "$out/$1"; rm -f "$out/$1"/seed-*; echo "$out/$1"; }

maps=$(folder map_document)
for doc in "$res"/Stages/*.json "$res"/Maps/*.json; do $python tools/fuzz_crop_map.py "$doc" "$maps"; done
for doc in "$maps"/*.json; do mv "$doc" "$maps/seed-$(basename "$doc")"; done
builder=$(folder map_builder)
cp "$maps"/seed-* "$builder"/

materials=$(folder slide_material)
for doc in "$res"/Materials/Sliders/*.json; do cp "$doc" "$materials/seed-$(basename "$doc")"; done
indices=$(folder sound_index)
for doc in "$res"/Audio/*.txt; do cp "$doc" "$indices/seed-$(basename "$doc")"; done

fonts=$(folder font)
for font in DejaVuSans DejaVuSans-Bold; do
  $python -m fontTools.subset "$res/Fonts/$font.ttf" --text="Pool Hall: AV To Wa? $(printf '\xc3\x84')" \
    --output-file="$fonts/seed-$font.ttf"
  $python -m fontTools.subset "$res/Fonts/$font.ttf" --text="Ag?" --no-hinting --layout-features= \
    --output-file="$fonts/seed-$font-plain.ttf"
done

waves=$(folder wave_clip)
for clip in "$res"/Audio/SFX/ui_click.wav "$res"/Audio/Player/footstep_tile_*.wav; do
  cp "$clip" "$waves/seed-$(basename "$clip")"
done
piece="$res/Audio/SFX/countdown_beep.wav"
sox "$piece" -t wavpcm -b 8 "$waves/seed-beep-u8.wav" trim 0 0.02
sox "$piece" -t wavpcm -b 24 "$waves/seed-beep-s24.wav" trim 0 0.02
sox "$piece" -t wavpcm -b 32 "$waves/seed-beep-s32.wav" trim 0 0.02
sox "$piece" -t wavpcm -e floating-point -b 32 "$waves/seed-beep-f32.wav" trim 0 0.02
sox "$piece" -t wavpcm -c 2 "$waves/seed-beep-stereo.wav" trim 0 0.02
sox "$piece" -t wav -b 24 -c 3 "$waves/seed-beep-extensible.wav" trim 0 0.02

oggs=$(folder ogg_clip)
for music in "$res"/Audio/Music/*.ogg; do
  sox "$music" -C -1 "$oggs/seed-$(basename "$music" .ogg)-piece.ogg" trim 1 0.25
done
sox "$res/Audio/Music/bgm_title.ogg" -C -1 -c 1 "$oggs/seed-bgm_title-mono.ogg" trim 1 0.25
sox "$res/Audio/SFX/ui_click.wav" -C 0 "$oggs/seed-ui_click.ogg"
