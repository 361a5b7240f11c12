// An RTF file's footnotes, endnotes and comments laid out as imported_notes.h
// says: each mark (\chftn, \chatn) its note's number or its comment's
// initials and number, the notes and comments after the body's paragraphs.
#pragma once

#include "app/documents/rtf/rtf_content.h"

#include <vector>

namespace documents::rtf {

// The body's paragraphs, then the footnotes' under a rule, the endnotes'
// under another and the comments' under a third and their heading, each
// comment after its mark and author. Notes that the body marks, and every
// comment, are numbered in their order, each kind on its own as the file
// numbers it; a note without a mark in the body (its mark the file's own
// text) takes no number, and a mark of no note shows nothing. Each rule and
// each note's paragraph knows its notes.
std::vector<RtfParagraph> ParagraphsWithNotes(const RtfContent& content);

} // namespace documents::rtf
