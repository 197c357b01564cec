#!/usr/bin/env python3
"""Draws the client's skin into data/client/ui/skin.png and skin_faces.cs. Run it after a change and commit both."""

import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from atlas import Atlas
from canvas import Canvas, box, circle, grown, intersection, line, outline, polygon, union, with_alpha

CLEAR = 0x00000000
BLACK = 0x000000FF
WHITE = 0xFFFFFFFF
WELL = 0x141D2AFF
BODY = 0x202C3DFF
RAISED = 0x2A394EFF
EDGE = 0x3E526CFF
BRIGHT_EDGE = 0x6283ABFF
ACCENT = 0x3A8BD8FF
PAPER = 0xF1F4F8FF
TEXT = 0xE6EDF5FF
MUTED = 0x93A4B8FF
GOLD = 0xE8BC5EFF
RED = 0xD6534DFF
GREEN = 0x4DB380FF
PINK = 0xE084A8FF

TITLEBAR_HEIGHT = 32
SHADOW = 10

atlas = Atlas(512, 256)
face = atlas.face


def plate(colour, edge=None, bottom=None, radius=4, size=(24, 24)):
    shape = box(0, 0, *size, radius)
    canvas = Canvas(*size).fill(shape, colour, bottom)
    return canvas.fill(outline(shape), edge) if edge else canvas


def solid(colour, bottom=None, height=4):
    return plate(colour, bottom=bottom, radius=0, size=(4, height))


def glyph(shape, colour=TEXT, size=16):
    return Canvas(size, size).fill(shape, colour)


def floating(name, body, titled=False):
    """Something that lies above the screen and casts a shadow."""
    corner = SHADOW + 8
    top = SHADOW + TITLEBAR_HEIGHT + 2 if titled else corner
    width, height = 2 * corner + 4, top + corner + 4
    shape = box(SHADOW, SHADOW, width - SHADOW, height - SHADOW, 6)
    canvas = Canvas(width, height)
    for softness, alpha in ((14, 0.2), (6, 0.2)):
        canvas.fill(lambda x, y: shape(x, y - 2), with_alpha(BLACK, alpha), softness=softness)
    canvas.fill(shape, body)
    if titled:
        canvas.fill(intersection(shape, box(0, 0, width, SHADOW + TITLEBAR_HEIGHT)), 0x324662FF, 0x24344AFF)
        canvas.fill(intersection(shape, box(0, SHADOW + TITLEBAR_HEIGHT - 1, width, SHADOW + TITLEBAR_HEIGHT)), EDGE)
    face(name, canvas.fill(outline(shape), 0x4B6382FF), border=(corner, top, corner, corner), outset=SHADOW)


def surfaces():
    floating("Window", BODY, titled=True)
    floating("Paper Window", PAPER, titled=True)
    floating("Popup", 0x18222FFF)
    face("Backdrop", solid(0x22344CFF, 0x0F1722FF, height=64))
    face("Bar", solid(0x2C3E57FF, 0x223145FF, height=32))
    face("Panel", plate(BODY, EDGE, radius=6), border=8)
    face("Glass", plate(with_alpha(WELL, 0.82), with_alpha(EDGE, 0.8), radius=6), border=8)
    face("Card", plate(RAISED, 0x34465EFF), border=6)
    face("Well", plate(WELL, 0x2F4057FF), border=6)
    face("Paper", plate(PAPER, MUTED), border=6)
    face("Tooltip", plate(0x0E151FFF, BRIGHT_EDGE), border=6)
    face("Badge", plate(RED, radius=8, size=(18, 16)), border=(8, 0, 8, 0))
    for name, colour in (("White", WHITE), ("Line", EDGE), ("Shade", 0x060A108C), ("Caret", WHITE),
                         ("Selection", with_alpha(ACCENT, 0.55))):
        face(name, solid(colour))


def buttons():
    def button(name, normal, hover, pressed):
        face(name, plate(*normal), border=6, hover=plate(*hover), pressed=plate(*pressed),
             disabled=plate(0x273345FF, 0x334358FF))

    button("Button", (0x3B506DFF, 0x516B8DFF, 0x31435CFF), (0x486285FF, 0x7499C6FF, 0x3B5272FF),
           (0x233246FF, ACCENT, 0x2A3B52FF))
    button("Primary", (0x3C8CD8FF, 0x58A2E6FF, 0x2D73BAFF), (0x509FE8FF, 0x8AC2F5FF, 0x3985CFFF),
           (0x235E9BFF, ACCENT, 0x2A6BAEFF))
    button("Danger", (0xC9534DFF, 0xDE716BFF, 0xAE413CFF), (0xDC655FFF, 0xF09893FF, 0xC04E48FF),
           (0x8E332FFF, RED, 0x9E3A35FF))
    nothing = plate(CLEAR)
    face("Flat", nothing, border=6, hover=plate(0x9CC4F030), pressed=plate(0x00000048))
    face("Close", nothing, border=6, hover=plate(RED), pressed=plate(0x9E3A35FF))
    face("Row", nothing, border=6, hover=plate(0x9CC4F022), pressed=plate(with_alpha(ACCENT, 0.4)))
    face("Row Selection", plate(with_alpha(ACCENT, 0.28), ACCENT), border=6)
    face("Slot", plate(WELL, EDGE), border=6, hover=plate(0x1B283AFF, 0x7499C6FF), pressed=plate(0x1B283AFF, ACCENT),
         disabled=plate(0x1C2737FF, RAISED))
    face("Slot Selection", Canvas(24, 24).fill(outline(box(0, 0, 24, 24, 4), 2), GOLD), border=6)

    def tab(colour, underline, thickness):
        return Canvas(24, 24).fill(box(0, 0, 24, 30, 4), colour).fill(box(0, 24 - thickness, 24, 24), underline)

    face("Tab", tab(CLEAR, EDGE, 1), border=6, hover=tab(0x9CC4F01C, BRIGHT_EDGE, 1),
         pressed=tab(with_alpha(ACCENT, 0.22), 0x58A2E6FF, 2))

    column = dict(border=6, hover=plate(0x3B506DFF, radius=3), pressed=plate(WELL, radius=3))
    heading = plate(RAISED, radius=3)
    face("Column", heading, **column)
    for skin, text in (("Friendlist_Nickname_Button", "Name"), ("Friendlist_Level_Button", "Level")):
        face("Column", plate(WELL, radius=3), skin=skin, text=text, font="Global 12", color=TEXT, **column)


def controls():
    face("Input", plate(WELL, EDGE), border=6, hover=plate(WELL, BRIGHT_EDGE), pressed=plate(0x101823FF, 0x58A2E6FF))
    face("Track", plate(0x0C121BB0, radius=5, size=(12, 12)), border=5)
    knob = lambda colour: Canvas(12, 12).fill(box(1, 1, 11, 11, 4), colour)
    face("Knob", knob(0x4B6382FF), border=5, hover=knob(BRIGHT_EDGE), pressed=knob(0x58A2E6FF))

    tick = line(2, (4.5, 9.5), (7.5, 12.5), (13.5, 5.5))
    for name, radius, mark in (("Checkbox", 3, tick), ("Radio", 9, circle(9, 9, 3.5))):
        mark_box = lambda colour, edge: plate(colour, edge, radius=radius, size=(18, 18))
        face(name, mark_box(WELL, 0x516B8DFF), hover=mark_box(WELL, 0x8AC2F5FF),
             pressed=mark_box(ACCENT, 0x58A2E6FF).fill(mark, WHITE),
             pressed_hover=mark_box(0x509FE8FF, 0x8AC2F5FF).fill(mark, WHITE))


def person(colour, long_hair=False):
    canvas = Canvas(20, 20)
    if long_hair:
        canvas.fill(intersection(box(4.5, 1.5, 15.5, 18, 5.5), box(0, 0, 20, 12)), with_alpha(colour, 0.55))
    return canvas.fill(union(circle(10, 6.5, 3.8), intersection(box(3, 11.5, 17, 26, 6), box(0, 0, 20, 18))), colour)


def small_icons():
    for name, points in (("Up", ((4, 10), (8, 6), (12, 10))), ("Down", ((4, 6), (8, 10), (12, 6))),
                         ("Left", ((10, 4), (6, 8), (10, 12))), ("Right", ((6, 4), (10, 8), (6, 12)))):
        face(f"Arrow {name}", glyph(line(1.8, *points)))
    face("Cross", glyph(union(line(1.7, (4, 4), (12, 12)), line(1.7, (12, 4), (4, 12)))))
    face("Minus", glyph(box(3, 7, 13, 9, 1)))
    face("Plus", glyph(union(box(3, 7, 13, 9, 1), box(7, 3, 9, 13, 1))))
    face("Coin", glyph(circle(8, 8, 7), GOLD).fill(outline(circle(8, 8, 5.5)), 0xB98A2EFF).fill(box(6, 6, 10, 10), 0x8A6420FF))
    people = {"Man": person(0x6FB2F0FF), "Woman": person(PINK, long_hair=True), "Man_Gray": person(0x66758AFF)}
    for skin in ("Default", "Room Playerlist"):
        for name, picture in people.items():
            face(name, picture, skin=skin)
    for digit, name in enumerate("zero one two three four five six seven eight nine".split()):
        face(name, text=str(digit), font="Global 12", color=WHITE)


def mail_faces():
    face("MailItemBackground: Even", solid(0x9CC4F010))
    face("MailItemBackground: Hover", solid(with_alpha(ACCENT, 0.3)))
    face("Text:UnRead", glyph(box(1, 4, 19, 17, 2), GOLD, 20).fill(line(1.4, (2.5, 5.5), (10, 11.5), (17.5, 5.5)), 0x7A5A1CFF))
    opened = polygon((2, 8), (10, 2), (18, 8), (18, 17.5), (2, 17.5))
    face("Text:IsRead", glyph(union(outline(grown(opened, 0.5), 1.4), line(1.3, (2.5, 8.5), (10, 13), (17.5, 8.5))), MUTED, 20))
    parcel = glyph(union(box(3, 9, 17, 18, 1), box(2, 6, 18, 10, 1)), GREEN, 20)
    face("Text:IsAttach", parcel.fill(union(box(9, 6, 11, 18), line(1.6, (6.5, 3), (10, 6), (13.5, 3))), TEXT))


def message_icons():
    def exclamation(top, bottom):
        return union(line(4, (20, top), (20, bottom - 7)), circle(20, bottom, 2.4))

    disc = circle(20, 20, 18)
    octagon = polygon(*((20 + 18 * math.cos(a), 20 + 18 * math.sin(a)) for a in (math.pi * (k + 0.5) / 4 for k in range(8))))
    hook = [(20 + 5.5 * math.cos(math.radians(a)), 15 + 5.5 * math.sin(math.radians(a))) for a in range(180, 421, 20)]
    for name, shape, colour, mark, ink in (
            ("Critical", grown(octagon, 1.5), 0xB8352FFF, exclamation(11, 29), WHITE),
            ("Information", disc, ACCENT, union(circle(20, 11, 2.4), line(4, (20, 18), (20, 29))), WHITE),
            ("Question", disc, 0x3AA272FF, union(line(3.4, *hook, (20, 22), (20, 23.5)), circle(20, 29.5, 2.3)), WHITE),
            ("Warning", grown(polygon((20, 6), (35.5, 33), (4.5, 33)), 3), 0xF0B53CFF, exclamation(15, 30), 0x3A2A08FF),
            ("Error", disc, RED, union(line(3.8, (13.5, 13.5), (26.5, 26.5)), line(3.8, (26.5, 13.5), (13.5, 26.5))), WHITE)):
        face(f"Icon_{name}", glyph(shape, colour, 40).fill(mark, ink))


def tool_icons():
    """Line drawings of 24 pixels for tool-bar buttons."""
    stroke = lambda *points: line(1.8, *points)
    ring = lambda shape: outline(shape, 1.8)
    above = lambda y: box(0, 0, 24, y)
    icons = {
        "Bank": [stroke((3, 9), (12, 3), (21, 9), (3, 9)), stroke((3, 21), (21, 21)),
                 *(stroke((x, 12.5), (x, 17.5)) for x in (6, 12, 18))],
        "Bag": [ring(box(3, 7, 21, 22, 3)), intersection(ring(box(8, 2, 16, 14, 3)), above(8)),
                stroke((4, 13), (20, 13)), box(10, 12, 14, 17, 1)],
        "Market": [stroke((2, 4), (5, 4), (8, 16), (19, 16), (21.5, 7), (6, 7)), circle(9, 20, 1.8), circle(18, 20, 1.8)],
        "Mail": [ring(box(2, 4, 22, 20, 3)), stroke((4, 7), (12, 13), (20, 7))],
        "Friends": [ring(circle(9, 8, 4.6)), intersection(ring(box(1.5, 14, 16.5, 32, 6)), above(21)),
                    stroke((16.5, 4.5), (18.5, 8), (16.5, 11.5)), stroke((19, 15), (21.5, 17.5), (21.5, 20.2))],
        "Chat": [ring(union(box(2, 3, 22, 18, 4), polygon((6, 12), (17, 14), (6, 23.5)))),
                 *(circle(x, 10.5, 1.2) for x in (8, 12, 16))],
        "Bell": [intersection(ring(box(5, 3, 19, 30, 7)), above(17)), stroke((3.5, 17), (20.5, 17)), stroke((10, 21), (14, 21))],
        "Exit": [stroke((11, 3), (4, 3), (4, 21), (11, 21)), stroke((10, 12), (21, 12)), stroke((17, 8), (21, 12), (17, 16))],
    }
    for name, shapes in icons.items():
        face(name, glyph(union(*shapes), size=24))


def animations():
    steps = 12

    def spinner(step):
        canvas = Canvas(32, 32)
        for age in range(steps):
            x, y = math.cos(math.tau * (step - age) / steps), math.sin(math.tau * (step - age) / steps)
            spoke = line(2.6, (16 + 8.5 * x, 16 + 8.5 * y), (16 + 13.5 * x, 16 + 13.5 * y))
            canvas.fill(spoke, with_alpha(0x8AC2F5FF, 1 - 0.075 * age))
        return canvas

    def pulse(step):
        glow = math.sin(math.pi * step / (steps - 1))
        return plate(with_alpha(GOLD, 0.2 * glow), with_alpha(GOLD, glow))

    for name, draw, settings in (("Spinner", spinner, {}), ("Pulse", pulse, {"border": 6})):
        frames = [draw(step) for step in range(steps)]
        face(name, frames[0], frames=frames, **settings)


if __name__ == "__main__":
    for group in (surfaces, buttons, controls, small_icons, mail_faces, message_icons, tool_icons, animations):
        group()
    atlas.save(Path(__file__).resolve().parents[2] / "data/client", "ui/skin.png", "ui/skin_faces.cs")
