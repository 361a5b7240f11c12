#!/usr/bin/env python3
# Draws the style pictures of the symbol properties dialog (32 x 32 pixels,
# black on white) into style_pictures.inc beside this script: one XPM array
# per picture and the table of them by resource id (21, 22, 41 to 48).
# Contacts are two upright bars across a wire, closed ones crossed by a
# slash; switches are a blade from a left terminal, open (raised) or closed
# (resting on the right terminal). Run it again after changing a drawing.

import pathlib

SIZE = 32
COLOURS = {" ": "#FFFFFF", "#": "#000000"}


class Picture:
    def __init__(self):
        self.px = [[" "] * SIZE for _ in range(SIZE)]

    def dot(self, x, y):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = "#"

    def line(self, x0, y0, x1, y1):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.dot(x0, y0)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def contact(self, y, closed):
        self.line(2, y, 12, y)
        self.line(19, y, 29, y)
        self.line(12, y - 4, 12, y + 4)
        self.line(19, y - 4, 19, y + 4)
        if closed:
            self.line(9, y + 5, 22, y - 5)

    def blade(self, y, closed):
        self.line(2, y, 9, y)
        self.line(22, y, 29, y)
        self.dot(9, y - 1)
        self.dot(22, y - 1)
        self.line(9, y, 22, y - 1 if closed else y - 8)

    def link(self, y0, y1):
        for y in range(y0, y1, 2):
            self.dot(15, y)

    def xpm(self, name):
        lines = [f'"{SIZE} {SIZE} {len(COLOURS)} 1",']
        lines += [f'"{c} c {v}",' for c, v in COLOURS.items()]
        lines += [f'"{"".join(row)}",' for row in self.px]
        lines[-1] = lines[-1].rstrip(",")
        return f"static const char* const {name}[] = {{\n" + "\n".join(lines) + "\n};\n"


def contacts(top_closed, linked):
    p = Picture()
    p.contact(9, top_closed)
    p.contact(23, not top_closed)
    if linked:
        p.link(14, 19)
    return p


def switch(closed, pair):
    p = Picture()
    if pair:
        p.blade(10, closed)
        p.blade(25, not closed)
        p.link(12, 20)
    else:
        p.blade(18, closed)
    return p


def four_way():
    p = Picture()
    for y in (8, 24):
        p.line(2, y, 8, y)
        p.line(23, y, 29, y)
    p.line(8, 8, 23, 24)
    p.line(8, 24, 23, 8)
    return p


PICTURES = {
    21: contacts(True, False),   # NC Contact On Top
    22: contacts(False, False),  # NC Contact On Bottom
    41: contacts(False, True),   # NC Contacts On Bottom
    42: contacts(True, True),    # NC Contacts On Top
    43: switch(False, False),    # NO Style
    44: switch(True, False),     # NC Style
    45: switch(False, True),     # NO Style Switch
    46: switch(True, True),      # NC Style Switch
    47: contacts(False, False),  # kept for the id range
    48: four_way(),              # 4-Way Style
}


def main():
    out = ["/* The style pictures of the symbol properties dialog, written by draw_style_pictures.py: do not edit. */\n"]
    for number, picture in PICTURES.items():
        out.append(picture.xpm(f"style_picture_{number}"))
    out.append("struct StylePictureSource {\n    int id;\n    const char* const* xpm;\n};\n")
    rows = ",\n".join(f"    {{{n}, style_picture_{n}}}" for n in PICTURES)
    out.append(f"static const StylePictureSource style_pictures[] = {{\n{rows}\n}};\n")
    pathlib.Path(__file__).with_name("style_pictures.inc").write_text("\n".join(out))


if __name__ == "__main__":
    main()
