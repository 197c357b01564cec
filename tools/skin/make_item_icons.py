#!/usr/bin/env python3
"""Draws the item icons into data/client/ui/icon/item_*.png. Run it after a change and commit its output."""

import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from canvas import Canvas, box, circle, grown, intersection, line, outline, polygon, union

SIZE = 64
INK = 0x0B111BFF
SHINE = 0xFFFFFFB0
SHEEN = 0xFFFFFF48
SHADE = 0x00000038

# A material is its colours at the top and at the bottom of the icon.
GOLD = (0xFFEFA6FF, 0xD08A1CFF)
DARK_GOLD = (0xD9A43CFF, 0x96580FFF)
STEEL = (0xF4F8FCFF, 0x8496AEFF)
GLASS = (0xE2F2FCFF, 0x8FB0CCFF)
WOOD = (0xCF8B4CFF, 0x67381AFF)
LEATHER = (0xE3AE6CFF, 0x94562AFF)
PAPER = (0xFFFBF0FF, 0xE2D0A8FF)
RED = (0xFF8274FF, 0xB01E2CFF)
DARK_RED = (0xC22B3AFF, 0x6E0F22FF)
BLUE = (0x7CCBFFFF, 0x1C55C2FF)
GREEN = (0x9AEBA8FF, 0x1D8A4CFF)
PINK = (0xFFDCE6FF, 0xE884A8FF)
VIOLET = (0xD7A8FFFF, 0x6532C0FF)


def ellipse(centre_x, centre_y, radius_x, radius_y):
    return lambda x, y: (math.hypot((x - centre_x) / radius_x, (y - centre_y) / radius_y) - 1) * min(radius_x, radius_y)


def without(shape, *holes):
    return lambda x, y: max(shape(x, y), *(-hole(x, y) for hole in holes))


def mirrored(shape):
    """A shape on the left, and its reflection on the right."""
    return union(shape, lambda x, y: shape(SIZE - x, y))


def star_points(centre_x, centre_y, outer, inner, tips=5):
    return [(centre_x + math.sin(i * math.pi / tips) * (inner if i % 2 else outer),
             centre_y - math.cos(i * math.pi / tips) * (inner if i % 2 else outer)) for i in range(2 * tips)]


def star(*measures):
    return polygon(*star_points(*measures))


class Icon:
    """Paints parts from the back to the front, all turned clockwise by `tilt` degrees."""

    def __init__(self, tilt=0):
        self.canvas = Canvas(SIZE, SIZE)
        self.cos, self.sin = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))

    def paint(self, shape, *colours):
        def turned(x, y):
            dx, dy = x - SIZE / 2, y - SIZE / 2
            return shape(SIZE / 2 + dx * self.cos + dy * self.sin, SIZE / 2 - dx * self.sin + dy * self.cos)

        self.canvas.fill(turned, *colours)
        return self

    def part(self, shape, material):
        """Inked around, lit from the top left."""
        self.paint(grown(shape, 1.5), INK).paint(shape, *material)
        self.paint(without(shape, lambda x, y: shape(x + 2, y + 2.5)), SHADE)
        return self.paint(without(shape, lambda x, y: shape(x - 1, y - 1.5)), SHEEN)

    def sparkle(self, x, y, radius):
        return self.paint(star(x, y, radius, radius / 3.5, 4), 0xFFFFFFFF)


def horn():
    icon = Icon(-18)
    icon.part(line(7, (20, 38), (22, 50)), DARK_RED).part(box(6, 25, 19, 39, 4), RED)
    icon.part(polygon((17, 25), (29, 21), (41, 12), (41, 52), (29, 43), (17, 39)), GOLD)
    icon.part(box(39, 10, 46, 54, 3.5), RED)
    for ray in (((52, 23), (57, 19)), ((53, 32), (60, 32)), ((52, 41), (57, 45))):
        icon.paint(line(3, *ray), GOLD[0])
    return icon


def card(material):
    icon = Icon(8).part(box(11, 5, 53, 59, 5), PAPER)
    return icon.paint(box(14.5, 8.5, 49.5, 55.5, 3), *material)


def kick():
    boot = grown(polygon((22, 17), (32, 17), (32, 32), (42, 37), (44, 42), (22, 42)), 1.5)
    icon = card(RED).part(boot, LEATHER).part(box(19, 14, 35, 20, 2), PAPER).part(box(20, 43, 46, 47, 1.5), WOOD)
    return icon.sparkle(42, 24, 6)


def shield():
    plate = grown(polygon((32, 17), (42, 21), (42, 33), (39, 41), (32, 47), (25, 41), (22, 33), (22, 21)), 1.5)
    return card(BLUE).part(plate, STEEL).paint(line(3.5, (26.5, 31), (31, 36), (38, 26)), BLUE[1])


def ban():
    return card(GOLD).part(circle(32, 32, 13), RED).paint(box(23, 29, 41, 35, 1), PAPER[0])


def mute():
    bubble = union(box(19, 19, 45, 39, 6), polygon((24, 37), (33, 37), (23, 46)))
    cross = union(line(3.2, (27.5, 24.5), (36.5, 33.5)), line(3.2, (36.5, 24.5), (27.5, 33.5)))
    return card(VIOLET).part(bubble, STEEL).paint(cross, RED[1])


def pig():
    icon = card(GREEN).part(mirrored(grown(polygon((21, 27), (20, 19), (28, 22)), 1.5)), PINK)
    icon.part(ellipse(32, 34, 14, 12.5), PINK).paint(ellipse(32, 38, 6.5, 4.5), 0xD9648CFF)
    return icon.paint(mirrored(union(circle(26, 30, 1.7), circle(29.7, 38, 1.2))), INK)


def blessing():
    heart = mirrored(union(circle(26, 32, 7), polygon((21, 37), (32, 30), (33, 46.5), (32, 47))))
    return card(PINK).part(heart, RED).part(without(ellipse(32, 17, 11, 4.5), ellipse(32, 17, 7.5, 2)), GOLD)


def potion(liquid, body):
    icon = Icon(10).part(box(27, 4, 37, 14, 2), LEATHER)
    icon.part(union(body, box(26, 13, 38, 30)), GLASS).part(box(23, 12, 41, 17, 2.5), GLASS)
    icon.paint(intersection(grown(body, -2.5), lambda x, y: 32 - y + (x - 32) * -0.17), *liquid)
    icon.paint(union(circle(36, 42, 2.5), circle(30, 49, 1.7), circle(40, 50, 1.3)), 0xFFFFFF90)
    return icon.paint(line(2.6, (21.5, 44), (22.5, 38), (25.5, 33)), SHINE)


def purse():
    icon = Icon().part(grown(polygon((24, 22), (19, 8), (26, 10), (30, 6), (35, 10), (42, 8), (37, 22)), 1), LEATHER)
    icon.part(union(box(8, 30, 53, 58, 14), circle(30.5, 37, 18)), LEATHER).part(line(4, (22, 21), (39, 21)), RED)
    icon.part(line(2.5, (37, 22), (43, 29)), RED)
    for x, y, radius in ((28, 41, 10), (51, 51, 8)):
        icon.part(circle(x, y, radius), (GOLD[0], 0xF0B330FF))
        icon.paint(outline(circle(x, y, radius - 2), 1), DARK_GOLD[1]).paint(box(x - 2, y - 2, x + 2, y + 2), WOOD[1])
    return icon


def chest():
    lid = intersection(box(6, 11, 58, 50, 13), box(0, 0, SIZE, 31))
    icon = Icon().part(box(7, 30, 57, 56, 3), WOOD).part(lid, WOOD)
    icon.paint(union(line(1, (9, 20), (55, 20)), line(1, (8, 41), (56, 41)), line(1, (8, 49), (56, 49))), SHADE)
    icon.part(mirrored(box(14, 11, 20, 56, 1)), GOLD).part(box(5, 28, 59, 33, 1.5), GOLD)
    icon.part(box(26, 25, 38, 42, 3.5), GOLD).paint(union(circle(32, 31.5, 2.3), line(2, (32, 32), (32, 37))), INK)
    return icon.sparkle(54, 10, 6)


def rose():
    icon = Icon(20).part(line(3, (32, 34), (31, 48), (33, 61)), GREEN)
    icon.part(intersection(circle(45, 54, 12), circle(37, 41, 12)), GREEN)
    icon.part(intersection(circle(18, 50, 11), circle(26, 38, 11)), GREEN)
    icon.part(ellipse(32, 13, 12, 8), DARK_RED).part(ellipse(32, 11, 6, 4), RED)
    cup = ellipse(32, 19, 16, 18)
    icon.part(intersection(cup, circle(48, 34, 23)), RED)
    return icon.part(intersection(cup, circle(16, 34, 23)), RED)


def crown():
    icon = Icon().part(ellipse(32, 36, 20, 14), DARK_RED)
    icon.part(polygon((12, 48), (7, 21), (21, 35), (32, 13), (43, 35), (57, 21), (52, 48)), GOLD)
    icon.part(box(10, 46, 54, 55, 3), GOLD).part(union(mirrored(circle(7.5, 19, 3.5)), circle(32, 11, 4)), STEEL)
    icon.part(polygon((32, 30), (37, 36), (32, 42), (27, 36)), RED)
    return icon.paint(union(mirrored(circle(20, 50.5, 2.2)), circle(32, 50.5, 2.2)), BLUE[1])


def gem(material, rim, table):
    """Facets run from each edge of the rim to the same edge of the table."""
    icon = Icon().part(polygon(*rim), material)
    for i in range(len(rim)):
        (ax, ay), (bx, by) = rim[i - 1], rim[i]
        light = math.cos(math.atan2(ax - bx, by - ay) + math.radians(120))
        colour = (0xFFFFFF00 if light > 0 else 0x00001000) | round(abs(light) * 100)
        icon.paint(polygon(rim[i - 1], rim[i], table[i], table[i - 1]), colour)
        icon.paint(line(0.8, rim[i], table[i], table[i - 1]), SHEEN)
    return icon.paint(intersection(polygon(*table), lambda x, y: (x + y - 60) * 0.7), SHEEN)


def cut(material, *rim):
    table = [(32 + (x - 32) * 0.55, 31 + (y - 31) * 0.55) for x, y in rim]
    return gem(material, rim, table).sparkle(*table[0], 7)


def star_shard():
    icon = gem(VIOLET, star_points(32, 34, 28, 13), star_points(32, 34, 0.2, 0.1))
    return icon.sparkle(52, 12, 7).sparkle(10, 46, 4)


def ticket():
    paper = without(box(4, 17, 60, 47, 3), mirrored(circle(4, 32, 5)))
    icon = Icon(-20).part(paper, GOLD).paint(intersection(paper, box(44, 0, SIZE, SIZE)), *RED)
    icon.paint(union(*(circle(44, y, 1.1) for y in range(20, 47, 4))), INK)
    return icon.paint(outline(box(12, 20.5, 40, 43.5, 2), 1), DARK_GOLD[1]).paint(star(26, 33, 9, 4), *DARK_RED)


def trophy():
    icon = Icon().part(mirrored(outline(circle(15, 21, 10), 3.5)), DARK_GOLD)
    icon.part(polygon((29, 34), (35, 34), (35, 44), (41, 50), (23, 50), (29, 44)), DARK_GOLD)
    icon.part(intersection(ellipse(32, 12, 17, 27), box(0, 9, SIZE, SIZE)), GOLD).part(box(13, 6, 51, 11, 2.5), GOLD)
    icon.part(box(17, 49, 47, 59, 2), WOOD).paint(box(25, 52, 39, 56, 1), GOLD[0])
    return icon.paint(star(32, 23, 8, 3.5), *DARK_GOLD).paint(line(2.2, (20, 15), (21.5, 24)), SHINE)


def gift():
    icon = Icon().part(box(11, 30, 53, 58, 2), GREEN).part(box(7, 21, 57, 31, 2), GREEN)
    icon.part(box(28, 21, 36, 58), GOLD)
    icon.part(mirrored(grown(polygon((30, 18), (20, 8), (16, 11), (18, 18)), 2)), GOLD)
    return icon.part(circle(32, 18, 4), GOLD)


ICONS = {
    "horn": horn(),
    "kick": kick(),
    "shield": shield(),
    "ban": ban(),
    "mute": mute(),
    "pig": pig(),
    "blessing": blessing(),
    "potion_blue": potion(BLUE, grown(polygon((29, 25), (35, 25), (46, 54), (18, 54)), 4)),
    "potion_red": potion(RED, circle(32, 41, 18)),
    "purse": purse(),
    "chest": chest(),
    "rose": rose(),
    "crown": crown(),
    "ruby": cut(RED, (18, 11), (46, 11), (58, 26), (32, 57), (6, 26)),
    "sapphire": cut(BLUE, (10, 19), (32, 6), (54, 19), (54, 45), (32, 58), (10, 45)),
    "emerald": cut(GREEN, (13, 15), (22, 6), (42, 6), (51, 15), (51, 49), (42, 58), (22, 58), (13, 49)),
    "star": star_shard(),
    "ticket": ticket(),
    "trophy": trophy(),
    "gift": gift(),
}

for name, icon in ICONS.items():
    icon.canvas.save(Path(__file__).resolve().parents[2] / f"data/client/ui/icon/item_{name}.png")
