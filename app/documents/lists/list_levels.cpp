// Lists and levels of the selected paragraphs.

#include "app/documents/lists/list_levels.h"

#include "app/documents/lists/list_labels.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <optional>
#include <vector>

namespace documents {
namespace list_levels {

// The selection's paragraphs, whole.
std::vector<QTextBlock> selectedBlocks(const QTextCursor& cursor) {
    const QTextDocument* document = cursor.document();
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    std::vector<QTextBlock> blocks;
    for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
        blocks.push_back(block);
        if (block == last) break;
    }
    return blocks;
}

bool holdsWholeList(const std::vector<QTextBlock>& blocks, const QTextList& list) {
    const auto inList = [&list](const QTextBlock& block) { return block.textList() == &list; };
    return std::count_if(blocks.begin(), blocks.end(), inList) == list.count();
}

// Whether two lists number alike: in one style, and for a file's numbering, at one level of it.
bool numberAlike(const QTextListFormat& one, const QTextListFormat& other) {
    if (one.style() != other.style()) return false;
    const std::optional<ListLabelPlace> first = ListLabelPlaceOf(one);
    const std::optional<ListLabelPlace> second = ListLabelPlaceOf(other);
    if (!first || !second) return !first && !second;
    return first->numbering.identity == second->numbering.identity && first->level == second->level;
}

// The list of the items just before the first paragraph, past any deeper
// ones, when it numbers as the format does.
QTextList* listToJoin(const QTextBlock& first, const QTextListFormat& format) {
    for (QTextBlock block = first.previous(); block.isValid(); block = block.previous()) {
        QTextList* list = block.textList();
        if (list == nullptr) return nullptr;
        const QTextListFormat own = list->format();
        if (own.indent() > format.indent()) continue;
        return own.indent() == format.indent() && numberAlike(own, format) ? list : nullptr;
    }
    return nullptr;
}

} // namespace list_levels

using namespace list_levels;

void ApplyListToSelection(QTextCursor cursor, const QTextListFormat& format) {
    const std::vector<QTextBlock> blocks = selectedBlocks(cursor);
    QTextList* current = cursor.currentList();
    QTextList* joined = listToJoin(blocks.front(), format);
    cursor.beginEditBlock();
    if (joined != nullptr && joined != current) {
        for (const QTextBlock& block : blocks) joined->add(block);
    } else if (current != nullptr && holdsWholeList(blocks, *current)) {
        current->setFormat(format);
    } else {
        cursor.createList(format);
    }
    cursor.endEditBlock();
}

void EndListOfSelection(QTextCursor cursor) {
    cursor.beginEditBlock();
    for (const QTextBlock& block : selectedBlocks(cursor)) {
        if (QTextList* list = block.textList()) list->remove(block);
        QTextCursor at(block);
        QTextBlockFormat format = at.blockFormat();
        format.setIndent(0);
        format.clearProperty(QTextFormat::BlockLeftMargin);
        at.setBlockFormat(format);
    }
    cursor.endEditBlock();
}

// Each item moves on its own, in the order of the text, so that each joins
// the items moved before it or the list of its new level before them.
bool ShiftListLevel(QTextCursor cursor, int step) {
    const std::vector<QTextBlock> blocks = selectedBlocks(cursor);
    const auto listed = [](const QTextBlock& block) { return block.textList() != nullptr; };
    if (!std::all_of(blocks.begin(), blocks.end(), listed)) return false;
    cursor.beginEditBlock();
    for (const QTextBlock& block : blocks) {
        const QTextListFormat own = block.textList()->format();
        const QTextListFormat format = ShiftedListFormat(own, step, kMostListIndent);
        if (format.indent() != own.indent()) ApplyListToSelection(QTextCursor(block), format);
    }
    cursor.endEditBlock();
    return true;
}

} // namespace documents
