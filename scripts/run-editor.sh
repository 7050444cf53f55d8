#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the programs and starts the Whirlan editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-release.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Whirlan needs a graphical display; without one, start it as: xvfb-run -a -s '-screen 0 1280x1024x24' $0" >&2
  exit 1
fi
exec build/release/bin/whirlan "$@"
