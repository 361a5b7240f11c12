// Reading WordprocessingML's main part, or a header or footer part, into a
// text: paragraphs with their alignment, spacing and heading level, runs
// with their marks (their styles' first), hyperlinks (elements and fields) as anchors, pictures,
// lists, and tables with their widths, lines, row heights, merged cells and
// their style's conditional formats as their look selects them; and the main part's
// references to its headers and footers.
// Containers that only wrap content (content controls, insertions, smart
// tags) are read through wherever they stand, of markup compatibility's
// alternatives the one we understand; text boxes become floating frames,
// ruby its base text with its reading after it in brackets, and symbols the
// letters they draw. What we do not show (deletions, properties we do not
// keep) is skipped; a picture, chart, diagram or shape we cannot draw is counted as left out.
// References to footnotes and endnotes become their numbers, raised, and the
// notes parts' notes follow the text; WordArt (VML's text path) becomes its
// text in a frame; comments are counted as left out.

#include "app/documents/word/docx_body.h"

#include "app/base/twips.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/word/docx_content.h"
#include "app/documents/word/docx_formatting.h"
#include "app/documents/word/docx_notes.h"
#include "app/documents/word/docx_pictures.h"
#include "app/documents/word/docx_styles.h"
#include "app/documents/word/docx_table_borders.h"
#include "app/documents/word/docx_table_looks.h"
#include "app/documents/word/docx_table_sizes.h"
#include "app/documents/word/docx_vml.h"
#include "app/documents/word/docx_xml.h"
#include "app/documents/exchange/imported_notes.h"
#include "app/documents/lists/heading_numbering.h"
#include "app/documents/lists/list_item_indents.h"
#include "app/documents/lists/list_nesting.h"
#include "app/documents/exchange/load_steps.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/documents/exchange/symbol_fonts.h"
#include "app/documents/tables/table_padding.h"
#include "app/documents/tables/table_row_heights.h"
#include "app/documents/tables/table_widths.h"
#include "app/documents/frames/text_boxes.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QFont>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QPointer>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>
#include <QTextTable>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace documents::docx {
namespace docx_body_reader {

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


// The words of a field's instruction, quoted ones without their quotes.
QStringList instructionWords(const QString& instruction) {
    QStringList words;
    QString word;
    bool quoted = false;
    for (const QChar c : instruction) {
        if (c == u'"') {
            if (quoted || !word.isEmpty()) words.push_back(word);
            word.clear();
            quoted = !quoted;
        } else if (c.isSpace() && !quoted) {
            if (!word.isEmpty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty()) words.push_back(word);
    return words;
}

// The target of a HYPERLINK field: its address, else "#" and its bookmark
// (\l); "" for any other field. \o and \t take an argument that is no address.
QString hyperlinkOfInstruction(const QString& instruction) {
    const QStringList words = instructionWords(instruction);
    if (words.isEmpty() || words.front().compare(QLatin1String("HYPERLINK"), Qt::CaseInsensitive) != 0) return {};
    QString address;
    QString bookmark;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString& word = words[i];
        const bool takesArgument = word == "\\l" || word == "\\o" || word == "\\t";
        if (takesArgument && i + 1 < words.size()) {
            if (word == "\\l") bookmark = words[i + 1];
            ++i;
        } else if (!word.startsWith(u'\\') && address.isEmpty()) {
            address = word;
        }
    }
    if (!address.isEmpty()) return address;
    return bookmark.isEmpty() ? QString() : u'#' + bookmark;
}

// A complex field (w:fldChar begin ... separate ... end): its instruction
// until it shows its result.
struct OpenField {
    QString instruction;
    bool showing = false;
};

class BodyReader {
public:
    // The main part gives its section's edges; a header or footer part has none (null).
    BodyReader(const QByteArray& bytes, const BodyReferences& references, QTextDocument& text, SectionEdges* edges)
        : m_bytes(bytes), m_xml(bytes), m_references(references), m_text(text), m_cursor(&text), m_edges(edges) {}
    // A notes part of the kind: of its notes, those `marks` names by their ids.
    BodyReader(const QByteArray& bytes, const BodyReferences& references, QTextDocument& text, NoteKind kind,
               const std::map<QString, QString>& marks)
        : BodyReader(bytes, references, text, nullptr) {
        m_notesKind = kind;
        m_noteMarks = &marks;
    }

    // The references the main part makes to notes, to be numbered once it is read.
    NoteMarks& noteReferences() { return m_notes; }

    int32_t read() {
        if (!OpenRootElement(m_xml) || !isExpectedRoot()) return kDocumentDamagedFile;
        const std::optional<std::map<qint64, TableSize>> sizes = ScanTableSizes(m_bytes, kMostColumns);
        if (!sizes) return kDocumentDamagedFile;
        m_tableSizes = *sizes;
        if (m_noteMarks != nullptr) {
            readNotes();
        } else if (m_edges == nullptr) {
            readBlocks(0);
        } else {
            readDocument();
        }
        m_nesting.nest();
        if (m_noteMarks == nullptr) PlaceHeadingLabels(*m_cursor.document());
        if (m_tooLarge) return kDocumentFileTooLarge;
        return m_xml.hasError() ? kDocumentDamagedFile : 0;
    }

private:
    bool isExpectedRoot() const {
        if (m_noteMarks != nullptr) return IsWordElement(m_xml, isFootnotes() ? "footnotes" : "endnotes");
        if (m_edges != nullptr) return IsWordElement(m_xml, "document");
        return IsWordElement(m_xml, "hdr") || IsWordElement(m_xml, "ftr");
    }

    // The body's blocks and, after them, the section of the whole body.
    void readDocument() {
        while (m_xml.readNextStartElement()) {
            if (!IsWordElement(m_xml, "body")) {
                m_xml.skipCurrentElement();
                continue;
            }
            while (m_xml.readNextStartElement()) {
                if (IsWordElement(m_xml, "sectPr")) {
                    readSection();
                } else {
                    readBlockElement(0);
                }
                reportStep();
            }
        }
    }

    bool isFootnotes() const { return m_notesKind == NoteKind::Footnote; }

    // The notes of the part (SplitNotes gives one) that a reference names, after the text.
    void readNotes() {
        m_cursor.movePosition(QTextCursor::End);
        m_freshBlock = false;
        while (m_xml.readNextStartElement()) {
            const auto mark = m_noteMarks->find(WordAttribute(m_xml, "id"));
            if (!IsWordElement(m_xml, isFootnotes() ? "footnote" : "endnote") || mark == m_noteMarks->end()) {
                m_xml.skipCurrentElement();
                continue;
            }
            m_noteMark = mark->second;
            readBlocks(0);
        }
    }

    // The headers and footers of every page and of the first; those of even
    // pages are not kept. The numbering of the notes is the section's too.
    void readSection() {
        *m_edges = {};
        while (m_xml.readNextStartElement()) {
            NoteKind kind{};
            if (IsNoteNumbering(m_xml, kind)) {
                m_notes.setNumbering(kind, ReadNoteNumbering(m_xml, m_notes.numbering(kind)));
                continue;
            }
            const bool header = IsWordElement(m_xml, "headerReference");
            const QString type = WordAttribute(m_xml, "type");
            if ((header || IsWordElement(m_xml, "footerReference")) && (type == "default" || type == "first")) {
                m_edges->references.push_back({!header, type == "first", RelationshipAttribute(m_xml, "id")});
            }
            if (IsWordElement(m_xml, "titlePg")) m_edges->firstPageOwn = IsToggledOn(m_xml);
            m_xml.skipCurrentElement();
        }
    }

    // How far the body is read, for a load that shows its progress; a load
    // stopped ends the reading as a damaged file would.
    void reportStep() {
        if (!ReportLoadStep(double(m_xml.characterOffset()) / double(std::max<qsizetype>(m_bytes.size(), 1)))) {
            m_xml.raiseError(QStringLiteral("stopped"));
        }
    }

    bool tooDeep(int depth) {
        if (depth > kMostNesting) m_xml.raiseError(QStringLiteral("nested too deeply"));
        return depth > kMostNesting;
    }

    void refuseAsTooLarge() {
        m_tooLarge = true;
        m_xml.raiseError(QStringLiteral("too large"));
    }

    // The children of the body, a table cell or a wrapper of them.
    void readBlocks(int depth) {
        if (tooDeep(depth)) return;
        while (m_xml.readNextStartElement()) readBlockElement(depth);
    }

    void readBlockElement(int depth) {
        if (IsWordElement(m_xml, "p")) {
            readParagraph(depth);
        } else if (IsWordElement(m_xml, "tbl")) {
            readTable(depth + 1);
        } else if (IsContentWrapper(m_xml)) {
            readBlocks(depth + 1);
        } else if (IsCompatibilityElement(m_xml, "AlternateContent")) {
            readAlternatives(depth + 1, [this, depth] { readBlockElement(depth + 1); });
        } else {
            m_xml.skipCurrentElement();
        }
    }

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
    void readParagraph(int depth) {
        if (m_freshBlock) {
            m_cursor.setBlockFormat(QTextBlockFormat());
        } else {
            m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        }
        m_freshBlock = false;
        const QTextBlock first = m_cursor.block();
        applyParagraphStyle(QString());
        readInline(depth);
        spaceContextually(first);
    }

    // w:pStyle comes first: the paragraph's own alignment, spacing, indents
    // and list go over its style's, its own indent over its list level's. The
    // paragraph mark's characters (w:rPr) are those its list's number or
    // bullet shows in.
    void readParagraphProperties() {
        std::optional<ListReference> list;
        std::optional<int32_t> indent;
        while (m_xml.readNextStartElement()) {
            if (IsWordElement(m_xml, "pStyle")) list = applyParagraphStyle(WordAttribute(m_xml, "val"));
            if (IsWordElement(m_xml, "jc")) setAlignment(AlignmentOfJustification(WordAttribute(m_xml, "val")));
            if (IsWordElement(m_xml, "spacing")) mergeSpacing();
            if (IsWordElement(m_xml, "ind")) mergeIndent();
            if (IsWordElement(m_xml, "contextualSpacing")) m_contextualSpacing = IsToggledOn(m_xml);
            if (IsWordElement(m_xml, "numPr")) {
                list = ReadListReference(m_xml);
            } else if (IsWordElement(m_xml, "tabs")) {
                mergeTabs();
            } else if (IsWordElement(m_xml, "ind")) {
                indent = ReadTextIndent(m_xml);
            } else if (IsWordElement(m_xml, "rPr")) {
                QTextCharFormat mark = m_paragraphMarks;
                ReadRunProperties(m_xml, mark, &m_references.styles, m_references.styles.theme());
                m_cursor.setBlockCharFormat(mark);
            } else {
                m_xml.skipCurrentElement();
            }
        }
        if (list) addToList(*list, indent);
    }

    // Starts the paragraph over in the style (the default paragraph style for
    // an id the part does not define), on the document's defaults and, in a
    // table, its table style's paragraph and run properties, and
    // returns the style's list. A heading style makes the paragraph a heading of its level.
    std::optional<ListReference> applyParagraphStyle(const QString& id) {
        const DocxStyles& styles = m_references.styles;
        m_paragraphStyle = styles.paragraphStyleId(id);
        const DocxStyle* style = styles.find(m_paragraphStyle);
        QTextBlockFormat format = styles.paragraphDefaults();
        m_paragraphMarks = styles.defaults();
        m_contextualSpacing = false;
        if (const DocxStyle* table = m_openTables.empty() ? nullptr : m_openTables.back().style) {
            m_paragraphMarks.merge(table->characters);
            format.merge(table->spacing);
            for (const auto& [kind, part] : partsOfCell(m_openTables.back().cell)) {
                m_paragraphMarks.merge(part->characters);
                format.merge(part->spacing);
            }
        }
        if (style != nullptr) {
            m_paragraphMarks.merge(style->characters);
            format.merge(style->spacing);
            if (style->alignment) format.setAlignment(*style->alignment);
            if (style->headingLevel > 0) format.setHeadingLevel(style->headingLevel);
            m_contextualSpacing = style->contextualSpacing.value_or(false);
        }
        m_cursor.setBlockFormat(format);
        m_cursor.setBlockCharFormat(m_paragraphMarks);
        return style == nullptr ? std::nullopt : styleList(*style, m_paragraphStyle);
    }

    // Between paragraphs of one style, one that asks for contextual spacing
    // loses its space towards the other; the paragraph started at `first`.
    void spaceContextually(const QTextBlock& first) {
        const SpacedParagraph current{first, m_cursor.block(), m_paragraphStyle, m_contextualSpacing};
        if (m_previousParagraph && m_previousParagraph->style == current.style) {
            if (m_previousParagraph->contextual) dropMargin(m_previousParagraph->last, QTextFormat::BlockBottomMargin);
            if (current.contextual) dropMargin(current.first, QTextFormat::BlockTopMargin);
        }
        m_previousParagraph = current;
    }

    static void dropMargin(const QTextBlock& block, QTextFormat::Property margin) {
        QTextBlockFormat none;
        none.setProperty(margin, 0.0);
        QTextCursor(block).mergeBlockFormat(none);
    }

    // A style's list reference that names no level takes the level that names the style.
    std::optional<ListReference> styleList(const DocxStyle& style, const QString& id) const {
        std::optional<ListReference> list = style.list;
        if (list && !list->levelGiven) {
            list->level = m_references.numbering.levelOfStyle(list->instance, id).value_or(list->level);
        }
        return list;
    }

    // The paragraphs of one level of one numbering instance are items of one
    // list, wherever they stand, so that its numbers run on as Word's do. The
    // list's first item gives its depth, and each item's text stands at its
    // own indent, else its level's; a heading's list takes no list step.
    void addToList(const ListReference& reference, std::optional<int32_t> indent) {
        const std::optional<QTextListFormat> format = m_references.numbering.listFormat(reference);
        if (!format) return;
        DropListIndents(m_cursor);
        QPointer<QTextList>& list = m_lists[reference];
        if (list.isNull() && m_cursor.blockFormat().headingLevel() > 0) {
            list = m_cursor.createList(HeadingListFormat(*format, m_references.numbering.headingIndentOf(reference, indent)));
            return;
        }
        const std::optional<int32_t> itemIndent = indent ? indent : m_references.numbering.indentOf(reference);
        if (list.isNull()) {
            list = m_cursor.createList(*format);
            m_nesting.add(*list, itemIndent);
        } else {
            list->add(m_cursor.block());
        }
        m_nesting.addItem(m_cursor, itemIndent);
    }

    void mergeSpacing() {
        QTextBlockFormat spacing;
        ReadSpacing(m_xml, spacing);
        m_cursor.mergeBlockFormat(spacing);
    }

    void mergeTabs() {
        QTextBlockFormat tabs;
        ReadTabs(m_xml, tabs);
        m_cursor.mergeBlockFormat(tabs);
    }

    void mergeIndent() {
        QTextBlockFormat indent;
        ReadIndent(m_xml, indent);
        m_cursor.mergeBlockFormat(indent);
    }

    void setAlignment(Qt::Alignment alignment) {
        QTextBlockFormat format = m_cursor.blockFormat();
        format.setAlignment(alignment);
        m_cursor.setBlockFormat(format);
    }

    // The children of a paragraph, a hyperlink or a wrapper of runs.
    void readInline(int depth) {
        if (tooDeep(depth)) return;
        while (m_xml.readNextStartElement()) readInlineElement(depth);
    }

    void readInlineElement(int depth) {
        if (IsWordElement(m_xml, "r")) {
            readRun(depth);
        } else if (IsWordElement(m_xml, "pPr")) {
            readParagraphProperties();
        } else if (IsWordElement(m_xml, "hyperlink")) {
            readLinked(hyperlinkTarget(), depth);
        } else if (IsWordElement(m_xml, "fldSimple")) {
            readLinked(hyperlinkOfInstruction(WordAttribute(m_xml, "instr")), depth);
        } else if (IsContentWrapper(m_xml)) {
            readInline(depth + 1);
        } else if (IsCompatibilityElement(m_xml, "AlternateContent")) {
            readAlternatives(depth + 1, [this, depth] { readInlineElement(depth + 1); });
        } else {
            m_xml.skipCurrentElement();
        }
    }

    QString hyperlinkTarget() const {
        const QString id = RelationshipAttribute(m_xml, "id");
        const auto link = m_references.links.find(id);
        if (!id.isEmpty() && link != m_references.links.end()) return link->second;
        const QString bookmark = WordAttribute(m_xml, "anchor");
        return bookmark.isEmpty() ? QString() : u'#' + bookmark;
    }

    void readLinked(const QString& target, int depth) {
        m_linkTargets.push_back(target);
        readInline(depth + 1);
        m_linkTargets.pop_back();
    }

    // The innermost link around the text: a field that is no link inside a
    // hyperlink (a page number, say) keeps the hyperlink's.
    QString currentLink() const {
        for (auto it = m_linkTargets.rbegin(); it != m_linkTargets.rend(); ++it) {
            if (!it->isEmpty()) return *it;
        }
        return {};
    }

    bool inInstruction() const { return !m_fields.empty() && !m_fields.back().showing; }

    void insert(QString text, QTextCharFormat format) {
        if (inInstruction() || text.isEmpty()) return;
        // Line ends in a text are spaces to Word; an object's marker is no text.
        text.replace(u'\n', u' ').replace(u'\r', u' ').remove(QChar::ObjectReplacementCharacter);
        if (!currentLink().isEmpty()) {
            format.setAnchor(true);
            format.setAnchorHref(currentLink());
        }
        m_cursor.insertText(text, format);
    }

    // Ruby: its base text, then its reading (w:rt, which comes first) after it in brackets.
    void readRuby(int depth) {
        if (tooDeep(depth)) return;
        std::optional<QTextDocumentFragment> reading;
        QTextCharFormat readingFormat;
        while (m_xml.readNextStartElement()) {
            if (IsWordElement(m_xml, "rt")) {
                const int start = m_cursor.position();
                readInline(depth + 1);
                QTextCursor read(m_cursor);
                read.setPosition(start, QTextCursor::KeepAnchor);
                if (!read.hasSelection()) continue;
                reading = read.selection();
                read.setPosition(start + 1);
                readingFormat = read.charFormat();
                read.setPosition(start);
                read.setPosition(m_cursor.position(), QTextCursor::KeepAnchor);
                read.removeSelectedText();
            } else if (IsWordElement(m_xml, "rubyBase")) {
                readInline(depth + 1);
            } else {
                m_xml.skipCurrentElement();
            }
        }
        if (!reading) return;
        m_cursor.insertText(QStringLiteral("("), readingFormat);
        m_cursor.insertFragment(*reading);
        m_cursor.insertText(QStringLiteral(")"), readingFormat);
    }

    void readRun(int depth) {
        QTextCharFormat format = m_paragraphMarks;
        while (m_xml.readNextStartElement()) readRunElement(format, depth);
    }

    void readRunElement(QTextCharFormat& format, int depth) {
        if (IsWordElement(m_xml, "rPr")) {
            return ReadRunProperties(m_xml, format, &m_references.styles, m_references.styles.theme());
        }
        if (IsWordElement(m_xml, "t")) return insertRunText(m_xml.readElementText(), format);
        if (IsWordElement(m_xml, "instrText")) return addInstruction(m_xml.readElementText());
        if (IsWordElement(m_xml, "drawing")) return readDrawing(format, depth);
        if (IsWordElement(m_xml, "pict") || IsWordElement(m_xml, "object")) return readVml(format, depth);
        if (IsCompatibilityElement(m_xml, "AlternateContent")) {
            return readAlternatives(depth + 1, [this, &format, depth] { readRunElement(format, depth + 1); });
        }
        if (IsWordElement(m_xml, "ruby")) return readRuby(depth + 1);
        if (IsWordElement(m_xml, "sym")) insertSymbol(format);
        if (IsWordElement(m_xml, "tab")) insert(QStringLiteral("\t"), format);
        if (IsWordElement(m_xml, "br") || IsWordElement(m_xml, "cr")) insert(QString(kLineBreak), format);
        if (IsWordElement(m_xml, "noBreakHyphen")) insert(QString(kNonBreakingHyphen), format);
        if (IsWordElement(m_xml, "softHyphen")) insert(QString(kSoftHyphen), format);
        if (IsWordElement(m_xml, "fldChar")) fieldCharacter(WordAttribute(m_xml, "fldCharType"));
        if (IsWordElement(m_xml, "commentReference")) leaveOut(LeftOutKind::Comment);
        NoteKind kind{};
        if (IsNoteReference(m_xml, kind)) referToNote(kind, format);
        if (IsNoteMark(m_xml, kind) && m_noteMarks != nullptr) insert(m_noteMark, raised(format));
        m_xml.skipCurrentElement();
    }

    static QTextCharFormat raised(QTextCharFormat format) {
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        return format;
    }

    // A reference of the main part; one in a note or a field's instruction refers to nothing.
    void referToNote(NoteKind kind, const QTextCharFormat& format) {
        if (m_edges == nullptr || inInstruction()) return;
        const QString custom = WordAttribute(m_xml, "customMarkFollows");
        const bool customMark = custom == "1" || custom == "true" || custom == "on";
        m_notes.refer(kind, WordAttribute(m_xml, "id"), customMark, m_cursor.position(), format);
    }

    // A symbol font's codes are the letters the font draws, in the body's font.
    void insertRunText(const QString& text, const QTextCharFormat& format) {
        QTextCharFormat shown = format;
        const QString letters = TextOfSymbolRun(shown, text);
        insert(letters, shown);
    }

    void insertSymbol(const QTextCharFormat& format) {
        QTextCharFormat shown = format;
        shown.clearProperty(QTextFormat::FontFamilies);
        insert(SymbolLetter(m_xml), shown);
    }

    void leaveOut(LeftOutKind kind) {
        if (m_references.leftOut != nullptr && !inInstruction()) m_references.leftOut->add(kind);
    }

    void readDrawing(const QTextCharFormat& format, int depth) {
        const DrawingRead drawing = ReadDrawing(m_xml, textBoxReader(depth));
        if (drawing.picture) return insertPicture(*drawing.picture, format);
        if (drawing.content == DrawingContent::Chart) leaveOut(LeftOutKind::Chart);
        if (drawing.content == DrawingContent::Diagram) leaveOut(LeftOutKind::SmartArt);
        if (drawing.content == DrawingContent::LinkedPicture) leaveOut(LeftOutKind::LinkedPicture);
        if (drawing.content == DrawingContent::Shape) leaveOut(LeftOutKind::Shape);
    }

    // VML's pictures, and an embedded object's preview picture; an object
    // without one is left out.
    void readVml(const QTextCharFormat& format, int depth) {
        const bool object = IsWordElement(m_xml, "object");
        const WordArtWriter wordArt = [this, &format](const DrawingPicture& shape, const QString& text) {
            return insertWordArt(shape, text, format);
        };
        const VmlRead vml = ReadVml(m_xml, textBoxReader(depth), wordArt);
        for (const DrawingPicture& picture : vml.pictures) insertPicture(picture, format);
        if (object && vml.pictures.empty() && !vml.textBox) leaveOut(LeftOutKind::Object);
    }

    TextBoxReader textBoxReader(int depth) {
        return [this, depth](const DrawingPicture& shape) { return readTextBox(shape, depth + 1); };
    }

    // A text box's content goes into a frame at its anchor.
    QTextFrame* readTextBox(const DrawingPicture& shape, int depth) {
        if (tooDeep(depth)) return nullptr;
        if (inInstruction()) {
            m_xml.skipCurrentElement();
            return nullptr;
        }
        return inFrame(shape, [this, depth] { readBlocks(depth); });
    }

    // WordArt's text, in the run's marks, in a frame as a text box's.
    QTextFrame* insertWordArt(const DrawingPicture& shape, const QString& text, const QTextCharFormat& format) {
        if (inInstruction()) return nullptr;
        return inFrame(shape, [this, &text, &format] { insert(text, format); });
    }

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
        QTextFrame* box = m_cursor.insertFrame(TextBoxFormat(shape));
        m_cursor = box->firstCursorPosition();
        m_freshBlock = true;
        fill();
        m_cursor = box->lastCursorPosition();
        m_cursor.movePosition(QTextCursor::NextBlock);
        m_cursor.setBlockFormat(paragraph);
        m_cursor.setBlockCharFormat(marks);
        m_paragraphMarks = paragraphMarks;
        m_paragraphStyle = paragraphStyle;
        m_contextualSpacing = contextualSpacing;
        m_previousParagraph = previous;
        m_freshBlock = false;
        return box;
    }

    // The picture becomes a resource of the text under a name of its own, in
    // its line or floating as the drawing places it; one that cannot be shown is left out.
    void insertPicture(const DrawingPicture& drawing, const QTextCharFormat& format) {
        if (inInstruction() || m_pictureCount >= kMostPictures) return;
        const QImage image = m_references.pictures(drawing.relationshipId);
        if (image.isNull()) return;
        const QString name = QStringLiteral("docx-picture-%1").arg(++m_pictureCount);
        m_text.addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat picture;
        picture.merge(format);
        picture.setName(name);
        const QSizeF size = drawing.size.isEmpty() ? QSizeF(image.size()) : drawing.size;
        picture.setWidth(size.width());
        picture.setHeight(size.height());
        for (size_t side = 0; side < kPictureDistanceProperties.size(); ++side) {
            picture.setProperty(kPictureDistanceProperties[side], drawing.distances[side]);
        }
        m_cursor.insertImage(picture, drawing.placement);
    }

    void addInstruction(const QString& text) {
        if (inInstruction()) m_fields.back().instruction += text;
    }

    void fieldCharacter(const QString& type) {
        if (type == "begin") {
            if (m_fields.size() >= kMostFields) m_xml.raiseError(QStringLiteral("fields nested too deeply"));
            m_fields.push_back({});
        } else if (type == "separate" && inInstruction()) {
            m_fields.back().showing = true;
            m_linkTargets.push_back(hyperlinkOfInstruction(m_fields.back().instruction));
        } else if (type == "end" && !m_fields.empty()) {
            if (m_fields.back().showing) m_linkTargets.pop_back();
            m_fields.pop_back();
        }
    }

    // Cells merged downwards: the row where each column's merge began.
    using VerticalMerges = std::map<int, int>;

    // The table is made whole at its size from the first pass, so that
    // its cells are counted against the cap before any is made.
    void readTable(int depth) {
        if (tooDeep(depth)) return;
        const auto size = m_tableSizes.find(m_xml.characterOffset());
        if (size == m_tableSizes.end() || size->second.rows == 0 || size->second.columns == 0) {
            m_xml.skipCurrentElement();
            return;
        }
        if (size->second.columns > kMostColumns) return refuseAsTooLarge();
        m_cells += int64_t(size->second.rows) * size->second.columns;
        if (m_cells > kMostCells) return refuseAsTooLarge();
        QTextTable* table = m_cursor.insertTable(size->second.rows, size->second.columns, WordProcessorTableFormat(false, -1));
        m_previousParagraph.reset();
        m_openTables.push_back({nullptr, {}, {}, {size->second.rows, size->second.columns, 0, 0, 0}});
        VerticalMerges merges;
        TableWidths widths;
        TablePaddings paddings;
        int row = 0;
        while (m_xml.readNextStartElement()) {
            if (IsWordElement(m_xml, "tblPr")) {
                paddings.lines = readTableProperties(*table, widths, paddings.table);
            } else if (IsWordElement(m_xml, "tblGrid")) {
                widths.columns = readGridColumns();
            } else {
                readRowElement(*table, row, merges, paddings, depth);
            }
        }
        m_openTables.pop_back();
        setWidths(*table, widths);
        PadCells(*table, paddings.cells);
        LineCells(*table, paddings.lines, paddings.cellLines);
        // Runs name their fonts through the style chain.
        const QFont body = table->document()->defaultFont();
        for (const auto& [tableRow, twips] : paddings.rowHeights) SetLeastRowHeight(*table, tableRow, twips, body);
        m_cursor = table->lastCursorPosition();
        m_cursor.movePosition(QTextCursor::NextBlock);
        m_freshBlock = m_cursor.block().text().isEmpty();
        m_previousParagraph.reset();
    }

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
    WordBorders readTableProperties(QTextTable& table, TableWidths& widths, CellPadding& padding) {
        bool styled = false;
        std::optional<WordBorders> own;
        QTextTableFormat format = table.format();
        while (m_xml.readNextStartElement()) {
            if (IsWordElement(m_xml, "tblStyle")) {
                styled = true;
                m_openTables.back().style = m_references.styles.find(WordAttribute(m_xml, "val"));
            }
            if (IsWordElement(m_xml, "tblLook")) m_openTables.back().look = ReadTableLook(m_xml);
            if (IsWordElement(m_xml, "tblW")) widths.table = tableWidthOf(WordAttribute(m_xml, "type"), WordAttribute(m_xml, "w"));
            if (IsWordElement(m_xml, "tblBorders")) {
                own = ReadWordBorders(m_xml);
            } else if (IsWordElement(m_xml, "tblCellMar")) {
                readCellMargins(padding);
            } else if (!ReadTableBandSize(m_xml, m_openTables.back().ownBands)) {
                m_xml.skipCurrentElement();
            }
        }
        SetTablePadding(format, padding);
        table.setFormat(format);
        const DocxStyle* style = m_openTables.back().style;
        WordBorders lines = style != nullptr ? style->tableBorders : styled ? GridBorders() : WordBorders();
        if (own) lines.takeOver(*own);
        return lines;
    }

    // The sides that w:tblCellMar or w:tcMar gives in twips; a side in another unit keeps what it had.
    void readCellMargins(CellPadding& padding) {
        while (m_xml.readNextStartElement()) {
            const QString type = WordAttribute(m_xml, "type");
            bool number = false;
            const double value = WordAttribute(m_xml, "w").toDouble(&number);
            int32_t* side = cellSide(padding);
            if (side != nullptr && number && (type.isEmpty() || type == "dxa")) {
                *side = int32_t(std::lround(std::clamp(value, 0.0, kMostPadding)));
            }
            m_xml.skipCurrentElement();
        }
    }

    int32_t* cellSide(CellPadding& padding) const {
        if (IsWordElement(m_xml, "top")) return &padding.top;
        if (IsWordElement(m_xml, "left") || IsWordElement(m_xml, "start")) return &padding.left;
        if (IsWordElement(m_xml, "bottom")) return &padding.bottom;
        if (IsWordElement(m_xml, "right") || IsWordElement(m_xml, "end")) return &padding.right;
        return nullptr;
    }

    // "pct" counts fiftieths of a percent, or a percentage with its sign; "dxa" twips; "auto" and 0 leave it to the columns.
    static QTextLength tableWidthOf(const QString& type, QString value) {
        bool number = false;
        if (type == "pct") {
            const bool withSign = value.endsWith(u'%');
            if (withSign) value.chop(1);
            const double percent = value.toDouble(&number) / (withSign ? 1 : 50);
            if (number && percent > 0) return QTextLength(QTextLength::PercentageLength, std::min(percent, 100.0));
        } else if (type == "dxa") {
            const double twips = value.toDouble(&number);
            if (number && twips > 0) return QTextLength(QTextLength::FixedLength, std::min(twips, kMostTwips) / shell::TwipsPerPixel);
        }
        return {};
    }

    std::vector<double> readGridColumns() {
        std::vector<double> columns;
        while (m_xml.readNextStartElement()) {
            if (IsWordElement(m_xml, "gridCol") && columns.size() < std::size_t(kMostColumns)) {
                columns.push_back(std::clamp(WordAttribute(m_xml, "w").toDouble(), 0.0, kMostTwips));
            }
            m_xml.skipCurrentElement();
        }
        return columns;
    }

    // The grid's columns share the table's width as they share the grid's; without a width of its
    // own the table is as wide as its grid. A grid that does not fit the table is left out.
    static void setWidths(QTextTable& table, const TableWidths& widths) {
        QTextTableFormat format = table.format();
        format.setWidth(widths.table);
        double grid = 0;
        for (const double column : widths.columns) grid += column;
        if (widths.columns.size() == std::size_t(table.columns()) && grid > 0) {
            QList<QTextLength> columns;
            for (const double column : widths.columns) {
                columns.append(widths.table.type() == QTextLength::VariableLength
                                   ? QTextLength(QTextLength::FixedLength, column / shell::TwipsPerPixel)
                                   : QTextLength(QTextLength::PercentageLength, 100 * column / grid));
            }
            format.setColumnWidthConstraints(columns);
        }
        table.setFormat(format);
    }

    // A row, or a content control or custom XML round rows (the first pass counted their rows).
    void readRowElement(QTextTable& table, int& row, VerticalMerges& merges, TablePaddings& paddings, int depth) {
        if (IsWordElement(m_xml, "tr") && row < table.rows()) {
            readRow(table, row++, merges, paddings, depth);
        } else if (IsContentWrapper(m_xml) && !tooDeep(depth + 1)) {
            while (m_xml.readNextStartElement()) readRowElement(table, row, merges, paddings, depth + 1);
        } else {
            m_xml.skipCurrentElement();
        }
    }

    void readRow(QTextTable& table, int row, VerticalMerges& merges, TablePaddings& paddings, int depth) {
        int column = 0;
        while (m_xml.readNextStartElement()) {
            if (IsWordElement(m_xml, "trPr")) {
                readRowProperties(row, paddings.rowHeights);
            } else {
                readCellElement(table, row, column, merges, paddings, depth);
            }
        }
    }

    // A row's w:trHeight, at least or exact (drawn at least: Qt cuts no cell
    // short); "auto" leaves the row to its content.
    void readRowProperties(int row, std::map<int, int32_t>& heights) {
        while (m_xml.readNextStartElement()) {
            bool number = false;
            const double twips = WordAttribute(m_xml, "val").toDouble(&number);
            if (IsWordElement(m_xml, "trHeight") && number && std::isfinite(twips) && twips > 0 &&
                WordAttribute(m_xml, "hRule") != "auto") {
                heights[row] = int32_t(std::lround(std::min(twips, kMostTwips)));
            }
            m_xml.skipCurrentElement();
        }
    }

    // A cell, or a content control or custom XML round cells, each in the column after the one before.
    void readCellElement(QTextTable& table, int row, int& column, VerticalMerges& merges, TablePaddings& paddings,
                         int depth) {
        if (IsWordElement(m_xml, "tc")) {
            column += readCell(table, row, column, merges, paddings, depth);
        } else if (IsContentWrapper(m_xml) && !tooDeep(depth + 1)) {
            while (m_xml.readNextStartElement()) readCellElement(table, row, column, merges, paddings, depth + 1);
        } else {
            m_xml.skipCurrentElement();
        }
    }

    struct CellProperties {
        int span = 1;
        bool merged = false;     // w:vMerge present
        bool restarted = false;  // w:vMerge's value "restart": the first cell of a merge
        std::optional<CellPadding> padding;  // its own
        std::optional<QColor> shading;
        std::optional<WordBorders> lines;    // its own
        // A cell merged into the one above shows that one's content: its own is left out.
        bool continues() const { return merged && !restarted; }
    };

    // A cell's own margins (w:tcMar) go over its table's.
    CellProperties readCellProperties(const CellPadding& tablePadding) {
        CellProperties properties;
        while (m_xml.readNextStartElement()) {
            if (IsWordElement(m_xml, "gridSpan")) {
                properties.span = qBound(1, WordAttribute(m_xml, "val").toInt(), kMostColumns);
            }
            if (IsWordElement(m_xml, "shd")) properties.shading = ShadingColour(m_xml);
            if (IsWordElement(m_xml, "vMerge")) {
                properties.merged = true;
                properties.restarted = WordAttribute(m_xml, "val") == "restart";
            }
            if (IsWordElement(m_xml, "tcMar")) {
                properties.padding = tablePadding;
                readCellMargins(*properties.padding);
            } else if (IsWordElement(m_xml, "tcBorders")) {
                properties.lines = ReadWordBorders(m_xml);
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return properties;
    }

    // Reads a cell into the table's cell at the row and column and returns
    // the columns it spans. Its properties come first; its content goes into
    // the cell from its first element on.
    int readCell(QTextTable& table, int row, int column, VerticalMerges& merges, TablePaddings& paddings, int depth) {
        CellProperties properties;
        bool placed = false;
        while (m_xml.readNextStartElement()) {
            if (IsWordElement(m_xml, "tcPr")) {
                properties = readCellProperties(paddings.table);
                if (properties.padding) paddings.cells[{row, column}] = *properties.padding;
                continue;
            }
            if (!placed) placed = placeInCell(table, row, column, properties.span);
            if (placed && !properties.continues()) {
                readBlockElement(depth);
            } else {
                m_xml.skipCurrentElement();
            }
        }
        if (!placed && !placeInCell(table, row, column, properties.span)) return properties.span;
        dressCell(table.cellAt(row, column), properties, paddings);
        mergeCell(table, row, column, properties, merges);
        return properties.span;
    }

    // The parts of the table's style that its look gives the cell.
    CellParts partsOfCell(const TableCellPlace& place) const {
        const OpenTable& open = m_openTables.back();
        if (open.style == nullptr) return {};
        TableBandSizes bands = open.style->tableBands;
        bands.takeOver(open.ownBands);
        return PartsOfCell(open.style->tableParts, open.look, bands, place);
    }

    // The cell's shading and sides: its own, else those of its table style's parts.
    void dressCell(const QTextTableCell& cell, const CellProperties& properties, TablePaddings& paddings) {
        const TableCellPlace& place = m_openTables.back().cell;
        const CellParts parts = partsOfCell(place);
        std::optional<QColor> shading = properties.shading;
        for (const auto& [kind, part] : parts) {
            if (!properties.shading && part->shading) shading = part->shading;
        }
        if (shading) shadeCell(cell, *shading);
        WordBorders lines = BordersOfParts(parts, place);
        if (properties.lines) lines.takeOver(*properties.lines);
        if (properties.lines || !lines.empty()) paddings.cellLines[{place.row, place.column}] = lines;
    }

    static void shadeCell(QTextTableCell cell, const QColor& colour) {
        QTextCharFormat format = cell.format();
        format.setBackground(colour);
        cell.setFormat(format);
    }

    // False for a cell outside the table's size (the first pass counted it: never).
    bool placeInCell(QTextTable& table, int row, int column, int span) {
        if (column + span > table.columns()) return false;
        TableCellPlace& place = m_openTables.back().cell;
        place.row = row;
        place.column = column;
        place.lastColumn = column + span - 1;
        m_cursor = table.cellAt(row, column).firstCursorPosition();
        m_freshBlock = true;
        m_previousParagraph.reset();
        return true;
    }

    void mergeCell(QTextTable& table, int row, int column, const CellProperties& properties, VerticalMerges& merges) {
        if (properties.span > 1) table.mergeCells(row, column, 1, properties.span);
        if (!properties.merged) merges.erase(column);
        if (properties.restarted) merges[column] = row;
        if (!properties.continues()) return;
        const auto start = merges.find(column);
        if (start != merges.end()) table.mergeCells(start->second, column, row - start->second + 1, properties.span);
    }

    const QByteArray& m_bytes;
    QXmlStreamReader m_xml;
    const BodyReferences& m_references;
    QTextDocument& m_text;
    QTextCharFormat m_paragraphMarks;  // the document's defaults and the paragraph's style
    QString m_paragraphStyle;          // the paragraph's style id, empty for none
    bool m_contextualSpacing = false;  // the paragraph's w:contextualSpacing, its style's or its own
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
    bool m_tooLarge = false;
    int64_t m_cells = 0;
    std::vector<QString> m_linkTargets;
    std::vector<OpenField> m_fields;
    std::map<ListReference, QPointer<QTextList>> m_lists;
    ListNesting m_nesting;
    SectionEdges* m_edges;
    NoteMarks m_notes;
    // Reading a notes part: its kind, the marks of the notes referred to and the one of the note being read.
    NoteKind m_notesKind = NoteKind::Footnote;
    const std::map<QString, QString>* m_noteMarks = nullptr;
    QString m_noteMark;
};

// The notes of the kind in the order of their references, under a rule.
int32_t readNotesOfKind(const NotePart& part, const BodyReferences& references, QTextDocument& text, NoteKind kind,
                        const NoteMarks& marks) {
    if (part.xml.isEmpty() || marks.order(kind).empty()) return 0;
    const std::optional<std::map<QString, QByteArray>> notes = SplitNotes(part.xml, kind);
    if (!notes) return kDocumentDamagedFile;
    const BodyReferences own{part.links, part.pictures, references.styles, references.numbering, references.leftOut};
    bool ruled = false;
    for (const QString& id : marks.order(kind)) {
        const auto note = notes->find(id);
        if (note == notes->end()) continue;
        if (!std::exchange(ruled, true)) {
            QTextCursor end(&text);
            end.movePosition(QTextCursor::End);
            end.insertBlock(QTextBlockFormat(), QTextCharFormat());
            end.insertText(NoteRule());
        }
        const int32_t error = BodyReader(note->second, own, text, kind, marks.marks(kind)).read();
        if (error != 0) return error;
    }
    return 0;
}

constexpr std::array<NoteKind, kNoteKinds> kNoteKindsInOrder{NoteKind::Footnote, NoteKind::Endnote};

} // namespace docx_body_reader

// The document's numbering of the notes goes under the section's; the notes
// come after the text, footnotes first.
int32_t ReadDocxBody(const QByteArray& xml, const BodyReferences& references, QTextDocument& text,
                     SectionEdges& edges) {
    using docx_body_reader::kNoteKindsInOrder;
    docx_body_reader::BodyReader body(xml, references, text, &edges);
    NoteMarks& notes = body.noteReferences();
    for (const NoteKind kind : kNoteKindsInOrder) {
        if (references.notes == nullptr) break;
        const std::optional<NoteNumbering>& numbering = (*references.notes)[size_t(kind)].numbering;
        if (numbering) notes.setNumbering(kind, *numbering);
    }
    const int32_t error = body.read();
    if (error != 0) return error;
    notes.place(text);
    for (const NoteKind kind : kNoteKindsInOrder) {
        if (references.notes == nullptr) break;
        const int32_t notesError =
            docx_body_reader::readNotesOfKind((*references.notes)[size_t(kind)], references, text, kind, notes);
        if (notesError != 0) return notesError;
    }
    return 0;
}

int32_t ReadDocxEdgePart(const QByteArray& xml, const BodyReferences& references, QTextDocument& text) {
    return docx_body_reader::BodyReader(xml, references, text, nullptr).read();
}

} // namespace documents::docx
