#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the photographs that bench_quality and bench_convert measure on into
# build/photos/: the sample pictures Debian ships with scikit-image (a
# portrait, a cat, food, a rocket, a star field, drawings, textures). Only the
# package file is fetched, with apt-get, and only its pictures are unpacked;
# nothing is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/photos
pictures=(astronaut.png camera.png chelsea.png coffee.png rocket.jpg hubble_deep_field.jpg
  motorcycle_left.png retina.jpg ihc.png color.png logo.png brick.png gravel.png)
have=1
for p in "${pictures[@]}"; do [ -f "$out/$p" ] || have=0; done
[ $have -eq 1 ] && exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download -qq python3-skimage 2>/dev/null) ||
  { apt-get update -qq && (cd "$work" && apt-get download -qq python3-skimage); }
dpkg-deb -x "$work"/python3-skimage_*.deb "$work/x"
mkdir -p "$out"
for p in "${pictures[@]}"; do
  cp "$work/x/usr/lib/python3/dist-packages/skimage/data/$p" "$out/$p"
done
echo "bench-photos: ${#pictures[@]} photographs in $out"
