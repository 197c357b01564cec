"""A small anti-aliasing painter that writes PNG files, for the skin and for icons.

A shape is a function from a point to its distance from the outline, negative inside. A colour is 0xRRGGBBAA.
"""

import math
import struct
import zlib


def box(left, top, right, bottom, radius=0):
    def distance(x, y):
        dx = abs(x - (left + right) / 2) - (right - left) / 2 + radius
        dy = abs(y - (top + bottom) / 2) - (bottom - top) / 2 + radius
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius

    return distance


def circle(centre_x, centre_y, radius):
    return lambda x, y: math.hypot(x - centre_x, y - centre_y) - radius


def line(width, *points):
    """A stroke with round ends through the points."""

    def to_segment(x, y, start, end):
        dx, dy = end[0] - start[0], end[1] - start[1]
        along = min(max(((x - start[0]) * dx + (y - start[1]) * dy) / (dx * dx + dy * dy), 0), 1)
        return math.hypot(x - start[0] - along * dx, y - start[1] - along * dy)

    return lambda x, y: min(to_segment(x, y, a, b) for a, b in zip(points, points[1:])) - width / 2


def polygon(*points):
    edge = line(0, *points, points[0])

    def distance(x, y):
        crossings = sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
                        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]))
        return -edge(x, y) if crossings % 2 else edge(x, y)

    return distance


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def intersection(*shapes):
    return lambda x, y: max(shape(x, y) for shape in shapes)


def grown(shape, amount):
    return lambda x, y: shape(x, y) - amount


def outline(shape, width=1):
    """The band just inside a shape's edge."""
    return lambda x, y: abs(shape(x, y) + width / 2) - width / 2


def with_alpha(colour, alpha):
    return colour & 0xFFFFFF00 | round(alpha * 255)


def _channels(colour):
    return [channel / 255 for channel in colour.to_bytes(4, "big")]


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rows = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def fill(self, shape, colour, bottom_colour=None, softness=1):
        """Paints over what is there, as a gradient when a bottom colour is given. Returns the canvas."""
        top, bottom = _channels(colour), _channels(colour if bottom_colour is None else bottom_colour)
        for y, row in enumerate(self.rows):
            *paint, opacity = (a + (b - a) * (y + 0.5) / self.height for a, b in zip(top, bottom))
            for x, (*below, below_alpha) in enumerate(row):
                cover = min(max(0.5 - shape(x + 0.5, y + 0.5) / softness, 0), 1) * opacity
                if cover > 0:
                    kept = below_alpha * (1 - cover)
                    row[x] = (*((p * cover + b * kept) / (cover + kept) for p, b in zip(paint, below)), cover + kept)
        return self

    def paste(self, other, left, top, bleed=0):
        """Copies another canvas in, repeating its edge pixels `bleed` times so that filtering finds no neighbour."""
        for y in range(-bleed, other.height + bleed):
            source = other.rows[min(max(y, 0), other.height - 1)]
            for x in range(-bleed, other.width + bleed):
                self.rows[top + y][left + x] = source[min(max(x, 0), other.width - 1)]

    def save(self, path):
        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        pixels = b"".join(b"\0" + bytes(round(c * 255) for pixel in row for c in pixel) for row in self.rows)
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        with open(path, "wb") as file:
            file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) +
                       chunk(b"IEND", b""))
