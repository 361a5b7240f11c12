// Reading the runs of WordprocessingML's paragraphs: their text in their
// marks (their styles' first), hyperlinks (elements and fields) as anchors,
// pictures, text boxes as floating frames, WordArt (VML's text path) as its
// text in a frame, ruby as its base text with its reading after it in
// brackets, and symbols as the letters they draw. A picture, chart, diagram
// or shape we cannot draw, and a comment outside the body, is counted as left out.

#include "app/documents/word/docx_body_reader.h"

#include "app/documents/exchange/symbol_fonts.h"
#include "app/documents/exchange/text_notes.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/documents/word/docx_formatting.h"
#include "app/documents/word/docx_vml.h"

#include <QImage>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QUrl>

namespace documents::docx::docx_body_reader {

// The words of a field's instruction, quoted ones without their quotes.
QStringList instructionWords(const QString& instruction) {
    QStringList words;
    QString word;
    bool quoted = false;
    for (const QChar c : instruction) {
        // A quote mark always ends the word so far. The closing one pushes even an empty word, so
        // "" still counts as an argument, while spaces inside quotes stay in the word: HYPERLINK
        // "a b" \l "x" gives HYPERLINK, a b, \l and x.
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
    // The last word has no space after it to push it; text after an unclosed quote is kept here
    // too.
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
        // The argument is stepped over so that a screen tip is not taken for the address:
        // HYPERLINK \l "top" \o "Tip" gives #top. A switch that ends the instruction has no
        // argument and is ignored below because of its backslash.
        if (takesArgument && i + 1 < words.size()) {
            if (word == "\\l") bookmark = words[i + 1];
            ++i;
        } else if (!word.startsWith(u'\\') && address.isEmpty()) {
            address = word;
        }
    }
    // An address wins over a bookmark, which is then dropped.
    if (!address.isEmpty()) return address;
    return bookmark.isEmpty() ? QString() : u'#' + bookmark;
}

// Reads the children of the element the reader stands on, up to its end. This works only because
// readInlineElement leaves the reader at the end of each child it is given.
void BodyReader::readInline(int depth) {
    if (tooDeep(depth)) return;
    while (m_xml.readNextStartElement()) readInlineElement(depth);
}

// Every branch must consume its element whole, or the loop in readInline would lose its place.
// Wrappers and alternatives come back here one level deeper, so that tooDeep can stop endless
// nesting.
void BodyReader::readInlineElement(int depth) {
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

// The relationship comes first; an id that is missing or not among the links falls back to the
// bookmark. The result is empty when neither is there.
QString BodyReader::hyperlinkTarget() const {
    const QString id = RelationshipAttribute(m_xml, "id");
    const auto link = m_references.links.find(id);
    if (!id.isEmpty() && link != m_references.links.end()) return link->second;
    const QString bookmark = WordAttribute(m_xml, "anchor");
    return bookmark.isEmpty() ? QString() : u'#' + bookmark;
}

void BodyReader::readLinked(const QString& target, int depth) {
    // Pushed even when empty, so that the pop below always has its match; currentLink passes over
    // empty targets. Fields use the same stack in fieldCharacter.
    m_linkTargets.push_back(target);
    readInline(depth + 1);
    m_linkTargets.pop_back();
}

// The innermost target that is not empty counts, so text in a field that is no hyperlink keeps the
// link of the hyperlink around it.
QString BodyReader::currentLink() const {
    for (auto it = m_linkTargets.rbegin(); it != m_linkTargets.rend(); ++it) {
        if (!it->isEmpty()) return *it;
    }
    return {};
}

// Text of runs, tabs, breaks, symbols and WordArt goes into the document through here, so this one
// check keeps a field's instruction out of the visible text. Both arguments are copies because
// both are changed.
void BodyReader::insert(QString text, QTextCharFormat format) {
    if (inInstruction() || text.isEmpty()) return;
    // Line ends in a text are spaces to Word; an object's marker is no text.
    text.replace(u'\n', u' ').replace(u'\r', u' ').remove(QChar::ObjectReplacementCharacter);
    if (!currentLink().isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(currentLink());
    }
    m_cursor.insertText(text, format);
}

void BodyReader::readRuby(int depth) {
    if (tooDeep(depth)) return;
    // The reading usually comes before its base in the file, so it is inserted, cut out again as a
    // fragment and put back after the base: base 漢字 with reading かんじ becomes 漢字(かんじ).
    std::optional<QTextDocumentFragment> reading;
    QTextCharFormat readingFormat;
    while (m_xml.readNextStartElement()) {
        if (IsWordElement(m_xml, "rt")) {
            const int start = m_cursor.position();
            readInline(depth + 1);
            QTextCursor read(m_cursor);
            read.setPosition(start, QTextCursor::KeepAnchor);
            // An empty reading leaves nothing to hold, so no empty brackets are written after the
            // base.
            if (!read.hasSelection()) continue;
            reading = read.selection();
            // charFormat tells the format of the character before the cursor, so one past the
            // start gives that of the reading's first character, which the brackets then take.
            read.setPosition(start + 1);
            readingFormat = read.charFormat();
            // Moving the cursor for the format dropped the selection, so it is made again before
            // the text is removed.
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

void BodyReader::readRun(int depth) {
    // Each run starts from a fresh copy of the paragraph's marks. Its w:rPr changes this copy for
    // the elements after it in the same run, and nothing carries over to the next run.
    QTextCharFormat format = m_paragraphMarks;
    while (m_xml.readNextStartElement()) readRunElement(format, depth);
}

// The branches that return have already read their element to its end; a further skip would
// swallow the rest of the run. Those that don't return only look at the start element and fall
// through to the skip at the bottom.
void BodyReader::readRunElement(QTextCharFormat& format, int depth) {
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
    NoteKind kind{};
    if (IsNoteReference(m_xml, kind)) referToNote(kind, format);
    if (IsNoteMark(m_xml, kind) && m_noteMarks != nullptr) insert(m_noteMark, ownNoteMark(format));
    m_xml.skipCurrentElement();
}

QTextCharFormat BodyReader::raised(QTextCharFormat format) {
    format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    return format;
}

QTextCharFormat BodyReader::ownNoteMark(const QTextCharFormat& format) const {
    QTextCharFormat mark = raised(format);
    // Only the marked kinds get the note's kind and place tied to their mark; for others the mark
    // is just raised text.
    if (IsMarkedNoteKind(m_notesKind)) MarkNoteOwnMark(mark, {m_notesKind, m_notePlace}, m_noteMark);
    return mark;
}

void BodyReader::referToNote(NoteKind kind, const QTextCharFormat& format) {
    if (m_edges == nullptr || inInstruction()) {
        // leaveOut counts nothing inside an instruction, so a comment is counted here only when
        // m_edges is null.
        if (kind == NoteKind::Comment) leaveOut(LeftOutKind::Comment);
        return;
    }
    const QString custom = WordAttribute(m_xml, "customMarkFollows");
    // An absent attribute reads as false, as does any value but these three.
    const bool customMark = custom == "1" || custom == "true" || custom == "on";
    m_notes.refer(kind, WordAttribute(m_xml, "id"), customMark, m_cursor.position(), format);
}

void BodyReader::insertRunText(const QString& text, const QTextCharFormat& format) {
    // The format is handed over as a copy, so that any change made to it stays with this text and
    // does not reach the rest of the run.
    QTextCharFormat shown = format;
    const QString letters = TextOfSymbolRun(shown, text);
    insert(letters, shown);
}

void BodyReader::insertSymbol(const QTextCharFormat& format) {
    QTextCharFormat shown = format;
    // The symbol is inserted as an ordinary letter, so the run's font family is not kept for it.
    shown.clearProperty(QTextFormat::FontFamilies);
    insert(SymbolLetter(m_xml), shown);
}

void BodyReader::leaveOut(LeftOutKind kind) {
    if (m_references.leftOut != nullptr && !inInstruction()) m_references.leftOut->add(kind);
}

void BodyReader::readDrawing(const QTextCharFormat& format, int depth) {
    // Text boxes are read into the document during this call, before any picture is inserted. A
    // drawing in an open table is read as one in a cell.
    const DrawingRead drawing = ReadDrawing(m_xml, textBoxReader(depth), !m_openTables.empty());
    if (drawing.picture) return insertPicture(*drawing.picture, format);
    if (drawing.content == DrawingContent::Chart) leaveOut(LeftOutKind::Chart);
    if (drawing.content == DrawingContent::Diagram) leaveOut(LeftOutKind::SmartArt);
    if (drawing.content == DrawingContent::LinkedPicture) leaveOut(LeftOutKind::LinkedPicture);
    // Text box content matches none of these cases, since its text has been read and nothing is
    // left out.
    if (drawing.content == DrawingContent::Shape) leaveOut(LeftOutKind::Shape);
}

void BodyReader::readVml(const QTextCharFormat& format, int depth) {
    // Asked before ReadVml, which moves the reader past this element's start.
    const bool object = IsWordElement(m_xml, "object");
    const WordArtWriter wordArt = [this, &format](const DrawingPicture& shape, const QString& text) {
        return insertWordArt(shape, text, format);
    };
    const VmlRead vml = ReadVml(m_xml, textBoxReader(depth), wordArt, !m_openTables.empty());
    for (const DrawingPicture& picture : vml.pictures) insertPicture(picture, format);
    // Only a w:object that gave neither a picture nor a text box counts as left out; a w:pict
    // without them does not.
    if (object && vml.pictures.empty() && !vml.textBox) leaveOut(LeftOutKind::Object);
}

TextBoxReader BodyReader::textBoxReader(int depth) {
    return [this, depth](const DrawingPicture& shape) { return readTextBox(shape, depth + 1); };
}

QTextFrame* BodyReader::readTextBox(const DrawingPicture& shape, int depth) {
    if (tooDeep(depth)) return nullptr;
    if (inInstruction()) {
        // The content still has to be passed over, as the caller expects the reader at its end.
        m_xml.skipCurrentElement();
        return nullptr;
    }
    return inFrame(shape, [this, depth] { readBlocks(depth); });
}

QTextFrame* BodyReader::insertWordArt(const DrawingPicture& shape, const QString& text, const QTextCharFormat& format) {
    // The text comes as a string already read, so there is nothing to skip in the reader here.
    if (inInstruction()) return nullptr;
    return inFrame(shape, [this, &text, &format] { insert(text, format); });
}

void BodyReader::insertPicture(const DrawingPicture& drawing, const QTextCharFormat& format) {
    if (inInstruction() || m_pictureCount >= kMostPictures) return;
    const QImage image = m_references.pictures(drawing.relationshipId);
    if (image.isNull()) return;
    // The number goes up only once an image is found, so missing pictures don't use up the limit.
    // It also makes each resource name unique: docx-picture-1, docx-picture-2.
    const QString name = QStringLiteral("docx-picture-%1").arg(++m_pictureCount);
    m_text.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat picture;
    // The run's format goes in first, so that the name, size and distances set below win over it.
    picture.merge(format);
    picture.setName(name);
    // A size with no width or no height gives way to the image's own pixels: 0 by 50 for an image
    // of 200 by 100 is shown at 200 by 100.
    const QSizeF size = drawing.size.isEmpty() ? QSizeF(image.size()) : drawing.size;
    picture.setWidth(size.width());
    picture.setHeight(size.height());
    for (size_t side = 0; side < kPictureDistanceProperties.size(); ++side) {
        picture.setProperty(kPictureDistanceProperties[side], drawing.distances[side]);
    }
    m_cursor.insertImage(picture, drawing.placement);
}

void BodyReader::addInstruction(const QString& text) {
    // An instruction may be split over several w:instrText elements, so the pieces are joined and
    // only read as a whole at the separator.
    if (inInstruction()) m_fields.back().instruction += text;
}

void BodyReader::fieldCharacter(const QString& type) {
    if (type == "begin") {
        // The raised error makes the reader give no further elements, so the loops above end by
        // themselves.
        if (m_fields.size() >= kMostFields) m_xml.raiseError(QStringLiteral("fields nested too deeply"));
        m_fields.push_back({});
    } else if (type == "separate" && inInstruction()) {
        m_fields.back().showing = true;
        // Pushed for every kind of field, with an empty target for those that are no hyperlink, so
        // that the end can pop without asking the kind.
        m_linkTargets.push_back(hyperlinkOfInstruction(m_fields.back().instruction));
    } else if (type == "end" && !m_fields.empty()) {
        // A field that ends without a separator pushed no target; popping here would take the link
        // of something around it. An end without a begin is ignored.
        if (m_fields.back().showing) m_linkTargets.pop_back();
        m_fields.pop_back();
    }
}

} // namespace documents::docx::docx_body_reader
