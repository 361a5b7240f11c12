// Numbering the references to footnotes, endnotes and comments, placing
// their marks in the text, splitting a notes part into its notes, and the
// authors of comments.

#include "app/documents/word/docx_notes.h"

#include "app/documents/exchange/imported_notes.h"
#include "app/documents/exchange/text_notes.h"
#include "app/documents/lists/list_labels.h"
#include "app/documents/word/docx_xml.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <iterator>
#include <utility>

namespace documents::docx {
namespace docx_notes {

// References of one text that get a mark; further ones are left as they stand.
constexpr size_t kMostReferences = 100000;
// The number formats we write as the file asks; any other keeps the kind's own.
constexpr std::array<const char*, 5> kPlainFormats{"decimal", "lowerRoman", "upperRoman", "lowerLetter", "upperLetter"};
// Elements by the kind they belong to; null where the kind has none.
using KindNames = std::array<const char*, kNoteKinds>;
// A notes part's root and its notes' element.
constexpr KindNames kNotesRoots{"footnotes", "endnotes", "comments"};
// Indexed by size_t(kind) like kNotesRoots, so the entries of both tables must stand in the order
// of NoteKind's values.
constexpr KindNames kNoteElements{"footnote", "endnote", "comment"};

// A name's index in the table becomes the kind, so each table passed in has to follow NoteKind's
// order. A null entry is skipped, which means that kind can never be the answer. When nothing
// matches, `kind` keeps the value the caller gave it.
bool isOfKind(const QXmlStreamReader& xml, const KindNames& names, NoteKind& kind) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] != nullptr && IsWordElement(xml, names[i])) {
            kind = NoteKind(i);
            return true;
        }
    }
    return false;
}

// The comparison is exact, case included, and an empty value matches none.
bool isPlainFormat(const QString& format) {
    return std::any_of(kPlainFormats.begin(), kPlainFormats.end(),
                       [&format](const char* plain) { return format == QLatin1String(plain); });
}

// The note the reader stands on, copied to its end under a root of the
// name; the writer declares the namespaces that the part's root declared.
QByteArray copiedNote(QXmlStreamReader& xml, const char* root) {
    // Expects the reader on the note's start element and leaves it on the note's end element, just
    // as skipCurrentElement would, so SplitNotes can go on to the next sibling either way.
    QByteArray note;
    QXmlStreamWriter writer(&note);
    writer.writeNamespace(QLatin1String(kWordNamespace), QStringLiteral("w"));
    writer.writeStartElement(QLatin1String(kWordNamespace), QLatin1String(root));
    writer.writeCurrentToken(xml);
    // `open` counts the elements not yet closed, starting with the note itself, whose start is
    // already written. A note holding one paragraph with one run goes 1, 2, 3, 2, 1, 0, and the
    // note's own end tag is copied before the loop stops.
    for (int open = 1; open > 0 && !xml.atEnd();) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) ++open;
        if (token == QXmlStreamReader::EndElement) --open;
        // Malformed XML yields an Invalid token, which has nothing to copy, and atEnd() then ends
        // the loop. The partial copy does not get out, since SplitNotes checks hasError() and
        // drops the whole result.
        if (token != QXmlStreamReader::Invalid) writer.writeCurrentToken(xml);
    }
    writer.writeEndElement();
    return note;
}

} // namespace docx_notes

using namespace docx_notes;

bool IsNoteReference(const QXmlStreamReader& xml, NoteKind& kind) {
    return isOfKind(xml, {"footnoteReference", "endnoteReference", "commentReference"}, kind);
}

// The null in the comments' place means this never reports NoteKind::Comment.
bool IsNoteMark(const QXmlStreamReader& xml, NoteKind& kind) {
    return isOfKind(xml, {"footnoteRef", "endnoteRef", nullptr}, kind);
}

bool IsNotesRoot(const QXmlStreamReader& xml, NoteKind kind) {
    return IsWordElement(xml, kNotesRoots[size_t(kind)]);
}

bool IsNoteOfKind(const QXmlStreamReader& xml, NoteKind kind) {
    return IsWordElement(xml, kNoteElements[size_t(kind)]);
}

bool IsNoteNumbering(const QXmlStreamReader& xml, NoteKind& kind) {
    return isOfKind(xml, {"footnotePr", "endnotePr", nullptr}, kind);
}

// Starts from `base` and overwrites only what the element states, so a format outside the plain
// ones, such as "chicago", leaves the base's format in place.
NoteNumbering ReadNoteNumbering(QXmlStreamReader& xml, NoteNumbering base) {
    NoteNumbering numbering = std::move(base);
    while (xml.readNextStartElement()) {
        const QString value = WordAttribute(xml, "val");
        if (IsWordElement(xml, "numFmt") && isPlainFormat(value)) numbering.format = value;
        // toInt() gives 0 for text that is not a number, so such a start becomes 1, as do zero and
        // negative ones.
        if (IsWordElement(xml, "numStart")) numbering.start = std::clamp(value.toInt(), 1, kMostNoteStart);
        // Moves to the child's end, so that the next readNextStartElement finds its sibling rather
        // than something nested in it.
        xml.skipCurrentElement();
    }
    return numbering;
}

std::optional<std::map<QString, QByteArray>> SplitNotes(const QByteArray& part, NoteKind kind) {
    const char* root = kNotesRoots[size_t(kind)];
    QXmlStreamReader xml(part);
    if (!OpenRootElement(xml) || !IsWordElement(xml, root)) return std::nullopt;
    std::map<QString, QByteArray> split;
    while (xml.readNextStartElement()) {
        const QString id = WordAttribute(xml, "id");
        const QString type = WordAttribute(xml, "type");
        // A note without a type counts as a normal one; any type other than "normal" leaves it
        // out.
        const bool separator = !(type.isEmpty() || type == "normal");
        if (!IsWordElement(xml, kNoteElements[size_t(kind)]) || separator || split.count(id) != 0) {
            xml.skipCurrentElement();
            continue;
        }
        split[id] = copiedNote(xml, root);
    }
    // A fault anywhere in the part discards the notes already split too, so the caller gets all of
    // them or none.
    if (xml.hasError()) return std::nullopt;
    return split;
}

std::array<std::optional<NoteNumbering>, kNoteKinds> ReadSettingsNoteNumbering(const QByteArray& bytes) {
    std::array<std::optional<NoteNumbering>, kNoteKinds> numbering;
    QXmlStreamReader xml(bytes);
    if (!OpenRootElement(xml) || !IsWordElement(xml, "settings")) return numbering;
    while (xml.readNextStartElement()) {
        NoteKind kind{};
        if (IsNoteNumbering(xml, kind)) {
            // An element that states neither format nor start still yields a value, the kind's
            // default, which differs from the empty optional of a kind the settings do not
            // mention. If an element is repeated, the last one counts, read afresh over the
            // default.
            numbering[size_t(kind)] = ReadNoteNumbering(xml, DefaultNoteNumbering(kind));
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) return {};
    return numbering;
}

std::map<QString, NoteAuthor> ReadCommentAuthors(const QByteArray& part) {
    std::map<QString, NoteAuthor> authors;
    QXmlStreamReader xml(part);
    if (!OpenRootElement(xml) || !IsNotesRoot(xml, NoteKind::Comment)) return authors;
    while (xml.readNextStartElement()) {
        if (IsNoteOfKind(xml, NoteKind::Comment)) {
            const NoteAuthor author{WordAttribute(xml, "author"), WordAttribute(xml, "initials")};
            // emplace keeps the first author of a repeated id, matching SplitNotes, which keeps
            // the first note. The attributes must be read before skipCurrentElement moves the
            // reader off the start tag.
            authors.emplace(WordAttribute(xml, "id"), author);
        }
        xml.skipCurrentElement();
    }
    return authors;
}

NoteMarks::NoteMarks()
    : m_numbering{DefaultNoteNumbering(NoteKind::Footnote), DefaultNoteNumbering(NoteKind::Endnote),
                  DefaultNoteNumbering(NoteKind::Comment)} {}

// The position is one in the text before any marks are inserted, and calls must come in the order
// of the text, since both numbering and placing rely on it.
void NoteMarks::refer(NoteKind kind, const QString& id, bool customMark, int position, const QTextCharFormat& format) {
    if (m_references.size() < kMostReferences) m_references.push_back({kind, id, customMark, position, format});
}

// Numbering and comment authors are looked up here, not in `refer`, so they must be set
// beforehand, and the numbering last set for a kind applies to all its references.
void NoteMarks::place(QTextDocument& text) {
    const std::vector<QString> shown = numberReferences();
    // The last first, so that the places of those before stay where they were.
    QTextCursor cursor(&text);
    // characterCount() includes the final paragraph separator, so the last position a cursor can
    // take is one less.
    const int end = std::max(0, text.characterCount() - 1);
    for (size_t i = m_references.size(); i-- > 0;) {
        const Reference& reference = m_references[i];
        QTextCharFormat raised = reference.format;
        raised.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        if (IsMarkedNoteKind(reference.kind)) {
            // at() finds every id, because numberReferences has just given a place to each note
            // referred to.
            const NoteIdentity note{reference.kind, m_places[size_t(reference.kind)].at(reference.id)};
            MarkNoteReference(raised, note, shown[i], m_numbering[size_t(reference.kind)]);
        }
        cursor.setPosition(std::clamp(reference.position, 0, end));
        // Two marks at the same position keep their order: the later one goes in first and the
        // earlier one then pushes it right. A custom reference's empty string inserts nothing.
        cursor.insertText(shown[i], raised);
    }
}

// With a start of 1, references to a, b (custom), a and c show "1", "", "1" and "2". The places
// are a 0, b 1 and c 2: a custom note takes a place but no number, so a place cannot be worked out
// from the number.
std::vector<QString> NoteMarks::numberReferences() {
    std::array<int, kNoteKinds> next{};
    for (size_t kind = 0; kind < kNoteKinds; ++kind) next[kind] = m_numbering[kind].start;
    std::vector<QString> shown;
    for (const Reference& reference : m_references) {
        const size_t kind = size_t(reference.kind);
        auto known = m_marks[kind].find(reference.id);
        if (known == m_marks[kind].end()) {
            // The counter advances only when markOf is called, so a custom mark leaves no gap in
            // the numbers.
            const QString mark = reference.customMark ? QString() : markOf(reference, next[kind]++);
            known = m_marks[kind].emplace(reference.id, mark).first;
            m_places[kind].emplace(reference.id, int(m_order[kind].size()));
            m_order[kind].push_back(reference.id);
        }
        shown.push_back(reference.customMark ? QString() : known->second);
    }
    return shown;
}

QString NoteMarks::markOf(const Reference& reference, int number) const {
    const QString shown = NumberInFormat(number, m_numbering[size_t(reference.kind)].format);
    if (reference.kind != NoteKind::Comment) return shown;
    const auto author = m_authors.find(reference.id);
    // A named local rather than a temporary, so that the reference below stays valid; a comment
    // whose id has no author gets empty initials and name.
    const NoteAuthor none;
    const NoteAuthor& named = author == m_authors.end() ? none : author->second;
    return CommentMark(named.initials, named.name, shown);
}

} // namespace documents::docx
