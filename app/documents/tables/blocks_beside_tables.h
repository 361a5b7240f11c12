// The empty blocks Qt keeps just before and just after a table and lays
// over the table's edges without showing them: no paragraphs of a file. The
// readers keep a file's empty paragraph beside a table in a block of its own,
// which shows as the word processor shows it, and the writers leave Qt's out.
#pragma once

#include <QTextBlock>
#include <QTextCursor>

namespace documents {

// Whether the block is an empty one Qt hides beside a table: just before
// one, or just after one with another block of its frame after it. A block
// between two tables stays (tables that touch are one table to a word
// processor), and so does the last block of a text, cell or frame after a
// table, which a word processor's table needs after it.
bool IsHiddenBesideTable(const QTextBlock& block);

// Before a table goes in at the cursor, whose block holds a file's
// paragraph: an empty one gets a block after it, before the table, for Qt to
// hide, so that the paragraph shows.
void KeepEmptyParagraphBeforeTable(QTextCursor& cursor);

// The cursor stands in the block just after a table, which holds a file's
// paragraph: an empty one goes on into a block of its own after it, with its
// formats and its list, so that the paragraph shows and Qt hides the block
// it leaves, which keeps no format.
void KeepEmptyParagraphAfterTable(QTextCursor& cursor);

} // namespace documents
