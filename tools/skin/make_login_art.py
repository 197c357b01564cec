#!/usr/bin/env python3
"""Draws the picture of the login screen, data/client/ui/login_art.png: a hand of cards, a die and some chips."""

import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from canvas import Canvas, box, circle, intersection, outline, polygon, union

INK = 0x1B2533FF
RED = 0xD6534DFF
SHADOW = 0x00000060


def placed(shape, x, y, degrees=0, scale=1, reach=130):
    """A shape drawn around the origin, turned and moved. Beyond `reach` it is not asked, which saves most of the time."""
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

    def distance(px, py):
        dx, dy = px - x, py - y
        if abs(dx) > reach or abs(dy) > reach:
            return reach
        return shape((dx * cos + dy * sin) / scale, (dy * cos - dx * sin) / scale) * scale

    return distance


HEART = union(circle(-10, -9, 12), circle(10, -9, 12), polygon((-19.2, -1.3), (0, -9), (19.2, -1.3), (0, 22)))
DIAMOND = polygon((0, -25), (19, 0), (0, 25), (-19, 0))
SPADE = union(placed(HEART, 0, -3, 180), polygon((0, 6), (8, 26), (-8, 26)))


def card(canvas, x, y, degrees, suit, colour):
    body = box(-62, -88, 62, 88, 11)
    canvas.fill(placed(body, x, y + 6, degrees), SHADOW, softness=18)
    canvas.fill(placed(body, x, y, degrees), 0xFFFFFFFF, 0xCBD6E4FF)
    marks = union(placed(suit, 0, 0, scale=1.25, reach=40), placed(suit, -43, -66, scale=0.42, reach=16),
                  placed(suit, 43, 66, 180, 0.42, reach=16))
    canvas.fill(placed(marks, x, y, degrees), colour)


def die(canvas, x, y, degrees):
    body = box(-34, -34, 34, 34, 13)
    canvas.fill(placed(body, x, y + 5, degrees), SHADOW, softness=14)
    canvas.fill(placed(body, x, y, degrees), 0x9AD0FFFF, 0x2670BCFF)
    pips = union(circle(0, 0, 6), *(circle(dx, dy, 6) for dx in (-17, 17) for dy in (-17, 17)))
    canvas.fill(placed(pips, x, y, degrees), 0xFFFFFFFF)


def chip(canvas, x, y, degrees, colour):
    body = circle(0, 0, 34)
    spokes = union(*(placed(box(-40, -5, 40, 5), 0, 0, angle) for angle in (0, 60, 120)))
    canvas.fill(placed(body, x, y + 4), SHADOW, softness=12)
    canvas.fill(placed(body, x, y), colour)
    marks = union(intersection(outline(body, 8), spokes), outline(circle(0, 0, 21), 2), placed(DIAMOND, 0, 0, scale=0.45))
    canvas.fill(placed(marks, x, y, degrees, reach=40), 0xFFFFFFE0)


def main():
    canvas = Canvas(440, 340)
    canvas.fill(circle(220, 170, 112), 0x3A8BD840, softness=112)
    for radius, colour in ((164, 0x6283AB28), (136, 0x6283AB40)):
        canvas.fill(outline(circle(220, 170, radius), 1.5), colour)
    card(canvas, 132, 166, -20, DIAMOND, RED)
    card(canvas, 308, 166, 20, HEART, RED)
    card(canvas, 220, 146, 0, SPADE, INK)
    die(canvas, 126, 262, -16)
    chip(canvas, 330, 264, 10, 0x4DB380FF)
    chip(canvas, 282, 280, 35, 0xE0A93FFF)
    canvas.save(Path(__file__).resolve().parents[2] / "data/client/ui/login_art.png")


main()
