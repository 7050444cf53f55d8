#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the wider set of photographs that bench_quality measures the dither on
# into build/quality-photos/, in two halves: tuning/, the pictures the dither
# may be tuned on, and held-out/, pictures it must never be tuned on, whose
# figures say how it does on photographs it has not seen. Each half has some
# of every kind: night skies, a portrait, foliage, flowers, landscapes,
# textures, drawings, a logo and a screenshot; the held-out half also has
# kinds the tuning half lacks: animals, snow, rooms in low light, still lifes
# (bench_quality adds a snow field, a room in low light and a starry sky it
# makes itself). They come from Debian's packages of desktop backgrounds and
# sample data, fetched as
# package files with apt-get and unpacked here, nothing installed, and from
# the project's own pictures. The scikit-image set of scripts/bench-photos.sh
# (build/photos) belongs to the tuning half: the dither was first tuned on it.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/quality-photos
mate=usr/share/backgrounds/mate
ukui=usr/share/backgrounds
sklearn=usr/lib/python3/dist-packages/sklearn/datasets/images
mpl=usr/share/matplotlib/mpl-data/sample_data
lomiri=usr/share/backgrounds
# half|package|path in the package|name here
pictures=(
  "tuning|mate-backgrounds|$mate/desktop/Ubuntu-Mate-Dark-no-logo.png|night-aurora-dark.png"
  "tuning|mate-backgrounds|$mate/desktop/Ubuntu-Mate-Warm-no-logo.png|night-aurora-warm.png"
  "tuning|mate-backgrounds|$mate/desktop/GreenTraditional.jpg|foliage-leaf.jpg"
  "tuning|mate-backgrounds|$mate/nature/Garden.jpg|foliage-garden.jpg"
  "tuning|mate-backgrounds|$mate/nature/RainDrops.jpg|foliage-raindrops.jpg"
  "tuning|mate-backgrounds|$mate/nature/FreshFlower.jpg|flower-marigold.jpg"
  "tuning|mate-backgrounds|$mate/nature/TwoWings.jpg|flower-seeds.jpg"
  "tuning|mate-backgrounds|$mate/abstract/Elephants.jpg|painting-elephants.jpg"
  "tuning|mate-backgrounds|$mate/nature/Dune.jpg|landscape-dune.jpg"
  "tuning|mate-backgrounds|$mate/nature/Aqua.jpg|texture-water-drop.jpg"
  "tuning|ukui-wallpapers|$ukui/city.png|drawing-city.png"
  "tuning|ukui-wallpapers|$ukui/goldfish.png|drawing-goldfish.png"
  "tuning|ukui-wallpapers|$ukui/calla.png|drawing-calla.png"
  "tuning|python-matplotlib-data|$mpl/logo2.png|logo-plot.png"
  "tuning||docs/programmer.png|screenshot-loader.png"
  "tuning|lomiri-wallpapers-20.04|$lomiri/Fossa_by_Jasper_Roks.jpg|night-fossa.jpg"
  "tuning|lomiri-wallpapers-16.04|$lomiri/Bridge_by_Sander_Klootwijk.jpg|landscape-bridge.jpg"
  "tuning|lomiri-wallpapers-16.04|$lomiri/aitzgorri_by_Aitzol_Berasategi.jpg|landscape-autumn.jpg"
  "tuning|lomiri-wallpapers-16.04|$lomiri/Picture_0B_by_freespace.jpg|still-fig.jpg"
  "tuning|lomiri-wallpapers-16.04|$lomiri/seeding_by_Clements_Engelhardt.jpg|foliage-dandelions.jpg"
  "tuning|lomiri-wallpapers-16.04|$lomiri/greentock_by_Peter_Nerlich.jpg|indoor-clock.jpg"
  "held-out|python-matplotlib-data|$mpl/grace_hopper.jpg|portrait-officer.jpg"
  "held-out|mate-backgrounds|$mate/desktop/Ubuntu-Mate-Cold-no-logo.png|night-aurora-cold.png"
  "held-out|mate-backgrounds|$mate/desktop/Ubuntu-Mate-Radioactive-no-logo.png|night-aurora-green.png"
  "held-out|mate-backgrounds|$mate/nature/GreenMeadow.jpg|foliage-meadow.jpg"
  "held-out|mate-backgrounds|$mate/nature/LadyBird.jpg|foliage-ladybird.jpg"
  "held-out|mate-backgrounds|$mate/nature/YellowFlower.jpg|flower-yellow.jpg"
  "held-out|python3-sklearn|$sklearn/flower.jpg|flower-dahlia.jpg"
  "held-out|python3-sklearn|$sklearn/china.jpg|landscape-pagoda.jpg"
  "held-out|mate-backgrounds|$mate/nature/Storm.jpg|landscape-storm.jpg"
  "held-out|mate-backgrounds|$mate/nature/Wood.jpg|texture-wood.jpg"
  "held-out|mate-backgrounds|$mate/nature/Blinds.jpg|texture-blinds.jpg"
  "held-out|ukui-wallpapers|$ukui/the-mouse.jpg|drawing-mouse.jpg"
  "held-out|ukui-wallpapers|$ukui/rhythm.jpg|drawing-rhythm.jpg"
  "held-out|ukui-wallpapers|$ukui/desert.png|drawing-desert.png"
  "held-out||resources/icons/256x256/whirlan.png|logo-whirlan.png"
  "held-out||docs/editor.png|screenshot-editor.png"
  "held-out|lomiri-wallpapers-20.04|$lomiri/Infinite-Sea_by_Aury88.jpg|night-milky-way.jpg"
  "held-out|lomiri-wallpapers-20.04|$lomiri/Kleiber_by_Lukas_Baubkus.jpg|animal-nuthatch.jpg"
  "held-out|lomiri-wallpapers-16.04|$lomiri/friends_by_Aitzol_Berasategi.jpg|animal-dogs.jpg"
  "held-out|lomiri-wallpapers-16.04|$lomiri/Wine_by_Jakkub_Mede.jpg|indoor-room.jpg"
  "held-out|lomiri-wallpapers-16.04|$lomiri/free_by_Peter_Nerlich.jpg|indoor-lamps.jpg"
  "held-out|lomiri-wallpapers-16.04|$lomiri/picosdeeuropa_by_Aitzol_Berasategi.jpg|snow-peaks.jpg"
  "held-out|lomiri-wallpapers-16.04|$lomiri/life_by_Aitzol_Berasategi.jpg|foliage-stream.jpg"
  "held-out|lomiri-wallpapers-16.04|$lomiri/Dragonfly_by_Bolly.jpg|foliage-tree.jpg"
  "held-out|lomiri-wallpapers-16.04|$lomiri/sunset_by_Aitzol_Berasategi.jpg|landscape-sunset.jpg"
  "held-out|lomiri-wallpapers-16.04|$lomiri/Picture_1A_by_freespace.jpg|still-brushes.jpg"
)
missing=0
for entry in "${pictures[@]}"; do
  IFS='|' read -r half _ _ name <<<"$entry"
  [ -f "$out/$half/$name" ] || missing=1
done
[ $missing -eq 0 ] && exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
packages=$(for entry in "${pictures[@]}"; do IFS='|' read -r _ p _ _ <<<"$entry"; if [ -n "$p" ]; then echo "$p"; fi; done | sort -u)
# shellcheck disable=SC2086
(cd "$work" && apt-get download -qq $packages 2>/dev/null) ||
  { apt-get update -qq && (cd "$work" && apt-get download -qq $packages); }
for p in $packages; do dpkg-deb -x "$work/${p}"_*.deb "$work/x"; done
mkdir -p "$out/tuning" "$out/held-out"
for entry in "${pictures[@]}"; do
  IFS='|' read -r half package path name <<<"$entry"
  if [ -n "$package" ]; then cp "$work/x/$path" "$out/$half/$name"; else cp "$path" "$out/$half/$name"; fi
done
echo "bench-quality-photos: ${#pictures[@]} photographs in $out/tuning and $out/held-out"
