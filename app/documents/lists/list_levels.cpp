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

// Whether two lists number alike: in one style, and for a file's numbering,
// at one level of one instance of it.
bool numberAlike(const QTextListFormat& one, const QTextListFormat& other) {
    if (one.style() != other.style()) return false;
    const std::optional<ListLabelPlace> first = ListLabelPlaceOf(one);
    const std::optional<ListLabelPlace> second = ListLabelPlaceOf(other);
    if (!first || !second) return !first && !second;
    return first->numbering.identity == second->numbering.identity &&
           first->numbering.instance == second->numbering.instance && first->level == second->level;
}

// The list of the items just before the first paragraph at the format's
// indent, past any deeper ones; none where a shallower item comes first.
QTextList* listAtIndentBefore(const QTextBlock& first, const QTextListFormat& format) {
    for (QTextBlock block = first.previous(); block.isValid(); block = block.previous()) {
        QTextList* list = block.textList();
        if (list == nullptr) return nullptr;
        const int indent = list->format().indent();
        if (indent > format.indent()) continue;
        return indent == format.indent() ? list : nullptr;
    }
    return nullptr;
}

// That list when it numbers as the format does.
QTextList* listToJoin(const QTextBlock& first, const QTextListFormat& format) {
    QTextList* list = listAtIndentBefore(first, format);
    return list != nullptr && numberAlike(list->format(), format) ? list : nullptr;
}

// The list an item moved to the format's level joins: of a file's numbering,
// that level's list; of Qt's own, the level's list in any style of Qt's.
QTextList* levelToJoin(const QTextBlock& item, const QTextListFormat& format) {
    QTextList* list = listAtIndentBefore(item, format);
    if (list == nullptr) return nullptr;
    const bool joins = ListLabelPlaceOf(format) ? numberAlike(list->format(), format) : !ListLabelPlaceOf(list->format());
    return joins ? list : nullptr;
}

// The distinct lists of a text, in the order of their first items.
std::vector<QTextList*> listsOf(const QTextDocument& text) {
    std::vector<QTextList*> lists;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        QTextList* list = block.textList();
        if (list != nullptr && std::find(lists.begin(), lists.end(), list) == lists.end()) lists.push_back(list);
    }
    return lists;
}

// Whether a list of Qt's own style takes the place of a file's numbering
// level in a list: the same indent, every item of the list.
bool restylesLevel(const QTextList& list, const QTextListFormat& format) {
    return ListLabelPlaceOf(list.format()) && !ListLabelPlaceOf(format) && list.format().indent() == format.indent();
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
        if (restylesLevel(*current, format)) {
            SetListStyle(*current, format.style());
        } else {
            current->setFormat(format);
        }
    } else {
        cursor.createList(format);
    }
    cursor.endEditBlock();
}

void SetListStyle(QTextList& list, QTextListFormat::Style style) {
    QTextCursor cursor(list.document());
    cursor.beginEditBlock();
    const std::optional<ListLabelPlace> place = ListLabelPlaceOf(list.format());
    if (!place) {
        QTextListFormat format = list.format();
        format.setStyle(style);
        list.setFormat(format);
    } else {
        const ListLevelLabel label = WithLevelStyle(place->numbering, place->level, style).levels[std::size_t(place->level)];
        for (QTextList* other : listsOf(*list.document())) {
            std::optional<ListLabelPlace> same = ListLabelPlaceOf(other->format());
            if (!same || same->numbering.identity != place->numbering.identity) continue;
            ListLevelLabel& level = same->numbering.levels[std::size_t(place->level)];
            level.numberFormat = label.numberFormat;
            level.text = label.text;
            other->setFormat(RenumberedListFormat(other->format(), same->numbering));
        }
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
        if (format.indent() == own.indent()) continue;
        const QTextList* level = levelToJoin(block, format);
        ApplyListToSelection(QTextCursor(block), level != nullptr ? level->format() : format);
    }
    cursor.endEditBlock();
    return true;
}

} // namespace documents
