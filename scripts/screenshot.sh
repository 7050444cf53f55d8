#!/usr/bin/env bash
# Takes a screenshot of a real Whirlan window under Xvfb: docs/editor.png.
# Usage: scripts/screenshot.sh [path/to/Whirlan] [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/bin/Whirlan}
out=${2:-docs/editor.png}
if [ ! -x "$program" ]; then
  bash scripts/build-release.sh Whirlan
fi
xvfb-run -a -s '-screen 0 1024x868x24' bash -c '
  "$1" & pid=$!
  geometry=
  for i in $(seq 1 100); do
    info=$(xwininfo -name Whirlan 2>/dev/null || true)
    if echo "$info" | grep -q "IsViewable"; then
      x=$(echo "$info" | awk "/Absolute upper-left X/ {print \$4}")
      y=$(echo "$info" | awk "/Absolute upper-left Y/ {print \$4}")
      w=$(echo "$info" | awk "/Width:/ {print \$2}")
      h=$(echo "$info" | awk "/Height:/ {print \$2}")
      geometry="${w}x${h}+${x}+${y}"
      break
    fi
    sleep 0.1
  done
  sleep 1
  import -window root -crop "$geometry" +repage "$2"
  kill $pid
' _ "$program" "$out"
echo "wrote $out"
