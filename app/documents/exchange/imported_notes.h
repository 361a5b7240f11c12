// How the Word and RTF imports lay out footnotes and endnotes as text: each
// reference its raised number, the notes after the text under a short rule.
#pragma once

#include <QString>

namespace documents {

// The number formats (a word processor's names) of notes whose file says
// none, as word processors number them: footnotes 1, 2, 3, endnotes i, ii, iii.
inline constexpr auto kFootnoteNumberFormat = "decimal";
inline constexpr auto kEndnoteNumberFormat = "lowerRoman";

// The paragraph under which the notes of one kind follow the text.
QString NoteRule();

} // namespace documents
