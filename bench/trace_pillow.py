#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The comparison for bench_convert: whirlan-convert trace's work written as a
plain Python script with Pillow. Each photograph is stretched into the start
placement (60, 30, 670 x 670) over the white backdrop on the grey canvas, the
four pixels under each of the 8192 dots are averaged (truncating) and each
channel is held against its threshold of 128; the project file takes the
colour class, as the editor's "Trace" gives it.

With --jobs N the photographs are shared out over a pool of N processes, as
a script would use every core (Python's threads do not run its loops side by
side).

usage: trace_pillow.py [--jobs N] PHOTO... -o FOLDER
"""
import math
import multiprocessing
import os
import sys

from PIL import Image

WIDTH, HEIGHT = 795, 722
PLACE = (60, 30, 670, 670)
BACKDROP = (60, 30, 680, 680)
STEP = 0.0245436926061703
THRESHOLD = 128
# Red, green, blue above the threshold as bits 2, 1, 0.
CLASS = (0, 5, 3, 4, 1, 6, 2, 7)


def dot_positions():
    cx, cy = round(WIDTH / 2), round(HEIGHT / 2)
    positions = []
    for base in range(20, 331, 10):
        r = base + 4
        a = 0.0
        while a <= 6.282:
            positions.append((round(r * math.cos(a + 0.01) + cx), round(r * math.sin(a + 0.01) + cy)))
            a += STEP
    return positions


def trace(path, positions):
    canvas = Image.new("RGB", (WIDTH, HEIGHT), (64, 64, 64))
    canvas.paste((255, 255, 255), (BACKDROP[0], BACKDROP[1], BACKDROP[0] + BACKDROP[2], BACKDROP[1] + BACKDROP[3]))
    with Image.open(path) as photo:
        placed = photo.convert("RGB").resize((PLACE[2], PLACE[3]), Image.NEAREST)
    canvas.paste(placed, (PLACE[0], PLACE[1]))
    pixels = canvas.load()
    cells = bytearray(8192)
    for i, (x, y) in enumerate(positions):
        sums = [0, 0, 0]
        for px, py in ((x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)):
            p = pixels[px, py] if 0 <= px < WIDTH and 0 <= py < HEIGHT else (255, 0, 0)
            sums[0] += p[0]
            sums[1] += p[1]
            sums[2] += p[2]
        averages = [s // 4 for s in sums]
        if THRESHOLD in averages:
            cells[i] = 0
        else:
            key = (averages[0] > THRESHOLD) * 4 + (averages[1] > THRESHOLD) * 2 + (averages[2] > THRESHOLD)
            cells[i] = CLASS[key]
    return cells


POSITIONS = dot_positions()


def trace_to(job):
    photo, folder = job
    out = os.path.join(folder, os.path.splitext(os.path.basename(photo))[0] + ".pov")
    with open(out, "wb") as f:
        f.write(trace(photo, POSITIONS))


def take_option(arguments, name):
    if name not in arguments or arguments.index(name) + 1 >= len(arguments):
        return None
    at = arguments.index(name)
    value = arguments[at + 1]
    del arguments[at:at + 2]
    return value


def main(arguments):
    arguments = list(arguments)
    jobs = take_option(arguments, "--jobs")
    folder = take_option(arguments, "-o")
    if folder is None or (jobs is not None and not jobs.isdigit()):
        sys.exit(__doc__)
    os.makedirs(folder, exist_ok=True)
    work = [(photo, folder) for photo in arguments]
    processes = int(jobs) if jobs else 1
    if processes <= 1:
        for job in work:
            trace_to(job)
    else:
        with multiprocessing.Pool(processes) as pool:
            for _ in pool.imap_unordered(trace_to, work, chunksize=1):
                pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
