#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes screenshots of both windows in each language they speak, under Xvfb
# with ImageMagick's import: docs/editor-LANG.png (the editor with its "File"
# menu open) and docs/programmer-LANG.png (the loader checking the memory of
# the display simulator, beside its Preview window), for LANG de, fr and es.
# The programs take the language from the environment (LANG), as on a desktop.
# Usage: scripts/screenshot-languages.sh [folder with the built programs] [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/bin}
out=${2:-docs}
if [ ! -x "$bin/whirlan" ] || [ ! -x "$bin/whirlan-programmer" ] || [ ! -x "$bin/whirlan-displaysim" ]; then
  bash scripts/build-release.sh whirlan whirlan-programmer whirlan-displaysim
  bin=build/release/bin
fi
mkdir -p "$out"
work=$(mktemp -d /tmp/whirlan-screenshot.XXXXXX)
trap 'rm -rf "$work"' EXIT
# The programs write offset.dat beside themselves; work on copies.
cp "$bin/whirlan" "$bin/whirlan-programmer" "$bin/whirlan-displaysim" "$bin/whitebmp.bmp" "$work/"
# A picture for the loader: every LED lit on the outer half of the rings.
perl -e 'print(("\0" x 6 . "\xFF" x 6) x 256)' > "$work/picture.BIN"

# Away from the display numbers other Xvfb runs on a shared machine start at.
xvfb-run -a -n $((200 + RANDOM % 500)) -s '-screen 0 1280x1024x24' bash -c '
  set -euo pipefail
  work=$1 out=$2
  pids=()
  trap "kill \${pids[*]} 2>/dev/null || true" EXIT

  . scripts/screenshot-windows.sh

  for language in de_DE fr_FR es_ES; do
    short=${language%_*}
    case $short in
      de) preview=Vorschau ;;
      fr) preview="Aper.*" ;;  # xdotool matches the title byte by byte
      es) preview="Vista previa" ;;
    esac
    (cd "$work" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$language.UTF-8 ./whirlan) & pids+=($!)
    editor=$(window Whirlan)
    sleep 0.5
    xdotool mousemove --window "$editor" 16 10 click 1
    shoot "$editor" "$out/editor-$short.png"
    kill "${pids[@]}"; pids=()

    "$work/whirlan-displaysim" --link "$work/COM1" --delay 5 > /dev/null & pids+=($!)
    for i in $(seq 1 100); do [ -e "$work/COM1" ] && break; sleep 0.1; done
    (cd "$work" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$language.UTF-8 PROGRAMMER_COM1="$work/COM1" \
       ./whirlan-programmer "$work/picture.BIN") & pids+=($!)
    loader=$(window "RER Ivarovovar")
    xdotool windowmove "$loader" 40 40
    shown=$(window "$preview")
    xdotool windowmove "$shown" 460 40
    sleep 0.5
    xdotool mousemove --window "$loader" 56 122 click 1  # "Program Chip": writing, then checking
    sleep 2
    shoot "$loader" "$out/programmer-$short.png" "$shown"
    kill "${pids[@]}"; pids=()
    rm -f "$work/COM1"
  done
' _ "$work" "$(cd "$out" && pwd)"
