#!/usr/bin/env python3
# Draws the eight power-switch pictures (35 x 32 pixels, 16 standard colours)
# as XPM sources beside this script: the "ON/OFF" and the "I/O" label styles,
# each in the four switch states off, on, tripped and disabled. The lever sits
# down when off, up when on and in the middle, yellow, when tripped; a
# disabled switch is drawn in greys. Run it again after changing the drawing.

import pathlib

WIDTH, HEIGHT = 35, 32
COLOURS = {
    ".": "#C0C0C0",  # panel
    "w": "#FFFFFF",  # bevel light
    "g": "#808080",  # bevel shadow, disabled parts
    "#": "#000000",  # slot, outlines, labels
    "y": "#FFFF00",  # tripped lever
}

GLYPHS = {
    "O": ["###", "#.#", "#.#", "#.#", "###"],
    "N": ["#..#", "##.#", "#.##", "#..#", "#..#"],
    "F": ["###", "#..", "##.", "#..", "#.."],
    "I": ["#", "#", "#", "#", "#"],
    "ring": [".###.", "#...#", "#...#", "#...#", ".###."],
}

STYLES = {"on_off": (["O", "N"], ["O", "F", "F"]), "i_o": (["I"], ["ring"])}
STATES = ["off", "on", "tripped", "disabled"]
LEVER_TOP = {"off": 19, "on": 8, "tripped": 13, "disabled": 19}


def blank():
    picture = [["."] * WIDTH for _ in range(HEIGHT)]
    for x in range(WIDTH):
        picture[0][x] = "w"
        picture[HEIGHT - 1][x] = "g"
    for y in range(HEIGHT):
        picture[y][0] = "w"
        picture[y][WIDTH - 1] = "g"
    return picture


def fill(picture, left, top, width, height, colour):
    for y in range(top, top + height):
        for x in range(left, left + width):
            picture[y][x] = colour


def label(picture, glyphs, top, colour):
    width = sum(len(GLYPHS[g][0]) for g in glyphs) + len(glyphs) - 1
    x = (WIDTH - width) // 2
    for glyph in glyphs:
        rows = GLYPHS[glyph]
        for dy, row in enumerate(rows):
            for dx, pixel in enumerate(row):
                if pixel == "#":
                    picture[top + dy][x + dx] = colour
        x += len(rows[0]) + 1


def lever(picture, top, state):
    outline = "g" if state == "disabled" else "#"
    face = {"tripped": "y", "disabled": "."}.get(state, "w")
    fill(picture, 11, top, 13, 5, outline)
    fill(picture, 12, top + 1, 11, 3, face)
    fill(picture, 13, top + 2, 9, 1, "g" if state != "disabled" else "w")


def draw(style, state):
    picture = blank()
    ink = "g" if state == "disabled" else "#"
    top_label, bottom_label = STYLES[style]
    label(picture, top_label, 2, ink)
    label(picture, bottom_label, 25, ink)
    fill(picture, 15, 9, 5, 14, ink)
    lever(picture, LEVER_TOP[state], state)
    return picture


def xpm(name, picture):
    used = [c for c in COLOURS if any(c in row for row in picture)]
    lines = [f'"{WIDTH} {HEIGHT} {len(used)} 1",']
    lines += [f'"{c} c {COLOURS[c]}",' for c in used]
    lines += [f'"{"".join(row)}",' for row in picture]
    lines[-1] = lines[-1].rstrip(",")
    return "/* XPM */\nstatic const char* const %s[] = {\n%s\n};\n" % (name, "\n".join(lines))


def main():
    folder = pathlib.Path(__file__).resolve().parent
    for style in STYLES:
        for state in STATES:
            name = f"power_switch_{style}_{state}"
            (folder / f"{style}_{state}.xpm").write_text(xpm(name, draw(style, state)))


if __name__ == "__main__":
    main()
