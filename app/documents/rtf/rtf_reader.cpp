// An RTF file's content made texts, the body and each header and footer:
// marks become character formats, the most common size and the default font
// are left to the body font the control gives the text, pictures become
// resources in their line or floating, paragraphs with their indents and
// spacing, paragraphs of heading styles headings, list items items of lists and the paragraphs of a table's cells
// a table with its widths, lines and row heights, those of a text box a
// frame as its shape; footnotes, endnotes and comments after the body (rtf_notes.h).

#include "app/documents/rtf/rtf_format.h"

#include "app/base/twips.h"
#include "app/documents/tables/blocks_beside_tables.h"
#include "app/documents/tables/cell_lines.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/text_control/document_parts.h"
#include "app/documents/lists/heading_numbering.h"
#include "app/documents/exchange/heading_styles.h"
#include "app/documents/exchange/text_notes.h"
#include "app/documents/lists/list_item_indents.h"
#include "app/documents/lists/list_kinds.h"
#include "app/documents/lists/list_labels.h"
#include "app/documents/lists/list_nesting.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/documents/rtf/rtf_notes.h"
#include "app/documents/rtf/rtf_parser.h"
#include "app/documents/rtf/rtf_table_grid.h"
#include "app/documents/exchange/symbol_fonts.h"
#include "app/documents/tables/table_padding.h"
#include "app/documents/tables/table_row_heights.h"
#include "app/documents/tables/table_widths.h"
#include "app/documents/frames/text_boxes.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QPointer>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

namespace documents {
namespace rtf_reader {
namespace {

using rtf::RtfCharacters;
using rtf::RtfContent;
using rtf::RtfParagraph;
using rtf::RtfRun;

// The header and footer parts of the file's header and footer destinations.
struct EdgeDestination {
    const char* destination;
    int32_t part;
};
constexpr std::array<EdgeDestination, 4> kEdgeDestinations{{{"header", kHeaderPart},
                                                            {"headerf", kFirstPageHeaderPart},
                                                            {"footer", kFooterPart},
                                                            {"footerf", kFirstPageFooterPart}}};

// The size most characters have: the body's, which the control's own
// default size (scaled by its zoom) then stands for.
int32_t bodyHalfPoints(const RtfContent& content) {
    std::map<int32_t, qsizetype> characters;
    for (const RtfParagraph& paragraph : content.paragraphs) {
        for (const RtfRun& run : paragraph.runs) characters[run.characters.halfPoints] += run.text.size();
    }
    int32_t body = 24;
    qsizetype most = 0;
    for (const auto& count : characters) {
        if (count.second > most) {
            most = count.second;
            body = count.first;
        }
    }
    return body;
}

// The default font of the file's table at the size of its body.
BodyFont bodyFontOf(const RtfContent& content) {
    const auto font = content.fonts.find(content.defaultFont);
    return {font == content.fonts.end() ? QString() : font->second, bodyHalfPoints(content) / 2.0};
}

// The font of the text whose runs name none: the file's body font, the
// document's own where the file names none.
QFont bodyFontIn(const RtfContent& content, const QTextDocument& text) {
    const BodyFont body = bodyFontOf(content);
    QFont font = text.defaultFont();
    if (!body.family.isEmpty()) font.setFamilies({body.family});
    if (body.points > 0) font.setPointSizeF(body.points);
    return font;
}

// \sl with \slmult1 counts in 240ths of a single line.
constexpr double kTwipsPerSingleLine = 240;
constexpr int32_t kNoNumberKind = 255;

// The level a list item names; none outside the file's lists.
const rtf::RtfListLevel* listLevelOf(const RtfContent& content, const RtfParagraph& paragraph) {
    const auto list = content.lists.find(paragraph.list);
    if (paragraph.list <= 0 || list == content.lists.end()) return nullptr;
    const std::vector<rtf::RtfListLevel>& levels = list->second.levels;
    if (std::size_t(paragraph.listLevel) >= levels.size()) return nullptr;
    return &levels[std::size_t(paragraph.listLevel)];
}

// A level's text starts with the count of the characters that follow it;
// the characters 0 to 8 among them stand for the levels' numbers.
QString labelTextOf(const rtf::RtfListLevel& level) {
    const QString text = level.text.isEmpty() ? QString() : level.text.mid(1, level.text.front().unicode());
    QString label;
    for (const QChar c : text) {
        label += c.unicode() < kMostListLevels ? u'%' + QString::number(c.unicode() + 1) : QString(c);
    }
    return label;
}

// A bullet in the font of its level's label: a symbol font's as its Unicode letter.
QString bulletOf(const RtfContent& content, std::optional<int32_t> font, const QString& text) {
    const auto family = font ? content.fonts.find(*font) : content.fonts.end();
    return SymbolFontText(family == content.fonts.end() ? QString() : family->second, text);
}

std::optional<QColor> colourOf(const RtfContent& content, int32_t index) {
    if (index <= 0 || index >= static_cast<int32_t>(content.colours.size())) return std::nullopt;
    return content.colours[static_cast<std::size_t>(index)];
}

// The characters a level gives its labels; a symbol font's bullet is its Unicode letter, in no font of its own.
LabelCharacters labelCharactersOf(const RtfContent& content, const rtf::RtfListLevel& level) {
    LabelCharacters characters;
    const auto font = level.font ? content.fonts.find(*level.font) : content.fonts.end();
    if (font != content.fonts.end() && !IsSymbolFont(font->second)) characters.family = font->second;
    if (level.halfPoints) characters.pointSize = *level.halfPoints / 2.0;
    characters.bold = level.bold;
    characters.italic = level.italic;
    if (level.colour) characters.colour = colourOf(content, *level.colour).value_or(QColor());
    return characters;
}

// What follows a level's labels (\levelfollow 0 to 2).
LabelFollower followerOf(const rtf::RtfListLevel& level) {
    constexpr std::array<LabelFollower, 3> kFollowers{LabelFollower::Tab, LabelFollower::Space, LabelFollower::Nothing};
    return kFollowers[std::size_t(std::clamp(level.follower, 0, 2))];
}

// The list's levels; its count goes on with the other overrides of its
// list, the levels it starts anew starting at its first item.
ListNumbering numberingOf(const RtfContent& content, const rtf::RtfList& list, int32_t number, const QString& source) {
    ListNumbering numbering;
    numbering.identity = source + QStringLiteral(" listid %1").arg(list.id);
    numbering.instance = source + QStringLiteral(" ls %1").arg(number);
    for (std::size_t index = 0; index < list.levels.size() && index < numbering.levels.size(); ++index) {
        const rtf::RtfListLevel& level = list.levels[index];
        const QString format = WordNumberFormat(level.kind);
        const QString text = labelTextOf(level);
        numbering.levels[index] = {format, format == QLatin1String("bullet") ? bulletOf(content, level.font, text) : text,
                                   level.start, level.noRestart ? 0 : -1, level.legal, labelCharactersOf(content, level),
                                   level.startsAnew, level.hanging, followerOf(level),
                                   static_cast<LabelAlignment>(level.alignment)};
    }
    return numbering;
}

// Where a heading's level puts its label, the paragraph's own indent in place of the level's.
HeadingLabelIndent headingIndentOf(const rtf::RtfListLevel& level, std::optional<int32_t> ownIndent) {
    return {ownIndent.value_or(level.indent.value_or(0)), level.hanging, followerOf(level)};
}

// The list of the file's list table that the item names; none for a level without a number.
std::optional<QTextListFormat> listFormatOf(const RtfContent& content, const RtfParagraph& paragraph,
                                            const QString& source) {
    const rtf::RtfListLevel* level = listLevelOf(content, paragraph);
    if (level == nullptr || (level->kind == kNoNumberKind && labelTextOf(*level).isEmpty())) return std::nullopt;
    return LabelledListFormat(numberingOf(content, content.lists.at(paragraph.list), paragraph.list, source),
                              paragraph.listLevel);
}

// An older list's one level, its number between its texts; its run of items counts as one list.
QTextListFormat legacyListFormat(const RtfContent& content, const rtf::RtfLegacyList& legacy, const QString& source,
                                 int run) {
    ListNumbering numbering;
    numbering.identity = source + QStringLiteral(" pn %1").arg(run);
    ListLevelLabel& level = numbering.levels[std::size_t(legacy.level)];
    level.numberFormat = WordNumberFormat(legacy.kind);
    level.start = legacy.start;
    level.text = level.numberFormat == QLatin1String("bullet") ? bulletOf(content, legacy.font, legacy.before)
                                                                : legacy.before + u'%' + QString::number(legacy.level + 1) + legacy.after;
    return LabelledListFormat(numbering, legacy.level);
}

// The heading level of the paragraph's own outline level, else of its
// style's, else of its style's name; 0 for body text.
int headingLevelOf(const RtfContent& content, const RtfParagraph& paragraph) {
    if (paragraph.outlineLevel >= 0) return paragraph.outlineLevel + 1;
    const auto style = content.styles.find(paragraph.style);
    if (style == content.styles.end()) return 0;
    if (style->second.outlineLevel >= 0) return style->second.outlineLevel + 1;
    return HeadingLevelOfStyleName(style->second.name);
}

// The colour behind characters: their highlight, else their shading's
// pattern colour (black when automatic) at its share over its background
// (white when automatic, and none without a pattern shown).
std::optional<QColor> backgroundOf(const RtfContent& content, const RtfCharacters& characters) {
    if (const std::optional<QColor> highlight = colourOf(content, characters.highlight)) return highlight;
    const std::optional<QColor> background = colourOf(content, characters.background);
    if (characters.shading <= 0) return background;
    const QColor pattern = colourOf(content, characters.pattern).value_or(QColor(Qt::black));
    const QColor under = background.value_or(QColor(Qt::white));
    const double share = double(std::min(characters.shading, rtf::kWholeRtfShading)) / rtf::kWholeRtfShading;
    const auto mixed = [share](int over, int base) { return int(std::lround(over * share + base * (1 - share))); };
    return QColor(mixed(pattern.red(), under.red()), mixed(pattern.green(), under.green()),
                  mixed(pattern.blue(), under.blue()));
}

double pixelsOf(int32_t twips) { return double(twips) / shell::TwipsPerPixel; }

// The paragraph's tab stops, indents, spacing and line spacing as the file gives them.
void applySpacing(const RtfParagraph& paragraph, QTextBlockFormat& block) {
    const rtf::RtfSpacing& spacing = paragraph.spacing;
    if (paragraph.leftIndent) block.setLeftMargin(pixelsOf(std::max(*paragraph.leftIndent, 0)));
    if (spacing.right) block.setRightMargin(pixelsOf(*spacing.right));
    if (spacing.firstLine) block.setTextIndent(pixelsOf(*spacing.firstLine));
    if (spacing.before) block.setTopMargin(pixelsOf(*spacing.before));
    if (spacing.after) block.setBottomMargin(pixelsOf(*spacing.after));
    if (!spacing.tabs.empty()) {
        QList<QTextOption::Tab> tabs;
        for (const auto& [twips, type] : spacing.tabs) {
            tabs.append(QTextOption::Tab(pixelsOf(twips), type, type == QTextOption::DelimiterTab ? QChar(u'.') : QChar()));
        }
        block.setTabPositions(tabs);
    }
    if (spacing.line == 0) return;
    if (spacing.lineMultiple && spacing.line > 0) {
        block.setLineHeight(100.0 * spacing.line / kTwipsPerSingleLine, QTextBlockFormat::ProportionalHeight);
    } else {
        block.setLineHeight(pixelsOf(std::abs(spacing.line)),
                            spacing.line < 0 ? QTextBlockFormat::FixedHeight : QTextBlockFormat::MinimumHeight);
    }
}

// Gives each cell of the table at the places (row, cell) its value through `dress`.
template <typename Value, typename Dress>
void dressPlacedCells(QTextTable& table, const std::map<std::pair<int32_t, int32_t>, Value>& places,
                      const Dress& dress) {
    for (const auto& [place, value] : places) {
        if (place.first >= table.rows() || place.second >= table.columns()) continue;
        QTextTableCell cell = table.cellAt(place.first, place.second);
        QTextCharFormat format = cell.format();
        dress(format, value);
        cell.setFormat(format);
    }
}

// Builds one text of the file: the body's or a header's or footer's paragraphs.
class TextBuilder {
public:
    TextBuilder(const RtfContent& content, const std::vector<RtfParagraph>& paragraphs)
        : m_content(content), m_paragraphs(paragraphs), m_bodySize(bodyHalfPoints(content)) {}
    std::unique_ptr<QTextDocument> build();

private:
    void fillBlock(QTextCursor& cursor, const RtfParagraph& paragraph);
    // The footnote or endnote of the place among the notes; none for a comment or no note.
    std::optional<NoteIdentity> markedNoteOf(int32_t place) const;
    void markNote(QTextCharFormat& format, const RtfRun& run, const RtfParagraph& paragraph) const;
    bool startsTextBox(const RtfParagraph& paragraph) const;
    std::size_t insertTextBox(QTextCursor& cursor, std::size_t first, std::size_t end, bool inCell);
    std::size_t insertTable(QTextCursor& cursor, std::size_t first, std::size_t depth);
    static bool isShown(const RtfParagraph& paragraph, std::size_t depth, const rtf::RtfTableGrid& grid);
    bool isEmptyBeforeMore(std::size_t index) const;
    void setColumnWidths(QTextTable& table, const std::vector<int32_t>& edges) const;
    // Each cell the rows shade (\clcbpat) takes the colour as its background,
    // and each that puts its text elsewhere than at its top (\clvertalc, \clvertalb) that place.
    void dressCells(QTextTable& table, const rtf::RtfTable& look) const;
    void lineCells(QTextTable& table, const rtf::RtfTable& look) const;
    static void mergeCells(QTextTable& table, const rtf::RtfTableGrid& grid);
    CellLine cellLineOf(const std::optional<rtf::RtfLine>& line) const;
    std::optional<CellLine> gridLine(const QTextTable& table, const rtf::RtfTable& look) const;
    QTextCharFormat formatOf(const RtfCharacters& characters) const;
    void insertPicture(QTextCursor& cursor, const RtfRun& run);
    void addToList(QTextCursor& cursor, const RtfParagraph& paragraph);
    void addToLegacyList(QTextCursor& cursor, const rtf::RtfLegacyList& legacy);

    const RtfContent& m_content;
    const std::vector<RtfParagraph>& m_paragraphs;
    const int32_t m_bodySize;
    std::unique_ptr<QTextDocument> m_text = std::make_unique<QTextDocument>();
    int m_pictures = 0;
    // The paragraphs of one level of one list are items of one list, wherever they stand.
    std::map<std::pair<int32_t, int32_t>, QPointer<QTextList>> m_lists;
    ListNesting m_nesting;
    const QString m_numberingSource = NewNumberingSource();
    // The older list being read, and the count of the runs of items read.
    QPointer<QTextList> m_legacyList;
    rtf::RtfLegacyList m_legacyWords;
    int m_legacyRun = 0;
};

// A file's empty paragraph beside a table shows (blocks_beside_tables.h).
std::unique_ptr<QTextDocument> TextBuilder::build() {
    QTextCursor cursor(m_text.get());
    bool freshBlock = true;
    bool afterTable = false;
    const std::vector<RtfParagraph>& paragraphs = m_paragraphs;
    for (std::size_t index = 0; index < paragraphs.size();) {
        // A table goes after the block the cursor is in, as a table inserted at a block's end does.
        if (!paragraphs[index].cells.empty()) {
            if (!freshBlock) KeepEmptyParagraphBeforeTable(cursor);
            index = insertTable(cursor, index, 0);
            freshBlock = afterTable = true;
            continue;
        }
        const bool apart = std::exchange(afterTable, false) && isEmptyBeforeMore(index);
        if (startsTextBox(paragraphs[index])) {
            index = insertTextBox(cursor, index, paragraphs.size(), false);
            freshBlock = true;
            continue;
        }
        if (!std::exchange(freshBlock, false) || apart) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        fillBlock(cursor, paragraphs[index++]);
    }
    m_nesting.nest();
    return std::move(m_text);
}

// The runs of a paragraph into the cursor's block, which gets its
// alignment, heading level and list, and its mark's characters, which Qt
// draws the list's number or bullet in.
void TextBuilder::fillBlock(QTextCursor& cursor, const RtfParagraph& paragraph) {
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(paragraph.alignment);
    block.setHeadingLevel(headingLevelOf(m_content, paragraph));
    applySpacing(paragraph, block);
    if (const std::optional<NoteIdentity> note = markedNoteOf(paragraph.note)) MarkNoteParagraph(block, *note);
    if (paragraph.notesHead && IsMarkedNoteKind(*paragraph.notesHead)) MarkNotesHead(block, *paragraph.notesHead);
    cursor.setBlockFormat(block);
    if (paragraph.mark) cursor.setBlockCharFormat(formatOf(*paragraph.mark));
    addToList(cursor, paragraph);
    for (const RtfRun& run : paragraph.runs) {
        if (run.picture.isNull()) {
            // A symbol font's codes are the letters the font draws, in the body's font.
            QTextCharFormat format = formatOf(run.characters);
            markNote(format, run, paragraph);
            const QString letters = TextOfSymbolRun(format, run.text);
            cursor.insertText(letters, format);
        } else {
            insertPicture(cursor, run);
        }
    }
}

std::optional<NoteIdentity> TextBuilder::markedNoteOf(int32_t place) const {
    if (place < 0 || std::size_t(place) >= m_content.notes.size()) return std::nullopt;
    const NoteKind kind = m_content.notes[std::size_t(place)].kind;
    if (!IsMarkedNoteKind(kind)) return std::nullopt;
    return NoteIdentity{kind, place};
}

// A footnote's or endnote's mark: its own in its paragraphs, else its reference.
void TextBuilder::markNote(QTextCharFormat& format, const RtfRun& run, const RtfParagraph& paragraph) const {
    const std::optional<NoteIdentity> note = markedNoteOf(run.note);
    if (!note || run.text.isEmpty()) return;
    if (paragraph.note == run.note) return MarkNoteOwnMark(format, *note, run.text);
    MarkNoteReference(format, *note, run.text, m_content.noteNumbering[std::size_t(note->kind)]);
}

bool TextBuilder::startsTextBox(const RtfParagraph& paragraph) const {
    return paragraph.textBox >= 0 && std::size_t(paragraph.textBox) < m_content.textBoxes.size();
}

// The paragraphs of the text box that the one at `first` stands in, up to
// `end`, into a frame at the cursor placed and looked as the box's shape: in
// its anchor paragraph after the text before it, in that text's block, or,
// at the start of the paragraph, after the block before it, as Word stands
// it at the paragraph's top; in a table's cell (`inCell`) at its side of the
// cell; the cursor is left in the block after it, in no format of the text
// before. Returns the index of the first paragraph after them.
std::size_t TextBuilder::insertTextBox(QTextCursor& cursor, std::size_t first, std::size_t end, bool inCell) {
    const int32_t number = m_paragraphs[first].textBox;
    TextBoxShape shape = m_content.textBoxes[std::size_t(number)];
    shape.inCell = inCell;
    QTextFrame* box = cursor.insertFrame(TextBoxFormat(shape));
    QTextCursor inBox = box->firstCursorPosition();
    std::size_t index = first;
    for (; index < end && m_paragraphs[index].textBox == number; ++index) {
        if (index != first) inBox.insertBlock(QTextBlockFormat(), QTextCharFormat());
        fillBlock(inBox, m_paragraphs[index]);
    }
    cursor = box->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
    return index;
}

// The table at the depth (0 the outermost) of the paragraph at `first`
// with all its paragraphs, tables nested in its cells included, at the
// cursor, its cells touching with one line between them where its rows draw
// lines and padded as the file pads them; the cursor is left in the block
// after it. Returns the index of the first paragraph after the table.
std::size_t TextBuilder::insertTable(QTextCursor& cursor, std::size_t first, std::size_t depth) {
    const std::vector<RtfParagraph>& paragraphs = m_paragraphs;
    const int32_t number = paragraphs[first].cells[depth].table;
    std::size_t end = first;
    const auto look = m_content.tables.find(number);
    const rtf::RtfTableGrid grid = rtf::GridOf(look == m_content.tables.end() ? rtf::RtfTable() : look->second);
    const rtf::RtfTable& rowLook = grid.look;
    int32_t rows = 0;
    int32_t columns = 0;
    for (; end < paragraphs.size() && paragraphs[end].cells.size() > depth &&
           paragraphs[end].cells[depth].table == number;
         ++end) {
        const rtf::RtfCellPlace& place = paragraphs[end].cells[depth];
        rows = std::max(rows, place.row + 1);
        if (!isShown(paragraphs[end], depth, grid)) continue;
        const rtf::RtfGridCell at = grid.cellOf(place.row, place.cell);
        columns = std::max(columns, at.column + at.span);
    }
    QTextTableFormat format = WordProcessorTableFormat(rowLook.lines && rowLook.cellLines.empty(), -1);
    if (rowLook.padding) SetTablePadding(format, *rowLook.padding);
    format.setAlignment(rowLook.alignment);
    QTextTable* table = cursor.insertTable(rows, std::max(columns, 1), format);
    // Whether a cell holds a paragraph yet, or has a fresh one after a table or text box in it.
    enum class Cell : char { Empty, Filled, AfterTable, AfterFrame };
    std::vector<Cell> cells(static_cast<std::size_t>(rows) * table->columns(), Cell::Empty);
    for (std::size_t index = first; index < end;) {
        const RtfParagraph& paragraph = paragraphs[index];
        const rtf::RtfCellPlace& place = paragraph.cells[depth];
        const int32_t column = grid.cellOf(place.row, place.cell).column;
        if (column >= table->columns() || !isShown(paragraph, depth, grid)) {
            ++index;
            continue;
        }
        QTextCursor inCell = table->cellAt(place.row, column).lastCursorPosition();
        Cell& state = cells[static_cast<std::size_t>(place.row) * table->columns() + column];
        if (paragraph.cells.size() > depth + 1) {
            if (state == Cell::Filled) KeepEmptyParagraphBeforeTable(inCell);
            index = insertTable(inCell, index, depth + 1);
            state = Cell::AfterTable;
            continue;
        }
        if (startsTextBox(paragraph)) {
            index = insertTextBox(inCell, index, end, true);
            state = Cell::AfterFrame;
            continue;
        }
        const Cell was = std::exchange(state, Cell::Filled);
        if (was == Cell::Filled || (was == Cell::AfterTable && isEmptyBeforeMore(index))) {
            inCell.insertBlock(QTextBlockFormat(), QTextCharFormat());
        }
        fillBlock(inCell, paragraph);
        ++index;
    }
    setColumnWidths(*table, grid.edges);
    PadCells(*table, rowLook.cellPadding);
    dressCells(*table, rowLook);
    lineCells(*table, rowLook);
    mergeCells(*table, grid);
    const QFont body = bodyFontIn(m_content, *table->document());
    for (const auto& [row, twips] : rowLook.rowHeights) SetLeastRowHeight(*table, row, twips, body);
    cursor.setPosition(table->lastPosition() + 1);
    return end;
}

// Whether the paragraph at `index` is empty with more of its text or cell after it.
bool TextBuilder::isEmptyBeforeMore(std::size_t index) const {
    const RtfParagraph& paragraph = m_paragraphs[index];
    if (!paragraph.runs.empty() || index + 1 >= m_paragraphs.size()) return false;
    const std::vector<rtf::RtfCellPlace>& next = m_paragraphs[index + 1].cells;
    return next.size() >= paragraph.cells.size() &&
           std::equal(paragraph.cells.begin(), paragraph.cells.end(), next.begin());
}

// A cell that its row does not define and that holds nothing is left out
// (some word processors end a row holding a nested table with one cell
// more), and so is an empty cell merged into the one before it.
bool TextBuilder::isShown(const RtfParagraph& paragraph, std::size_t depth, const rtf::RtfTableGrid& grid) {
    if (!paragraph.runs.empty() || paragraph.cells.size() > depth + 1) return true;
    const rtf::RtfCellPlace& place = paragraph.cells[depth];
    const auto defined = grid.cells.find({place.row, place.cell});
    if (defined != grid.cells.end()) return !defined->second.mergedAway;
    return grid.cells.lower_bound({place.row, 0}) == grid.cells.lower_bound({place.row + 1, 0});
}

void TextBuilder::dressCells(QTextTable& table, const rtf::RtfTable& look) const {
    dressPlacedCells(table, look.shading, [this](QTextCharFormat& format, int32_t colourIndex) {
        if (const std::optional<QColor> colour = colourOf(m_content, colourIndex)) format.setBackground(*colour);
    });
    dressPlacedCells(table, look.cellAlignments, [](QTextCharFormat& format, QTextCharFormat::VerticalAlignment place) {
        format.setVerticalAlignment(place);
    });
}

// Where the rows name their cells' sides, each cell draws the lines of the
// sides it names and none on the others, in place of the table's grid; where
// every cell names every side with one plain line alike, the table's grid is that line.
void TextBuilder::lineCells(QTextTable& table, const rtf::RtfTable& look) const {
    if (look.cellLines.empty()) return;
    if (const std::optional<CellLine> grid = gridLine(table, look)) {
        QTextTableFormat format = table.format();
        SetCellLines(format, true, grid->pixels);
        table.setFormat(format);
        return;
    }
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const auto named = look.cellLines.find({row, column});
            QTextTableCell cell = table.cellAt(row, column);
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            for (std::size_t side = 0; side < kCellSides.size(); ++side) {
                SetOwnCellLine(format, kCellSides[side],
                               named == look.cellLines.end() ? CellLine{} : cellLineOf(named->second[side]));
            }
            cell.setFormat(format);
        }
    }
}

std::optional<CellLine> TextBuilder::gridLine(const QTextTable& table, const rtf::RtfTable& look) const {
    std::optional<CellLine> grid;
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const auto named = look.cellLines.find({row, column});
            if (named == look.cellLines.end()) return std::nullopt;
            for (const std::optional<rtf::RtfLine>& side : named->second) {
                const CellLine line = cellLineOf(side);
                if (!grid) grid = line;
                if (!(line == *grid)) return std::nullopt;
            }
        }
    }
    const bool plain = grid && grid->shown() && grid->style == QTextFrameFormat::BorderStyle_Solid &&
                       (!grid->colour.isValid() || grid->colour == Qt::black);
    return plain ? grid : std::nullopt;
}

// A cell spans the grid's columns between its edges, and one that starts a
// merge down the rows the cells merged into it below too; merged last, it
// keeps its own format, not theirs.
void TextBuilder::mergeCells(QTextTable& table, const rtf::RtfTableGrid& grid) {
    const auto columnsOf = [&grid, &table](int32_t row, int32_t column) {
        const auto span = grid.columnSpans.find({row, column});
        return std::min(span == grid.columnSpans.end() ? 1 : span->second, table.columns() - column);
    };
    const auto startsCell = [&table](int32_t row, int32_t column) {
        const QTextTableCell cell = table.cellAt(row, column);
        return cell.row() == row && cell.column() == column && cell.rowSpan() == 1 && cell.columnSpan() == 1;
    };
    const rtf::RtfTable& look = grid.look;
    for (const auto& [place, merge] : look.verticalMerges) {
        const auto [row, column] = place;
        if (merge != rtf::RtfVerticalMerge::First || column >= table.columns() || !startsCell(row, column)) continue;
        int32_t span = 1;
        while (row + span < table.rows()) {
            const auto below = look.verticalMerges.find({row + span, column});
            if (below == look.verticalMerges.end() || below->second != rtf::RtfVerticalMerge::Merged) break;
            ++span;
        }
        if (span > 1) table.mergeCells(row, column, span, columnsOf(row, column));
    }
    for (const auto& [place, columns] : grid.columnSpans) {
        const auto [row, column] = place;
        if (row < table.rows() && column < table.columns() && startsCell(row, column)) {
            table.mergeCells(row, column, 1, columnsOf(row, column));
        }
    }
}

// A line at least a pixel wide, in its colour (the text's for the automatic one).
CellLine TextBuilder::cellLineOf(const std::optional<rtf::RtfLine>& line) const {
    if (!line || line->style == QTextFrameFormat::BorderStyle_None) return {};
    return {std::max(1.0, pixelsOf(line->twips)), line->style, colourOf(m_content, line->colour).value_or(QColor())};
}

// Each column as wide as its cell's edge is from the one before, and the
// table as wide as its row, as a Word file's grid without a table width: Qt
// takes shares of a table's width after its lines, which leaves narrow cells
// short. When the file gives an edge to each column and they run from left to right.
void TextBuilder::setColumnWidths(QTextTable& table, const std::vector<int32_t>& edges) const {
    if (edges.size() != std::size_t(table.columns())) return;
    QList<QTextLength> widths;
    int32_t left = 0;
    for (const int32_t edge : edges) {
        if (edge <= left) return;
        widths.append(QTextLength(QTextLength::FixedLength, pixelsOf(edge - left)));
        left = edge;
    }
    QTextTableFormat format = table.format();
    format.setColumnWidthConstraints(widths);
    table.setFormat(format);
}

QTextCharFormat TextBuilder::formatOf(const RtfCharacters& characters) const {
    QTextCharFormat format;
    if (characters.bold) format.setFontWeight(QFont::Bold);
    if (characters.italic) format.setFontItalic(true);
    if (characters.underline) format.setFontUnderline(true);
    if (characters.strike) format.setFontStrikeOut(true);
    if (characters.smallCapitals) format.setFontCapitalization(QFont::SmallCaps);
    if (characters.capitals) format.setFontCapitalization(QFont::AllUppercase);
    if (characters.raised != 0) {
        format.setVerticalAlignment(characters.raised > 0 ? QTextCharFormat::AlignSuperScript
                                                          : QTextCharFormat::AlignSubScript);
    }
    const auto font = m_content.fonts.find(characters.font);
    if (characters.font != m_content.defaultFont && font != m_content.fonts.end() && !font->second.isEmpty()) {
        format.setFontFamilies({font->second});
    }
    if (characters.halfPoints != m_bodySize) format.setFontPointSize(characters.halfPoints / 2.0);
    if (const std::optional<QColor> colour = colourOf(m_content, characters.colour)) format.setForeground(*colour);
    if (const std::optional<QColor> colour = backgroundOf(m_content, characters)) format.setBackground(*colour);
    if (!characters.link.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(characters.link);
    }
    return format;
}

// The block after a table may start in the list of the item before it: it
// leaves it first, keeping its own indent, which Qt would add the list's to.
// A list's first item gives its depth, and each item's text stands at its own
// indent, else its level's.
void TextBuilder::addToList(QTextCursor& cursor, const RtfParagraph& paragraph) {
    if (QTextList* inherited = cursor.block().textList()) {
        const int indent = cursor.blockFormat().indent();
        inherited->remove(cursor.block());
        QTextBlockFormat own = cursor.blockFormat();
        own.setIndent(indent);
        cursor.setBlockFormat(own);
    }
    if (paragraph.legacyList) return addToLegacyList(cursor, *paragraph.legacyList);
    const std::optional<QTextListFormat> format = listFormatOf(m_content, paragraph, m_numberingSource);
    if (!format) return;
    DropListIndents(cursor);
    QPointer<QTextList>& list = m_lists[{paragraph.list, paragraph.listLevel}];
    const rtf::RtfListLevel* level = listLevelOf(m_content, paragraph);
    if (list.isNull() && cursor.blockFormat().headingLevel() > 0) {
        list = cursor.createList(HeadingListFormat(*format, headingIndentOf(*level, paragraph.leftIndent)));
        return;
    }
    const std::optional<int32_t> itemIndent = paragraph.leftIndent ? paragraph.leftIndent : level->indent;
    if (list.isNull()) {
        list = cursor.createList(*format);
        m_nesting.add(*list, itemIndent);
    } else {
        list->add(cursor.block());
    }
    m_nesting.addItem(cursor, itemIndent);
    const std::optional<int32_t> firstLine = paragraph.spacing.firstLine;
    if (firstLine && -*firstLine != level->hanging) SetOwnListItemHanging(cursor, -*firstLine);
}

// The items of an older list that follow one another are one list while
// their words give the same list: bullets after numbers start a list of their own.
void TextBuilder::addToLegacyList(QTextCursor& cursor, const rtf::RtfLegacyList& legacy) {
    QTextList* before = cursor.block().previous().textList();
    if (before != nullptr && before == m_legacyList.data() && legacy == m_legacyWords) {
        before->add(cursor.block());
        return;
    }
    m_legacyList = cursor.createList(legacyListFormat(m_content, legacy, m_numberingSource, ++m_legacyRun));
    m_legacyWords = legacy;
}

void TextBuilder::insertPicture(QTextCursor& cursor, const RtfRun& run) {
    const QString name = QStringLiteral("rtf-picture-%1").arg(++m_pictures);
    m_text->addResource(QTextDocument::ImageResource, QUrl(name), run.picture);
    QTextImageFormat picture;
    picture.merge(formatOf(run.characters));
    picture.setName(name);
    picture.setWidth(run.pictureSize.width());
    picture.setHeight(run.pictureSize.height());
    for (size_t side = 0; side < kPictureDistanceProperties.size(); ++side) {
        picture.setProperty(kPictureDistanceProperties[side], run.distances[side]);
    }
    cursor.insertImage(picture, run.placement);
}

} // namespace
} // namespace rtf_reader

using namespace rtf_reader;

FormatRead ReadRtf(const QByteArray& bytes, const QString& /*folder*/) {
    const std::optional<rtf::RtfContent> content = rtf::ParseRtf(bytes);
    if (!content) return {DocumentStatusOf(kDocumentDamagedFile), nullptr, {}};
    const std::vector<RtfParagraph> body = rtf::ParagraphsWithNotes(*content);
    FormatRead read{DocumentStatusOf(0), TextBuilder(*content, body).build(), bodyFontOf(*content)};
    read.leftOut = content->leftOut.message();
    for (const EdgeDestination& edge : kEdgeDestinations) {
        const auto paragraphs = content->edgeParts.find(edge.destination);
        if (paragraphs != content->edgeParts.end()) {
            read.edgeParts.emplace(edge.part, TextBuilder(*content, paragraphs->second).build());
        }
    }
    SettleFirstPageParts(read.edgeParts, content->firstPageOwn);
    return read;
}

} // namespace documents
