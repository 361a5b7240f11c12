// A document holding every format the documents' windows set, and a Word
// and an RTF file as other programs write them, whose imports bring headings
// of their own sizes, nested list styles, a picture kept apart from the text
// and a padded table.
#pragma once

#include "app/documents/text_control/document_parts.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/exchange/heading_styles.h"
#include "app/documents/lists/list_levels.h"
#include "app/documents/word/zip_package.h"
#include "tests/app/documents/handed_on_document.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

namespace testing_support {

inline QByteArray pngPicture(int width, int height, const QColor& colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The character and paragraph windows, the colour swatches and the tab stops.
inline void addFormattedParagraph(QTextCursor& cursor) {
    QTextCharFormat characters;
    characters.setFontFamilies({"Liberation Serif"});
    characters.setFontPointSize(13.5);
    characters.setFontWeight(QFont::Bold);
    characters.setFontItalic(true);
    characters.setFontUnderline(true);
    characters.setFontStrikeOut(true);
    characters.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    characters.setForeground(QColor(200, 0, 0));
    characters.setBackground(QColor(255, 255, 0));
    cursor.insertText("Marked", characters);
    cursor.insertText("\tplain", QTextCharFormat());
    QTextBlockFormat paragraph;
    paragraph.setAlignment(Qt::AlignHCenter);
    paragraph.setLeftMargin(24);
    paragraph.setRightMargin(12);
    paragraph.setTextIndent(-6);
    paragraph.setTopMargin(4);
    paragraph.setBottomMargin(8);
    paragraph.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    paragraph.setTabPositions(
        {QTextOption::Tab(96, QTextOption::LeftTab), QTextOption::Tab(300, QTextOption::RightTab)});
    cursor.mergeBlockFormat(paragraph);
}

// The bullets window: a bulleted list with an item a level deeper, and a numbered one.
inline void addLists(QTextCursor& cursor) {
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(1);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText("Contactor");
    documents::ApplyListToSelection(cursor, bullets);
    cursor.insertBlock();
    cursor.insertText("Coil");
    documents::ShiftListLevel(cursor, 1);
    cursor.insertBlock();
    cursor.insertText("Overload");
    documents::ShiftListLevel(cursor, -1);
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListUpperRoman);
    numbers.setIndent(2);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText("Isolate");
    documents::ApplyListToSelection(cursor, numbers);
}

// A picture floating at the right, 0.1, 0.2, 0.3 and 0.4 inches from the
// text and its proportions kept, and one in its line.
inline void addPictures(documents::DocumentTextControl& control, const QString& pictureFile) {
    ASSERT_EQ(control.InsertImageFile(pictureFile, documents::ImageSpec{}).number, 0);
    control.SetSelection(control.textCursor().position() - 1, 1);
    documents::ImageSpec floating = *control.ImageAtCaret();
    floating.alignment = documents::kRightAlignment;
    floating.scaleX = floating.scaleY = 150;
    floating.leftDistance = 144;
    floating.topDistance = 288;
    floating.rightDistance = 432;
    floating.bottomDistance = 576;
    floating.keepProportions = true;
    control.SetImageAtCaret(floating);
    control.SetSelection(control.textCursor().selectionEnd(), 0);
    documents::ImageSpec inLine;
    inLine.wrapMode = documents::kAboveAndBelowWrap;
    ASSERT_EQ(control.InsertImageFile(pictureFile, inLine).number, 0);
}

inline void addHeadersAndFooters(documents::DocumentTextControl& control) {
    using namespace documents;
    control.SetHeaderFooterFlags(kAllHeaderFooterParts);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCursor(control.parts().part(kHeaderPart)).insertText("Pump station", bold);
    QTextCursor(control.parts().part(kFirstPageHeaderPart)).insertText("Cover");
    QTextCursor footer(control.parts().part(kFooterPart));
    footer.insertText("Sheet 1, see the ");
    insertLink(footer, "manual", kHandedOnManual);
    QTextCursor(control.parts().part(kFirstPageFooterPart)).insertText("Issued");
    control.SetHeaderFooterDistance(kHeaderPart, 600);
    control.SetHeaderFooterDistance(kFooterPart, 900);
}

// What the documents' windows put in, each as its window does.
inline void fillThroughTheWindows(documents::DocumentTextControl& control, const QString& pictureFile) {
    using namespace documents;
    QTextCursor cursor(control.document());
    cursor.insertText("Pump station");
    ApplyHeadingLevel(cursor, 2);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    addFormattedParagraph(cursor);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    insertLink(cursor, "the site", kHandedOnSite);
    cursor.insertText(" and ");
    insertLink(cursor, "start", kHandedOnAction);
    addLists(cursor);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    control.setTextCursor(cursor);
    control.InsertPageBreak();
    control.InsertSectionBreak();
    control.SetSectionPage(2, {15840, 12240, 1, 1080, 1080, 720, 720});
    control.InsertTable(2, 3);
    control.SetTableAttributesAtCaret({true, 1.5, {60, 90, 120, 150}, 30, {1440, 0, 2880}});
    QTextTable* table = control.textCursor().currentTable();
    table->cellAt(0, 0).firstCursorPosition().insertText("K1");
    table->cellAt(1, 2).firstCursorPosition().insertText("Running");
    cursor.setPosition(table->lastPosition() + 1);
    control.setTextCursor(cursor);
    ASSERT_TRUE(control.InsertTextFrameWith({-1, 2, 0, 0, 2400, 1200, 3, 50, 60, 70, 80}));
    control.textCursor().insertText("Framed");
    cursor.movePosition(QTextCursor::End);
    control.setTextCursor(cursor);
    addPictures(control, pictureFile);
    addHeadersAndFooters(control);
    control.SetViewMode(2);
    control.SetZoom(90);
}

// --- a Word file as python-docx's template writes one ------------------------

inline const char* const kWordStylesOfOwnSizes = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val="22"/></w:rPr></w:rPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>
<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:pPr><w:keepNext/><w:spacing w:before="480" w:after="0"/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:b/><w:color w:val="365F91"/><w:sz w:val="28"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading2"><w:name w:val="heading 2"/><w:basedOn w:val="Normal"/><w:pPr><w:spacing w:before="200" w:after="0"/><w:outlineLvl w:val="1"/></w:pPr><w:rPr><w:b/><w:color w:val="4F81BD"/><w:sz w:val="26"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading3"><w:name w:val="heading 3"/><w:basedOn w:val="Normal"/><w:pPr><w:spacing w:before="200" w:after="0"/><w:outlineLvl w:val="2"/></w:pPr><w:rPr><w:b/><w:color w:val="4F81BD"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="ListBullet"><w:name w:val="List Bullet"/><w:basedOn w:val="Normal"/><w:pPr><w:numPr><w:numId w:val="1"/></w:numPr><w:ind w:left="360" w:hanging="360"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="ListBullet2"><w:name w:val="List Bullet 2"/><w:basedOn w:val="Normal"/><w:pPr><w:numPr><w:numId w:val="2"/></w:numPr><w:ind w:left="720" w:hanging="360"/></w:pPr></w:style>
<w:style w:type="table" w:styleId="TableGrid"><w:name w:val="Table Grid"/><w:tblPr><w:tblBorders><w:top w:val="single" w:sz="4"/><w:left w:val="single" w:sz="4"/><w:bottom w:val="single" w:sz="4"/><w:right w:val="single" w:sz="4"/><w:insideH w:val="single" w:sz="4"/><w:insideV w:val="single" w:sz="4"/></w:tblBorders></w:tblPr></w:style>
</w:styles>)";

inline const char* const kWordListStyles = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:numbering xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:abstractNum w:abstractNumId="0"><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="bullet"/><w:lvlText w:val="&#8226;"/><w:pPr><w:ind w:left="360" w:hanging="360"/></w:pPr></w:lvl></w:abstractNum>
<w:abstractNum w:abstractNumId="1"><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="bullet"/><w:lvlText w:val="&#8226;"/><w:pPr><w:ind w:left="720" w:hanging="360"/></w:pPr></w:lvl></w:abstractNum>
<w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>
<w:num w:numId="2"><w:abstractNumId w:val="1"/></w:num>
</w:numbering>)";

inline const char* const kWordBodyOfOwnSizes = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"
 xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"
 xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"
 xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"
 xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><w:body>
<w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr><w:r><w:t>Motor control</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Heading2"/></w:pPr><w:r><w:t>Starting</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Heading3"/></w:pPr><w:r><w:t>Direct on line</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="ListBullet"/></w:pPr><w:r><w:t>Contactor</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="ListBullet2"/></w:pPr><w:r><w:t>Coil</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="ListBullet"/></w:pPr><w:r><w:t>Overload</w:t></w:r></w:p>
<w:p><w:r><w:drawing><wp:anchor distT="182880" distB="365760" distL="91440" distR="274320" simplePos="0" relativeHeight="2" behindDoc="0" locked="0" layoutInCell="1" allowOverlap="1">
<wp:positionH relativeFrom="column"><wp:align>left</wp:align></wp:positionH><wp:positionV relativeFrom="paragraph"><wp:posOffset>0</wp:posOffset></wp:positionV>
<wp:extent cx="190500" cy="95250"/><wp:wrapSquare wrapText="bothSides"/><wp:docPr id="1" name="Picture 1"/>
<a:graphic><a:graphicData><pic:pic><pic:blipFill><a:blip r:embed="rId3"/></pic:blipFill></pic:pic></a:graphicData></a:graphic>
</wp:anchor></w:drawing></w:r><w:r><w:t>Panel photo</w:t></w:r></w:p>
<w:tbl><w:tblPr><w:tblStyle w:val="TableGrid"/><w:tblW w:w="0" w:type="auto"/><w:tblCellMar><w:left w:w="115" w:type="dxa"/><w:right w:w="115" w:type="dxa"/></w:tblCellMar></w:tblPr>
<w:tblGrid><w:gridCol w:w="2880"/><w:gridCol w:w="2880"/></w:tblGrid>
<w:tr><w:tc><w:tcPr><w:tcW w:w="2880" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>K1</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w="2880" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>Main</w:t></w:r></w:p></w:tc></w:tr>
<w:tr><w:tc><w:tcPr><w:tcW w:w="5760" w:type="dxa"/><w:gridSpan w:val="2"/></w:tcPr><w:p><w:r><w:t>Both columns</w:t></w:r></w:p></w:tc></w:tr>
</w:tbl>
<w:p><w:r><w:t>End</w:t></w:r></w:p>
<w:sectPr/></w:body></w:document>)";

inline QByteArray wordFileOfOwnSizes() {
    const QByteArray relationships =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering" Target="numbering.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/image1.png"/></Relationships>)";
    QByteArray package;
    EXPECT_TRUE(documents::WriteZipPackage({{"word/document.xml", kWordBodyOfOwnSizes},
                                            {"word/_rels/document.xml.rels", relationships},
                                            {"word/styles.xml", kWordStylesOfOwnSizes},
                                            {"word/numbering.xml", kWordListStyles},
                                            {"word/media/image1.png", pngPicture(4, 2, Qt::green)}},
                                           package));
    return package;
}

// --- an RTF file as LibreOffice writes one -----------------------------------

inline QByteArray rtfFileOfOwnSizes() {
    return "{\\rtf1\\ansi\\deff0\\adeflang1025\n"
           "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Liberation Serif;}{\\f1\\fswiss\\fprq2\\fcharset0 Liberation Sans;}}\n"
           "{\\colortbl;\\red0\\green0\\blue0;\\red54\\green95\\blue145;}\n"
           "{\\stylesheet{\\s0\\snext0 Normal;}{\\s1\\sbasedon0\\snext0\\b\\fs28 heading 1;}"
           "{\\s2\\sbasedon0\\snext0\\b\\fs26 heading 2;}{\\s3\\sbasedon0\\snext0\\b\\fs24 heading 3;}}\n"
           "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23\\leveljc0\\levelstartat1\\levelfollow0"
           "{\\leveltext \\'01\\u8226 ?;}{\\levelnumbers;}\\fi-360\\li360}\\listid1}\n"
           "{\\list\\listtemplateid2{\\listlevel\\levelnfc23\\leveljc0\\levelstartat1\\levelfollow0"
           "{\\leveltext \\'01\\u8226 ?;}{\\levelnumbers;}\\fi-360\\li720}\\listid2}}\n"
           "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}"
           "{\\listoverride\\listid2\\listoverridecount0\\ls2}}\n"
           "\\pard\\plain\\s1\\f1\\fs28\\b\\cf2 Motor control\\par\n"
           "\\pard\\plain\\s2\\f1\\fs26\\b Starting\\par\n"
           "\\pard\\plain\\s3\\f1\\fs24\\b Direct on line\\par\n"
           "\\pard\\plain\\ls1\\ilvl0\\fi-360\\li360\\f0\\fs24 Contactor\\par\n"
           "\\pard\\plain\\ls2\\ilvl0\\fi-360\\li720\\f0\\fs24 Coil\\par\n"
           "\\pard\\plain\\f0\\fs24{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright300\\shpbottom150\\shpbxcolumn\\shpbypara"
           "\\shpwr2\\shpwrk0{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn dxWrapDistLeft}{\\sv 91440}}"
           "{\\sp{\\sn dyWrapDistTop}{\\sv 182880}}{\\sp{\\sn dxWrapDistRight}{\\sv 274320}}"
           "{\\sp{\\sn dyWrapDistBottom}{\\sv 365760}}{\\sp{\\sn pib}{\\sv {\\pict\\pngblip\\picw4\\pich2 " +
           pngPicture(4, 2, Qt::blue).toHex() +
           "}}}}}Panel photo\\par\n"
           "\\trowd\\trql\\trleft0\\trgaph108\\trpaddl108\\trpaddr108\\trpaddfl3\\trpaddfr3"
           "\\clbrdrt\\brdrs\\brdrw10\\cellx2880\\clbrdrt\\brdrs\\brdrw10\\cellx5760\n"
           "\\pard\\plain\\intbl\\f0\\fs24 K1\\cell Main\\cell\\row\n"
           "\\pard\\plain\\f0\\fs24 End\\par}\n";
}

} // namespace testing_support
