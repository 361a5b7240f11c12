// The space between paragraphs as word processors give it: one paragraph's
// space after and the next one's space before add up, where Qt's layout
// takes the larger of the two. So that a text shows their sum, a
// paragraph's top margin holds its own space before and the space after of
// the paragraph just before it (in the same frame or cell, nothing between),
// its own space before kept apart as long as the two differ. The bottom
// margin is always the paragraph's own space after. Qt leaves out the space
// after a table cell's last paragraph: the cell lays it out as padding under
// its own (table_padding.h).
#pragma once

#include <optional>

class QTextBlockFormat;
class QTextDocument;

namespace documents {

// The space before that a paragraph gives itself, in layout pixels; none
// where it gives none.
std::optional<double> OwnSpaceBefore(const QTextBlockFormat& format);
// Gives the paragraph its own space before; the space after the paragraph
// before it comes on top again once the text's spacing is added.
void SetOwnSpaceBefore(QTextBlockFormat& format, double pixels);

// How a spacing goes into a text's undo: a step of its own, or as part of
// the step just made (the edit that called for it).
enum class SpacingStep { Own, JoinsLast };
// Adds the spacing of the paragraphs from the one at `from` to the one just
// after `to`: each one's top margin its own space before and the space
// after of the paragraph before it, and a cell's last one's space after
// under it. Changes nothing, not even the undo, where each already has it.
void AddParagraphSpacing(QTextDocument& text, int from, int to, SpacingStep step = SpacingStep::Own);
// Gives each paragraph of a text its own space before back as its top
// margin and each cell its own padding, for a format whose readers take the
// larger of the two spaces and draw a cell's last space after (a web page's
// margins), as Qt does.
void DropParagraphSpacing(QTextDocument& text);

} // namespace documents
