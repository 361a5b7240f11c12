// Numbering an RTF file's notes and placing them after its body.

#include "app/documents/rtf/rtf_notes.h"

#include "app/documents/exchange/imported_notes.h"
#include "app/documents/lists/list_labels.h"

#include <QString>
#include <array>

namespace documents::rtf {
namespace rtf_notes {

bool isMarkOf(const RtfRun& run, const std::vector<RtfNote>& notes) {
    return run.note >= 0 && static_cast<size_t>(run.note) < notes.size();
}

// Each note's number, "" for a note the body does not mark.
std::vector<QString> numbersOf(const RtfContent& content) {
    std::vector<bool> marked(content.notes.size(), false);
    for (const RtfParagraph& paragraph : content.paragraphs) {
        for (const RtfRun& run : paragraph.runs) {
            if (isMarkOf(run, content.notes)) marked[static_cast<size_t>(run.note)] = true;
        }
    }
    std::array<int, 2> next{1, 1};
    std::vector<QString> numbers(content.notes.size());
    for (size_t i = 0; i < numbers.size(); ++i) {
        const bool endnote = content.notes[i].endnote;
        if (marked[i]) numbers[i] = NumberInFormat(next[endnote]++, endnote ? kEndnoteNumberFormat : kFootnoteNumberFormat);
    }
    return numbers;
}

void numberMarks(std::vector<RtfParagraph>& paragraphs, const std::vector<RtfNote>& notes,
                 const std::vector<QString>& numbers) {
    for (RtfParagraph& paragraph : paragraphs) {
        for (RtfRun& run : paragraph.runs) {
            if (run.note < 0) continue;
            run.text = isMarkOf(run, notes) ? numbers[static_cast<size_t>(run.note)] : QString();
            run.characters.raised = 1;
        }
    }
}

RtfParagraph rule() {
    RtfParagraph paragraph;
    paragraph.runs.push_back({NoteRule(), RtfCharacters(), QImage(), QSizeF()});
    return paragraph;
}

} // namespace rtf_notes

using namespace rtf_notes;

std::vector<RtfParagraph> ParagraphsWithNotes(const RtfContent& content) {
    std::vector<RtfParagraph> paragraphs = content.paragraphs;
    for (const bool endnotes : {false, true}) {
        bool ruled = false;
        for (const RtfNote& note : content.notes) {
            if (note.endnote != endnotes) continue;
            if (!ruled) paragraphs.push_back(rule());
            ruled = true;
            paragraphs.insert(paragraphs.end(), note.paragraphs.begin(), note.paragraphs.end());
        }
    }
    numberMarks(paragraphs, content.notes, numbersOf(content));
    return paragraphs;
}

} // namespace documents::rtf
