#!/usr/bin/python3
# Writes the long Word document of the import benchmark, shaped as real
# reports are: 20 sections, each starting a page, with a heading, 55
# paragraphs of 40 words of which every eighth carries a footnote, a picture,
# a text box drawn beside the text, and a table of 80 rows and 5 columns in
# "Table Grid" with its rows shaded in bands, the last three cells merged
# across in every third row and the first column merged down over three rows
# in every tenth;
# some 190 pages as LibreOffice lays them out. python-docx writes the body;
# the footnotes part is added to its package here, as python-docx has none.
#   make_long_document.py OUTPUT.docx
import io
import os
import struct
import sys
import tempfile
import zipfile
import zlib

import docx
from docx.oxml import OxmlElement, parse_xml
from docx.oxml.ns import nsdecls, qn

# The namespaces of a drawn shape that python-docx does not name.
SHAPE_NAMESPACES = ('xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" '
                    'xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape" '
                    'xmlns:v="urn:schemas-microsoft-com:vml" xmlns:w10="urn:schemas-microsoft-com:office:word"')
from docx.shared import Inches

WORDS = "The pump motor starts when the float switch closes and the overload relay is reset".split()
SECTIONS = 20
PARAGRAPHS = 55
NOTE_EVERY = 8
ROWS = 80
COLUMNS = 5


def png(width, height):
    """A picture of horizontal colour bands, as PNG bytes."""
    rows = b''.join(b'\x00' + bytes((40 + y % 200, 90, 160)) * width for y in range(height))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    header = struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b'')


def shade(cell, colour):
    shading = OxmlElement('w:shd')
    shading.set(qn('w:val'), 'clear')
    shading.set(qn('w:fill'), colour)
    cell._tc.get_or_add_tcPr().append(shading)


def footnote_reference(paragraph, number):
    paragraph._p.append(parse_xml(
        '<w:r %s><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:footnoteReference w:id="%d"/></w:r>'
        % (nsdecls('w'), number)))


def text_box(paragraph, number):
    """A text box anchored to the paragraph, beside the text at the right margin, with its VML fallback."""
    paragraph._p.append(parse_xml(
        '<w:r %s><mc:AlternateContent><mc:Choice Requires="wps"><w:drawing>'
        '<wp:anchor distT="0" distB="0" distL="114300" distR="114300" simplePos="0" relativeHeight="%d" '
        'behindDoc="0" locked="0" layoutInCell="1" allowOverlap="1">'
        '<wp:simplePos x="0" y="0"/><wp:positionH relativeFrom="margin"><wp:align>right</wp:align></wp:positionH>'
        '<wp:positionV relativeFrom="paragraph"><wp:posOffset>0</wp:posOffset></wp:positionV>'
        '<wp:extent cx="1828800" cy="685800"/><wp:wrapSquare wrapText="bothSides"/>'
        '<wp:docPr id="%d" name="Text Box %d"/><wp:cNvGraphicFramePr/>'
        '<a:graphic><a:graphicData uri="http://schemas.microsoft.com/office/word/2010/wordprocessingShape">'
        '<wps:wsp><wps:cNvSpPr txBox="1"/><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1828800" cy="685800"/>'
        '</a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val="FFF2CC"/>'
        '</a:solidFill><a:ln w="9525"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln></wps:spPr>'
        '<wps:txbx><w:txbxContent><w:p><w:r><w:t>Note %d: check the relay before the motor starts.</w:t>'
        '</w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic>'
        '</wp:anchor></w:drawing></mc:Choice><mc:Fallback><w:pict>'
        '<v:shape type="#_x0000_t202" style="position:absolute;margin-left:0;margin-top:0;width:144pt;'
        'height:54pt;mso-position-horizontal:right;mso-position-horizontal-relative:margin" fillcolor="#fff2cc">'
        '<v:textbox><w:txbxContent><w:p><w:r><w:t>Note %d: check the relay before the motor starts.</w:t>'
        '</w:r></w:p></w:txbxContent></v:textbox><w10:wrap type="square"/></v:shape></w:pict></mc:Fallback>'
        '</mc:AlternateContent></w:r>'
        % (nsdecls('w', 'wp', 'a') + ' ' + SHAPE_NAMESPACES, number, number, number, number, number)))


def table(document):
    grid = document.add_table(rows=ROWS, cols=COLUMNS)
    grid.style = 'Table Grid'
    for r, row in enumerate(grid.rows):
        for c, cell in enumerate(row.cells):
            cell.text = f'R{r}C{c}'
            shade(cell, 'D9E2F3' if r % 2 else 'FFFFFF')
    for r in range(1, ROWS, 3):
        grid.cell(r, 2).merge(grid.cell(r, COLUMNS - 1))
    for r in range(0, ROWS - 3, 10):
        grid.cell(r, 0).merge(grid.cell(r + 2, 0))


def body(path):
    document = docx.Document()
    picture = io.BytesIO(png(240, 120))
    note = 0
    for section in range(SECTIONS):
        if section > 0:
            document.add_section()
        document.add_heading(f'Section {section + 1}', level=1)
        for paragraph in range(PARAGRAPHS):
            text = document.add_paragraph(' '.join(WORDS[(paragraph + i) % len(WORDS)] for i in range(40)))
            if paragraph % NOTE_EVERY == 0:
                note += 1
                footnote_reference(text, note)
            if paragraph == 10:
                text_box(text, section + 1)
            if paragraph == 20:
                picture.seek(0)
                document.add_picture(picture, width=Inches(2.5))
        table(document)
    document.save(path)
    return note


NAMESPACE = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
FOOTNOTES_TYPE = 'application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml'
FOOTNOTES_RELATIONSHIP = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes'


def footnotes(count):
    separators = ('<w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>'
                  '<w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/>'
                  '</w:r></w:p></w:footnote>')
    notes = ''.join('<w:footnote w:id="%d"><w:p><w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr>'
                    '<w:footnoteRef/></w:r><w:r><w:t xml:space="preserve"> Relay %d is rated for the motor\'s '
                    'starting current.</w:t></w:r></w:p></w:footnote>' % (n, n) for n in range(1, count + 1))
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:footnotes %s>%s%s</w:footnotes>'
            % (NAMESPACE, separators, notes)).encode()


def with_footnotes(source, target, count):
    with zipfile.ZipFile(source) as package, zipfile.ZipFile(target, 'w', zipfile.ZIP_DEFLATED) as written:
        for item in package.infolist():
            data = package.read(item.filename)
            if item.filename == '[Content_Types].xml':
                data = data.replace(b'</Types>', b'<Override PartName="/word/footnotes.xml" ContentType="'
                                    + FOOTNOTES_TYPE.encode() + b'"/></Types>')
            elif item.filename == 'word/_rels/document.xml.rels':
                data = data.replace(b'</Relationships>', b'<Relationship Id="rIdFootnotes" Type="'
                                    + FOOTNOTES_RELATIONSHIP.encode() + b'" Target="footnotes.xml"/></Relationships>')
            written.writestr(item, data)
        written.writestr('word/footnotes.xml', footnotes(count))


def main(path):
    with tempfile.TemporaryDirectory() as folder:
        plain = os.path.join(folder, 'body.docx')
        notes = body(plain)
        with_footnotes(plain, path, notes)


if __name__ == '__main__':
    main(sys.argv[1])
