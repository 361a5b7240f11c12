// Writing a text as RTF: the body with its tables and its footnotes and
// endnotes at their references, and the headers and footers first,
// gathering the fonts, colours and lists they use, then the file's header
// with their tables, the heading styles, the notes' and the page's formatting before them.

#include "app/documents/rtf/rtf_format.h"

#include "app/base/twips.h"
#include "app/documents/tables/cell_lines.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/formats/document_page_html.h"
#include "app/documents/lists/heading_numbering.h"
#include "app/documents/exchange/character_backgrounds.h"
#include "app/documents/exchange/heading_styles.h"
#include "app/documents/exchange/text_notes.h"
#include "app/documents/links/link_exchange.h"
#include "app/documents/lists/list_item_indents.h"
#include "app/documents/lists/list_kinds.h"
#include "app/documents/lists/list_labels.h"
#include "app/documents/links/marked_fields.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/documents/rtf/rtf_numbers.h"
#include "app/documents/rtf/rtf_paragraph_words.h"
#include "app/documents/rtf/rtf_table_words.h"
#include "app/documents/rtf/rtf_notes_writer.h"
#include "app/documents/rtf/rtf_text_boxes.h"
#include "app/documents/frames/text_boxes.h"
#include "app/documents/frames/text_frame_format.h"
#include "app/documents/tables/table_padding.h"
#include "app/documents/tables/blocks_beside_tables.h"
#include "app/documents/tables/table_widths.h"
#include "app/documents/lists/written_lists.h"
#include "platform/text/cp1252.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace documents {
namespace rtf_writer {
namespace {

using rtf::Decimal;
using rtf::TwipsOfPixels;

// Picture data as hex digits, this many to a line.
constexpr qsizetype kHexLine = 128;

QByteArray escapedCharacter(QChar c) {
    if (c == u'\\' || c == u'{' || c == u'}') return QByteArray(1, '\\') + char(c.unicode());
    if (c == u'\t') return "\\tab ";
    if (c == QChar::LineSeparator) return "\\line ";
    if (c == QChar::Nbsp) return "\\~";
    // Control characters, and the stand-ins of objects other than pictures, have no text.
    if (c.unicode() < 0x20 || c == QChar::ObjectReplacementCharacter) return {};
    const std::optional<char> byte = platform::text::cp1252Byte(c.unicode());
    if (byte && static_cast<unsigned char>(*byte) < 0x80) return QByteArray(1, *byte);
    if (byte) return "\\'" + QByteArray::number(static_cast<unsigned char>(*byte), 16).rightJustified(2, '0');
    return "\\u" + QByteArray::number(static_cast<int16_t>(c.unicode())) + '?';
}

QByteArray escaped(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) bytes += escapedCharacter(c);
    return bytes;
}

// A field's target as a quoted argument of its instruction, whose own escape is the backslash.
QString quotedArgument(QString target) {
    target.replace(u'\\', QLatin1String("\\\\"));
    target.replace(u'"', QLatin1String("\\\""));
    return u'"' + target + u'"';
}

// The link target of a fragment: a marked field's that other programs
// follow, or a plain link's; empty for text and for a field only this program follows.
QString linkTargetOf(const QTextCharFormat& format) {
    if (format.intProperty(kFieldIdProperty) != 0) {
        return LinkTargetOfField({format.stringProperty(kFieldDataProperty), format.intProperty(kFieldTypeProperty),
                                  format.intProperty(kFieldEditProperty)});
    }
    return format.isAnchor() ? format.anchorHref() : QString();
}

// What tells one link from the next one beside it: the field's id, else the
// target; empty for no link.
QString linkKeyOf(const QTextCharFormat& format) {
    const QString target = linkTargetOf(format);
    const int id = format.intProperty(kFieldIdProperty);
    return id != 0 && !target.isEmpty() ? QString::number(id) : target;
}

// The destination of a header or footer group.
QByteArray edgeDestination(const EdgePartText& edge) {
    const QByteArray word = edge.footer ? "\\footer" : "\\header";
    return edge.firstPage ? word + 'f' : word;
}


QImage pictureOf(const QTextDocument& text, const QString& name) {
    const QVariant resource = text.resource(QTextDocument::ImageResource, QUrl(name));
    if (resource.typeId() == QMetaType::QImage) return resource.value<QImage>();
    if (resource.typeId() == QMetaType::QPixmap) return resource.value<QPixmap>().toImage();
    if (resource.typeId() == QMetaType::QByteArray) return QImage::fromData(resource.toByteArray());
    return {};
}

// A character count or place as a level text holds it: one byte in hex.
QByteArray hexByte(qsizetype value) { return "\\'" + QByteArray::number(int(value), 16).rightJustified(2, '0'); }

// A list level's text: its length, then its characters with each level's
// number as that level's index; and where in it the numbers stand.
QByteArray levelText(const ListLevelLabel& label) {
    QByteArray text;
    QByteArray numbers;
    qsizetype length = 0;
    for (qsizetype at = 0; at < label.text.size(); ++at, ++length) {
        const int named = at + 1 < label.text.size() ? label.text[at + 1].digitValue() : -1;
        if (label.text[at] == u'%' && named >= 1 && named <= kMostListLevels) {
            text += hexByte(named - 1);
            numbers += hexByte(length + 1);
            ++at;
        } else {
            text += escaped(QString(label.text[at]));
        }
    }
    return "{\\leveltext" + hexByte(length) + text + ";}{\\levelnumbers" + numbers + ";}";
}

QByteArray indentWords(int32_t left, int32_t hanging) {
    const QByteArray indent = Decimal(left);
    return "\\fi" + Decimal(-hanging) + "\\li" + indent + "\\lin" + indent;
}

// A list's text indent for the level, its depth's, or a heading level's own.
int32_t levelIndentTwips(const WrittenNumbering& written, std::size_t level) {
    const std::optional<HeadingLabelIndent>& heading = written.headingIndents[level];
    return heading ? heading->leftTwips : ListLevelIndentTwips(written.depths[level]);
}

// How far the level's first line, where its label starts, hangs before its text indent.
int32_t levelHangingTwips(const WrittenNumbering& written, std::size_t level) {
    const std::optional<HeadingLabelIndent>& heading = written.headingIndents[level];
    return heading ? heading->hangingTwips : written.numbering.levels[level].hanging;
}

QByteArray levelIndent(const WrittenNumbering& written, std::size_t level) {
    return indentWords(levelIndentTwips(written, level), levelHangingTwips(written, level));
}

// Where a level's labels stand at its items' first-line indent; a heading level's at their start.
QByteArray levelAlignment(const WrittenNumbering& written, std::size_t level) {
    const QByteArray alignment =
        Decimal(written.headingIndents[level] ? 0 : int(written.numbering.levels[level].alignment));
    return "\\leveljc" + alignment + "\\leveljcn" + alignment;
}

// A label is followed by a tab (0), a space (1) or nothing (2).
QByteArray levelFollower(const WrittenNumbering& written, std::size_t level) {
    const std::optional<HeadingLabelIndent>& heading = written.headingIndents[level];
    return "\\levelfollow" + Decimal(int(heading ? heading->follower : written.numbering.levels[level].follower));
}

// A level with its labels' own characters (`marks`).
QByteArray levelDefinition(const WrittenNumbering& written, std::size_t level, const QByteArray& marks) {
    const ListLevelLabel& label = written.numbering.levels[level];
    const QByteArray kind = Decimal(RtfNumberFormat(label.numberFormat));
    return "{\\listlevel\\levelnfc" + kind + "\\levelnfcn" + kind + levelAlignment(written, level) +
           levelFollower(written, level) + "\\levelstartat" + Decimal(label.start) + (label.legal ? "\\levellegal1" : "") +
           (label.restartAfter == 0 ? "\\levelnorestart1" : "") + levelText(label) + marks + levelIndent(written, level) +
           '}';
}

// The list and level a heading level's style numbers its paragraphs by, with the level's indent.
QByteArray headingListWords(const WrittenNumberings& lists, int headingLevel) {
    const auto& style = lists.styleReferences()[std::size_t(headingLevel - 1)];
    if (!style) return {};
    const WrittenNumbering& written = lists.numberings()[std::size_t(style->number - 1)];
    return "\\ls" + Decimal(style->instance) + "\\ilvl" + Decimal(style->level) +
           levelIndent(written, std::size_t(style->level));
}

// Normal in the body's font and size (`bodyMarks`), which paragraph marks
// and list labels of no characters of their own take in other readers, and
// a paragraph style of each heading level, numbered as the level, with
// Word's names, in the weight and at the size the text shows the level; the
// outline level makes it a heading to any reader. The notes' paragraph styles follow.
QByteArray styleSheet(const HeadingLooks& headingLooks, const WrittenNumberings& lists, const QByteArray& bodyMarks,
                      const rtf::NoteParagraphStyles& noteStyles) {
    QByteArray sheet = "{\\stylesheet{\\s0" + bodyMarks + " Normal;}";
    for (int level = 1; level <= kWrittenHeadingLevels; ++level) {
        const HeadingLook& look = headingLooks[size_t(level - 1)];
        sheet += "{\\s" + Decimal(level) + "\\outlinelevel" + Decimal(level - 1) + headingListWords(lists, level) +
                 (look.bold ? "\\b" : "\\b0") + "\\fs" + Decimal(std::lround(look.pointSize * 2)) +
                 "\\sbasedon0\\snext0 heading " + Decimal(level) + ";}";
    }
    return sheet + noteStyles.definitions() + "}\n";
}





class RtfWriter {
public:
    explicit RtfWriter(const FormatSource& source);
    QByteArray write();

private:
    QByteArray textOf(const QTextDocument& text);
    QByteArray edgeParts();
    void frame(const QTextFrame& frame, bool inCell);
    // A text frame waits to stand in the paragraph after it; any other frame gives its content.
    void innerFrame(QTextFrame& inner, bool inCell);
    void textBoxes();
    void table(const QTextTable& table);
    void cell(const QTextTableCell& cell, int row);
    std::vector<int32_t> cellEdges(const QTextTable& table) const;
    void paragraph(const QTextBlock& block, bool inCell);
    void fragment(const QTextFragment& fragment, const QTextBlock& block);
    bool noteMark(const QTextFragment& fragment, const QByteArray& marks, const QTextBlock& block);
    void picture(const QTextImageFormat& format, int position);
    QByteArray listWords(const QTextBlock& block);
    QByteArray itemText(const QTextBlock& block) const;
    QByteArray listTables();
    QByteArray listDefinition(const WrittenNumbering& written, int id);
    QByteArray listOverride(const WrittenNumbering& written, int id, int instance, const ListLevels* own);
    QByteArray writtenMarks(const QTextCharFormat& format, const QTextBlock& block);
    QByteArray marksOf(const QTextCharFormat& format);
    QByteArray levelMarks(const LabelCharacters& characters);
    QByteArray bodyMarks() const;
    QByteArray markWords(const QTextBlock& block);
    int fontIndex(const QString& family);
    int colourIndex(const QColor& colour);
    QByteArray cellShading(const QTextCharFormat& format);
    QByteArray ownCellLines(const QTextTableCellFormat& format, const QByteArray& tableLines);
    QByteArray header(const QByteArray& lists) const;
    QByteArray pageFormatting() const;
    void openLink(const QTextCharFormat& format);
    void closeLink();

    const FormatSource& m_source;
    const int32_t m_textWidth;
    const QTextDocument* m_text = nullptr;  // the text being written
    std::unique_ptr<TextNotes> m_notes;     // and its notes
    bool m_firstPageOwn = false;
    QByteArray m_body;
    std::vector<QString> m_fonts;
    std::vector<QColor> m_colours;
    WrittenNumberings m_lists;
    // The labels of the text being written, by their paragraphs' positions.
    std::map<int, QString> m_labels;
    int m_shapes = 0;
    QFont m_fullSizeFont;  // the default font at 100 %
    int m_defaultHalfPoints = 24;
    QByteArray m_markMarks;  // the marks of the paragraph mark being written, in force from it until another's
    QString m_openLink;
    // The text frames met since the last paragraph, and whether a text box's text is being written.
    std::vector<QTextFrame*> m_textBoxes;
    bool m_inTextBox = false;
    rtf::NoteParagraphStyles m_noteStyles;
    // The kind of the note whose paragraphs are being written.
    std::optional<NoteKind> m_noteKind;
};

// The default size is written as it is at 100 %: the control scales it by its zoom.
RtfWriter::RtfWriter(const FormatSource& source)
    : m_source(source), m_textWidth(TextTwipsOf(source.parts.sections.front().page)) {
    m_fullSizeFont = source.text.defaultFont();
    const int32_t zoom = source.parts.zoom > 0 ? source.parts.zoom : 100;
    if (m_fullSizeFont.pointSizeF() > 0) {
        m_fullSizeFont.setPointSizeF(m_fullSizeFont.pointSizeF() * 100 / zoom);
        m_defaultHalfPoints = std::max(2, int(std::lround(m_fullSizeFont.pointSizeF() * 2)));
    }
    m_fonts.push_back(m_fullSizeFont.families().value(0, m_fullSizeFont.family()));
}

QByteArray RtfWriter::write() {
    const QByteArray edges = edgeParts();
    const QByteArray body = textOf(m_source.text);
    const QByteArray lists = listTables();
    return header(lists) + edges + body + "}\n";
}

QByteArray RtfWriter::textOf(const QTextDocument& text) {
    m_text = &text;
    m_notes = std::make_unique<TextNotes>(text);
    m_labels = ListLabels(text);
    m_body.clear();
    m_markMarks.clear();
    frame(*text.rootFrame(), false);
    return m_body;
}

// The headers and footers of the whole document as the pages show them; none for a text of its own.
QByteArray RtfWriter::edgeParts() {
    if (&m_source.text != &m_source.parts.mainText()) return {};
    QByteArray groups;
    for (const EdgePartText& edge : EdgePartsOfPages(m_source.parts)) {
        groups += '{' + edgeDestination(edge) + '\n' + textOf(*edge.text) + "}\n";
        m_firstPageOwn = m_firstPageOwn || edge.firstPage;
    }
    return groups;
}

// The frame's blocks and tables in their order; inside a table's cell,
// nested tables are written as the cell's paragraphs, and so are text frames
// in a text box. A text frame elsewhere, in a cell too, stands at the start
// of the paragraph after it, where the reader takes a text box that starts
// its paragraph to stand after the block before it.
void RtfWriter::frame(const QTextFrame& frame, bool inCell) {
    for (auto it = frame.begin(); !it.atEnd(); ++it) {
        if (it.currentBlock().isValid()) {
            const QTextBlock block = it.currentBlock();
            if (!IsHiddenBesideTable(block) && !m_notes->isLeftOutOfText(block)) paragraph(block, inCell);
        } else if (const auto* table = qobject_cast<const QTextTable*>(it.currentFrame()); table && !inCell) {
            this->table(*table);
        } else if (QTextFrame* inner = it.currentFrame(); inner != nullptr) {
            innerFrame(*inner, inCell);
        }
    }
}

void RtfWriter::innerFrame(QTextFrame& inner, bool inCell) {
    if (!m_inTextBox && IsTextFrame(inner)) {
        m_textBoxes.push_back(&inner);
    } else {
        frame(inner, inCell);
    }
}

// The waiting text boxes as shapes where the pane draws them in the first
// section's column; the paragraph they stand in goes on in its own marks.
void RtfWriter::textBoxes() {
    const double column = shell::PixelsOfTwips(m_textWidth);
    const QByteArray marks = m_markMarks;
    for (QTextFrame* box : std::exchange(m_textBoxes, {})) {
        m_body += rtf::TextBoxShapeOpening(ShapeOfTextFrame(*box, column), column, m_shapes++);
        m_inTextBox = true;
        frame(*box, false);
        m_inTextBox = false;
        m_body += rtf::kTextBoxShapeClosing;
    }
    m_markMarks = marks;
}

// Each row declares its cells' right edges, then holds their paragraphs,
// the last of each cell ended by \cell instead of \par. A cell that spans
// columns is written once, at its right edge; one that spans rows is
// merged down them, empty below its first. Each cell has its own lines,
// else those the table shows, and its shading and the place of its text.
void RtfWriter::table(const QTextTable& table) {
    const std::vector<int32_t> edges = cellEdges(table);
    const QByteArray lines = rtf::TableLines(table.format());
    for (int row = 0; row < table.rows(); ++row) {
        m_body += rtf::RowStart(table.format());
        std::vector<QTextTableCell> cells;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.column() != column) continue;
            cells.push_back(cell);
            m_body += rtf::VerticalMergeWord(cell, row) + ownCellLines(cell.format().toTableCellFormat(), lines) +
                      rtf::CellPaddingWords(cell, table.format()) + cellShading(cell.format()) +
                      rtf::CellAlignmentWord(cell.format().verticalAlignment()) +
                      "\\cellx" + QByteArray::number(edges[std::size_t(column + cell.columnSpan() - 1)]);
        }
        m_body += '\n';
        for (const QTextTableCell& cell : cells) this->cell(cell, row);
        m_body += "\\row\n";
    }
}

void RtfWriter::cell(const QTextTableCell& cell, int row) {
    if (cell.row() == row) {
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            const QTextBlock block = it.currentBlock();
            if (block.isValid() && !IsHiddenBesideTable(block)) paragraph(block, true);
            if (it.currentFrame() != nullptr) innerFrame(*it.currentFrame(), true);
        }
    }
    // The cell's last paragraph mark becomes the cell's.
    if (m_body.endsWith("\\par\n")) m_body.chop(5);
    if (cell.row() != row) m_body += "\\pard\\intbl ";
    m_body += "\\cell\n";
}

// The right edges in twips of the table's columns on the first section's
// page, from the margin: the row's \trleft before them.
std::vector<int32_t> RtfWriter::cellEdges(const QTextTable& table) const {
    std::vector<int32_t> edges = TableColumnTwips(table, m_textWidth);
    edges.front() += TableIndentTwips(table.format());
    std::partial_sum(edges.begin(), edges.end(), edges.begin());
    return edges;
}

QByteArray RtfWriter::header(const QByteArray& lists) const {
    QByteArray header = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (std::size_t index = 0; index < m_fonts.size(); ++index) {
        QString name = m_fonts[index];
        name.remove(u';');
        header += "{\\f" + QByteArray::number(qulonglong(index)) + "\\fnil\\fcharset0 " + escaped(name) + ";}";
    }
    header += "}\n{\\colortbl;";
    for (const QColor& colour : m_colours) {
        header += "\\red" + QByteArray::number(colour.red()) + "\\green" + QByteArray::number(colour.green()) +
                  "\\blue" + QByteArray::number(colour.blue()) + ';';
    }
    const HeadingLooks headingLooks = ShownHeadingLooks(m_source.text, m_source.parts.zoom, m_fullSizeFont);
    return header + "}\n" + styleSheet(headingLooks, m_lists, bodyMarks(), m_noteStyles) + lists + rtf::NoteFormattingWords(*m_notes) +
           pageFormatting() + rtf::NoteSeparatorGroups(*m_notes) + bodyMarks() + '\n';
}

// The first section's sheet as it lies with its margins, and the distances
// of the header and footer from its edges.
QByteArray RtfWriter::pageFormatting() const {
    const DocumentParts& parts = m_source.parts;
    const SectionPage& page = parts.sections.front().page;
    const bool landscape = page.orientation == 1;
    const auto number = [](int32_t twips) { return QByteArray::number(twips); };
    return "\\paperw" + number(landscape ? page.height : page.width) + "\\paperh" +
           number(landscape ? page.width : page.height) + "\\margl" + number(page.leftMargin) + "\\margr" +
           number(page.rightMargin) + "\\margt" + number(page.topMargin) + "\\margb" + number(page.bottomMargin) +
           (landscape ? "\\landscape" : "") + "\n\\sectd\\headery" + number(parts.headerDistance) + "\\footery" +
           number(parts.footerDistance) + (m_firstPageOwn ? "\\titlepg" : "") + '\n';
}

// Each numbering is one list of the table, numbered as the numbering, and
// an override of it for each of its instances, numbered as the instance:
// one for its levels as they are, and one for each set of levels of their
// own that lists counting on with it give.
QByteArray RtfWriter::listTables() {
    const std::vector<WrittenNumbering>& lists = m_lists.numberings();
    if (lists.empty()) return {};
    QByteArray tables = "{\\*\\listtable\n";
    for (size_t index = 0; index < lists.size(); ++index) tables += listDefinition(lists[index], int(index + 1));
    tables += "}\n{\\*\\listoverridetable";
    for (size_t index = 0; index < lists.size(); ++index) {
        const int id = int(index + 1);
        tables += listOverride(lists[index], id, lists[index].instance, nullptr);
        for (const auto& [instance, levels] : lists[index].ownLevels) {
            tables += listOverride(lists[index], id, instance, &levels);
        }
    }
    return tables + "}\n";
}

// The list of the id with its nine levels, each indented to its depth.
QByteArray RtfWriter::listDefinition(const WrittenNumbering& written, int id) {
    QByteArray list = "{\\list\\listtemplateid" + Decimal(id);
    for (std::size_t level = 0; level < written.depths.size(); ++level) {
        list += levelDefinition(written, level, levelMarks(written.numbering.levels[level].characters));
    }
    return list + "{\\listname ;}\\listid" + Decimal(id) + "}\n";
}

// An override of the list of the id, with each of the levels of its own
// that differs from the list's given in full, and a new start for those it
// starts anew; the others are the list's.
QByteArray RtfWriter::listOverride(const WrittenNumbering& written, int id, int instance, const ListLevels* own) {
    QByteArray levels;
    WrittenNumbering overridden = written;
    if (own != nullptr) overridden.numbering.levels = *own;
    for (std::size_t level = 0; own != nullptr && level < own->size(); ++level) {
        const ListLevelLabel& label = (*own)[level];
        const LevelOverride change = LevelOverrideOf(label, written.numbering.levels[level]);
        levels += "{\\lfolevel";
        if (change.startsAnew) levels += "\\listoverridestartat";
        if (change.startsAnew && !change.ownLevel) levels += "\\levelstartat" + Decimal(label.start);
        if (change.ownLevel) {
            levels += "\\listoverrideformat" + levelDefinition(overridden, level, levelMarks(label.characters));
        }
        levels += '}';
    }
    const QByteArray count = Decimal(own != nullptr ? kMostListLevels : 0);
    return "{\\listoverride\\listid" + Decimal(id) + "\\listoverridecount" + count + levels + "\\ls" + Decimal(instance) +
           '}';
}

// A list item names its list and level, and its text's indent and its
// label's hanging, its own or its level's; its number follows as text for
// readers that know no lists.
QByteArray RtfWriter::listWords(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (list == nullptr) return {};
    // A numbered heading's style gives its numbering too; RTF paragraphs repeat their style's words.
    m_lists.numberedByStyle(block);
    const WrittenNumberings::Reference reference = m_lists.referenceOf(block);
    const WrittenNumbering& written = m_lists.numberings()[std::size_t(reference.number - 1)];
    const std::size_t level = std::size_t(reference.level);
    return "\\ls" + Decimal(reference.instance) + "\\ilvl" + Decimal(reference.level) +
           indentWords(OwnListItemIndentTwips(block).value_or(levelIndentTwips(written, level)),
                       OwnListItemHangingTwips(block).value_or(levelHangingTwips(written, level)));
}

// The bullet or label a list item shows, for readers that know no lists.
QByteArray RtfWriter::itemText(const QTextBlock& block) const {
    const QTextList& list = *block.textList();
    const ListKind& kind = ListKindOf(list.format().style());
    if (kind.bullet != 0 && list.format().style() != QTextListFormat::ListStyleUndefined) {
        return escaped(QString(QChar(kind.bullet)));
    }
    const auto label = m_labels.find(block.position());
    return escaped(label != m_labels.end() ? label->second : list.itemText(block));
}

// Every paragraph ends with its mark, the last one too, as word processors
// write them, the mark's marks just before it, where the paragraph's runs do
// not take them; the label of a list item shows in its mark's characters.
void RtfWriter::paragraph(const QTextBlock& block, bool inCell) {
    const QByteArray start = markWords(block);
    const QByteArray layout = rtf::SpacingWords(block);
    QByteArray style = rtf::HeadingWords(block);
    if (m_noteKind && style.isEmpty()) style = m_noteStyles.styleOf(*m_noteKind, layout);
    m_body += "\\pard" + QByteArray(inCell ? "\\intbl" : "") + style +
              rtf::AlignmentWord(block.blockFormat().alignment()) + listWords(block) + layout + start + ' ';
    if (block.textList() != nullptr) {
        m_body += "{\\listtext\\pard\\plain" + bodyMarks() + m_markMarks + ' ' + itemText(block) + "\\tab}";
    }
    textBoxes();
    for (auto it = block.begin(); !it.atEnd(); ++it) fragment(it.fragment(), block);
    closeLink();
    m_body += m_markMarks + "\\par\n";
}

void RtfWriter::fragment(const QTextFragment& fragment, const QTextBlock& block) {
    const QTextCharFormat format = fragment.charFormat();
    if (linkKeyOf(format) != m_openLink) {
        closeLink();
        openLink(format);
    }
    if (format.isImageFormat()) {
        for (int count = 0; count < fragment.length(); ++count) {
            picture(format.toImageFormat(), fragment.position() + count);
        }
        return;
    }
    const QByteArray marks = writtenMarks(format, block);
    const QString text = noteMark(fragment, marks, block) ? m_notes->textAfterMark(fragment) : fragment.text();
    if (!text.isEmpty()) m_body += '{' + marks + (marks.isEmpty() ? "" : " ") + escaped(text) + '}';
}

// A note's own mark, or its reference followed by the note's group with
// its paragraphs, outside any link, which start from the body's marks and
// leave them so. The note's group stands in the reference's, as word
// processors write it, so that LibreOffice draws the reference in the
// reference's marks rather than in its own smaller ones.
bool RtfWriter::noteMark(const QTextFragment& fragment, const QByteArray& marks, const QTextBlock& block) {
    if (m_notes->ownMarkAt(fragment, block)) {
        m_body += '{' + marks + "\\chftn}";
        return true;
    }
    const std::optional<NoteIdentity> note = m_notes->referenceAt(fragment);
    if (!note) return false;
    closeLink();
    m_body += '{' + marks + "\\chftn{\\footnote" + (note->kind == NoteKind::Endnote ? "\\ftnalt" : "") + "\\plain" +
              bodyMarks() + '\n';
    const QByteArray outerMarks = std::exchange(m_markMarks, QByteArray());
    m_noteKind = note->kind;
    for (const QTextBlock& paragraph : m_notes->paragraphsOf(*note)) this->paragraph(paragraph, false);
    m_noteKind.reset();
    m_markMarks = outerMarks;
    // The note's last paragraph ends with the group, as word processors write it.
    if (m_body.endsWith("\\par\n")) m_body.chop(5);
    m_body += "}}";
    return true;
}

// A hyperlink field: its instruction names the target, its result holds the runs.
void RtfWriter::openLink(const QTextCharFormat& format) {
    m_openLink = linkKeyOf(format);
    if (m_openLink.isEmpty()) return;
    m_body += "{\\field{\\*\\fldinst HYPERLINK " + escaped(quotedArgument(linkTargetOf(format))) + "}{\\fldrslt ";
}

void RtfWriter::closeLink() {
    if (!m_openLink.isEmpty()) m_body += "}}";
    m_openLink.clear();
}

// The body's font and size, which \plain leaves for RTF's own.
QByteArray RtfWriter::bodyMarks() const { return "\\f0\\fs" + QByteArray::number(m_defaultHalfPoints); }

// Takes the marks of the paragraph's mark, and gives what the paragraph
// starts with: a mark's marks hold at the body's level from it on, so a
// paragraph after one with marks of its own starts from the body's.
QByteArray RtfWriter::markWords(const QTextBlock& block) {
    const QByteArray marks = writtenMarks(block.charFormat(), block);
    return std::exchange(m_markMarks, marks).isEmpty() ? QByteArray() : "\\plain" + bodyMarks();
}

// The marks of a run or mark of the block as written; a heading's regular
// characters say so, as its style may be bold.
QByteArray RtfWriter::writtenMarks(const QTextCharFormat& format, const QTextBlock& block) {
    const QTextCharFormat written = WithoutCellShading(WrittenCharFormat(format, m_source.parts.zoom), block);
    const bool regularInHeading = block.blockFormat().headingLevel() > 0 && written.fontWeight() <= QFont::Medium;
    return marksOf(written) + (regularInHeading ? "\\b0" : "");
}

QByteArray RtfWriter::marksOf(const QTextCharFormat& format) {
    QByteArray marks;
    if (format.fontWeight() > QFont::Medium) marks += "\\b";
    if (format.fontItalic()) marks += "\\i";
    if (format.fontUnderline()) marks += "\\ul";
    if (format.fontStrikeOut()) marks += "\\strike";
    if (format.fontCapitalization() == QFont::AllUppercase) marks += "\\caps";
    if (format.fontCapitalization() == QFont::SmallCaps) marks += "\\scaps";
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) marks += "\\super";
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) marks += "\\sub";
    const QString family = format.fontFamilies().toStringList().value(0);
    if (!family.isEmpty()) marks += "\\f" + QByteArray::number(fontIndex(family));
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0) {
        marks += "\\fs" + QByteArray::number(std::max(2, int(std::lround(format.fontPointSize() * 2))));
    }
    if (format.foreground().style() != Qt::NoBrush) {
        marks += "\\cf" + QByteArray::number(colourIndex(format.foreground().color()));
    }
    if (format.background().style() != Qt::NoBrush) {
        const QColor background = format.background().color();
        marks += HighlightNameOfColour(background).isEmpty() ? "\\chcbpat" : "\\highlight";
        marks += QByteArray::number(colourIndex(background));
    }
    return marks;
}

// A level's marks over its items' paragraph marks: those it sets, and bold
// and italics where it switches them off.
QByteArray RtfWriter::levelMarks(const LabelCharacters& characters) {
    return marksOf(characters.format()) + (characters.bold == false ? "\\b0" : "") +
           (characters.italic == false ? "\\i0" : "");
}

// A PNG picture at the size the text shows it, which RTF gives in twips.
QByteArray pictureGroup(const QImage& image, QSizeF size) {
    const QByteArray png = PngOf(image);
    if (png.isEmpty()) return {};
    QByteArray group = "{\\pict\\pngblip\\picw" + Decimal(image.width()) + "\\pich" + Decimal(image.height()) +
                       "\\picwgoal" + TwipsOfPixels(size.width()) + "\\pichgoal" + TwipsOfPixels(size.height()) + '\n';
    const QByteArray hex = png.toHex();
    for (qsizetype at = 0; at < hex.size(); at += kHexLine) group += hex.mid(at, kHexLine) + '\n';
    return group + '}';
}

// A floating picture is a picture shape aligned to the side between the
// margins it stands at (posh from the margin, which Word follows), at its
// place in pixels from the page's left edge and its paragraph's top (which
// LibreOffice follows: it measures a column, and the margin, from where a
// float before it in the paragraph pushes the paragraph's lines), the text
// wrapped round it on both sides at its distances; readers that know no
// shapes show its result, the picture in the line.
QByteArray floatingPicture(const QByteArray& picture, const QRectF& place, QTextFrameFormat::Position placement,
                           int shape, const std::array<int32_t, 4>& distances) {
    const auto units = [&distances](size_t side) { return Decimal(distances[side] * kEnglishUnitsPerTwip); };
    const auto property = [](const char* name, const QByteArray& value) {
        return "{\\sp{\\sn " + QByteArray(name) + "}{\\sv " + value + "}}";
    };
    const int64_t left = std::lround(place.left() * shell::TwipsPerPixel);
    const int64_t top = std::lround(place.top() * shell::TwipsPerPixel);
    return "{\\shp{\\*\\shpinst\\shpleft" + Decimal(left) + "\\shptop" + Decimal(top) + "\\shpright" +
           Decimal(left + std::lround(place.width() * shell::TwipsPerPixel)) + "\\shpbottom" +
           Decimal(top + std::lround(place.height() * shell::TwipsPerPixel)) +
           "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypara\\shpbyignore\\shpwr2\\shpwrk0"
           "\\shpfblwtxt0\\shpz" + Decimal(shape) + "\\shplid" + Decimal(1025 + shape) + '\n' +
           property("shapeType", "75") + property("posh", placement == QTextFrameFormat::FloatRight ? "3" : "1") +
           property("posrelh", "0") + property("posv", "0") + property("posrelv", "2") +
           property("dxWrapDistLeft", units(0)) + property("dyWrapDistTop", units(1)) +
           property("dxWrapDistRight", units(2)) + property("dyWrapDistBottom", units(3)) +
           property("pib", picture) + "}{\\shprslt " + picture + "}}";
}

// A float stands where the pane draws it down its paragraph, against its
// side of the first section's column on its page.
void RtfWriter::picture(const QTextImageFormat& format, int position) {
    const QImage image = pictureOf(*m_text, format.name());
    if (image.isNull()) return;
    const QSizeF size(format.width() > 0 ? format.width() : image.width(),
                      format.height() > 0 ? format.height() : image.height());
    const QByteArray picture = pictureGroup(image, size);
    if (picture.isEmpty()) return;
    const QTextFrameFormat::Position placement = PlacementOfPicture(*m_text, format);
    if (placement == QTextFrameFormat::InFlow) {
        m_body += picture;
        return;
    }
    const SectionPage& page = m_source.parts.sections.front().page;
    const double column = shell::PixelsOfTwips(m_textWidth);
    const double margin = shell::PixelsOfTwips(page.leftMargin);
    const QPointF place(margin + FloatingPictureColumnOffset(placement, size.width(), column),
                        FloatingPictureDrop(*m_text, format, position));
    m_body += floatingPicture(picture, QRectF(place, size), placement, m_shapes++, PictureDistances(format));
}

int RtfWriter::fontIndex(const QString& family) {
    const auto found = std::find(m_fonts.begin(), m_fonts.end(), family);
    if (found != m_fonts.end()) return int(found - m_fonts.begin());
    m_fonts.push_back(family);
    return int(m_fonts.size()) - 1;
}

// A cell's shading: the background it shows.
// A cell's own lines side by side, each of its kind, width and colour; a
// cell without its own has its table's.
QByteArray RtfWriter::ownCellLines(const QTextTableCellFormat& format, const QByteArray& tableLines) {
    if (!HasOwnCellLines(format)) return tableLines;
    constexpr std::array<std::pair<const char*, CellSide>, 4> kSideWords{
        {{"t", CellSide::Top}, {"l", CellSide::Left}, {"b", CellSide::Bottom}, {"r", CellSide::Right}}};
    QByteArray lines;
    for (const auto& [word, side] : kSideWords) {
        const std::optional<CellLine> line = OwnCellLine(format, side);
        if (!line || !line->shown()) continue;
        const int lineTwips = int(std::lround(line->pixels * shell::TwipsPerPixel));
        lines += "\\clbrdr" + QByteArray(word) + rtf::LineKindWord(line->style) + "\\brdrw" +
                 Decimal(std::clamp(lineTwips, 1, rtf::kWidestLineTwips));
        if (line->colour.isValid()) lines += "\\brdrcf" + Decimal(colourIndex(line->colour));
    }
    return lines;
}

QByteArray RtfWriter::cellShading(const QTextCharFormat& format) {
    if (format.background().style() == Qt::NoBrush) return {};
    return "\\clcbpat" + Decimal(colourIndex(format.background().color()));
}

// Entry 0 of the table is the automatic colour: ours count from 1.
int RtfWriter::colourIndex(const QColor& colour) {
    const QColor opaque = colour.toRgb();
    const auto found = std::find(m_colours.begin(), m_colours.end(), opaque);
    if (found != m_colours.end()) return int(found - m_colours.begin()) + 1;
    m_colours.push_back(opaque);
    return int(m_colours.size());
}

} // namespace
} // namespace rtf_writer

DocumentFileStatus WriteRtf(const FormatSource& source, QByteArray& bytes) {
    bytes = rtf_writer::RtfWriter(source).write();
    return DocumentStatusOf(0);
}

} // namespace documents
