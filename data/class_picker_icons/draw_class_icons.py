#!/usr/bin/env python3
# Draws the 47 icons of the symbol class picker (50 x 27 pixels, black and
# dark blue on white) into class_icons.inc beside this script: one XPM array
# per icon and the table of them by number. Icon n shows the class of the
# picker line that the picker's icon text gives it: a lead-in and lead-out
# wire with the class's device between them. The drawings keep to the left
# 34 columns: the picker writes the line's text from column 35 of the icon
# on. Drawing coordinates run 8 columns to the right of the pixels they
# reach, so the devices are drawn around x = 24. White is left transparent in
# effect: the picker merge-paints a selected line's icon, so white lets the
# background through and the drawing turns white. Run it again after
# changing a drawing.

import pathlib

WIDTH, HEIGHT = 50, 27
MID = 13
DRAWN_WIDTH, SHIFT = 34, 8
COLOURS = {" ": "#FFFFFF", "#": "#000000", "b": "#000080", "r": "#800000"}

# A 3 x 5 face for the letters the icons carry.
GLYPHS = {
    "M": ["#.#", "###", "###", "#.#", "#.#"],
    "C": ["###", "#..", "#..", "#..", "###"],
    "U": ["#.#", "#.#", "#.#", "#.#", "###"],
    "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "P": ["###", "#.#", "###", "#..", "#.."],
    "R": ["##.", "#.#", "##.", "#.#", "#.#"],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "O": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "3": ["###", "..#", ".##", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
}


class Icon:
    def __init__(self):
        self.px = [[" "] * WIDTH for _ in range(HEIGHT)]

    def dot(self, x, y, c="#"):
        x -= SHIFT
        if 0 <= x < DRAWN_WIDTH and 0 <= y < HEIGHT:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c="#"):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.dot(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def box(self, left, top, right, bottom, c="#", filled=False):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                if filled or y in (top, bottom) or x in (left, right):
                    self.dot(x, y, c)

    def circle(self, cx, cy, r, c="#", filled=False):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if d <= r * r + r and (filled or d >= r * r - r):
                    self.dot(x, y, c)

    def text(self, x, y, letters, c="b"):
        for letter in letters:
            for dy, row in enumerate(GLYPHS[letter]):
                for dx, p in enumerate(row):
                    if p == "#":
                        self.dot(x + dx, y + dy, c)
            x += 4

    def leads(self, left, right, y=MID):
        self.line(SHIFT + 1, y, left, y)
        self.line(right, y, WIDTH - 3, y)


# The devices, each drawn between the leads; the helpers take the icon.
def contact(i, closed, y=MID, x=19):
    i.leads(x, x + 11, y)
    i.line(x, y - 5, x, y + 5)
    i.line(x + 11, y - 5, x + 11, y + 5)
    if closed:
        i.line(x - 3, y + 6, x + 14, y - 6, "b")


def switch(i, closed, y=MID, x=17):
    i.leads(x, x + 15, y)
    i.circle(x, y, 1, filled=True)
    i.circle(x + 15, y, 1, filled=True)
    if closed:
        i.line(x, y + 2, x + 16, y + 2, "b")
    else:
        i.line(x + 1, y, x + 14, y - 7, "b")


def push_button(i, closed):
    switch(i, closed, y=18)
    i.line(24, 4, 24, 13 if closed else 9, "b")
    i.line(20, 4, 28, 4, "b")


def coil(i, wires, letters=""):
    i.leads(18, 31)
    i.circle(24, MID, 6)
    if wires > 2:
        i.line(24, MID + 7, 24, HEIGHT - 1)
    if letters:
        i.text(25 - 2 * len(letters), MID - 2, letters)


def light(i, push_to_test=False):
    i.leads(18, 31)
    i.circle(24, MID, 6)
    i.line(20, MID - 4, 28, MID + 4, "b")
    i.line(20, MID + 4, 28, MID - 4, "b")
    if push_to_test:
        i.line(24, 0, 24, 5, "b")
        i.line(20, 0, 28, 0, "b")


def motor(i, letters):
    i.leads(16, 33)
    i.circle(24, MID, 8)
    i.text(25 - 2 * len(letters), MID - 2, letters)


def selector(i, positions, off=False):
    i.leads(16, 33)
    i.circle(24, MID, 7)
    i.line(24, MID, 24, MID - 6, "b")
    for n in range(positions):
        i.dot(14 + n * 20 // (positions - 1), 2, "b")
    if off:
        i.text(35, 1, "O")


def relay_box(i, letters, extra_leads=0):
    i.leads(16, 33)
    i.box(16, MID - 6, 33, MID + 6)
    i.text(25 - 2 * len(letters), MID - 2, letters)
    for n in range(extra_leads):
        i.line(20 + 9 * n, MID + 7, 20 + 9 * n, HEIGHT - 1)


def fuse(i):
    i.leads(16, 33)
    i.box(16, MID - 3, 33, MID + 3)
    i.line(16, MID, 33, MID, "b")


def breaker(i):
    switch(i, False)
    i.line(20, MID - 7, 28, MID - 7, "r")
    i.line(24, MID - 7, 24, 2, "r")


def heater(i):
    i.leads(15, 34)
    for n in range(4):
        x = 15 + 5 * n
        i.line(x, MID, x, MID - 4)
        i.line(x, MID - 4, x + 5, MID - 4)
        i.line(x + 5, MID - 4, x + 5, MID)


def terminal(i):
    i.leads(21, 28)
    i.circle(24, MID, 3)


def ground(i):
    i.line(SHIFT + 1, MID, 24, MID)
    i.line(24, MID, 24, MID + 4)
    for n, half in enumerate((8, 5, 2)):
        i.line(24 - half, MID + 5 + 3 * n, 24 + half, MID + 5 + 3 * n)


def resistor(i):
    i.leads(14, 35)
    points = [(14, MID)] + [(16 + 3 * n, MID - 4 if n % 2 == 0 else MID + 4) for n in range(6)] + [(35, MID)]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        i.line(x0, y0, x1, y1, "b")


def capacitor(i):
    i.leads(22, 27)
    i.line(22, MID - 7, 22, MID + 7)
    i.line(27, MID - 7, 27, MID + 7)


def diode(i):
    i.leads(19, 30)
    i.line(19, MID - 6, 19, MID + 6)
    i.line(19, MID - 6, 29, MID)
    i.line(19, MID + 6, 29, MID)
    i.line(30, MID - 6, 30, MID + 6)


def plug(i):
    i.leads(19, 30)
    i.line(19, MID - 4, 23, MID)
    i.line(19, MID + 4, 23, MID)
    i.box(26, MID - 4, 30, MID + 4)


def terminal_block(i):
    i.leads(14, 35)
    i.box(14, MID - 5, 35, MID + 5)
    for x in (21, 28):
        i.line(x, MID - 5, x, MID + 5)


def junction(i):
    i.leads(24, 24)
    i.line(24, 2, 24, HEIGHT - 3)
    i.circle(24, MID, 2, filled=True)


def common_point(i):
    i.leads(24, 24)
    i.line(24, MID, 24, HEIGHT - 3)
    i.circle(24, MID, 3, "b", filled=True)


def power_point(i):
    i.line(24, MID, WIDTH - 3, MID)
    i.circle(20, MID, 4, "r", filled=True)


def horn(i):
    i.leads(18, 30)
    i.box(18, MID - 3, 22, MID + 3)
    i.line(22, MID - 3, 30, MID - 8)
    i.line(22, MID + 3, 30, MID + 8)
    i.line(30, MID - 8, 30, MID + 8)


def general(i):
    i.leads(16, 33)
    i.box(16, MID - 6, 33, MID + 6, "b")


def two_contact_switch(i):
    switch(i, False)
    i.line(32, MID - 8, WIDTH - 3, MID - 8)
    i.circle(32, MID - 8, 1, filled=True)


def several_paths(i):
    contact(i, False, y=8)
    i.line(SHIFT + 1, 8, SHIFT + 1, 19)
    i.line(WIDTH - 3, 8, WIDTH - 3, 19)
    contact(i, True, y=19)


def poles(i, count, change_over=False):
    for n in range(count):
        y = 5 + n * (17 // max(count - 1, 1))
        switch(i, False, y=y)
    i.line(24, 2, 24, HEIGHT - 3, "r")
    if change_over:
        i.line(33, 5, 33, 2)
        i.line(33, 2, WIDTH - 3, 2)


def phase_monitor(i, reset_link=False):
    relay_box(i, "P")
    i.line(21, MID + 7, 21, HEIGHT - 1)
    i.line(28, MID + 7, 28, HEIGHT - 1)
    if reset_link:
        i.line(24, MID - 7, 24, 0, "r")


DRAWINGS = {
    1: lambda i: motor(i, "M"),
    2: lambda i: motor(i, "M3"),
    3: lambda i: selector(i, 3),
    4: lambda i: selector(i, 3, off=True),
    5: lambda i: selector(i, 4),
    6: lambda i: selector(i, 5),
    7: lambda i: selector(i, 6),
    8: lambda i: selector(i, 7),
    9: lambda i: selector(i, 8),
    10: lambda i: coil(i, 2),
    11: lambda i: coil(i, 3),
    12: horn,
    13: power_point,
    14: light,
    15: lambda i: contact(i, True),
    16: lambda i: push_button(i, True),
    17: lambda i: switch(i, True),
    18: lambda i: contact(i, False),
    19: lambda i: push_button(i, False),
    20: lambda i: switch(i, False),
    21: two_contact_switch,
    22: common_point,
    23: lambda i: selector(i, 2),
    24: fuse,
    25: breaker,
    26: heater,
    27: ground,
    28: resistor,
    29: capacitor,
    30: plug,
    31: diode,
    32: terminal_block,
    33: terminal,
    34: lambda i: relay_box(i, "C"),
    35: lambda i: relay_box(i, "UD"),
    36: junction,
    37: lambda i: light(i, push_to_test=True),
    38: general,
    39: several_paths,
    40: lambda i: relay_box(i, "R", extra_leads=2),
    41: lambda i: poles(i, 2),
    42: lambda i: poles(i, 2, change_over=True),
    43: lambda i: poles(i, 3),
    44: lambda i: relay_box(i, "1", extra_leads=2),
    45: lambda i: motor(i, "M6"),
    46: phase_monitor,
    47: lambda i: phase_monitor(i, reset_link=True),
}


def xpm(number, icon):
    used = sorted({p for row in icon.px for p in row})
    lines = [f'"{WIDTH} {HEIGHT} {len(used)} 1",'] + [f'"{p} c {COLOURS[p]}",' for p in used]
    lines += [f'"{"".join(row)}",' for row in icon.px]
    body = "\n".join(lines).rstrip(",")
    return f"static const char* const class_icon_{number:02d}[] = {{\n{body}}};\n"


def main():
    parts = ["/* The class picker's icons, written by draw_class_icons.py: do not edit. */\n"]
    for number in range(1, 48):
        icon = Icon()
        DRAWINGS[number](icon)
        parts.append(xpm(number, icon))
    table = ", ".join(f"class_icon_{n:02d}" for n in range(1, 48))
    parts.append(f"static const char* const* const class_icons[] = {{{table}}};\n")
    out = pathlib.Path(__file__).with_name("class_icons.inc")
    out.write_text("\n".join(parts))


if __name__ == "__main__":
    main()
