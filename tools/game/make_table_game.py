#!/usr/bin/env python3
"""Makes the sample game's meshes, pictures and sound. Run it after a change and commit its output. Needs oggenc."""

import math
import struct
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/skin"))

from canvas import Canvas, box, circle, outline, polygon, with_alpha

GAME = ROOT / "data/games/1"
SQUARES = 6
SQUARE_SIZE = 2
RIM = 0.8
HALF_BOARD = SQUARES * SQUARE_SIZE / 2 + RIM
BOARD_THICKNESS = 0.6


def everywhere(x, y):
    return -1


def draw_board(size=512):
    square = size * SQUARE_SIZE / (2 * HALF_BOARD)
    rim = size * RIM / (2 * HALF_BOARD)

    def light_squares(x, y):
        column, row = (x - rim) // square, (y - rim) // square
        if (column + row) % 2 or not (0 <= column < SQUARES and 0 <= row < SQUARES):
            return 1
        left, top = rim + column * square, rim + row * square
        return box(left + 1, top + 1, left + square - 1, top + square - 1, 3)(x, y)

    def inset(margin):
        return box(margin, margin, size - margin, size - margin, 4)

    canvas = Canvas(size, size).fill(everywhere, 0x5A3A24FF).fill(inset(rim - 2), 0x8F6541FF)
    return canvas.fill(light_squares, 0xDCC196FF).fill(outline(inset(rim - 10), 2), 0xD9B064FF)


def draw_piece(body, inlay, size=128):
    middle = size / 2
    radii = [0.36 * middle, 0.16 * middle] * 5
    star = polygon(*((middle + radius * math.sin(i * math.pi / 5), middle - radius * math.cos(i * math.pi / 5))
                     for i, radius in enumerate(radii)))
    ring = outline(circle(middle, middle, 0.62 * middle), 4)
    return Canvas(size, size).fill(everywhere, body).fill(ring, inlay).fill(star, inlay)


def draw_spark(size=32):
    middle = size / 2
    canvas = Canvas(size, size).fill(circle(middle, middle, size / 4), with_alpha(0xFFFFFFFF, 0.7), softness=size / 2)
    return canvas.fill(circle(middle, middle, size / 8), 0xFFFFFFFF, softness=size / 6)


class Mesh:
    """Its texture is laid on from above, over a square of the given half width."""

    def __init__(self, half_width):
        self.half_width = half_width
        self.vertices, self.normals, self.triangles = [], [], []

    def add_quad(self, corners, normal):
        first = len(self.vertices)
        self.vertices += corners
        self.normals += [normal] * 4
        self.triangles += [(first, first + 1, first + 2), (first, first + 2, first + 3)]

    def add_slab(self, top, bottom):
        half = self.half_width
        corners = [(-half, -half), (half, -half), (half, half), (-half, half)]
        self.add_quad([(x, y, top) for x, y in corners], (0, 0, 1))
        for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]) if bottom < top else []:
            normal = ((x0 + x1) / 2 / half, (y0 + y1) / 2 / half, 0)
            self.add_quad([(x0, y0, bottom), (x1, y1, bottom), (x1, y1, top), (x0, y0, top)], normal)
        return self

    def add_pebble(self, height, rings=6, segments=24):
        """A flattened ball that rests on z = 0. Picking wants a point inside the bounds, which a flat top is not."""
        radius, half = self.half_width, height / 2
        for ring in range(rings + 1):
            latitude = math.radians(-45 + 135 * ring / rings)
            for segment in range(segments):
                angle = 2 * math.pi * segment / segments
                x, y = math.cos(latitude) * math.cos(angle), math.cos(latitude) * math.sin(angle)
                normal = (x / radius, y / radius, math.sin(latitude) / half)
                self.vertices.append((x * radius, y * radius, half * (math.sin(latitude) + math.sqrt(0.5))))
                self.normals.append(tuple(part / math.hypot(*normal) for part in normal))
                here, beside = ring * segments + segment, ring * segments + (segment + 1) % segments
                if ring < rings:
                    self.triangles += [(here, beside, beside + segments), (here, beside + segments, here + segments)]
        return self

    def save(self, name):
        def block(key, kind, rows, form):
            lines = "".join(f"\t\t\t{' '.join(form(part) for part in row)}\n" for row in rows)
            return f"\t\t{key} = {kind}[]\n\t\t{{\n{lines}\t\t}}\n"

        def number(value):
            return f"{round(value, 3) + 0.0:.3f}"

        span = 2 * self.half_width
        coordinates = [(0.5 + x / span, 0.5 - y / span) for x, y, _ in self.vertices]
        indices = [(index,) for triangle in self.triangles for index in triangle]
        body = (block("Vertices", "Float3", self.vertices, number) + block("Normals", "Float3", self.normals, number) +
                block("TexCoords 0", "Float2", coordinates, number) + block("Triangles", "UShort", indices, str))
        return f'\tMesh = "{name}"\n\t{{\n{body}\t}}\n'


def write_model(name, mesh, texture=None, diffuse="1.0 1.0 1.0 1.0", specular="0.0 0.0 0.0 1.0"):
    texture_line = f'\n\t\t\t\tTexture = "../games/{GAME.name}/model/{texture}"' if texture else ""
    mesh_lines = "".join(f"\t{line}\n" for line in mesh.save(name).splitlines())
    (GAME / f"model/{name}.cs").write_text(f"""//X7A

// Written by tools/game/make_table_game.py.
Root
{{
	Graphics
	{{
		Material = "{name}"
		{{
			Diffuse = {diffuse}
			Specular = {specular}
			Technique = "Opaque"
			{{
				Shader = "Lit"{texture_line}
			}}
		}}
	}}

	Core
	{{
{mesh_lines}	}}

	Template
	{{
		Limb = "{name}"
		{{
			Mesh = "{name}"
			Material = "{name}"
		}}
	}}
}}
""")


def write_knock(path, rate=22050, seconds=0.2):
    """Wood on wood: a few partials that die away fast."""
    partials = [(420, 0.5, 38), (890, 0.3, 55), (1730, 0.15, 90)]
    samples = (sum(level * math.exp(-decay * i / rate) * math.sin(2 * math.pi * pitch * i / rate)
                   for pitch, level, decay in partials) for i in range(int(rate * seconds)))
    raw = b"".join(struct.pack("<h", round(sample * 30000)) for sample in samples)
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={rate}", "--serial=1", "-o", path, "-"],
                   input=raw, check=True)


def main():
    draw_board().save(GAME / "model/squares.png")
    draw_piece(0xC2403AFF, 0xF2CF85FF).save(GAME / "model/red.png")
    draw_piece(0x3569B8FF, 0xDCE8F8FF).save(GAME / "model/blue.png")
    draw_spark().save(GAME / "effect/spark.png")
    write_model("cloth", Mesh(40).add_slab(-BOARD_THICKNESS, -BOARD_THICKNESS), diffuse="0.12 0.33 0.32 1.0")
    write_model("board", Mesh(HALF_BOARD).add_slab(0, -BOARD_THICKNESS), "squares", specular="0.08 0.08 0.08 1.0")
    write_model("piece", Mesh(0.8).add_pebble(0.8), "red", specular="0.5 0.5 0.5 1.0")
    write_knock(GAME / "sound/knock.ogg")


if __name__ == "__main__":
    main()
