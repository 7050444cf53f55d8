#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the Whirlan editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWHIRLAN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Whirlan needs a graphical display; without one, start it as: xvfb-run -s '-screen 0 1280x1024x24' $0" >&2
  exit 1
fi
exec "$build/bin/Whirlan" "$@"
