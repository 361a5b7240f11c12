// Each paragraph's top margin as its own space before and the space after
// of the paragraph just before it; a cell's last one's space after under it.

#include "app/documents/exchange/paragraph_spacing.h"

#include "app/documents/tables/table_padding.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTextTableCell>
#include <utility>
#include <vector>

namespace documents {
namespace paragraph_spacing {

// The paragraph's own space before while its top margin holds more; below
// 0 where it gives none of its own.
constexpr int kOwnSpaceBeforeProperty = QTextFormat::UserProperty + 851;
constexpr double kNoOwnSpace = -1;

// Qt lays each frame and each table cell out on its own: a paragraph follows
// another where both are in the same frame and cell, nothing between them.
bool followsInFlow(const QTextBlock& before, const QTextBlock& block) {
    if (!before.isValid()) return false;
    QTextFrame* frame = QTextCursor(block).currentFrame();
    if (QTextCursor(before).currentFrame() != frame) return false;
    const auto* table = qobject_cast<QTextTable*>(frame);
    return table == nullptr || table->cellAt(before.position()) == table->cellAt(block.position());
}

// The block's format with its top margin its own space before and the space
// after given; none where it has it already.
std::optional<QTextBlockFormat> spaced(const QTextBlock& block, double after) {
    QTextBlockFormat format = block.blockFormat();
    const std::optional<double> own = OwnSpaceBefore(format);
    if (after > 0) {
        format.setTopMargin(own.value_or(0) + after);
        format.setProperty(kOwnSpaceBeforeProperty, own.value_or(kNoOwnSpace));
    } else {
        format.clearProperty(kOwnSpaceBeforeProperty);
        if (own) {
            format.setTopMargin(*own);
        } else {
            format.clearProperty(QTextFormat::BlockTopMargin);
        }
    }
    if (format == block.blockFormat()) return std::nullopt;
    return format;
}

// A table cell's format to be set, by its table and its first position,
// which stay while the formats of the text change.
struct CellChange {
    QTextTable* table;
    int position;
    QTextCharFormat format;
};

// Where the block is the last paragraph directly in a table cell, the cell's
// format with the space after laid out under it; none where it has it already.
std::optional<CellChange> carried(const QTextBlock& block, double after) {
    auto* table = qobject_cast<QTextTable*>(QTextCursor(block).currentFrame());
    if (table == nullptr) return std::nullopt;
    const QTextTableCell cell = table->cellAt(block.position());
    if (cell.lastCursorPosition().block() != block) return std::nullopt;
    const QTextCharFormat format = WithSpaceAfterCarried(cell, after, table->format());
    if (format == cell.format()) return std::nullopt;
    return CellChange{table, cell.firstPosition(), format};
}

// The text's spacing changes: the paragraphs' formats and their cells'.
struct SpacingChanges {
    std::vector<std::pair<QTextBlock, QTextBlockFormat>> paragraphs;
    std::vector<CellChange> cells;
    bool empty() const { return paragraphs.empty() && cells.empty(); }
};

void make(QTextCursor& cursor, const SpacingChanges& changes) {
    for (const auto& [block, format] : changes.paragraphs) {
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    for (const CellChange& change : changes.cells) change.table->cellAt(change.position).setFormat(change.format);
}

} // namespace paragraph_spacing

using namespace paragraph_spacing;

std::optional<double> OwnSpaceBefore(const QTextBlockFormat& format) {
    if (format.hasProperty(kOwnSpaceBeforeProperty)) {
        const double own = format.doubleProperty(kOwnSpaceBeforeProperty);
        return own < 0 ? std::nullopt : std::optional<double>(own);
    }
    if (!format.hasProperty(QTextFormat::BlockTopMargin)) return std::nullopt;
    return format.topMargin();
}

void SetOwnSpaceBefore(QTextBlockFormat& format, double pixels) {
    format.setTopMargin(pixels);
    format.setProperty(kOwnSpaceBeforeProperty, pixels);
}

// The changes are found first and made after, so that a text already spaced
// is not touched at all.
void AddParagraphSpacing(QTextDocument& text, int from, int to, SpacingStep step) {
    SpacingChanges changes;
    const QTextBlock last = text.findBlock(to).next();
    for (QTextBlock block = text.findBlock(from); block.isValid(); block = block.next()) {
        const QTextBlock before = block.previous();
        const double after = followsInFlow(before, block) ? before.blockFormat().bottomMargin() : 0;
        if (const std::optional<QTextBlockFormat> format = spaced(block, after)) {
            changes.paragraphs.emplace_back(block, *format);
        }
        if (std::optional<CellChange> cell = carried(block, block.blockFormat().bottomMargin())) {
            changes.cells.push_back(std::move(*cell));
        }
        if (block == last) break;
    }
    if (changes.empty()) return;
    QTextCursor cursor(&text);
    if (step == SpacingStep::JoinsLast) {
        cursor.joinPreviousEditBlock();
    } else {
        cursor.beginEditBlock();
    }
    make(cursor, changes);
    cursor.endEditBlock();
}

void DropParagraphSpacing(QTextDocument& text) {
    SpacingChanges changes;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (const std::optional<QTextBlockFormat> format = spaced(block, 0)) {
            changes.paragraphs.emplace_back(block, *format);
        }
        if (std::optional<CellChange> cell = carried(block, 0)) changes.cells.push_back(std::move(*cell));
    }
    QTextCursor cursor(&text);
    make(cursor, changes);
}

} // namespace documents
