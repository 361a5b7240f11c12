// Text frames go out through the Word and RTF exports as text boxes: read
// back, each is the frame it was (its place, size, line, fill, inset and
// text), and LibreOffice prints each box's words where our pages print them.

#include "app/documents/document_files.h"
#include "app/documents/frames/text_boxes.h"
#include "app/documents/frames/text_frame_format.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/word/zip_package.h"
#include "tests/app/documents/text_control_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/pdf_words.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFile>
#include <QPointF>
#include <QSizeF>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace exported_text_boxes_test {
namespace {

using documents::DocumentTextControl;
using documents::kRichTextFormat;
using documents::kWordXmlFormat;

const QString kFixtures = QStringLiteral(TRELLISANDE_DOCUMENT_FIXTURES);

// A text box as the pane draws it: how it stands, its box inside its
// margins, its line, fill and the padding inside its line, and its text.
struct DrawnBox {
    QTextFrameFormat::Position placement;
    QRectF edges;
    double line;
    QColor lineColour;
    QColor fill;
    double padding;
    QString text;
};

// Where a box in a table's cell stands from: its cell's top right corner,
// as it stands at its side of the cell, whatever width the cell comes back
// in; the column's top left corner for any other.
QPointF originOf(const QTextDocument& text, const QTextFrame& box) {
    for (const QTextFrame* outer = box.parentFrame(); outer != nullptr; outer = outer->parentFrame()) {
        if (const auto* table = qobject_cast<const QTextTable*>(outer)) {
            const QTextBlock first = table->cellAt(box.firstPosition()).firstCursorPosition().block();
            return text.documentLayout()->blockBoundingRect(first).topRight();
        }
    }
    return {};
}

std::vector<DrawnBox> drawnBoxes(const QTextDocument& text) {
    std::vector<DrawnBox> boxes;
    for (QTextFrame* frame : documents::TextFramesOf(text)) {
        const QTextFrameFormat format = frame->frameFormat();
        const QRectF outer = text.documentLayout()->frameBoundingRect(frame).translated(-originOf(text, *frame));
        QTextCursor content(frame->firstCursorPosition());
        content.setPosition(frame->lastPosition(), QTextCursor::KeepAnchor);
        const bool lined = format.borderStyle() != QTextFrameFormat::BorderStyle_None && format.border() > 0;
        boxes.push_back({format.position(),
                         outer.adjusted(format.leftMargin(), format.topMargin(), -format.rightMargin(),
                                        -format.bottomMargin()),
                         lined ? format.border() : 0, lined ? format.borderBrush().color() : QColor(),
                         format.background().style() == Qt::NoBrush ? QColor() : format.background().color(),
                         format.padding(), content.selection().toPlainText()});
    }
    return boxes;
}

// Qt lays frames out at whole pixels; a size goes out in twips.
constexpr double kNearPixels = 1.5;

void expectSameBoxes(const std::vector<DrawnBox>& read, const std::vector<DrawnBox>& shown) {
    ASSERT_EQ(read.size(), shown.size());
    for (size_t at = 0; at < shown.size(); ++at) {
        SCOPED_TRACE("box " + std::to_string(at) + ": " + shown[at].text.toStdString());
        EXPECT_EQ(read[at].placement, shown[at].placement);
        EXPECT_NEAR(read[at].edges.left(), shown[at].edges.left(), kNearPixels);
        EXPECT_NEAR(read[at].edges.top(), shown[at].edges.top(), kNearPixels);
        EXPECT_NEAR(read[at].edges.width(), shown[at].edges.width(), kNearPixels);
        EXPECT_NEAR(read[at].edges.height(), shown[at].edges.height(), kNearPixels);
        EXPECT_NEAR(read[at].line, shown[at].line, 0.1);
        EXPECT_EQ(read[at].lineColour, shown[at].lineColour);
        EXPECT_EQ(read[at].fill, shown[at].fill);
        EXPECT_NEAR(read[at].padding, shown[at].padding, 0.1);
        EXPECT_EQ(read[at].text, shown[at].text);
    }
}

// A document to export: a fixture read into the pane, or one made in it.
struct BoxesDocument {
    const char* name;
    std::function<void(DocumentTextControl&)> make;
    // A word of each box, none of the text round them, as printed.
    QStringList words;
};

void load(DocumentTextControl& control, const char* file, int32_t format) {
    ASSERT_EQ(control.Load(kFixtures + u'/' + file, 0, format).number, 0);
}

// The program's own frames, from Insert > Text Frame: one floating right,
// one in the flow, each with its distances from the text.
void insertOwnFrames(DocumentTextControl& control) {
    control.insertPlainText(QStringLiteral("Text before the frames."));
    documents::TextFrameSpec right;
    right.alignment = documents::kRightAlignment;
    right.wrapMode = documents::kSidesWrap;
    ASSERT_TRUE(control.InsertTextFrameWith(right));
    control.insertPlainText(QStringLiteral("Floating"));
    control.moveCursor(QTextCursor::End);
    control.insertPlainText(QStringLiteral("Text between them."));
    documents::TextFrameSpec inFlow;
    inFlow.wrapMode = documents::kAboveAndBelowWrap;
    inFlow.width = 3000;
    ASSERT_TRUE(control.InsertTextFrameWith(inFlow));
    control.insertPlainText(QStringLiteral("Flowing"));
    control.moveCursor(QTextCursor::End);
    control.insertPlainText(QStringLiteral("Text after them."));
}

// A table across the column whose first cell holds a frame floating right after its text, from Insert > Text Frame.
void insertFrameInCell(DocumentTextControl& control) {
    control.insertPlainText(QStringLiteral("Text before the table."));
    QTextTableFormat across;
    across.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    across.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, 50), QTextLength(QTextLength::PercentageLength, 50)});
    QTextTable* table = control.textCursor().insertTable(1, 2, across);
    control.setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    control.insertPlainText(QStringLiteral("Cell text."));
    documents::TextFrameSpec right;
    right.alignment = documents::kRightAlignment;
    right.wrapMode = documents::kSidesWrap;
    right.width = 1500;
    ASSERT_TRUE(control.InsertTextFrameWith(right));
    control.insertPlainText(QStringLiteral("Celled"));
    control.setTextCursor(table->cellAt(0, 1).firstCursorPosition());
    control.insertPlainText(QStringLiteral("Beside"));
}

// A right float with a line and a fill and a bare left float (from Word and
// RTF files), boxes in the flow, boxes at their offsets, and the program's own frames.
const std::vector<BoxesDocument> kDocuments{
    {"floats from Word", [](DocumentTextControl& c) { load(c, "text-boxes-libreoffice.docx", kWordXmlFormat); },
     {"Relay", "Bare"}},
    {"floats from RTF", [](DocumentTextControl& c) { load(c, "text-boxes-libreoffice.rtf", kRichTextFormat); },
     {"Relay", "Bare"}},
    // Stacked in the flow, each in its own line; the side boxes are taller in the file than a page holds.
    {"boxes in the flow", [](DocumentTextControl& c) { load(c, "resume-text-boxes-wrap.docx", kWordXmlFormat); },
     {"Jane", "Contact", "Experience"}},
    {"boxes at offsets", [](DocumentTextControl& c) { load(c, "word_processor_boxes.docx", kWordXmlFormat); }, {}},
    {"own frames", insertOwnFrames, {"Floating", "Flowing"}},
    {"a frame in a cell", insertFrameInCell, {"Celled", "Beside"}},
};

struct Export {
    const char* extension;
    int32_t format;
};
const Export kExports[]{{"docx", kWordXmlFormat}, {"rtf", kRichTextFormat}};

class ExportedTextBoxes : public testing_support::TextControlTest {
protected:
    QString path(const QString& name) const { return QString::fromStdString(folder.file(name.toStdString())); }
    testing_support::TemporaryFolder folder;
};

// Each export read back into an empty pane holds the same boxes, drawn the same.
TEST_F(ExportedTextBoxes, ComeBackAsTheFramesThePaneShowed) {
    for (const BoxesDocument& document : kDocuments) {
        control->ResetDocument();
        document.make(*control);
        const std::vector<DrawnBox> shown = drawnBoxes(*control->document());
        ASSERT_FALSE(shown.empty()) << document.name;
        for (const Export& format : kExports) {
            SCOPED_TRACE(std::string(document.name) + " through " + format.extension);
            const QString file = path(QStringLiteral("boxes.") + format.extension);
            ASSERT_EQ(control->Save(file, 0, format.format).number, 0);
            DocumentTextControl read;
            read.resize(control->size());
            ASSERT_EQ(read.Load(file, 0, format.format).number, 0);
            expectSameBoxes(drawnBoxes(*read.document()), shown);
        }
    }
}

// A text box 5 by 1.2 cm (1800000 by 432000 English metric units) in a
// table's cell, as Word writes it: a shape anchored in the cell's paragraph
// with the text above and below it (its old form beside it), a shape in its
// line, or the old form alone, in front of the text.
constexpr auto kCellBoxAnchored = R"(<mc:AlternateContent><mc:Choice Requires="wps"><w:drawing>
<wp:anchor distT="0" distB="0" distL="114300" distR="114300" simplePos="0" relativeHeight="1" behindDoc="0" locked="0" layoutInCell="1" allowOverlap="1">
<wp:simplePos x="0" y="0"/><wp:positionH relativeFrom="column"><wp:posOffset>76200</wp:posOffset></wp:positionH>
<wp:positionV relativeFrom="paragraph"><wp:posOffset>38100</wp:posOffset></wp:positionV>
<wp:extent cx="1800000" cy="432000"/><wp:effectExtent l="0" t="0" r="0" b="0"/><wp:wrapTopAndBottom/>
<wp:docPr id="1" name="Box"/><a:graphic><a:graphicData uri="http://schemas.microsoft.com/office/word/2010/wordprocessingShape">
<wps:wsp><wps:cNvSpPr txBox="1"/><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1800000" cy="432000"/></a:xfrm>
<a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:ln w="6350"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln></wps:spPr>
<wps:txbx><w:txbxContent><w:p><w:r><w:t>Boxed</w:t></w:r></w:p></w:txbxContent></wps:txbx>
<wps:bodyPr rot="0" vert="horz" wrap="square" lIns="91440" tIns="45720" rIns="91440" bIns="45720" anchor="t"/></wps:wsp>
</a:graphicData></a:graphic></wp:anchor></w:drawing></mc:Choice><mc:Fallback><w:pict>
<v:shape type="#_x0000_t202" style="position:absolute;margin-left:6pt;margin-top:3pt;width:141.75pt;height:34pt;z-index:1">
<v:textbox><w:txbxContent><w:p><w:r><w:t>Boxed</w:t></w:r></w:p></w:txbxContent></v:textbox></v:shape></w:pict></mc:Fallback></mc:AlternateContent>)";
constexpr auto kCellBoxInline = R"(<w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0">
<wp:extent cx="1800000" cy="432000"/><wp:docPr id="1" name="Box"/><a:graphic><a:graphicData uri="http://schemas.microsoft.com/office/word/2010/wordprocessingShape">
<wps:wsp><wps:cNvSpPr txBox="1"/><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1800000" cy="432000"/></a:xfrm>
<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></wps:spPr>
<wps:txbx><w:txbxContent><w:p><w:r><w:t>Boxed</w:t></w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp>
</a:graphicData></a:graphic></wp:inline></w:drawing>)";
constexpr auto kCellBoxVml = R"(<w:pict>
<v:shape type="#_x0000_t202" style="position:absolute;margin-left:6pt;margin-top:3pt;width:141.75pt;height:34pt;z-index:1">
<v:textbox><w:txbxContent><w:p><w:r><w:t>Boxed</w:t></w:r></w:p></w:txbxContent></v:textbox></v:shape></w:pict>)";

// A package whose table of two cells across the page holds the box in its first cell, after the cell's text.
QByteArray cellBoxPackage(const char* box) {
    const QByteArray main = QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"
 xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006"
 xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"
 xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"
 xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape"
 xmlns:v="urn:schemas-microsoft-com:vml" mc:Ignorable="wps"><w:body>
<w:p><w:r><w:t>Before the table.</w:t></w:r></w:p>
<w:tbl><w:tblPr><w:tblW w:w="9000" w:type="dxa"/></w:tblPr><w:tblGrid><w:gridCol w:w="4500"/><w:gridCol w:w="4500"/></w:tblGrid>
<w:tr><w:tc><w:tcPr><w:tcW w:w="4500" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>Cell text.</w:t></w:r><w:r>)") +
                             box + R"(</w:r></w:p></w:tc>
<w:tc><w:tcPr><w:tcW w:w="4500" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>Beside</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:p><w:r><w:t>After the table.</w:t></w:r></w:p></w:body></w:document>)";
    QByteArray package;
    EXPECT_TRUE(documents::WriteZipPackage({{"word/document.xml", main}}, package));
    return package;
}

struct CellBox {
    const char* name;
    const char* box;
};

// 5 by 1.2 cm at 96 dots per inch.
const QSizeF kCellBoxSize(5 / 2.54 * 96, 1.2 / 2.54 * 96);

// A box in a table's cell is its shape's size in the pane, and after each
// export read back, not the cell's width and a line's height.
TEST_F(ExportedTextBoxes, InACellKeepTheirSize) {
    for (const CellBox& row : {CellBox{"anchored", kCellBoxAnchored}, CellBox{"in its line", kCellBoxInline},
                               CellBox{"in front of the text", kCellBoxVml}}) {
        SCOPED_TRACE(row.name);
        QFile file(path(QStringLiteral("cell.docx")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(cellBoxPackage(row.box));
        file.close();
        control->ResetDocument();
        ASSERT_EQ(control->Load(file.fileName(), 0, kWordXmlFormat).number, 0);
        const std::vector<DrawnBox> shown = drawnBoxes(*control->document());
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NEAR(shown[0].edges.width(), kCellBoxSize.width(), kNearPixels);
        EXPECT_NEAR(shown[0].edges.height(), kCellBoxSize.height(), kNearPixels);
        for (const Export& format : kExports) {
            SCOPED_TRACE(format.extension);
            const QString written = path(QStringLiteral("cell-out.") + format.extension);
            ASSERT_EQ(control->Save(written, 0, format.format).number, 0);
            DocumentTextControl read;
            read.resize(control->size());
            ASSERT_EQ(read.Load(written, 0, format.format).number, 0);
            expectSameBoxes(drawnBoxes(*read.document()), shown);
        }
    }
}

// Where a word is printed on the first page of a PDF; none where it is not.
std::optional<QPointF> printedAt(const QString& pdf, const QString& word) {
    for (const testing_support::PdfWord& printed : testing_support::pdfWords(pdf, 1)) {
        if (printed.text == word) return printed.box.topLeft();
    }
    return std::nullopt;
}

// LibreOffice prints each box's words of each export where our pages print
// them. Skipped where LibreOffice is not installed.
TEST_F(ExportedTextBoxes, StandWhereLibreOfficePrintsThem) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    constexpr double kNearPoints = 4;
    QStringList arguments{"--headless", "-env:UserInstallation=file://" + path("profile"), "--convert-to", "pdf",
                          "--outdir", path("theirs")};
    int number = 0;
    for (const BoxesDocument& document : kDocuments) {
        if (document.words.isEmpty()) continue;
        control->ResetDocument();
        document.make(*control);
        const QString name = QString::number(++number);
        ASSERT_EQ(control->Save(path(name + ".pdf"), 0, documents::kPdfFormat).number, 0);
        for (const Export& format : kExports) {
            arguments.push_back(path(name + '-' + format.extension + '.' + format.extension));
            ASSERT_EQ(control->Save(arguments.back(), 0, format.format).number, 0);
        }
    }
    QProcess libreOffice;
    libreOffice.start(soffice, arguments);
    ASSERT_TRUE(libreOffice.waitForFinished(testing_support::kOutsideProgramDeadlineMs))
        << "LibreOffice did not finish";
    ASSERT_EQ(libreOffice.exitCode(), 0) << libreOffice.readAllStandardError().toStdString();
    number = 0;
    for (const BoxesDocument& document : kDocuments) {
        if (document.words.isEmpty()) continue;
        const QString name = QString::number(++number);
        for (const Export& format : kExports) {
            for (const QString& word : document.words) {
                SCOPED_TRACE(std::string(document.name) + " through " + format.extension + ": " + word.toStdString());
                const std::optional<QPointF> ours = printedAt(path(name + ".pdf"), word);
                const std::optional<QPointF> theirs =
                    printedAt(path("theirs/" + name + '-' + format.extension + ".pdf"), word);
                ASSERT_TRUE(ours && theirs);
                EXPECT_NEAR(theirs->x(), ours->x(), kNearPoints);
                EXPECT_NEAR(theirs->y(), ours->y(), kNearPoints);
            }
        }
    }
}

} // namespace
} // namespace exported_text_boxes_test
