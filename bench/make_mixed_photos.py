#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the mixed set of photographs bench_convert times the converter on:
48 pictures, 24 JPEG and 24 PNG, from 640 x 480 to 4000 x 3000 (nine PNGs of
12 megapixels), each one of the scikit-image photographs scaled to its size
with a camera's grain over it (so a PNG compresses as a photograph does, not
as a smooth enlargement). The names begin with their place in a fixed
shuffled order, so a folder listing is neither sorted by kind nor by size.

usage: make_mixed_photos.py SOURCE_FOLDER OUT_FOLDER
"""
import os
import random
import sys

from PIL import Image

JPEG_SIZES = [(640, 480), (1024, 768), (1600, 1200), (2048, 1536), (3000, 2250), (4000, 3000)]
PNG_SIZES = JPEG_SIZES + [(4000, 3000), (3000, 4000)]


def grain(size, seed):
    random.seed(seed)
    bands = [Image.effect_noise(size, 40).point(lambda v, s=random.randint(-8, 8): v + s) for _ in range(3)]
    return Image.merge("RGB", bands)


def main(arguments):
    if len(arguments) != 2:
        sys.exit(__doc__)
    source, out = arguments
    sources = sorted(os.path.join(source, name) for name in os.listdir(source))
    if not sources:
        sys.exit("make_mixed_photos: no photographs in " + source)
    pictures = [("jpg", JPEG_SIZES[i % len(JPEG_SIZES)]) for i in range(24)]
    pictures += [("png", PNG_SIZES[i % len(PNG_SIZES)]) for i in range(24)]
    order = list(range(len(pictures)))
    random.Random(20270104).shuffle(order)
    os.makedirs(out, exist_ok=True)
    for place, index in enumerate(order):
        kind, size = pictures[index]
        with Image.open(sources[index % len(sources)]) as photo:
            picture = photo.convert("RGB").resize(size, Image.BICUBIC)
        picture = Image.blend(picture, grain(size, index), 0.1)
        name = os.path.join(out, "%02d-%dx%d.%s" % (place, size[0], size[1], kind))
        if kind == "jpg":
            picture.save(name, quality=90)
        else:
            picture.save(name, compress_level=6)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
