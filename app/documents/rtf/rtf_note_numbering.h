// RTF's words for how footnotes and endnotes are numbered: the number
// format after the kind's prefix (\ftnnar, \aftnnrlc) and the start (\ftnstart, \aftnstart).
#pragma once

#include "app/documents/exchange/imported_notes.h"

#include <array>
#include <string_view>

namespace documents::rtf {

struct NoteFormatWord {
    std::string_view suffix;  // after "ftnn" or "aftnn"
    const char* format;       // a word processor's name of the number format
};
inline constexpr std::array<NoteFormatWord, 5> kNoteFormatWords{{{"ar", "decimal"},
                                                                 {"rlc", "lowerRoman"},
                                                                 {"ruc", "upperRoman"},
                                                                 {"alc", "lowerLetter"},
                                                                 {"auc", "upperLetter"}}};

// The prefix of a kind's words: footnotes' have none, endnotes' an "a".
inline constexpr std::string_view NoteWordPrefix(NoteKind kind) { return kind == NoteKind::Endnote ? "a" : ""; }

} // namespace documents::rtf
