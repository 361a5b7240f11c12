// An RTF file's footnotes and endnotes laid out as imported_notes.h says:
// each mark (\chftn) its note's number, the notes after the body's paragraphs.
#pragma once

#include "app/documents/rtf/rtf_content.h"

#include <vector>

namespace documents::rtf {

// The body's paragraphs, then the footnotes' under a rule and the endnotes'
// under another. Notes that the body marks are numbered in their order, each
// kind on its own; a note without a mark in the body (its mark the file's own
// text) takes no number, and a mark of no note shows nothing.
std::vector<RtfParagraph> ParagraphsWithNotes(const RtfContent& content);

} // namespace documents::rtf
