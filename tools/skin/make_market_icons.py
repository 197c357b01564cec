#!/usr/bin/env python3
"""Draws the marks of new and hot goods into data/client/ui/icon/. Run it after a change and commit its output."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

from canvas import Canvas, circle, polygon, union

SIZE = 48
WHITE = 0xFFFFFFFF


def badge(top, bottom):
    return Canvas(SIZE, SIZE).fill(circle(24, 24, 23), 0x0B111BFF).fill(circle(24, 24, 21), top, bottom)


def sparkle(x, y, radius):
    waist = radius / 3.5
    return polygon((x, y - radius), (x + waist, y - waist), (x + radius, y), (x + waist, y + waist),
                   (x, y + radius), (x - waist, y + waist), (x - radius, y), (x - waist, y - waist))


FLAME = union(circle(24, 29, 10), polygon((14, 28), (16, 16), (20, 21), (26, 7), (33, 24), (24, 34)))
CORE = union(circle(24, 33, 4.5), polygon((20, 31), (24.5, 23), (28, 31)))

MARKS = {
    "new": badge(0x6FD19BFF, 0x1D8A4CFF).fill(union(sparkle(22, 26, 15), sparkle(33, 15, 6)), WHITE),
    "hot": badge(0xFF8A4CFF, 0xC22B2EFF).fill(FLAME, WHITE, 0xFFE38AFF).fill(CORE, 0xE0502FFF),
}

for name, canvas in MARKS.items():
    canvas.save(Path(__file__).resolve().parents[2] / f"data/client/ui/icon/market_icon_{name}.png")
