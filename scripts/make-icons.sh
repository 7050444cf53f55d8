#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the programs' icons from their drawings (resources/icons/*.svg) into
# the PNG sizes a desktop's icon theme looks for. Run it after changing a
# drawing and commit the PNGs with it; the build installs them as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
for svg in resources/icons/*.svg; do
  name=$(basename "$svg" .svg)
  for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "resources/icons/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "resources/icons/${size}x${size}/$name.png"
  done
done
echo "icons rendered into resources/icons/"
