// Telling Qt's hidden blocks beside tables from a file's empty paragraphs.

#include "app/documents/tables/blocks_beside_tables.h"

#include <QTextBlock>
#include <QTextList>
#include <QTextTable>

namespace documents {
namespace blocks_beside_tables {
namespace {

// The table that the block's frame holds and that starts (or ends) at the
// position; null for none.
const QTextTable* tableAt(const QTextBlock& inside, int position, bool starts) {
    for (const QTextFrame* frame = QTextCursor(inside).currentFrame(); frame != nullptr; frame = frame->parentFrame()) {
        const auto* table = qobject_cast<const QTextTable*>(frame);
        if (table != nullptr && (starts ? table->firstPosition() : table->lastPosition()) == position) return table;
    }
    return nullptr;
}

// Whether the blocks stand in one frame, and in one cell where that is a table.
bool inOnePlace(const QTextBlock& one, const QTextBlock& other) {
    const QTextCursor at(one);
    const QTextCursor otherAt(other);
    if (at.currentFrame() != otherAt.currentFrame()) return false;
    const QTextTable* table = at.currentTable();
    return table == nullptr || table->cellAt(one.position()) == table->cellAt(other.position());
}

} // namespace
} // namespace blocks_beside_tables

using namespace blocks_beside_tables;

bool IsHiddenBesideTable(const QTextBlock& block) {
    if (!block.isValid() || block.length() > 1 || block.textList() != nullptr) return false;
    const QTextBlock previous = block.previous();
    const QTextBlock next = block.next();
    const bool afterTable = previous.isValid() && tableAt(previous, block.position() - 1, false) != nullptr;
    if (next.isValid() && tableAt(next, block.position() + 1, true) != nullptr) return !afterTable;
    return afterTable && next.isValid() && inOnePlace(block, next);
}

void KeepEmptyParagraphBeforeTable(QTextCursor& cursor) {
    if (cursor.block().length() == 1) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void KeepEmptyParagraphAfterTable(QTextCursor& cursor) {
    const QTextBlock left = cursor.block();
    if (left.length() > 1) return;
    cursor.insertBlock(left.blockFormat(), left.charFormat());
    QTextCursor hidden(left);
    hidden.setBlockFormat(QTextBlockFormat());
    hidden.setBlockCharFormat(QTextCharFormat());
}

} // namespace documents
