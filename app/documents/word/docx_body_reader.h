// The reader of WordprocessingML's body parts, shared by the files that
// read its paragraphs and lists, its runs and their objects, and its tables.
#pragma once

#include "app/documents/exchange/left_out_content.h"
#include "app/documents/frames/text_boxes.h"
#include "app/documents/lists/list_nesting.h"
#include "app/documents/tables/table_padding.h"
#include "app/documents/word/docx_body.h"
#include "app/documents/word/docx_content.h"
#include "app/documents/word/docx_notes.h"
#include "app/documents/word/docx_numbering.h"
#include "app/documents/word/docx_pictures.h"
#include "app/documents/word/docx_styles.h"
#include "app/documents/word/docx_table_borders.h"
#include "app/documents/word/docx_table_looks.h"
#include "app/documents/word/docx_table_sizes.h"
#include "app/documents/word/docx_xml.h"

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QPointer>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextLength>
#include <QTextList>
#include <QTextTable>
#include <QXmlStreamReader>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace documents::docx::docx_body_reader {

// Elements inside elements that we follow: tables in tables and wrappers in wrappers.
constexpr int kMostNesting = 32;
// Fields inside fields that we follow.
constexpr size_t kMostFields = 64;
// What the tables of one text may hold: Word allows 63 columns; a long
// report's tables hold a hundred thousand cells and more, each some
// kilobytes once laid out, so the cap lies far above them and below what memory allows.
constexpr int kMostColumns = 64;
constexpr int64_t kMostCells = 400000;
// The widest page Word lays out, 22 inches in twips: wider tables and columns are cut to it.
constexpr double kMostTwips = 22 * 1440;
// The widest cell padding we take, the widest page's: a row's least height
// goes out as room under its cells' text.
constexpr double kMostPadding = kMostTwips;
// Word pads a cell 0.075 inches left and right, nothing above and below, where its table says nothing.
constexpr CellPadding kWordCellPadding{0, 108, 0, 108};
// Pictures of one text; the package caps the bytes and pixels of each.
constexpr int kMostPictures = 1000;

constexpr QChar kLineBreak = QChar::LineSeparator;
constexpr QChar kNonBreakingHyphen = QChar(0x2011);
constexpr QChar kSoftHyphen = QChar(0x00AD);

// A complex field (w:fldChar begin ... separate ... end): its instruction
// until it shows its result.
struct OpenField {
    QString instruction;
    bool showing = false;
};

// Reads one part into a text at a cursor that moves on as it reads.
class BodyReader {
public:
    // The main part gives its section's edges; a header or footer part has none (null).
    BodyReader(const QByteArray& bytes, const BodyReferences& references, QTextDocument& text, SectionEdges* edges)
        : m_bytes(bytes), m_xml(bytes), m_references(references), m_text(text), m_cursor(&text), m_edges(edges) {}
    // A notes part of the kind: of its notes (or comments), those `marks` names
    // by their ids, as the note of the place among the text's notes.
    BodyReader(const QByteArray& bytes, const BodyReferences& references, QTextDocument& text, NoteKind kind,
               const std::map<QString, QString>& marks, int place)
        : BodyReader(bytes, references, text, nullptr) {
        m_notesKind = kind;
        m_noteMarks = &marks;
        m_notePlace = place;
    }

    // The references the main part makes to notes, to be numbered once it is read.
    NoteMarks& noteReferences() { return m_notes; }

    int32_t read();

private:
    bool isExpectedRoot() const;

    // The body's blocks and, after them, the section of the whole body.
    void readDocument();

    // The notes of the part (SplitNotes gives one) that a reference names, after the text.
    void readNotes();

    // The headers and footers of every page and of the first; those of even
    // pages are not kept. The numbering of the notes is the section's too.
    void readSection();

    // How far the body is read, for a load that shows its progress; a load
    // stopped ends the reading as a damaged file would.
    void reportStep();

    bool tooDeep(int depth);

    void refuseAsTooLarge();

    // The children of the body, a table cell or a wrapper of them.
    void readBlocks(int depth);

    void readBlockElement(int depth);

    // Reads the first alternative whose namespaces we understand, else the
    // fallback, never both: each of its elements as `readChild` reads one
    // where the alternatives stand.
    template <typename ReadChild>
    void readAlternatives(int depth, const ReadChild& readChild) {
        if (tooDeep(depth)) return;
        bool chosen = false;
        while (m_xml.readNextStartElement()) {
            const bool choice = IsCompatibilityElement(m_xml, "Choice") && IsUnderstoodChoice(m_xml);
            if (!chosen && (choice || IsCompatibilityElement(m_xml, "Fallback"))) {
                chosen = true;
                while (m_xml.readNextStartElement()) readChild();
            } else {
                m_xml.skipCurrentElement();
            }
        }
    }

    // A paragraph takes the cursor's block while it is still unused (the
    // text's first, a cell's first, the one after a table). It is in the
    // default paragraph style until its w:pStyle names another.
    void readParagraph(int depth);

    // A comment's first paragraph starts with its mark, raised, and its author.
    void leadComment();

    // A paragraph of a footnote or endnote is marked as the note's (text_notes.h).
    void markNoteParagraph(const QTextBlock& block);

    // A paragraph's own properties (w:pPr), gathered whole before any goes
    // on: its style comes first, whatever the order of the file's elements.
    struct OwnParagraphProperties {
        std::optional<QString> style;
        QTextBlockFormat layout;  // alignment, spacing, indents and tab stops
        std::optional<bool> contextualSpacing;
        std::optional<ListReference> list;
        std::optional<int32_t> textIndent;  // of its w:ind, for its list item
        std::optional<int32_t> hanging;     // of its w:ind, for its list item's label
        std::optional<QTextCharFormat> marks;  // its paragraph mark's own (w:rPr)
    };

    // The paragraph's style goes first: its own alignment, spacing, indents
    // and list go over its style's, its own indent over its list level's. The
    // paragraph mark's characters (w:rPr) are those its list's number or
    // bullet shows in.
    void readParagraphProperties();

    OwnParagraphProperties readOwnParagraphProperties();

    // Starts the paragraph over in the style (the default paragraph style for
    // an id the part does not define), on the document's defaults and, in a
    // table, its table style's paragraph and run properties, and
    // returns the style's list. A heading style makes the paragraph a heading of its level.
    std::optional<ListReference> applyParagraphStyle(const QString& id);

    // Between paragraphs of one style, one that asks for contextual spacing
    // loses its space towards the other; the paragraph started at `first`.
    void spaceContextually(const QTextBlock& first);

    static void dropMargin(const QTextBlock& block, QTextFormat::Property margin);

    // A style's list reference that names no level takes the level that names the style.
    std::optional<ListReference> styleList(const DocxStyle& style, const QString& id) const;

    // The paragraphs of one level of one numbering instance are items of one
    // list, wherever they stand, so that its numbers run on as Word's do. The
    // list's first item gives its depth, and each item's text stands at its
    // own indent, else its level's, its label hanging its own hanging before
    // it, else its level's; a heading's list takes no list step.
    void addToList(const ListReference& reference, const OwnParagraphProperties& own);

    // The children of a paragraph, a hyperlink or a wrapper of runs.
    void readInline(int depth);

    void readInlineElement(int depth);

    QString hyperlinkTarget() const;

    void readLinked(const QString& target, int depth);

    // The innermost link around the text: a field that is no link inside a
    // hyperlink (a page number, say) keeps the hyperlink's.
    QString currentLink() const;

    bool inInstruction() const { return !m_fields.empty() && !m_fields.back().showing; }

    void insert(QString text, QTextCharFormat format);

    // Ruby: its base text, then its reading (w:rt, which comes first) after it in brackets.
    void readRuby(int depth);

    void readRun(int depth);

    void readRunElement(QTextCharFormat& format, int depth);

    static QTextCharFormat raised(QTextCharFormat format);
    // A note's own mark before its text: raised, and marked as the note's where it is a footnote's or endnote's.
    QTextCharFormat ownNoteMark(const QTextCharFormat& format) const;

    // A reference of the main part; one in a note or a field's instruction
    // refers to nothing, and a comment there is counted as left out.
    void referToNote(NoteKind kind, const QTextCharFormat& format);

    // A symbol font's codes are the letters the font draws, in the body's font.
    void insertRunText(const QString& text, const QTextCharFormat& format);

    void insertSymbol(const QTextCharFormat& format);

    void leaveOut(LeftOutKind kind);

    void readDrawing(const QTextCharFormat& format, int depth);

    // VML's pictures, and an embedded object's preview picture; an object
    // without one is left out.
    void readVml(const QTextCharFormat& format, int depth);

    TextBoxReader textBoxReader(int depth);

    // A text box's content goes into a frame at its anchor.
    QTextFrame* readTextBox(const DrawingPicture& shape, int depth);

    // WordArt's text, in the run's marks, in a frame as a text box's.
    QTextFrame* insertWordArt(const DrawingPicture& shape, const QString& text, const QTextCharFormat& format);

    // A paragraph that held an inline text box alone gives the box its
    // indents and spacing, and its block, empty, to the paragraph after it.
    void giveParagraphToInlineBox();

    // A text box that starts its paragraph stands after the block before it,
    // as Word stands it at the paragraph's top: the paragraph's block, empty
    // yet, joins that block. Returns whether it did.
    bool standAfterBlockBefore();

    // A frame placed and sized as the shape, filled by `fill`; the paragraph it
    // is anchored in goes on after the frame with its own format (as no item of its list again).
    template <typename Fill>
    QTextFrame* inFrame(const DrawingPicture& shape, const Fill& fill) {
        QTextBlockFormat paragraph = m_cursor.blockFormat();
        paragraph.clearProperty(QTextFormat::ObjectIndex);
        const QTextCharFormat marks = m_cursor.blockCharFormat();
        const QTextCharFormat paragraphMarks = m_paragraphMarks;
        const QString paragraphStyle = m_paragraphStyle;
        const bool contextualSpacing = m_contextualSpacing;
        const std::optional<SpacedParagraph> previous = std::exchange(m_previousParagraph, std::nullopt);
        const QTextBlock start = m_paragraphStart;
        const bool startsParagraph = standAfterBlockBefore();
        QTextFrame* box = m_cursor.insertFrame(TextBoxFormat(shape));
        m_cursor = box->firstCursorPosition();
        m_freshBlock = true;
        fill();
        m_cursor = box->lastCursorPosition();
        m_cursor.movePosition(QTextCursor::NextBlock);
        m_cursor.setBlockFormat(paragraph);
        m_cursor.setBlockCharFormat(marks);
        m_paragraphStart = startsParagraph ? m_cursor.block() : start;
        m_inlineBoxStartingParagraph = shape.inLine && startsParagraph ? box : nullptr;
        m_paragraphMarks = paragraphMarks;
        m_paragraphStyle = paragraphStyle;
        m_contextualSpacing = contextualSpacing;
        m_previousParagraph = previous;
        m_freshBlock = false;
        m_tableEnded = m_emptyAfterTable = false;  // a table in the box ends with it
        return box;
    }

    // The picture becomes a resource of the text under a name of its own, in
    // its line or floating as the drawing places it; one that cannot be shown is left out.
    void insertPicture(const DrawingPicture& drawing, const QTextCharFormat& format);

    void addInstruction(const QString& text);

    void fieldCharacter(const QString& type);

    // Cells merged downwards: the row where each column's merge began.
    using VerticalMerges = std::map<int, int>;

    // The table is made whole at its size from the first pass, so that
    // its cells are counted against the cap before any is made. A file's
    // empty paragraph just before or just after it shows (blocks_beside_tables.h).
    void readTable(int depth);

    // Whether the cursor stands at the end of a paragraph read whole into its block, no text box breaking it.
    bool endsInWholeParagraph() const;

    // A file's empty paragraph read into the block just after a table, with
    // more of its text, cell or text box after it, goes into a block of its
    // own as the next block element starts; the last one of its cell or text
    // stays in Qt's hidden block, as a writer must write one after a table.
    void showEmptyParagraphAfterTable();

    // The table's width (w:tblW) and its grid's columns (w:gridCol), in twips
    // or, for the table, in fiftieths of a percent of the text's width.
    struct TableWidths {
        QTextLength table;
        std::vector<double> columns;
    };

    // The padding of the table's cells (w:tblCellMar, Word's own where it
    // gives none), and of those cells that give their own (w:tcMar); the
    // table's lines and those of cells that give their own (w:tcBorders);
    // the least height of rows that give one (w:trHeight), in twips.
    struct TablePaddings {
        CellPadding table = kWordCellPadding;
        std::map<std::pair<int, int>, CellPadding> cells;
        WordBorders lines;
        std::map<std::pair<int, int>, WordBorders> cellLines;
        std::map<int, int32_t> rowHeights;
    };

    // The table's lines: its style's, with its own borders over them; a
    // style the file names but does not hold has a grid, as Word's own have.
    WordBorders readTableProperties(QTextTable& table, TableWidths& widths, CellPadding& padding);

    // The sides that w:tblCellMar or w:tcMar gives in twips; a side in another unit keeps what it had.
    void readCellMargins(CellPadding& padding);

    int32_t* cellSide(CellPadding& padding) const;

    // "pct" counts fiftieths of a percent, or a percentage with its sign; "dxa" twips; "auto" and 0 leave it to the columns.
    static QTextLength tableWidthOf(const QString& type, QString value);

    std::vector<double> readGridColumns();

    // The grid's columns share the table's width as they share the grid's; without a width of its
    // own the table is as wide as its grid. A grid that does not fit the table is left out.
    static void setWidths(QTextTable& table, const TableWidths& widths);

    // A row, or a content control or custom XML round rows (the first pass counted their rows).
    void readRowElement(QTextTable& table, int& row, VerticalMerges& merges, TablePaddings& paddings, int depth);

    void readRow(QTextTable& table, int row, VerticalMerges& merges, TablePaddings& paddings, int depth);

    // A row's w:trHeight, at least or exact (drawn at least: Qt cuts no cell
    // short); "auto" leaves the row to its content.
    void readRowProperties(int row, std::map<int, int32_t>& heights);

    // A cell, or a content control or custom XML round cells, each in the column after the one before.
    void readCellElement(QTextTable& table, int row, int& column, VerticalMerges& merges, TablePaddings& paddings,
                         int depth);

    struct CellProperties {
        int span = 1;
        bool merged = false;     // w:vMerge present
        bool restarted = false;  // w:vMerge's value "restart": the first cell of a merge
        std::optional<CellPadding> padding;  // its own
        std::optional<QColor> shading;
        std::optional<QTextCharFormat::VerticalAlignment> alignment;  // w:vAlign
        std::optional<WordBorders> lines;    // its own
        // A cell merged into the one above shows that one's content: its own is left out.
        bool continues() const { return merged && !restarted; }
    };

    // A cell's own margins (w:tcMar) go over its table's.
    CellProperties readCellProperties(const CellPadding& tablePadding);

    // Reads a cell into the table's cell at the row and column and returns
    // the columns it spans. Its properties come first; its content goes into
    // the cell from its first element on.
    int readCell(QTextTable& table, int row, int column, VerticalMerges& merges, TablePaddings& paddings, int depth);

    // The parts of the table's style that its look gives the cell.
    CellParts partsOfCell(const TableCellPlace& place) const;

    // The cell's shading, sides and the place of its text between its top and
    // bottom: its own, else those of its table style's parts, else, for the
    // place of its text, its table style's.
    void dressCell(QTextTableCell cell, const CellProperties& properties, TablePaddings& paddings);

    // False for a cell outside the table's size (the first pass counted it: never).
    bool placeInCell(QTextTable& table, int row, int column, int span);

    void mergeCell(QTextTable& table, int row, int column, const CellProperties& properties, VerticalMerges& merges);

    const QByteArray& m_bytes;
    QXmlStreamReader m_xml;
    const BodyReferences& m_references;
    QTextDocument& m_text;
    QTextCharFormat m_paragraphMarks;  // the document's defaults and the paragraph's style
    QString m_paragraphStyle;          // the paragraph's style id, empty for none
    bool m_contextualSpacing = false;  // the paragraph's w:contextualSpacing, its style's or its own
    bool m_styleHangs = false;         // whether the paragraph's style gives a w:hanging, which its w:firstLine does not outweigh
    // The paragraph read before, in the same cell, text box or body; none at a table's edges.
    struct SpacedParagraph {
        QTextBlock first;
        QTextBlock last;
        QString style;
        bool contextual = false;
    };
    std::optional<SpacedParagraph> m_previousParagraph;
    // Each table being read, the innermost last: its style (null for none),
    // the parts of the style its look takes, and the cell being read.
    struct OpenTable {
        const DocxStyle* style = nullptr;
        TableLook look;
        TableBandSizes ownBands;  // the table's own, over its style's
        TableCellPlace cell;
    };
    std::vector<OpenTable> m_openTables;
    int m_pictureCount = 0;
    std::map<qint64, TableSize> m_tableSizes;
    QTextCursor m_cursor;
    bool m_freshBlock = true;
    // The first block of the paragraph being read: the block after a text box that starts it.
    QTextBlock m_paragraphStart;
    // An inline text box that starts the paragraph being read.
    QTextFrame* m_inlineBoxStartingParagraph = nullptr;
    bool m_tableEnded = false;  // the cursor's block is the one just after a table
    bool m_emptyAfterTable = false;  // and holds a file's empty paragraph
    bool m_tooLarge = false;
    int64_t m_cells = 0;
    std::vector<QString> m_linkTargets;
    std::vector<OpenField> m_fields;
    std::map<ListReference, QPointer<QTextList>> m_lists;
    ListNesting m_nesting;
    SectionEdges* m_edges;
    NoteMarks m_notes;
    // Reading a notes part: its kind, the marks of the notes referred to and
    // the one of the note being read; the author of a comment whose first
    // paragraph has yet to start.
    NoteKind m_notesKind = NoteKind::Footnote;
    const std::map<QString, QString>* m_noteMarks = nullptr;
    QString m_noteMark;
    int m_notePlace = 0;
    std::optional<QString> m_commentAuthor;
};

} // namespace documents::docx::docx_body_reader
