// Writing a text as WordprocessingML's main part or as a header or footer
// part: each block a paragraph with its alignment, spacing, indents and list, each fragment a
// run with its marks, links as hyperlinks to the targets other programs
// follow, pictures as PNG files in their line or floating, tables with their
// column widths, lines (the table's and each cell's own) and merged cells,
// and the main part's section: the first section's page and its headers and
// footers. Text frames go as text boxes anchored in the paragraph after them.
// Footnotes and endnotes go into their notes parts, each referred to where
// its mark stands.

#include "app/documents/word/docx_body.h"

#include "app/base/twips.h"
#include "app/documents/formats/document_page_html.h"
#include "app/documents/word/docx_alignments.h"
#include "app/documents/word/docx_formatting.h"
#include "app/documents/word/docx_notes_writer.h"
#include "app/documents/word/docx_numbering.h"
#include "app/documents/word/docx_pictures.h"
#include "app/documents/word/docx_text_box_writer.h"
#include "app/documents/frames/text_boxes.h"
#include "app/documents/frames/text_frame_format.h"
#include "app/documents/word/docx_table_borders.h"
#include "app/documents/word/docx_xml.h"
#include "app/documents/lists/heading_numbering.h"
#include "app/documents/lists/list_item_indents.h"
#include "app/documents/exchange/character_backgrounds.h"
#include "app/documents/exchange/text_notes.h"
#include "app/documents/lists/list_label_places.h"
#include "app/documents/exchange/heading_styles.h"
#include "app/documents/links/link_exchange.h"
#include "app/documents/links/marked_fields.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/documents/tables/table_padding.h"
#include "app/documents/tables/blocks_beside_tables.h"
#include "app/documents/tables/table_widths.h"

#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace documents::docx {
namespace docx_body_writer {

// A character XML 1.0 cannot hold, or one that stands for an object (a picture).
bool isLeftOut(QChar c) {
    return (c.unicode() < 0x20 && c != u'\t') || c == QChar::ObjectReplacementCharacter || c.unicode() == 0xFFFE ||
           c.unicode() == 0xFFFF;
}

FieldAttributes fieldOf(const QTextCharFormat& format) {
    return {format.stringProperty(kFieldDataProperty), format.intProperty(kFieldTypeProperty),
            format.intProperty(kFieldEditProperty)};
}

// A picture resource as Qt may hold it: an image, a pixmap or a file's bytes.
QImage pictureOf(const QVariant& resource) {
    if (resource.canConvert<QImage>()) return resource.value<QImage>();
    if (resource.canConvert<QPixmap>()) return resource.value<QPixmap>().toImage();
    return QImage::fromData(resource.toByteArray());
}

// The size the picture is shown at: the format's, else the picture's own
// (one side given scales the other with it).
QSizeF shownSize(const QTextImageFormat& format, const QImage& image) {
    QSizeF size = image.size();
    if (format.width() > 0 && format.height() > 0) return {format.width(), format.height()};
    if (format.width() > 0) return size.scaled(format.width(), 1e9, Qt::KeepAspectRatio);
    if (format.height() > 0) return size.scaled(1e9, format.height(), Qt::KeepAspectRatio);
    return size;
}

bool hasFixedColumns(const QTextTableFormat& format, int columns) {
    const QList<QTextLength> widths = format.columnWidthConstraints();
    const auto fixed = [](const QTextLength& width) { return width.type() == QTextLength::FixedLength; };
    return widths.size() >= columns && std::all_of(widths.begin(), widths.begin() + columns, fixed);
}

// Eighths of a point of a line the width of the pixels, at least the thinnest Word draws.
constexpr double kEighthPointsPerPixel = 6;
constexpr int kThinnestLine = 2;

class BodyWriter {
public:
    BodyWriter(DocxBody& body, const QTextDocument& text, const TextNotes& notes, const DocumentParts& parts,
               DocxListWriter& lists)
        : m_body(body), m_text(text), m_notes(notes), m_xml(&body.xml),
          m_textWidth(TextTwipsOf(parts.sections.front().page)), m_zoom(parts.zoom), m_lists(lists) {}

    void writeMain(const DocumentParts& parts, const std::vector<EdgeReference>& edges) {
        startPart("document");
        StartWordElement(m_xml, "body");
        writeFlow(m_text.rootFrame()->begin());
        writeSection(parts, edges);
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

    void writeEdge(bool footer) {
        startPart(footer ? "ftr" : "hdr");
        writeFlow(m_text.rootFrame()->begin());
        m_xml.writeEndDocument();
    }

    // The notes of the kind after Word's separators, each under the id of its place.
    void writeNotes(NoteKind kind) {
        const NoteElements& elements = NoteElementsOf(kind);
        startPart(elements.root);
        WriteNoteSeparators(m_xml, kind);
        for (const NoteIdentity& note : m_notes.notesOf(kind)) {
            StartWordElement(m_xml, elements.note);
            WriteWordAttribute(m_xml, "id", QString::number(m_notes.placeOf(note)));
            for (const QTextBlock& block : m_notes.paragraphsOf(note)) writeParagraph(block);
            m_xml.writeEndElement();
        }
        m_xml.writeEndDocument();
    }

private:
    void startPart(const char* root) {
        m_xml.writeStartDocument(QStringLiteral("1.0"), true);
        m_xml.writeNamespace(QLatin1String(kWordNamespace), QStringLiteral("w"));
        m_xml.writeNamespace(QLatin1String(kRelationshipNamespace), QStringLiteral("r"));
        DeclareDrawingNamespaces(m_xml);
        DeclareTextBoxNamespaces(m_xml);
        StartWordElement(m_xml, root);
    }

    // A floating text frame stands at the start of the paragraph after it,
    // where the readers take a text box that starts its paragraph to stand
    // after the block before it, and one in the flow alone in a paragraph
    // before that one; a frame in a text box gives its paragraphs, as Word's
    // boxes hold no boxes.
    void writeFlow(QTextFrame::iterator it) {
        for (; !it.atEnd(); ++it) {
            if (const QTextTable* table = qobject_cast<QTextTable*>(it.currentFrame())) {
                writeTable(*table);
            } else if (QTextFrame* frame = it.currentFrame()) {
                if (IsTextFrame(*frame) && !m_inTextBox) {
                    m_textBoxes.push_back(frame);
                } else {
                    writeFlow(frame->begin());
                }
            } else if (it.currentBlock().isValid() && !IsHiddenBesideTable(it.currentBlock()) &&
                       !m_notes.isLeftOutOfText(it.currentBlock())) {
                writeParagraph(it.currentBlock());
            }
        }
    }

    double textColumn() const { return shell::PixelsOfTwips(m_textWidth); }

    // The text box in a run of its own, where the pane draws it in the first section's column.
    void writeTextBox(QTextFrame& box, const TextBoxShape& shape) {
        StartWordElement(m_xml, "r");
        WriteTextBox(m_xml, shape, ++m_drawings, [this, &box] {
            m_inTextBox = true;
            writeFlow(box.begin());
            m_inTextBox = false;
        });
        m_xml.writeEndElement();
    }

    // The waiting text boxes that float, anchored in the paragraph open.
    void writeFloatingTextBoxes() {
        for (QTextFrame* box : std::exchange(m_textBoxes, {})) writeTextBox(*box, ShapeOfTextFrame(*box, textColumn()));
    }

    // The waiting text boxes that stand in the flow, each alone in a
    // paragraph, as Word lays an inline drawing in its line: the paragraph's
    // indents and spacing are the frame's margins. The floating ones wait on.
    void writeTextBoxesInFlow() {
        std::vector<QTextFrame*> floating;
        for (QTextFrame* box : std::exchange(m_textBoxes, {})) {
            if (box->frameFormat().position() != QTextFrameFormat::InFlow) {
                floating.push_back(box);
                continue;
            }
            StartWordElement(m_xml, "p");
            StartWordElement(m_xml, "pPr");
            WriteParagraphLayout(m_xml, RoomBesideTextBox(box->frameFormat()));
            m_xml.writeEndElement();
            writeTextBox(*box, ShapeOfTextFrame(*box, textColumn()));
            m_xml.writeEndElement();
        }
        m_textBoxes = std::move(floating);
    }

    // A numbered heading's indents are its numbering level's, which its style
    // names; a labelled item's first line starts after its label, where its
    // numbering level's hanging or its own puts it.
    static QTextBlockFormat withoutLabelRoom(const QTextBlock& block) {
        QTextBlockFormat format = block.blockFormat();
        if (IsNumberedHeading(block)) format.clearProperty(QTextFormat::BlockLeftMargin);
        if (ListLabelOffset(block, 0)) format.clearProperty(QTextFormat::TextIndent);
        return format;
    }

    // A list item whose text stands apart from its list's indent gives that
    // indent as its own, and so its label's hanging where it has its own.
    static QTextBlockFormat withOwnListItemIndent(const QTextBlock& block, QTextBlockFormat format) {
        if (const std::optional<int32_t> own = OwnListItemIndentTwips(block)) {
            format.setLeftMargin(double(*own) / shell::TwipsPerPixel);
        }
        if (const std::optional<int32_t> hanging = OwnListItemHangingTwips(block)) {
            format.setTextIndent(-double(*hanging) / shell::TwipsPerPixel);
        }
        return format;
    }

    // A heading refers to its level's paragraph style, a list item to its
    // list's level, which indents it, unless the heading's style gives its
    // numbering; the paragraph's own tab stops, spacing and indents follow,
    // and its mark's characters, which its list's label shows in.
    void writeParagraph(const QTextBlock& block) {
        writeTextBoxesInFlow();
        StartWordElement(m_xml, "p");
        const QTextBlockFormat format = block.blockFormat();
        const QString justification = JustificationOf(format.alignment());
        const bool aligned = format.hasProperty(QTextFormat::BlockAlignment) && !justification.isEmpty();
        const int heading = std::min(format.headingLevel(), kWrittenHeadingLevels);
        StartWordElement(m_xml, "pPr");
        if (heading > 0) WriteWordValue(m_xml, "pStyle", HeadingStyleId(heading));
        if (block.textList() != nullptr && !m_lists.numberedByStyle(block)) {
            WriteListReference(m_xml, m_lists.referenceOf(block));
        }
        WriteParagraphLayout(m_xml, withOwnListItemIndent(block, withoutLabelRoom(block)));
        if (aligned) WriteWordValue(m_xml, "jc", justification);
        writeRunProperties(WithoutCellShading(WrittenCharFormat(block.charFormat(), m_zoom), block), block);
        m_xml.writeEndElement();
        writeFloatingTextBoxes();
        for (auto it = block.begin(); !it.atEnd(); ++it) writeFragment(it.fragment(), block);
        closeLink();
        m_xml.writeEndElement();
    }

    // A marked field's fragments go into one hyperlink.
    void writeFragment(const QTextFragment& fragment, const QTextBlock& block) {
        const QTextCharFormat format = fragment.charFormat();
        const int field = format.intProperty(kFieldIdProperty);
        if (field != m_openField) {
            closeLink();
            if (field != 0) openLink(field, format);
        }
        if (format.isImageFormat()) {
            for (int i = 0; i < fragment.length(); ++i) {
                writePicture(format.toImageFormat(), fragment.position() + i);
            }
            return;
        }
        const QTextCharFormat shown = WithoutCellShading(WrittenCharFormat(format, m_zoom), block);
        if (const std::optional<NoteIdentity> note = m_notes.referenceAt(fragment)) {
            writeNoteMark(shown, block, NoteElementsOf(note->kind).reference, m_notes.placeOf(*note));
        } else if (const std::optional<NoteIdentity> own = m_notes.ownMarkAt(fragment, block)) {
            writeNoteMark(shown, block, NoteElementsOf(own->kind).ownMark, std::nullopt);
        } else {
            return writeRun(fragment.text(), shown, block);
        }
        const QString after = m_notes.textAfterMark(fragment);
        if (!after.isEmpty()) writeRun(after, shown, block);
    }

    // A reference to a note (with the note's id), or a note's own mark, in the mark's characters.
    void writeNoteMark(const QTextCharFormat& format, const QTextBlock& block, const char* element,
                       std::optional<int> id) {
        StartWordElement(m_xml, "r");
        writeRunProperties(format, block);
        m_xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String(element));
        if (id) WriteWordAttribute(m_xml, "id", QString::number(*id));
        m_xml.writeEndElement();
    }

    // A picture the text does not hold is left out; a float stands where the
    // pane draws it down its paragraph, aligned to its side of the column.
    void writePicture(const QTextImageFormat& format, int position) {
        const QImage image = pictureOf(m_text.resource(QTextDocument::ImageResource, QUrl(format.name())));
        if (image.isNull()) return;
        const QSizeF size = shownSize(format, image);
        DrawingPicture picture;
        picture.size = size;
        picture.placement = PlacementOfPicture(m_text, format);
        picture.distances = PictureDistances(format);
        picture.drop = FloatingPictureDrop(m_text, format, position);
        picture.relationshipId = PictureRelationshipId(m_body.pictures.size());
        m_body.pictures.push_back(PngOf(image));
        StartWordElement(m_xml, "r");
        WriteDrawing(m_xml, picture, ++m_drawings);
        m_xml.writeEndElement();
    }

    // A field that other programs cannot follow goes as its runs alone.
    void openLink(int field, const QTextCharFormat& format) {
        m_openField = field;
        const QString target = LinkTargetOfField(fieldOf(format));
        m_linkOpen = !target.isEmpty();
        if (!m_linkOpen) return;
        StartWordElement(m_xml, "hyperlink");
        m_xml.writeAttribute(QLatin1String(kRelationshipNamespace), QLatin1String("id"),
                             LinkRelationshipId(m_body.linkTargets.size()));
        m_body.linkTargets.push_back(target);
    }

    void closeLink() {
        if (m_linkOpen) m_xml.writeEndElement();
        m_openField = 0;
        m_linkOpen = false;
    }

    // A heading's characters say their weight, regular too: its style's may be bold where they are not.
    void writeRunProperties(QTextCharFormat format, const QTextBlock& block) {
        if (block.blockFormat().headingLevel() <= 0) return WriteRunProperties(m_xml, format);
        format.setFontWeight(format.fontWeight());
        WriteRunProperties(m_xml, format, MarksOff::Said);
    }

    // Tabs and line breaks are elements of their own between the texts.
    void writeRun(const QString& text, const QTextCharFormat& format, const QTextBlock& block) {
        StartWordElement(m_xml, "r");
        writeRunProperties(format, block);
        QString piece;
        for (const QChar c : text) {
            if (c == u'\t' || c == QChar::LineSeparator) {
                writeText(piece);
                m_xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String(c == u'\t' ? "tab" : "br"));
            } else if (!isLeftOut(c)) {
                piece += c;
            }
        }
        writeText(piece);
        m_xml.writeEndElement();
    }

    void writeText(QString& text) {
        if (text.isEmpty()) return;
        StartWordElement(m_xml, "t");
        m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        m_xml.writeCharacters(text);
        m_xml.writeEndElement();
        text.clear();
    }

    // The grid's columns in twips, each cell as wide as the columns it
    // spans, laid out as given; its grid lines as its border.
    void writeTable(const QTextTable& table) {
        const std::vector<int32_t> columns = TableColumnTwips(table, m_textWidth);
        StartWordElement(m_xml, "tbl");
        writeTableProperties(table, std::accumulate(columns.begin(), columns.end(), 0));
        StartWordElement(m_xml, "tblGrid");
        for (const int32_t column : columns) {
            m_xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("gridCol"));
            writeTwips("w", column);
        }
        m_xml.writeEndElement();
        for (int row = 0; row < table.rows(); ++row) writeRow(table, row, columns);
        m_xml.writeEndElement();
    }

    // A table as wide as a share of the text keeps that share (in fiftieths
    // of a per cent), unless its columns all have widths of their own; a
    // table centred or at the right says so.
    void writeTableProperties(const QTextTable& table, int32_t twips) {
        StartWordElement(m_xml, "tblPr");
        const QTextLength width = table.format().width();
        const bool share =
            width.type() == QTextLength::PercentageLength && !hasFixedColumns(table.format(), table.columns());
        writeWidth("tblW", share ? int32_t(std::lround(width.rawValue() * 50)) : twips, share);
        WriteTableAlignment(m_xml, table.format().alignment());
        writeWidth("tblInd", TableIndentTwips(table.format()), false);
        if (ShowsCellLines(table.format())) writeTableBorders(table.format().border());
        m_xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("tblLayout"));
        WriteWordAttribute(m_xml, "type", QStringLiteral("fixed"));
        writeCellMargins("tblCellMar", TablePadding(table.format()));
        m_xml.writeEndElement();
    }

    void writeCellMargins(const char* element, const CellPadding& padding) {
        StartWordElement(m_xml, element);
        writeWidth("top", padding.top, false);
        writeWidth("left", padding.left, false);
        writeWidth("bottom", padding.bottom, false);
        writeWidth("right", padding.right, false);
        m_xml.writeEndElement();
    }


    void writeWidth(const char* element, int32_t width, bool share) {
        m_xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String(element));
        writeTwips("w", width);
        WriteWordAttribute(m_xml, "type", share ? QStringLiteral("pct") : QStringLiteral("dxa"));
    }

    void writeTableBorders(double pixels) {
        const int eighths = std::max(kThinnestLine, int(std::lround(pixels * kEighthPointsPerPixel)));
        StartWordElement(m_xml, "tblBorders");
        for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
            WriteWordValue(m_xml, side, QStringLiteral("single"));
            WriteWordAttribute(m_xml, "sz", QString::number(eighths));
        }
        m_xml.writeEndElement();
    }

    void writeRow(const QTextTable& table, int row, const std::vector<int32_t>& columns) {
        StartWordElement(m_xml, "tr");
        for (int column = 0; column < table.columns();) {
            const QTextTableCell cell = table.cellAt(row, column);
            const int span = std::clamp(cell.columnSpan(), 1, table.columns() - column);
            writeCell(cell, row, std::accumulate(columns.begin() + column, columns.begin() + column + span, 0),
                      table.format());
            column += span;
        }
        m_xml.writeEndElement();
    }

    // A cell merged down from a row above is written in each of its rows,
    // empty after the first. Its margins are written where they are not its
    // table's, its lines where it has its own, the place of its text where it is not the top.
    void writeCell(const QTextTableCell& cell, int row, int32_t width, const QTextTableFormat& table) {
        StartWordElement(m_xml, "tc");
        const bool first = cell.row() == row;
        StartWordElement(m_xml, "tcPr");
        writeWidth("tcW", width, false);
        if (cell.columnSpan() > 1) WriteWordValue(m_xml, "gridSpan", QString::number(cell.columnSpan()));
        if (cell.rowSpan() > 1 && first) WriteWordValue(m_xml, "vMerge", QStringLiteral("restart"));
        if (!first) m_xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("vMerge"));
        WriteCellBorders(m_xml, cell.format().toTableCellFormat());
        const QBrush shading = cell.format().background();
        if (shading.style() != Qt::NoBrush) WriteShading(m_xml, shading.color());
        const CellPadding padding = PaddingOfCell(cell, table);
        if (padding != TablePadding(table)) writeCellMargins("tcMar", padding);
        WriteCellAlignment(m_xml, cell.format().verticalAlignment());
        m_xml.writeEndElement();
        if (first) {
            writeFlow(cell.begin());
        } else {
            m_xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("p"));
        }
        m_xml.writeEndElement();
    }

    void writeTwips(const char* name, int32_t twips) { WriteWordAttribute(m_xml, name, QString::number(twips)); }

    // The headers' and footers' references come first, the first page's own mark last.
    void writeSection(const DocumentParts& parts, const std::vector<EdgeReference>& edges) {
        const SectionPage& page = parts.sections.front().page;
        StartWordElement(m_xml, "sectPr");
        bool firstPageOwn = false;
        for (const EdgeReference& edge : edges) {
            m_xml.writeEmptyElement(QLatin1String(kWordNamespace),
                                    QLatin1String(edge.footer ? "footerReference" : "headerReference"));
            WriteWordAttribute(m_xml, "type", edge.firstPage ? QStringLiteral("first") : QStringLiteral("default"));
            m_xml.writeAttribute(QLatin1String(kRelationshipNamespace), QLatin1String("id"), edge.relationshipId);
            firstPageOwn = firstPageOwn || edge.firstPage;
        }
        WriteSectionNoteNumbering(m_xml, m_notes);
        m_xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("pgSz"));
        const bool landscape = page.orientation == 1;
        writeTwips("w", landscape ? page.height : page.width);
        writeTwips("h", landscape ? page.width : page.height);
        if (landscape) WriteWordAttribute(m_xml, "orient", QStringLiteral("landscape"));
        m_xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("pgMar"));
        writeTwips("top", page.topMargin);
        writeTwips("right", page.rightMargin);
        writeTwips("bottom", page.bottomMargin);
        writeTwips("left", page.leftMargin);
        writeTwips("header", parts.headerDistance);
        writeTwips("footer", parts.footerDistance);
        writeTwips("gutter", 0);
        if (firstPageOwn) m_xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("titlePg"));
        m_xml.writeEndElement();
    }

    DocxBody& m_body;
    const QTextDocument& m_text;
    const TextNotes& m_notes;
    QXmlStreamWriter m_xml;
    int32_t m_textWidth;
    int32_t m_zoom;
    DocxListWriter& m_lists;
    int m_openField = 0;
    bool m_linkOpen = false;
    int m_drawings = 0;
    // The text frames met since the last paragraph, and whether a text box's text is being written.
    std::vector<QTextFrame*> m_textBoxes;
    bool m_inTextBox = false;
};

} // namespace docx_body_writer

QString LinkRelationshipId(size_t index) { return QStringLiteral("rIdLink%1").arg(index + 1); }

QString PictureRelationshipId(size_t index) { return QStringLiteral("rIdPicture%1").arg(index + 1); }

DocxBody WriteDocxBody(const QTextDocument& text, const TextNotes& notes, const DocumentParts& parts,
                       const std::vector<EdgeReference>& edges, DocxListWriter& lists) {
    DocxBody body;
    docx_body_writer::BodyWriter(body, text, notes, parts, lists).writeMain(parts, edges);
    return body;
}

DocxBody WriteDocxEdgePart(const QTextDocument& text, bool footer, const DocumentParts& parts, DocxListWriter& lists) {
    DocxBody body;
    const TextNotes notes(text);
    docx_body_writer::BodyWriter(body, text, notes, parts, lists).writeEdge(footer);
    return body;
}

DocxBody WriteDocxNotesPart(const QTextDocument& text, const TextNotes& notes, NoteKind kind,
                            const DocumentParts& parts, DocxListWriter& lists) {
    DocxBody body;
    docx_body_writer::BodyWriter(body, text, notes, parts, lists).writeNotes(kind);
    return body;
}

} // namespace documents::docx
