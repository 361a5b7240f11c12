// The list and level of the selected paragraphs: the list the bullets and
// numbering dialog gives them, and Tab and Shift+Tab moving items a level.
#pragma once

#include <QTextCursor>
#include <QTextListFormat>

class QTextList;

namespace documents {

// The deepest indent level a list item takes; the shallowest is 1.
inline constexpr int kMostListIndent = 8;

// The selected paragraphs go on with the list before them where it is one
// of the format's kind and level (items deeper than it may stand between);
// else the whole list takes the format when all its items are selected, or
// the selected paragraphs alone become items of that format and level; so
// that one item is demoted or promoted and the others keep their numbers.
void ApplyListToSelection(QTextCursor cursor, const QTextListFormat& format);

// Gives a list the style: a list that Qt numbers itself takes it; a level of
// a file's numbering takes the style's kind in every list of that numbering,
// whose levels so stay one numbering; one step of undo.
void SetListStyle(QTextList& list, QTextListFormat::Style style);

// Takes the selected paragraphs out of their lists, back to the text's margin.
void EndListOfSelection(QTextCursor cursor);

// Moves each selected list item one level deeper (step 1) or back (step -1),
// none past the first or the deepest level, as one step of undo; false,
// changing nothing, when a selected paragraph is no list item. An item joins
// the list of its new level just before it (past deeper items), whatever
// that list's style, as a level of one list; else it starts a list there in
// its own style.
bool ShiftListLevel(QTextCursor cursor, int step);

} // namespace documents
