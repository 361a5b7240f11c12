// Numbering an RTF file's notes and comments and placing them after its body.

#include "app/documents/rtf/rtf_notes.h"

#include "app/documents/exchange/imported_notes.h"
#include "app/documents/lists/list_labels.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <array>
#include <utility>

namespace documents::rtf {
namespace rtf_notes {

// Lays an RTF file's notes out after its body in ParagraphsWithNotes. The body's paragraphs are
// copied, then each kind of note is added under its own head, with a comment's first paragraph led
// by an empty mark run and the author. Only then are the marks worked out from the body and
// written over the mark runs, in the body and in the notes alike. A run is tied to its note by the
// note's place in the content's list, so that list's order must stay as it is.
bool isMarkOf(const RtfRun& run, const std::vector<RtfNote>& notes) {
    return run.note >= 0 && static_cast<size_t>(run.note) < notes.size();
}

// Each note's mark, "" for a note the body does not mark: a note's number,
// a comment's initials and number, which every comment takes.
std::vector<QString> marksOf(const RtfContent& content) {
    std::vector<bool> marked(content.notes.size(), false);
    for (const RtfParagraph& paragraph : content.paragraphs) {
        for (const RtfRun& run : paragraph.runs) {
            if (isMarkOf(run, content.notes)) marked[static_cast<size_t>(run.note)] = true;
        }
    }
    // Indexed by the note's kind below, so the order here must be that of NoteKind's values.
    const std::array<NoteNumbering, kNoteKinds> numbering{content.noteNumbering[0], content.noteNumbering[1],
                                                          DefaultNoteNumbering(NoteKind::Comment)};
    std::array<int, kNoteKinds> next{};
    for (size_t kind = 0; kind < kNoteKinds; ++kind) next[kind] = numbering[kind].start;
    std::vector<QString> marks(content.notes.size());
    for (size_t i = 0; i < marks.size(); ++i) {
        const RtfNote& note = content.notes[i];
        const size_t kind = size_t(note.kind);
        // An unmarked footnote or endnote takes no number. Of three footnotes in decimals from 1,
        // the second unmarked, the marks are "1", "" and "2".
        if (!marked[i] && note.kind != NoteKind::Comment) continue;
        const QString number = NumberInFormat(next[kind]++, numbering[kind].format);
        marks[i] = note.kind == NoteKind::Comment ? CommentMark(note.initials, note.author, number) : number;
    }
    return marks;
}

void showMarks(std::vector<RtfParagraph>& paragraphs, const std::vector<RtfNote>& notes,
               const std::vector<QString>& marks) {
    for (RtfParagraph& paragraph : paragraphs) {
        for (RtfRun& run : paragraph.runs) {
            // A negative place is ordinary text and keeps its own words and characters.
            if (run.note < 0) continue;
            run.text = isMarkOf(run, notes) ? marks[static_cast<size_t>(run.note)] : QString();
            run.characters.raised = 1;
        }
    }
}

RtfParagraph line(const QString& text, NoteKind kind) {
    RtfParagraph paragraph;
    paragraph.runs.push_back({text, RtfCharacters(), QImage(), QSizeF()});
    paragraph.notesHead = kind;
    return paragraph;
}

// A note's paragraphs, each knowing the note (its place among the notes).
std::vector<RtfParagraph> noteParagraphs(const RtfNote& note, size_t place) {
    std::vector<RtfParagraph> paragraphs = note.paragraphs;
    for (RtfParagraph& paragraph : paragraphs) paragraph.note = static_cast<int32_t>(place);
    return paragraphs;
}

// A comment's paragraphs, the first starting with the comment's mark (its
// place among the notes) and its author in the characters of its first run.
std::vector<RtfParagraph> commentParagraphs(const RtfNote& note, size_t place) {
    std::vector<RtfParagraph> paragraphs = note.paragraphs;
    // A comment without text still gets a paragraph, so that its mark and author show.
    if (paragraphs.empty()) paragraphs.emplace_back();
    std::vector<RtfRun>& runs = paragraphs.front().runs;
    RtfCharacters characters = runs.empty() ? RtfCharacters() : runs.front().characters;
    // A comment that starts with a link would otherwise make its mark and author part of that
    // link.
    characters.link.clear();
    RtfRun mark{QString(), characters, QImage(), QSizeF()};
    mark.note = static_cast<int32_t>(place);
    // The mark's text stays empty here; showMarks fills it through the run's note.
    runs.insert(runs.begin(), {mark, {CommentAuthorLead(note.author), characters, QImage(), QSizeF()}});
    return paragraphs;
}

} // namespace rtf_notes

using namespace rtf_notes;

std::vector<RtfParagraph> ParagraphsWithNotes(const RtfContent& content) {
    std::vector<RtfParagraph> paragraphs = content.paragraphs;
    for (const NoteKind kind : kNoteKindsInOrder) {
        bool headed = false;
        for (size_t i = 0; i < content.notes.size(); ++i) {
            const RtfNote& note = content.notes[i];
            if (note.kind != kind) continue;
            // The head goes in before the first note of its kind, so a kind without notes gets
            // none.
            if (!std::exchange(headed, true)) {
                for (const QString& text : NotesHead(kind)) paragraphs.push_back(line(text, kind));
            }
            const std::vector<RtfParagraph> own =
                kind == NoteKind::Comment ? commentParagraphs(note, i) : noteParagraphs(note, i);
            paragraphs.insert(paragraphs.end(), own.begin(), own.end());
        }
    }
    // Must follow the loop above: the marks inside the notes' own paragraphs are filled here too.
    showMarks(paragraphs, content.notes, marksOf(content));
    return paragraphs;
}

} // namespace documents::rtf
