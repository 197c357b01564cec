#!/usr/bin/env python3
"""Draws the players' portraits into data/client/ui/icon/portrait_*.png. Run it after a change and commit its output."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

from canvas import Canvas, box, circle, intersection, line, union

SIZE = 64
INK = 0x2A1C18FF
FRAME = box(1, 1, SIZE - 1, SIZE - 1, 10)

# Background, shirt, skin, hair, and whether the hair is long.
PORTRAITS = [
    (0x4C86C8FF, 0x1F3A63FF, 0xF2C9A0FF, 0x3B2A20FF, False),
    (0xD9788FFF, 0x7A2442FF, 0xF6D3B3FF, 0x1E1A22FF, True),
    (0x58A878FF, 0x24503AFF, 0xB9805AFF, 0x1E1A22FF, False),
    (0xD9A441FF, 0x7A4A14FF, 0xF2C9A0FF, 0xA5441EFF, True),
    (0x8668C8FF, 0x35246BFF, 0xE8B98CFF, 0xD8D8E0FF, False),
    (0x3FA8B0FF, 0x16505AFF, 0xF6D3B3FF, 0xE9C860FF, True),
]


def portrait(background, shirt, skin, hair, long_hair):
    canvas = Canvas(SIZE, SIZE).fill(FRAME, background)
    if long_hair:
        canvas.fill(box(15, 11, 49, 52, 16), hair)
    canvas.fill(intersection(FRAME, circle(32, 72, 26)), shirt)
    canvas.fill(circle(32, 29, 14), skin)
    canvas.fill(intersection(circle(32, 27, 16), box(0, 0, SIZE, 23)), hair)
    return canvas.fill(union(circle(26, 30, 1.8), circle(38, 30, 1.8), line(1.4, (28, 36), (32, 38), (36, 36))), INK)


folder = Path(__file__).resolve().parents[2] / "data/client/ui/icon"
folder.mkdir(exist_ok=True)
for number, colours in enumerate(PORTRAITS, 1):
    portrait(*colours).save(folder / f"portrait_{number}.png")
