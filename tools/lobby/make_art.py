#!/usr/bin/env python3
"""Draws the lobby's pictures into data/client/ui/lobby/. Run it after a change and commit its output."""

import math
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools/skin"))

from canvas import Canvas, box, circle, intersection, line, outline, polygon, union, with_alpha

WHITE = 0xFFFFFFFF
BLACK = 0x000000FF
# Each is a gradient from top to bottom.
BLUE = 0x4FA0EAFF, 0x2C6DB5FF
GREEN = 0x5BC490FF, 0x2F8A5EFF
GOLD = 0xF2CB72FF, 0xC08A2EFF
RED = 0xEC736CFF, 0xB83D38FF
IVORY = 0xFFFFFFFF, 0xC9D6E6FF


def tile(size, colours, mark):
    """A rounded square with a white mark, which is given on a grid of 64."""
    scale = size / 64
    canvas = Canvas(size, size).fill(box(0, 0, size, size, 12 * scale), *colours)
    return canvas.fill(lambda x, y: mark(x / scale, y / scale) * scale, WHITE)


def star():
    corners = [(20 if i % 2 == 0 else 8.5, i * math.pi / 5) for i in range(10)]
    return polygon(*[(32 + radius * math.sin(angle), 34 - radius * math.cos(angle)) for radius, angle in corners])


def piece(canvas, x, y, radius, colours):
    canvas.fill(circle(x + 2, y + 5, radius), with_alpha(BLACK, 0.35), softness=8)
    canvas.fill(circle(x, y, radius), *colours)
    canvas.fill(outline(circle(x, y, radius * 0.68), 2), with_alpha(BLACK, 0.18))


def banner(width=736, height=164, square=58, tilt=0.35):
    frame = box(0, 0, width, height, 8)
    canvas = Canvas(width, height).fill(frame, 0x2F74BDFF, 0x1F4478FF)
    cos, sin = math.cos(tilt), math.sin(tilt)

    def on_board(column, row):
        u, v = (column + 0.5) * square, (row + 0.5) * square
        return 600 + u * cos - v * sin, 70 + u * sin + v * cos

    def light_squares(x, y):
        u, v = ((x - 600) * cos + (y - 70) * sin) / square, ((y - 70) * cos - (x - 600) * sin) / square
        edge = min(abs(u - round(u)), abs(v - round(v))) * square
        return -edge if (math.floor(u) + math.floor(v)) % 2 == 0 else edge

    # The board fades in towards the right.
    glow = intersection(frame, light_squares)
    for left in range(380, 560, 30):
        canvas.fill(intersection(glow, lambda x, y: (left - x) / 30), with_alpha(WHITE, 0.022))
    for column, row, colours in ((-1, -1, IVORY), (0, 0, RED), (1, -1, IVORY), (-2, 1, RED)):
        piece(canvas, *on_board(column, row), 22, colours)
    return canvas


PICTURES = {
    "banner": banner(),
    "logo": tile(32, BLUE, union(line(8, (19, 20), (45, 20)), line(8, (32, 20), (32, 46)))),
    "player": tile(56, BLUE, union(circle(32, 24, 10), intersection(circle(32, 56, 19), box(0, 0, 64, 52)))),
    "game": tile(40, RED, union(outline(circle(32, 32, 19), 4), circle(32, 32, 10))),
    "room_1": tile(64, GREEN, union(line(4, (22, 15), (22, 50)), polygon((22, 15), (48, 25), (22, 35)))),
    "room_2": tile(64, BLUE, star()),
    "room_3": tile(64, GOLD, polygon((13, 22), (24, 31), (32, 17), (40, 31), (51, 22), (46, 46), (18, 46))),
}

for name, picture in PICTURES.items():
    picture.save(ROOT / f"data/client/ui/lobby/{name}.png")
