#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes screenshots of the real windows under Xvfb, captured with ImageMagick's
# import: docs/editor.png (Whirlan at start-up), docs/appearance.png (its
# "Appearance Setup" dialog, opened from the menu), docs/programmer.png
# (whirlan-programmer checking the memory of the display simulator), and from
# the "Draw" menu docs/ringtext.png (the text dialog with its preview on the
# canvas) and docs/symmetry.png (lines and ellipses under 8-fold symmetry with
# mirror images, around the text), and docs/tooltip.png (the window with the
# tooltip of "Trace" showing), docs/statusbar.png (the foot of the window with
# its status bar), docs/manual.png (the manual window behind F1),
# docs/zoom.png (the canvas at 200 % with the grid hidden) and docs/traced.png
# (a photograph of a cat from scripts/bench-photos.sh traced with "Dither"
# over the whole disc by whirlan-convert, opened as a project).
# Usage: scripts/screenshot.sh [folder with the built programs] [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/bin}
out=${2:-docs}
if [ ! -x "$bin/whirlan" ] || [ ! -x "$bin/whirlan-programmer" ] || [ ! -x "$bin/whirlan-displaysim" ] ||
  [ ! -x "$bin/whirlan-convert" ]; then
  bash scripts/build-release.sh whirlan whirlan-programmer whirlan-displaysim whirlan-convert
  bin=build/release/bin
fi
bash scripts/bench-photos.sh >/dev/null
mkdir -p "$out"
work=$(mktemp -d /tmp/whirlan-screenshot.XXXXXX)
trap 'rm -rf "$work"' EXIT
# The programs write offset.dat beside themselves; work on copies.
cp "$bin/whirlan" "$bin/whirlan-programmer" "$bin/whirlan-displaysim" "$bin/whitebmp.bmp" "$work/"
# The manual of F1: a build names its source tree beside the programs.
[ ! -f "$bin/source-tree.txt" ] || cp "$bin/source-tree.txt" "$work/"
"$bin/whirlan-convert" trace --dither --fit cover build/photos/chelsea.png -o "$work/cat.pov" >/dev/null

xvfb-run -a -s '-screen 0 1280x868x24' bash -c '
  set -euo pipefail
  work=$1 out=$2
  pids=()
  trap "kill \${pids[*]} 2>/dev/null || true" EXIT

  . scripts/screenshot-windows.sh
  click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
  }
  # Canvas pixels are window pixels below the menu bar.
  menu=18
  drag() {
    xdotool mousemove --window "$1" "$2" $(($3 + menu)) mousedown 1
    sleep 0.1
    xdotool mousemove --window "$1" $((($2 + $4) / 2)) $((($3 + $5) / 2 + menu))
    sleep 0.1
    xdotool mousemove --window "$1" "$4" $(($5 + menu))
    sleep 0.2
    xdotool mouseup 1
    sleep 0.3
  }
  chip() { click "$editor" $((32 + 16 * $1)) 42; }
  tool() { click "$editor" 32 $((480 + 16 + 24 * $1 + 12 + menu)); }

  (cd "$work" && exec ./whirlan) & pids+=($!)
  editor=$(window Whirlan)
  shoot "$editor" "$out/editor.png"
  # The menus from "File" on by keyboard: left of "File" the bar wraps round
  # to "Help", the last title, then "About" and "Setup", however many menus
  # come after "Edit"; "Arearance Setup" is its first item.
  click "$editor" 12 10
  xdotool key --delay 200 Left Left Left Return
  shoot "$(window "Appearance Setup")" "$out/appearance.png"
  kill "${pids[@]}"; pids=()

  (cd "$work" && exec ./whirlan cat.pov) & pids+=($!)
  shoot "$(window "Whirlan .*cat\\.pov.*")" "$out/traced.png"
  kill "${pids[@]}"; pids=()

  (cd "$work" && exec ./whirlan) & pids+=($!)
  editor=$(window Whirlan)
  sleep 0.5
  # A tooltip shows in the active window only: a click beside the chips
  # makes it so, then the pointer rests on "Trace" until its tooltip, a
  # window of the same class, is shown; both are captured together.
  click "$editor" 140 64
  xdotool mousemove --window "$editor" 32 $((672 + 12 + menu))
  tip=
  for i in $(seq 1 100); do
    tip=$(xdotool search --onlyvisible --classname "^whirlan\$" 2>/dev/null | grep -vx "$editor" | head -n 1 || true)
    [ -n "$tip" ] && break
    sleep 0.1
  done
  [ -n "$tip" ] || { echo "screenshot: no tooltip over \"Trace\"" >&2; exit 1; }
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$editor")"; ex=$X ey=$Y ew=$WIDTH eh=$HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$tip")"
  right=$((X + WIDTH > ex + ew ? X + WIDTH : ex + ew))
  bottom=$((Y + HEIGHT > ey + eh ? Y + HEIGHT : ey + eh))
  import -window root -crop "$((right - ex))x$((bottom - ey))+${ex}+${ey}" +repage "$out/tooltip.png"
  echo "wrote $out/tooltip.png"
  kill "${pids[@]}"; pids=()

  # The "Draw" menu, the screen wide enough for the text dialog to open
  # beside the window. The keys are shortcuts of the menu; a click beside the
  # chips, inside the "Colors" frame, gives the window the keyboard.
  (cd "$work" && exec ./whirlan) & pids+=($!)
  editor=$(window Whirlan)
  xdotool windowmove "$editor" 20 20
  sleep 0.5
  click "$editor" 140 64
  xdotool key t
  dialog=$(window "Text along a Ring")
  xdotool type --delay 30 "WHIRLAN"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$editor")"; ex=$X ey=$Y ew=$WIDTH eh=$HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$dialog")"; right=$((X + WIDTH))
  [ "$right" -gt $((ex + ew)) ] || right=$((ex + ew))
  import -window root -crop "$((right - ex))x${eh}+${ex}+${ey}" +repage "$out/ringtext.png"
  echo "wrote $out/ringtext.png"
  xdotool key Return
  sleep 0.5

  click "$editor" 140 64
  xdotool key 8 m
  sleep 0.3
  cx=398 cy=361
  tool 2  # Line
  chip 1  # yellow
  drag "$editor" $((cx + 40)) $((cy - 10)) $((cx + 250)) $((cy - 90))
  chip 3  # cyan
  drag "$editor" $((cx + 120)) $((cy - 20)) $((cx + 200)) $((cy + 40))
  tool 3  # Circle
  chip 5  # magenta
  drag "$editor" $((cx + 170)) $((cy - 70)) $((cx + 200)) $((cy - 40))
  chip 2  # green
  drag "$editor" $((cx + 100)) $((cy - 40)) $((cx + 130)) $((cy - 50))
  shoot "$editor" "$out/symmetry.png"
  kill "${pids[@]}"; pids=()

  # The status bar at the foot of the window, with settings that show in it:
  # 8-fold symmetry with mirror images, Dither on, the Line tool, colour
  # offsets that are not zero, the pointer resting on the canvas.
  printf "\\005\\000\\002\\000\\000\\000" > "$work/offset.dat"
  (cd "$work" && exec ./whirlan) & pids+=($!)
  editor=$(window Whirlan)
  sleep 0.5
  click "$editor" 140 64
  xdotool key 8 m d
  tool 2  # Line
  xdotool mousemove --window "$editor" 560 $((250 + menu))
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$editor")"
  strip=64
  import -window root -crop "${WIDTH}x${strip}+${X}+$((Y + HEIGHT - strip))" +repage "$out/statusbar.png"
  echo "wrote $out/statusbar.png"
  rm "$work/offset.dat"

  # Help > Whirlan Manual (F1): the manual in a window of the editor.
  xdotool key F1
  shoot "$(window "Whirlan Manual")" "$out/manual.png"
  kill "${pids[@]}"; pids=()

  # View > Zoom In and View > Grid: the middle of the canvas at 200 %
  # without the grid, every dot filled green over the red start-up dot.
  (cd "$work" && exec ./whirlan) & pids+=($!)
  editor=$(window Whirlan)
  sleep 0.5
  chip 2  # green
  xdotool key f
  click "$editor" 560 $((250 + menu))
  # Wider and taller than the design, so the controls keep their places.
  xdotool windowmove "$editor" 0 0 windowsize "$editor" 1180 840
  sleep 0.5
  xdotool key ctrl+plus ctrl+g
  xdotool mousemove --window "$editor" 0 0
  shoot "$editor" "$out/zoom.png"
  kill "${pids[@]}"; pids=()

  # A picture for the loader: every LED lit on the outer half of the rings.
  perl -e "print((\"\\0\" x 6 . \"\\xFF\" x 6) x 256)" > "$work/picture.BIN"
  "$work/whirlan-displaysim" --link "$work/COM1" --delay 5 > /dev/null & pids+=($!)
  for i in $(seq 1 100); do [ -e "$work/COM1" ] && break; sleep 0.1; done
  (cd "$work" && PROGRAMMER_COM1="$work/COM1" exec ./whirlan-programmer) & pids+=($!)
  loader=$(window "RER Ivarovovar")
  xdotool windowmove "$loader" 40 40
  # The buttons lie under the loader'"'"'s menu bar as under the editor'"'"'s.
  click "$loader" 56 $((40 + menu))   # "Load File"
  dialog=$(window "Open")
  xdotool mousemove --window "$dialog" 20 20
  xdotool type --delay 20 "$work/picture.BIN"
  xdotool key Return
  preview=$(window Preview)
  xdotool windowmove "$preview" 520 40
  click "$loader" 56 $((104 + menu))  # "Program Chip": writing, then checking
  sleep 2
  shoot "$loader" "$out/programmer.png"
' _ "$work" "$(cd "$out" && pwd)"

