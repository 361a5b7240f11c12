#!/usr/bin/python3
# Prints, as JSON, how a PDF's first page draws the label before each item
# named on the command line: the characters left of the item's text on its
# line, and the first one's size in points, weight and colour, as pdfminer
# reads them; with --places first, instead where the line and the item's text
# start, in points from the page's left edge, for every item found, one
# without a label too. A second reader of our PDF export, and of LibreOffice's.
import json, sys

from pdfminer.high_level import extract_pages
from pdfminer.layout import LTChar, LTContainer


def characters(item):
    if isinstance(item, LTChar):
        yield item
    elif isinstance(item, LTContainer):
        for child in item:
            yield from characters(child)


def rows(page):
    """The page's characters in lines by their baselines, each from left to right."""
    lines = []
    for c in characters(page):
        if not c.get_text().strip():
            continue
        baseline = c.matrix[5]
        for line in lines:
            if abs(line[0] - baseline) < 3:
                line[1].append(c)
                break
        else:
            lines.append((baseline, [c]))
    return [sorted(line, key=lambda c: c.x0) for _, line in lines]


def colour(c):
    value = c.graphicstate.ncolor
    if not isinstance(value, (list, tuple)):
        value = (value,) * 3
    if len(value) == 1:
        value = tuple(value) * 3
    return '#' + ''.join('%02x' % round(float(v) * 255) for v in value[:3])


def label(line, item):
    text = ''.join(c.get_text() for c in line)
    at = text.find(item.replace(' ', ''))
    if at <= 0:
        return None
    first = line[0]
    return {'label': text[:at], 'size': round(first.size * 2) / 2, 'bold': 'Bold' in first.fontname,
            'colour': colour(first)}


def places(line, item):
    text = ''.join(c.get_text() for c in line)
    at = text.find(item.replace(' ', ''))
    if at < 0:
        return None
    return {'label': text[:at], 'x': round(line[0].x0, 1), 'textX': round(line[at].x0, 1)}


arguments = sys.argv[1:]
read = places if arguments[0] == '--places' else label
if read is places:
    arguments = arguments[1:]
page = next(iter(extract_pages(arguments[0], maxpages=1)))
shown = {}
for line in rows(page):
    for item in arguments[1:]:
        found = read(line, item)
        if found:
            shown[item] = found
print(json.dumps(shown))
