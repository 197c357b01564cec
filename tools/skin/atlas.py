"""Packs the pictures of faces into one texture and writes the skin file that describes them."""

from canvas import Canvas

BLEED = 1
STATE_KEYS = {"hover": "Hover", "pressed": "Pressed", "pressed_hover": "Pressed Hover", "disabled": "Disabled"}


class Atlas:
    def __init__(self, width, height):
        self.canvas = Canvas(width, height)
        self.pictures = []
        self.skins = {}

    def face(self, name, picture=None, *, skin="Default", frames=(), **settings):
        """Adds a face. Settings are its states (see STATE_KEYS) and plain keys such as border=4 or text="7"."""
        keys = [("Rect", picture)] if picture else []
        keys += [("Frame", frame) for frame in frames]
        keys += [(STATE_KEYS.get(key, key.title()), value) for key, value in settings.items()]
        self.pictures += [value for _, value in keys if isinstance(value, Canvas) and value not in self.pictures]
        self.skins.setdefault(skin, {})[name] = keys

    def save(self, folder, texture, skin_file):
        places = self._pack()
        self.canvas.save(folder / texture)
        lines = ["//X7A", "", "// Written by tools/skin/make_skin.py: change that, not this.", "UI {"]
        for skin, faces in self.skins.items():
            lines += [f'    Skin = "{skin}" {{', f'        Texture = "{texture}"']
            for name, keys in faces.items():
                lines.append(f'        Face = "{name}" {{')
                lines += [f"            {key} = {self._text(key, value, places)}" for key, value in keys]
                lines.append("        }")
            lines.append("    }")
        (folder / skin_file).write_text("\n".join(lines + ["}", ""]), encoding="utf-8")

    def _pack(self):
        places, x, y, shelf_height = {}, 0, 0, 0
        for picture in sorted(self.pictures, key=lambda picture: -picture.height):
            if x + picture.width + 2 * BLEED > self.canvas.width:
                x, y, shelf_height = 0, y + shelf_height, 0
            shelf_height = max(shelf_height, picture.height + 2 * BLEED)
            if y + shelf_height > self.canvas.height:
                raise SystemExit("The atlas is full: make it larger.")
            places[picture] = (x + BLEED, y + BLEED)
            self.canvas.paste(picture, *places[picture], bleed=BLEED)
            x += picture.width + 2 * BLEED
        return places

    @staticmethod
    def _text(key, value, places):
        if isinstance(value, Canvas):
            value = places[value] + ((value.width, value.height) if key == "Rect" else ())
        if isinstance(value, tuple):
            return " ".join(map(str, value))
        if key == "Color":
            return f"0x{value:08x}"
        return f'"{value}"' if isinstance(value, str) else str(value)
