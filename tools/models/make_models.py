#!/usr/bin/env python3
"""Writes the stock models and their textures into data/client/model/. Run it after a change and commit the results.

usage: make_models.py PATH_OF_CONVERT_TREE
"""

import math
import subprocess
import sys
import tempfile
from pathlib import Path

TOOLS = Path(__file__).resolve().parent.parent
FOLDER = TOOLS.parent / "data/client/model"
sys.dont_write_bytecode = True
sys.path.insert(0, str(TOOLS / "skin"))

from canvas import Canvas, box, circle, line, outline, polygon, union

WHITE = 0xFFFFFFFF
SIZE = 64


def node(head, *children):
    return "\n".join([head, "{", *("\t" + row for child in children for row in child.split("\n")), "}"])


def numbers(values):
    return " ".join(f"{round(value, 5) + 0:g}" for value in values)


def array(key, kind, rows):
    return node(f"{key} = {kind}[]", *(row if isinstance(row, str) else numbers(row) for row in rows))


class Mesh:
    def __init__(self):
        self.positions, self.normals, self.coordinates, self.indices = [], [], [], []

    def quad(self, centre, right, up, normal, top_v=0, bottom_v=1):
        """`right` and `up` reach from the centre to the edges, as seen from the front."""
        self.indices += [len(self.positions) + corner for corner in (0, 1, 2, 0, 2, 3)]
        for x, y in (-1, 1), (-1, -1), (1, -1), (1, 1):
            self.positions.append([c + x * r + y * u for c, r, u in zip(centre, right, up)])
            self.normals.append(normal)
            self.coordinates.append([(x + 1) / 2, top_v if y > 0 else bottom_v])
        return self

    def box(self, size, centre=(0, 0, 0)):
        def half(axis):
            return [a * s / 2 for a, s in zip(axis, size)]

        sides = [((x, y, 0), (-y, x, 0), (0, 0, 1)) for x, y in ((0, -1), (1, 0), (0, 1), (-1, 0))]
        for normal, right, up in sides + [((0, 0, z), (z, 0, 0), (0, 1, 0)) for z in (1, -1)]:
            self.quad([c + h for c, h in zip(centre, half(normal))], half(right), half(up), normal)
        return self

    def write(self, name, upper_weight=None):
        """`upper_weight` gives the share of bone 1 at a height; bone 0 has the rest."""
        streams = [array("Vertices", "Float3", self.positions), array("Normals", "Float3", self.normals),
                   array("TexCoords 0", "Float2", self.coordinates)]
        if upper_weight:
            weights = [upper_weight(z) for _, _, z in self.positions]
            streams += [array("Bone Weights", "Float4", ([1 - weight, weight, 0, 0] for weight in weights)),
                        array("Bone Indices", "Color", ["0x00010000"] * len(weights))]
        faces = (self.indices[first:first + 3] for first in range(0, len(self.indices), 3))
        return node(f'Mesh = "{name}"', *streams, array("Triangles", "UShort", faces))


def material(name, texture, technique="Opaque", shader="Lit", opacity=1):
    return node(f'Material = "{name}"', f"Diffuse = 1 1 1 {opacity}", "Specular = 0.1 0.1 0.1 1",
                node(f'Technique = "{technique}"', f'Shader = "{shader}"', f'Texture = "model/{texture}"'))


def limb(name):
    return node(f'Limb = "{name}"', f'Mesh = "{name}"', f'Material = "{name}"')


def template(materials, resources, entries):
    root = node("Root", node("Graphics", "Serializable = false", *materials), node("Core", *resources),
                node("Template", *entries))
    return f"//X7A\n\n{root}\n"


def rigid(name, texture, size):
    return template([material(name, texture)], [Mesh().box(size).write(name)], [limb(name)])


def banner():
    """A pole two units high that sways from its middle, with a sheer cloth beside it."""
    pieces = 4
    height = 2 / pieces
    pole, cloth = Mesh(), Mesh()
    for piece in range(pieces):
        z = (piece + 0.5) * height
        pole.box((0.12, 0.12, height), (0, 0, z))
        for side in (1, -1) if piece > 0 else ():
            cloth.quad((0.46, 0, z), (0.4 * side, 0, 0), (0, 0, height / 2), (0, -side, 0),
                       1 - piece / (pieces - 1), 1 - (piece - 1) / (pieces - 1))

    def upper_weight(z):
        return min(max(z - 0.5, 0), 1)

    sway = [[0, math.sin(angle / 2), 0, math.cos(angle / 2)] for angle in (0, 0.4, 0, -0.4)]
    skeleton = node(
        'Skeleton = "Banner"',
        node("Bone = 0", 'Name = "Foot"'),
        node("Bone = 1", 'Name = "Top"', "Parent = 0", "Position = 0 0 1",
             node("Rotation = 0 0 0 1", array("Frames", "UShort", [range(len(sway))]), array("Values", "Float4", sway))),
        node('Animation = "Sway"', f"Frames = 0 {len(sway) - 1}", "Duration = 0 2 0", "Looping = true"))
    return template(
        [material("Banner Pole", "crate", shader="Skinned+Lit"),
         material("Banner Cloth", "card", "Transparent", "Skinned+Lit", opacity=0.75)],
        [skeleton, pole.write("Banner Pole", upper_weight), cloth.write("Banner Cloth", upper_weight)],
        ['Skeleton = "Banner"', limb("Banner Pole"), limb("Banner Cloth")])


def textures():
    whole, middle = box(0, 0, SIZE, SIZE), SIZE / 2

    def new():
        return Canvas(SIZE, SIZE)

    planks = union(*(line(1, (x, 0), (x, SIZE)) for x in range(8, SIZE, 12)))
    braces = union(outline(whole, 7), line(7, (0, SIZE), (SIZE, 0)))
    diamond = polygon((middle, 12), (48, middle), (middle, 52), (16, middle))
    star = polygon(*((middle + math.sin(i * math.pi / 4) * reach, middle + math.cos(i * math.pi / 4) * reach)
                     for i, reach in enumerate([30, 8] * 4)))
    return {
        "crate": new().fill(whole, 0xC8924EFF, 0xB07A3CFF).fill(planks, 0x6B4420FF).fill(braces, 0x85562AFF),
        "card": new().fill(whole, 0xF6F2E8FF).fill(outline(box(3, 3, 61, 61, 4), 1.5), 0xC62828FF).fill(diamond, 0xC62828FF),
        "felt": new().fill(whole, 0x1F7A48FF).fill(outline(box(3, 3, 61, 61, 6), 0.6), 0xE8D9A0C0),
        "spark": new().fill(whole, 0xFFFFFF01).fill(star, WHITE, softness=3),
        "halo": new().fill(whole, 0xFFFFFF01).fill(circle(middle, middle, 14), WHITE, softness=34),
    }


def main(convert_tree):
    for name, canvas in textures().items():
        canvas.save(FOLDER / f"{name}.png")
    (FOLDER / "crate.cs").write_text(rigid("Crate", "crate", (1, 1, 1)))
    (FOLDER / "card.cs").write_text(rigid("Card", "card", (1, 1.4, 0.02)))
    (FOLDER / "table.cs").write_text(rigid("Table", "felt", (1, 1, 0.02)))
    with tempfile.TemporaryDirectory() as scratch:
        text = Path(scratch, "banner.cs")
        text.write_text(banner())
        subprocess.run([convert_tree, text, FOLDER / "banner.bcs"], check=True)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
