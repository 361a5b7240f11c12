// The list and level of the selected paragraphs: the list the bullets and
// numbering dialog gives them, and Tab and Shift+Tab moving items a level.
#pragma once

#include <QTextCursor>
#include <QTextListFormat>

namespace documents {

// The deepest indent level a list item takes; the shallowest is 1.
inline constexpr int kMostListIndent = 8;

// The selected paragraphs go on with the list before them where it is one
// of the format's kind and level (items deeper than it may stand between);
// else the whole list takes the format when all its items are selected, or
// the selected paragraphs alone become items of that format and level; so
// that one item is demoted or promoted and the others keep their numbers.
void ApplyListToSelection(QTextCursor cursor, const QTextListFormat& format);

// Takes the selected paragraphs out of their lists, back to the text's margin.
void EndListOfSelection(QTextCursor cursor);

// Moves each selected list item one level deeper (step 1) or back (step -1),
// none past the first or the deepest level, as one step of undo; false,
// changing nothing, when a selected paragraph is no list item.
bool ShiftListLevel(QTextCursor cursor, int step);

} // namespace documents
