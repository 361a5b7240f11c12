// Reading WordprocessingML's main part, or a header or footer part, into a
// text: the body's blocks, paragraphs with their alignment, spacing, heading
// level and list, the section's references to its headers and footers, and
// the notes parts' notes after the text; what the runs and tables hold is
// read in docx_run_reader.cpp and docx_table_reader.cpp.
// Containers that only wrap content (content controls, insertions, smart
// tags) are read through wherever they stand, of markup compatibility's
// alternatives the one we understand. References to footnotes, endnotes and
// comments become their marks, raised, and the notes and comments follow the
// text, each comment after its mark and author.

#include "app/documents/word/docx_body_reader.h"

#include "app/documents/exchange/imported_notes.h"
#include "app/documents/exchange/load_steps.h"
#include "app/documents/exchange/text_notes.h"
#include "app/documents/frames/text_boxes.h"
#include "app/documents/lists/heading_numbering.h"
#include "app/documents/lists/list_item_indents.h"
#include "app/documents/tables/blocks_beside_tables.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/word/docx_formatting.h"

#include <QTextBlockFormat>
#include <QTextFrame>
#include <algorithm>
#include <utility>

namespace documents::docx {
namespace docx_body_reader {

// Table sizes are scanned in a pass of their own over the bytes before any block is read. The
// reading then runs until the elements end or an error is raised on m_xml, which makes
// readNextStartElement return false in the loops and so unwinds the whole recursion. The list
// depths are settled last, once the lists and their items are known.
int32_t BodyReader::read() {
    if (!OpenRootElement(m_xml) || !isExpectedRoot()) return kDocumentDamagedFile;
    const std::optional<std::map<qint64, TableSize>> sizes = ScanTableSizes(m_bytes, kMostColumns);
    if (!sizes) return kDocumentDamagedFile;
    m_tableSizes = *sizes;
    // A notes reader has null edges too, so m_noteMarks has to be asked first, here as in
    // isExpectedRoot; otherwise a notes part would pass for a header or footer.
    if (m_noteMarks != nullptr) {
        readNotes();
    } else if (m_edges == nullptr) {
        readBlocks(0);
    } else {
        readDocument();
    }
    m_nesting.nest();
    // refuseAsTooLarge raises an XML error as well, to stop the loops. Its flag is therefore
    // tested before hasError, or the caller would be told the file is damaged.
    if (m_tooLarge) return kDocumentFileTooLarge;
    return m_xml.hasError() ? kDocumentDamagedFile : 0;
}

bool BodyReader::isExpectedRoot() const {
    if (m_noteMarks != nullptr) return IsNotesRoot(m_xml, m_notesKind);
    if (m_edges != nullptr) return IsWordElement(m_xml, "document");
    return IsWordElement(m_xml, "hdr") || IsWordElement(m_xml, "ftr");
}

// Only a w:sectPr standing directly in the body is taken. One inside a paragraph's properties is
// skipped by readOwnParagraphProperties, so an earlier section gives neither edges nor numbering.
void BodyReader::readDocument() {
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

void BodyReader::readNotes() {
    m_cursor.movePosition(QTextCursor::End);
    // With the block counted as used, the first note paragraph inserts a block of its own instead
    // of taking over the format of the text's last one.
    m_freshBlock = false;
    while (m_xml.readNextStartElement()) {
        const auto mark = m_noteMarks->find(WordAttribute(m_xml, "id"));
        if (!IsNoteOfKind(m_xml, m_notesKind) || mark == m_noteMarks->end()) {
            m_xml.skipCurrentElement();
            continue;
        }
        // The mark and author are kept before readBlocks moves the reader past the note's start
        // element, where their attributes stand. leadComment uses them when the first paragraph
        // starts.
        m_noteMark = mark->second;
        if (m_notesKind == NoteKind::Comment) m_commentAuthor = WordAttribute(m_xml, "author");
        readBlocks(0);
    }
}

void BodyReader::readSection() {
    *m_edges = {};
    while (m_xml.readNextStartElement()) {
        NoteKind kind{};
        if (IsNoteNumbering(m_xml, kind)) {
            // The numbering in force, which ReadDocxBody set from the document's settings, is
            // handed in as the base, so the section's goes over it.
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

void BodyReader::reportStep() {
    if (!ReportLoadStep(double(m_xml.characterOffset()) / double(std::max<qsizetype>(m_bytes.size(), 1)))) {
        m_xml.raiseError(QStringLiteral("stopped"));
    }
}

// Going too deep fails the whole read instead of dropping the inner content, and bounds the
// recursion. A wrapper in the body is met at depth 0 and reads its children at 1; 32 nested
// wrappers pass, while the 33rd asks for depth 33 and raises the error.
bool BodyReader::tooDeep(int depth) {
    if (depth > kMostNesting) m_xml.raiseError(QStringLiteral("nested too deeply"));
    return depth > kMostNesting;
}

void BodyReader::refuseAsTooLarge() {
    m_tooLarge = true;
    m_xml.raiseError(QStringLiteral("too large"));
}

void BodyReader::readBlocks(int depth) {
    if (tooDeep(depth)) return;
    while (m_xml.readNextStartElement()) readBlockElement(depth);
}

// The reader stands on the element's start when this is called and must stand on its end
// afterwards, or the caller's loop would take the element's children for its siblings. Hence the
// skip for anything unknown.
void BodyReader::readBlockElement(int depth) {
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

void BodyReader::readParagraph(int depth) {
    // Comes before the block is chosen: an empty paragraph still held in the block after a table
    // has to get its own block before this one starts.
    showEmptyParagraphAfterTable();
    const bool afterTable = std::exchange(m_tableEnded, false);
    if (m_freshBlock) {
        m_cursor.setBlockFormat(QTextBlockFormat());
    } else {
        // Empty formats are passed because insertBlock without them copies the current block's,
        // its list membership included.
        m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    m_freshBlock = false;
    m_paragraphStart = m_cursor.block();
    m_inlineBoxStartingParagraph = nullptr;
    applyParagraphStyle(QString());
    // Needs the marks that applyParagraphStyle has just set, and must precede readInline, which
    // adds the paragraph's own content.
    leadComment();
    readInline(depth);
    // Taken only after readInline, since a text box that starts the paragraph moves
    // m_paragraphStart to the block behind its frame.
    const QTextBlock first = m_paragraphStart;
    // A block of length 1 holds nothing but its separator.
    m_emptyAfterTable = afterTable && m_cursor.block() == first && first.length() == 1;
    spaceContextually(first);
    markNoteParagraph(first);
    // Stays last: it gives away the block's format with contextual margins already dropped, and
    // resets the m_previousParagraph that spaceContextually has just set.
    giveParagraphToInlineBox();
}

void BodyReader::giveParagraphToInlineBox() {
    QTextFrame* box = std::exchange(m_inlineBoxStartingParagraph, nullptr);
    // The paragraph held the box alone if the cursor is still in its starting block, that block is
    // empty, and it begins right behind the frame. The frame's end takes the box's lastPosition,
    // so with 40 there the block must begin at 41.
    const QTextBlock block = m_cursor.block();
    if (box == nullptr || block != m_paragraphStart || block.length() != 1 ||
        block.position() != box->lastPosition() + 1) {
        return;
    }
    TakeParagraphRoom(*box, block.blockFormat());
    m_cursor.setBlockFormat(QTextBlockFormat());
    m_freshBlock = true;
    m_emptyAfterTable = false;
    // The recorded paragraph names the block that the next one will reuse. Left in place, it could
    // make the next paragraph drop a margin of its own block as if it were its neighbour's.
    m_previousParagraph.reset();
}

void BodyReader::markNoteParagraph(const QTextBlock& block) {
    if (m_noteMarks == nullptr || !IsMarkedNoteKind(m_notesKind)) return;
    QTextBlockFormat marked;
    MarkNoteParagraph(marked, {m_notesKind, m_notePlace});
    // Merging adds the note's marking and leaves the style, spacing and alignment already on the
    // block.
    QTextCursor(block).mergeBlockFormat(marked);
}

bool BodyReader::standAfterBlockBefore() {
    const QTextBlock block = m_cursor.block();
    if (block != m_paragraphStart || block.length() != 1 || block.position() == 0) return false;
    // Only a block of the same flow just before it: no frame's or table cell's edge between them.
    if (m_text.characterAt(block.position() - 1) != QChar::ParagraphSeparator) return false;
    // Removing the separator leaves the cursor at the end of the block before. With "abc" at 0 to
    // 2 and its separator at 3, the empty block at 4 goes and the cursor stands at 3. The
    // paragraph's formats go with the block, so inFrame saves them before calling this and sets
    // m_paragraphStart anew.
    m_cursor.deletePreviousChar();
    return true;
}

void BodyReader::leadComment() {
    // The author doubles as the sign that a comment's first paragraph is due. An empty name still
    // counts as set, and the exchange below clears it, so later paragraphs of the comment get no
    // lead.
    if (!m_commentAuthor) return;
    insert(m_noteMark, raised(m_paragraphMarks));
    insert(CommentAuthorLead(*std::exchange(m_commentAuthor, std::nullopt)), m_paragraphMarks);
}

void BodyReader::showEmptyParagraphAfterTable() {
    if (!std::exchange(m_emptyAfterTable, false)) return;
    KeepEmptyParagraphAfterTable(m_cursor);
    // m_previousParagraph holds a value whenever the flag was set: readParagraph calls
    // spaceContextually right after setting it, and giveParagraphToInlineBox clears both. It is
    // pointed at the cursor's block now, so that a later dropped margin lands on the right one.
    m_previousParagraph->first = m_previousParagraph->last = m_cursor.block();
}

void BodyReader::readParagraphProperties() {
    OwnParagraphProperties own = readOwnParagraphProperties();
    // The style replaces the whole block format, so it has to go on before the paragraph's own
    // layout is merged; it also sets the m_styleHangs that the next line asks for.
    std::optional<ListReference> list = own.style ? applyParagraphStyle(*own.style) : std::nullopt;
    // A style's hanging outlasts a first-line indent of the paragraph's own. With a hanging of 360
    // in the style and only a first line of 200 here, the own TextIndent is cleared before the
    // merge and the style's stays.
    if (!TakeGivenHanging(own.layout) && m_styleHangs) own.layout.clearProperty(QTextFormat::TextIndent);
    m_cursor.mergeBlockFormat(own.layout);
    if (own.contextualSpacing) m_contextualSpacing = *own.contextualSpacing;
    if (own.marks) {
        // A copy is merged, so the paragraph mark's own look does not spread to m_paragraphMarks,
        // which other text of the paragraph starts from.
        QTextCharFormat mark = m_paragraphMarks;
        mark.merge(*own.marks);
        m_cursor.setBlockCharFormat(mark);
    }
    if (own.list) list = own.list;
    // Comes after the style and layout are on the block, because addToList reads the block's
    // heading level and drops its indents.
    if (list) addToList(*list, own);
}

// The first tests only read attributes of the current element; the chain after them has to bring
// the reader to its end. That is why w:ind is looked at twice, with ReadTextIndent after
// ReadIndent and ReadHanging. Of a repeated element the later value wins.
BodyReader::OwnParagraphProperties BodyReader::readOwnParagraphProperties() {
    OwnParagraphProperties own;
    while (m_xml.readNextStartElement()) {
        if (IsWordElement(m_xml, "pStyle")) own.style = WordAttribute(m_xml, "val");
        if (IsWordElement(m_xml, "jc")) own.layout.setAlignment(AlignmentOfJustification(WordAttribute(m_xml, "val")));
        if (IsWordElement(m_xml, "spacing")) ReadSpacing(m_xml, own.layout);
        if (IsWordElement(m_xml, "ind")) {
            ReadIndent(m_xml, own.layout);
            own.hanging = ReadHanging(m_xml);
        }
        if (IsWordElement(m_xml, "contextualSpacing")) own.contextualSpacing = IsToggledOn(m_xml);
        if (IsWordElement(m_xml, "numPr")) {
            own.list = ReadListReference(m_xml);
        } else if (IsWordElement(m_xml, "tabs")) {
            ReadTabs(m_xml, own.layout);
        } else if (IsWordElement(m_xml, "ind")) {
            own.textIndent = ReadTextIndent(m_xml);
        } else if (IsWordElement(m_xml, "rPr")) {
            own.marks.emplace();
            ReadRunProperties(m_xml, *own.marks, &m_references.styles, m_references.styles.theme());
        } else {
            m_xml.skipCurrentElement();
        }
    }
    return own;
}

// Layers go on from weakest to strongest: document defaults, the innermost table's style, that
// style's parts for the cell, the paragraph style. A merge overrides only what the stronger layer
// sets: with a bottom margin of 8 in the defaults and 0 in the table style, a paragraph style
// naming none leaves 0. Everything is rebuilt from the defaults, as a paragraph with a w:pStyle
// comes here twice.
std::optional<ListReference> BodyReader::applyParagraphStyle(const QString& id) {
    const DocxStyles& styles = m_references.styles;
    m_paragraphStyle = styles.paragraphStyleId(id);
    const DocxStyle* style = styles.find(m_paragraphStyle);
    QTextBlockFormat format = styles.paragraphDefaults();
    m_paragraphMarks = styles.defaults();
    m_contextualSpacing = false;
    if (const DocxStyle* table = m_openTables.empty() ? nullptr : m_openTables.back().style) {
        m_paragraphMarks.merge(table->characters);
        format.merge(table->spacing);
        if (table->alignment) format.setAlignment(*table->alignment);
        // Where two parts set the same property, the later one in the order of partsOfCell wins.
        for (const auto& [kind, part] : partsOfCell(m_openTables.back().cell)) {
            m_paragraphMarks.merge(part->characters);
            format.merge(part->spacing);
            if (part->alignment) format.setAlignment(*part->alignment);
        }
    }
    if (style != nullptr) {
        m_paragraphMarks.merge(style->characters);
        format.merge(style->spacing);
        if (style->alignment) format.setAlignment(*style->alignment);
        if (style->headingLevel > 0) format.setHeadingLevel(style->headingLevel);
        m_contextualSpacing = style->contextualSpacing.value_or(false);
    }
    // Asked of the fully merged format, so that a hanging counts whichever layer gave it.
    m_styleHangs = TakeGivenHanging(format);
    m_cursor.setBlockFormat(format);
    m_cursor.setBlockCharFormat(m_paragraphMarks);
    return style == nullptr ? std::nullopt : styleList(*style, m_paragraphStyle);
}

// Runs once the paragraph is read whole, when its style and own setting are final. Each side gives
// up only its own margin: if the previous one is contextual and this one is not, the bottom margin
// above goes and the top margin here stays. The first and last block are kept apart because a text
// box can split a paragraph over several.
void BodyReader::spaceContextually(const QTextBlock& first) {
    const SpacedParagraph current{first, m_cursor.block(), m_paragraphStyle, m_contextualSpacing};
    if (m_previousParagraph && m_previousParagraph->style == current.style) {
        if (m_previousParagraph->contextual) dropMargin(m_previousParagraph->last, QTextFormat::BlockBottomMargin);
        if (current.contextual) dropMargin(current.first, QTextFormat::BlockTopMargin);
    }
    m_previousParagraph = current;
}

void BodyReader::dropMargin(const QTextBlock& block, QTextFormat::Property margin) {
    QTextBlockFormat none;
    // An explicit zero is needed, since merging a format that lacks the property would leave the
    // old margin standing.
    none.setProperty(margin, 0.0);
    QTextCursor(block).mergeBlockFormat(none);
}

std::optional<ListReference> BodyReader::styleList(const DocxStyle& style, const QString& id) const {
    std::optional<ListReference> list = style.list;
    if (list && !list->levelGiven) {
        // If the style names instance 5 without a level and that instance's level 2 names the
        // style, the level becomes 2; with no such level the reference keeps the one it had.
        list->level = m_references.numbering.levelOfStyle(list->instance, id).value_or(list->level);
    }
    return list;
}

void BodyReader::addToList(const ListReference& reference, const OwnParagraphProperties& own) {
    const DocxNumbering& numbering = m_references.numbering;
    const std::optional<QTextListFormat> format = numbering.listFormat(reference);
    // A reference without a definition leaves the paragraph outside any list, with the indents of
    // its style intact.
    if (!format) return;
    DropListIndents(m_cursor);
    // The entry is null at first use, and again if Qt has deleted the list for losing its last
    // item; either way the next paragraph makes a new one.
    QPointer<QTextList>& list = m_lists[reference];
    // The paragraph that creates the list decides its kind. One created by a heading is not added
    // to m_nesting, so it gets no depth there.
    if (list.isNull() && m_cursor.blockFormat().headingLevel() > 0) {
        list = m_cursor.createList(HeadingListFormat(*format, numbering.headingIndentOf(reference, own.textIndent)));
        return;
    }
    const std::optional<int32_t> itemIndent = own.textIndent ? own.textIndent : numbering.indentOf(reference);
    if (list.isNull()) {
        list = m_cursor.createList(*format);
        m_nesting.add(*list, itemIndent);
    } else {
        list->add(m_cursor.block());
    }
    m_nesting.addItem(m_cursor, itemIndent);
    // A hanging equal to the level's is left to the list; only a differing one is set on the item
    // itself.
    if (own.hanging && own.hanging != numbering.hangingOf(reference)) SetOwnListItemHanging(m_cursor, *own.hanging);
}

// The rule (and heading) over the notes of the kind, a footnotes' or endnotes' one marked as theirs.
void insertNotesHead(QTextDocument& text, NoteKind kind) {
    QTextCursor end(&text);
    end.movePosition(QTextCursor::End);
    QTextBlockFormat head;
    if (IsMarkedNoteKind(kind)) MarkNotesHead(head, kind);
    for (const QString& line : NotesHead(kind)) {
        end.insertBlock(head, QTextCharFormat());
        end.insertText(line);
    }
}

// The notes of the kind in the order of their references, under their head.
int32_t readNotesOfKind(const NotePart& part, const BodyReferences& references, QTextDocument& text, NoteKind kind,
                        const NoteMarks& marks) {
    if (part.xml.isEmpty() || marks.order(kind).empty()) return 0;
    const std::optional<std::map<QString, QByteArray>> notes = SplitNotes(part.xml, kind);
    if (!notes) return kDocumentDamagedFile;
    // Relationship ids count within one part, so links and pictures come from the notes part,
    // while styles and numbering are the document's.
    const BodyReferences own{part.links, part.pictures, references.styles, references.numbering, references.leftOut};
    bool headed = false;
    const std::vector<QString>& order = marks.order(kind);
    for (size_t place = 0; place < order.size(); ++place) {
        const auto note = notes->find(order[place]);
        // A reference whose note is absent is passed over but keeps its place: of the ids 2, 5 and
        // 3 with 5 absent, note 3 still has place 2, in step with its mark.
        if (note == notes->end()) continue;
        // The head waits for the first note found, so a kind with none gets no rule.
        if (!std::exchange(headed, true)) insertNotesHead(text, kind);
        // Each note has a reader of its own, so its lists do not continue those of the text or of
        // another note.
        const int32_t error = BodyReader(note->second, own, text, kind, marks.marks(kind), int(place)).read();
        if (error != 0) return error;
    }
    return 0;
}

} // namespace docx_body_reader

// The document's numbering of the notes goes under the section's; the notes
// come after the text, footnotes first, comments last.
int32_t ReadDocxBody(const QByteArray& xml, const BodyReferences& references, QTextDocument& text,
                     SectionEdges& edges) {
    docx_body_reader::BodyReader body(xml, references, text, &edges);
    NoteMarks& notes = body.noteReferences();
    for (const NoteKind kind : kNoteKindsInOrder) {
        if (references.notes == nullptr) break;
        const std::optional<NoteNumbering>& numbering = (*references.notes)[size_t(kind)].numbering;
        // Has to be set before body.read(), where readSection lays the section's numbering over
        // it.
        if (numbering) notes.setNumbering(kind, *numbering);
    }
    if (references.notes != nullptr) {
        notes.setCommentAuthors(ReadCommentAuthors((*references.notes)[size_t(NoteKind::Comment)].xml));
    }
    const int32_t error = body.read();
    if (error != 0) return error;
    // Stands between the two readings: the references are complete only after the body, and the
    // notes read below start with the marks.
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
    // Null edges make read() expect a header or footer root and read its children as blocks
    // straight away.
    return docx_body_reader::BodyReader(xml, references, text, nullptr).read();
}

} // namespace documents::docx

