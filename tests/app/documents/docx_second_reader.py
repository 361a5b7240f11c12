# Reads a Word package with python-docx, as a second reader of our exports,
# and prints as JSON: the body's paragraphs with their list and level, each
# list's number format by level, the tables' widths and lines, the floating
# pictures' alignment, the inline ones, the header, footer and link targets.
import json
import sys

import docx
from docx.oxml.ns import nsmap, qn
from lxml import etree


def find(element, path):
    return etree._Element.xpath(element, path, namespaces=nsmap)


def value(element, path):
    found = find(element, path)
    return found[0] if found else ''


def text(element):
    return ''.join(find(element, './/w:t/text()'))


document = docx.Document(sys.argv[1])
body = document.element.body
paragraphs = [{'text': text(p), 'list': value(p, './w:pPr/w:numPr/w:numId/@w:val'),
               'level': value(p, './w:pPr/w:numPr/w:ilvl/@w:val')} for p in find(body, './w:p')]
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
           'lines': len(find(t, './w:tblPr/w:tblBorders/*[@w:val="single"]'))} for t in find(body, './/w:tbl')]
section = document.sections[0]
print(json.dumps({
    'paragraphs': paragraphs, 'formats': formats, 'tables': tables,
    'last': body[-2].tag == qn('w:p'),
    'floats': find(body, './/wp:anchor[wp:wrapSquare]/wp:positionH/wp:align/text()'),
    'inline': len(find(body, './/wp:inline')),
    'header': ''.join(text(p._p) for p in section.header.paragraphs),
    'footer': ''.join(text(p._p) for p in section.footer.paragraphs),
    'links': sorted(r.target_ref for r in document.part.rels.values() if r.is_external)}))
