// A copy of a text document with its content, formats and layout settings,
// for work (pages, files) that must never touch the text a control edits.
#pragma once

#include <memory>

class QTextDocument;

namespace documents {

// As QTextDocument::clone, with an empty first paragraph as it stands in the
// text: its paragraph and character formats, its place in its list.
std::unique_ptr<QTextDocument> copyOfText(const QTextDocument& text);

// Gives the paragraph at `at` in the copy, where a fragment of the whole text
// went, what Qt's fragments leave out of an empty first paragraph: its
// formats and its place in its list. Nothing for a text whose first paragraph holds text.
void KeepEmptyFirstParagraph(const QTextDocument& text, QTextDocument& copy, int at);

} // namespace documents
