#!/usr/bin/python3
# Prints, as JSON, where a PDF's first page draws its pictures: each one's
# left and right edge in points from the page's left edge, from left to
# right, as pdfminer reads them. A second reader of our PDF export, and of
# LibreOffice's.
import json, sys

from pdfminer.high_level import extract_pages
from pdfminer.layout import LTContainer, LTImage


def pictures(item):
    if isinstance(item, LTImage):
        yield item
    elif isinstance(item, LTContainer):
        for child in item:
            yield from pictures(child)


page = next(iter(extract_pages(sys.argv[1], maxpages=1)))
print(json.dumps(sorted([round(p.x0, 1), round(p.x1, 1)] for p in pictures(page))))
