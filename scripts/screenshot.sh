#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes screenshots of the real windows under Xvfb, captured with ImageMagick's
# import: docs/editor.png (Whirlan at start-up), docs/appearance.png (its
# "Appearance Setup" dialog, opened from the menu) and docs/programmer.png
# (whirlan-programmer checking the memory of the display simulator).
# Usage: scripts/screenshot.sh [folder with the built programs] [output folder]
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

xvfb-run -a -s '-screen 0 1024x868x24' bash -c '
  set -euo pipefail
  work=$1 out=$2
  pids=()
  trap "kill \${pids[*]} 2>/dev/null || true" EXIT

  # Waits until the window of that exact title is shown, prints its id.
  window() {
    for i in $(seq 1 100); do
      id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
      [ -n "$id" ] && { echo "$id"; return; }
      sleep 0.1
    done
    echo "screenshot: no window \"$1\"" >&2
    exit 1
  }
  # Captures the window (from the screen, so only what a user sees).
  shoot() {
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
    echo "wrote $2"
  }
  click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
  }

  (cd "$work" && exec ./whirlan) & pids+=($!)
  editor=$(window Whirlan)
  shoot "$editor" "$out/editor.png"
  # The menus from "File" on by keyboard: "Setup" comes after "File" and
  # "Edit", "Arearance Setup" is its first item.
  click "$editor" 12 10
  xdotool key --delay 200 Right Right Return
  shoot "$(window "Appearance Setup")" "$out/appearance.png"
  kill "${pids[@]}"; pids=()

  # A picture for the loader: every LED lit on the outer half of the rings.
  perl -e "print((\"\\0\" x 6 . \"\\xFF\" x 6) x 256)" > "$work/picture.BIN"
  "$work/whirlan-displaysim" --link "$work/COM1" --delay 5 > /dev/null & pids+=($!)
  for i in $(seq 1 100); do [ -e "$work/COM1" ] && break; sleep 0.1; done
  (cd "$work" && PROGRAMMER_COM1="$work/COM1" exec ./whirlan-programmer) & pids+=($!)
  loader=$(window "RER Ivarovovar")
  xdotool windowmove "$loader" 40 40
  click "$loader" 56 40   # "Load File"
  dialog=$(window "Open")
  xdotool mousemove --window "$dialog" 20 20
  xdotool type --delay 20 "$work/picture.BIN"
  xdotool key Return
  preview=$(window Preview)
  xdotool windowmove "$preview" 520 40
  click "$loader" 56 104  # "Program Chip": writing, then checking
  sleep 2
  shoot "$loader" "$out/programmer.png"
' _ "$work" "$(cd "$out" && pwd)"
