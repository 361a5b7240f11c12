# Reads a Word package with python-docx, as a second reader of our exports,
# and prints as JSON: the body's paragraphs with their style, list, level and layout,
# the heading styles' sizes and outline levels, each list's number format by
# level, the tables' widths, lines and cell padding, the floating pictures'
# places (what they stand relative to, and their alignment or offset) and distances, the inline ones, the header, footer
# and link targets, and the runs and paragraph marks with a background: their text, highlight and shading's fill.
import json
import sys

import docx
from docx.enum.style import WD_STYLE_TYPE
from docx.oxml.ns import nsmap, qn
from docx.text.paragraph import Paragraph
from lxml import etree


def find(element, path):
    return etree._Element.xpath(element, path, namespaces=nsmap)


def value(element, path):
    found = find(element, path)
    return found[0] if found else ''


def text(element):
    return ''.join(find(element, './/w:t/text()'))


def points(length):
    return '' if length is None else '%g' % length.pt


# Spacing before and after, line spacing (a multiple, or points), left, right
# and first-line indents in points, as python-docx gives them.
def layout(paragraph):
    f = paragraph.paragraph_format
    line = f.line_spacing
    line = '' if line is None else ('%g' % line if isinstance(line, float) else points(line) + 'pt')
    return [points(f.space_before), points(f.space_after), line, points(f.left_indent), points(f.right_indent),
            points(f.first_line_indent)]


document = docx.Document(sys.argv[1])
body = document.element.body
paragraphs = [{'text': text(p), 'style': Paragraph(p, document.part).style.name,
               'list': value(p, './w:pPr/w:numPr/w:numId/@w:val'),
               'level': value(p, './w:pPr/w:numPr/w:ilvl/@w:val'),
               'layout': layout(Paragraph(p, document.part))} for p in find(body, './w:p')]
headings = {s.name: {'size': s.font.size.pt if s.font.size else 0, 'bold': bool(s.font.bold),
                     'outline': value(s.element, './w:pPr/w:outlineLvl/@w:val')}
            for s in document.styles if s.type == WD_STYLE_TYPE.PARAGRAPH and s.name.startswith('Heading')}
formats = {}
for rel in document.part.rels.values():
    if rel.reltype.endswith('/numbering'):
        numbering = rel.target_part.element
        kinds = {a.get(qn('w:abstractNumId')): {lvl.get(qn('w:ilvl')): value(lvl, './w:numFmt/@w:val')
                                                 for lvl in find(a, './w:lvl')}
                 for a in find(numbering, './w:abstractNum')}
        for num in find(numbering, './w:num'):
            formats[num.get(qn('w:numId'))] = kinds[value(num, './w:abstractNumId/@w:val')]
tables = [{'type': value(t, './w:tblPr/w:tblW/@w:type'), 'width': value(t, './w:tblPr/w:tblW/@w:w'),
           'lines': len(find(t, './w:tblPr/w:tblBorders/*[@w:val="single"]')),
           'padding': [value(t, './w:tblPr/w:tblCellMar/w:' + side + '/@w:w') for side in ('top', 'left', 'bottom', 'right')]}
          for t in find(body, './/w:tbl')]
section = document.sections[0]
print(json.dumps({
    'paragraphs': paragraphs, 'headings': headings, 'formats': formats, 'tables': tables,
    'last': body[-2].tag == qn('w:p'),
    'floats': [[value(h, './@relativeFrom'), value(h, './wp:align/text()') or value(h, './wp:posOffset/text()')]
               for h in find(body, './/wp:anchor[wp:wrapSquare]/wp:positionH')],
    'floatDistances': [[a.get(side) for side in ('distT', 'distB', 'distL', 'distR')]
                       for a in find(body, './/wp:anchor[wp:wrapSquare]')],
    'inline': len(find(body, './/wp:inline')),
    'backgrounds': [[text(r), value(r, './w:rPr/w:highlight/@w:val'), value(r, './w:rPr/w:shd/@w:fill')]
                    for r in find(body, './/w:r[w:rPr/w:highlight or w:rPr/w:shd]'
                                        ' | .//w:pPr[w:rPr/w:highlight or w:rPr/w:shd]')],
    'header': ''.join(text(p._p) for p in section.header.paragraphs),
    'footer': ''.join(text(p._p) for p in section.footer.paragraphs),
    'links': sorted(r.target_ref for r in document.part.rels.values() if r.is_external)}))
