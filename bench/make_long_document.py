#!/usr/bin/python3
# Writes the long Word document of the import benchmark with python-docx:
# 21 sections, each a heading, 60 paragraphs of 40 words and a table of 88
# rows and 4 columns in "Table Grid" with every cell shaded, banded by row;
# 147 pages as LibreOffice lays them out.
#   make_long_document.py OUTPUT.docx
import sys

import docx
from docx.oxml import OxmlElement
from docx.oxml.ns import qn

WORDS = "The pump motor starts when the float switch closes and the overload relay is reset".split()


def shade(cell, colour):
    shading = OxmlElement('w:shd')
    shading.set(qn('w:val'), 'clear')
    shading.set(qn('w:fill'), colour)
    cell._tc.get_or_add_tcPr().append(shading)


def main(path):
    document = docx.Document()
    for section in range(21):
        document.add_heading(f'Section {section + 1}', level=1)
        for paragraph in range(60):
            document.add_paragraph(' '.join(WORDS[(paragraph + i) % len(WORDS)] for i in range(40)))
        table = document.add_table(rows=88, cols=4)
        table.style = 'Table Grid'
        for r, row in enumerate(table.rows):
            for c, cell in enumerate(row.cells):
                cell.text = f'R{r}C{c}'
                shade(cell, 'D9E2F3' if r % 2 else 'FFFFFF')
    document.save(path)


if __name__ == '__main__':
    main(sys.argv[1])
