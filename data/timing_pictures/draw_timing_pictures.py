#!/usr/bin/env python3
# Draws the timing pictures of the delay settings window as XPM sources beside
# this script: for each kind of timing relay, the coil (and trigger) signals
# over time above the contacts they operate, with the delays marked between
# dotted guides. Picture ids: 23 standard relay (delays to on and to off), 24
# interval relay, 25 and 26 recycling relay beginning with the off and with
# the on cycle, 27 latching relay with a delay before latching, 39 relay with
# a dry contact trigger. Run it again after changing a drawing.

import pathlib

COLOURS = {
    " ": "#FFFFFF",  # background
    "#": "#000000",  # signal names
    "b": "#000080",  # signals
    "r": "#800000",  # delay marks and their names
    "g": "#808080",  # guides and the axis
}

# A 5 x 7 face for the capitals the pictures name things with.
GLYPHS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "#": ["..#..", ".###.", "#####", "..#..", "..#..", "..#..", "..#.."],
    "-": ["...", "...", "...", "###", "...", "...", "..."],
    " ": ["...", "...", "...", "...", "...", "...", "..."],
}
GLYPH_HEIGHT = 7

WIDTH = 440
NAME_RIGHT = 84  # signal names end here
TIME_LEFT = 96  # time 0 of the signals
TIME_RIGHT = 432
UNITS = 100  # the time axis runs from 0 to UNITS
HIGH = 12  # a signal's height when on
PITCH = 34  # from one signal's base line to the next


def text_width(text):
    return sum(len(GLYPHS[c][0]) + 1 for c in text) - 1


class Picture:
    def __init__(self, height):
        self.height = height
        self.pixels = [[" "] * WIDTH for _ in range(height)]

    def dot(self, x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def hline(self, x1, x2, y, colour, step=1):
        for x in range(min(x1, x2), max(x1, x2) + 1, step):
            self.dot(x, y, colour)

    def vline(self, x, y1, y2, colour, step=1):
        for y in range(min(y1, y2), max(y1, y2) + 1, step):
            self.dot(x, y, colour)

    def text(self, left, top, text, colour):
        x = left
        for c in text:
            rows = GLYPHS[c]
            for dy, row in enumerate(rows):
                for dx, pixel in enumerate(row):
                    if pixel == "#":
                        self.dot(x + dx, top + dy, colour)
            x += len(rows[0]) + 1

    def xpm(self, name):
        used = [c for c in COLOURS if any(c in row for row in self.pixels)]
        lines = [f'"{WIDTH} {self.height} {len(used)} 1",']
        lines += [f'"{c} c {COLOURS[c]}",' for c in used]
        lines += [f'"{"".join(row)}",' for row in self.pixels]
        lines[-1] = lines[-1].rstrip(",")
        return "/* XPM */\nstatic const char* const %s[] = {\n%s\n};\n" % (name, "\n".join(lines))


def at(time):
    return TIME_LEFT + round(time * (TIME_RIGHT - TIME_LEFT) / UNITS)


def signal(picture, base, name, changes):
    """A signal off at time 0 that toggles at each of the times."""
    picture.text(NAME_RIGHT - text_width(name), base - HIGH + 3, name, "#")
    picture.hline(TIME_LEFT, TIME_RIGHT, base + 1, "g", 2)
    level, since = 0, 0
    for time in changes + [UNITS]:
        y = base - HIGH if level else base
        picture.hline(at(since), at(time), y, "b")
        if time < UNITS:
            picture.vline(at(time), base - HIGH, base, "b")
        level, since = 1 - level, time


def guide(picture, time, top, bottom):
    picture.vline(at(time), top, bottom, "g", 2)


def span(picture, start, end, y, name):
    """A delay from start to end: a double-headed arrow with its name above."""
    left, right = at(start), at(end)
    picture.hline(left, right, y, "r")
    for d in (1, 2):
        picture.vline(left + d, y - d, y + d, "r")
        picture.vline(right - d, y - d, y + d, "r")
    width = text_width(name)
    picture.text((left + right - width) // 2, y - GLYPH_HEIGHT - 3, name, "r")


def standard_relay():
    picture = Picture(85)
    coil, contacts = 24, 24 + PITCH
    signal(picture, coil, "COIL", [10, 55])
    signal(picture, contacts, "CONTACTS", [30, 80])
    for time in (10, 30, 55, 80):
        guide(picture, time, coil - HIGH, contacts + 18)
    span(picture, 10, 30, contacts + 16, "DELAY TO ON")
    span(picture, 55, 80, contacts + 16, "DELAY TO OFF")
    return picture


def interval_relay():
    picture = Picture(85)
    coil, contacts = 24, 24 + PITCH
    signal(picture, coil, "COIL", [8, 92])
    signal(picture, contacts, "CONTACTS", [30, 70])
    for time in (8, 30, 70):
        guide(picture, time, coil - HIGH, contacts + 18)
    span(picture, 8, 30, contacts + 16, "DELAY TO ON")
    span(picture, 30, 70, contacts + 16, "INTERVAL")
    return picture


def recycling_relay(begin_on):
    picture = Picture(85)
    coil, contacts = 24, 24 + PITCH
    start = 6
    signal(picture, coil, "COIL", [start])
    # Cycles of 18 (off) and 14 (on) units from the coil's energising, named
    # as long as they end within the picture.
    cycles = [("ON", 14), ("OFF", 18)] if begin_on else [("OFF", 18), ("ON", 14)]
    changes = [start] if begin_on else []
    time, n = start, 0
    while time < UNITS:
        name, length = cycles[n % 2]
        guide(picture, time, coil - HIGH, contacts + 18)
        if time + length <= UNITS:
            span(picture, time, time + length, contacts + 16, name)
        time, n = time + length, n + 1
        if time < UNITS:
            changes.append(time)
    signal(picture, contacts, "CONTACTS", changes)
    return picture


def latching_relay():
    picture = Picture(85)
    latch, unlatch, contacts = 18, 42, 66
    signal(picture, latch, "LATCH", [10, 18])
    signal(picture, unlatch, "UNLATCH", [78, 86])
    signal(picture, contacts, "CONTACTS", [38, 78])
    for time in (10, 38, 78):
        guide(picture, time, latch - HIGH, contacts + 18)
    span(picture, 10, 38, contacts + 16, "DELAY")
    return picture


def dry_contact_relay():
    picture = Picture(121)
    coil, trigger, contacts = 26, 26 + PITCH, 26 + 2 * PITCH
    signal(picture, coil, "COIL", [5])
    signal(picture, trigger, "DRY CONTACT", [15, 58])
    signal(picture, contacts, "CONTACTS", [35, 82])
    for time in (15, 35, 58, 82):
        guide(picture, time, trigger - HIGH, contacts + 18)
    span(picture, 15, 35, contacts + 16, "ACTIVATION")
    span(picture, 58, 82, contacts + 16, "DE-ACTIVATION")
    return picture


PICTURES = {
    23: standard_relay,
    24: interval_relay,
    25: lambda: recycling_relay(False),
    26: lambda: recycling_relay(True),
    27: latching_relay,
    39: dry_contact_relay,
}


def main():
    folder = pathlib.Path(__file__).resolve().parent
    for number, draw in PICTURES.items():
        name = f"timing_picture_{number}"
        (folder / f"{name}.xpm").write_text(draw().xpm(name))


if __name__ == "__main__":
    main()
