#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the photographs that bench_quality and bench_convert measure on into
# build/photos/: the sample pictures Debian ships with scikit-image (a
# portrait, a cat, food, a rocket, a star field, drawings, textures). Only the
# package file is fetched, with apt-get, and only its pictures are unpacked;
# nothing is installed. From them it makes bench_convert's mixed set in
# build/photos-mixed/ (bench/make_mixed_photos.py: 24 JPEG and 24 PNG of
# 640 x 480 to 4000 x 3000 in a fixed shuffled order).
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/photos
pictures=(astronaut.png camera.png chelsea.png coffee.png rocket.jpg hubble_deep_field.jpg
  motorcycle_left.png retina.jpg ihc.png color.png logo.png brick.png gravel.png)
mixed=build/photos-mixed
makeMixed() {
  [ "$(ls "$mixed" 2>/dev/null | wc -l)" -eq 48 ] && return 0
  rm -rf "$mixed"
  /usr/bin/python3 bench/make_mixed_photos.py "$out" "$mixed.new" && mv "$mixed.new" "$mixed"
  echo "bench-photos: 48 mixed photographs in $mixed"
}
have=1
for p in "${pictures[@]}"; do [ -f "$out/$p" ] || have=0; done
if [ $have -eq 1 ]; then
  makeMixed
  exit 0
fi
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
makeMixed
