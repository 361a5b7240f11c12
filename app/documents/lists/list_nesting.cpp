// The depths of a text's lists from their levels and their indents, and
// their items' text at the indents the file gives them.

#include "app/documents/lists/list_nesting.h"

#include "app/documents/lists/list_item_indents.h"
#include "app/documents/lists/list_kinds.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextListFormat>
#include <QVariant>
#include <algorithm>
#include <set>

namespace documents {
namespace list_nesting {

// Indents less than an eighth of an inch apart stand at one depth.
constexpr int32_t kLeastStepTwips = 180;

// The least indent of each depth, from the shallowest.
std::vector<int32_t> depthStarts(const std::set<int32_t>& indents) {
    std::vector<int32_t> starts;
    for (const int32_t indent : indents) {
        if (starts.empty() || indent - starts.back() >= kLeastStepTwips) starts.push_back(indent);
    }
    return starts;
}

int depthOf(int32_t indent, const std::vector<int32_t>& starts) {
    return int(std::upper_bound(starts.begin(), starts.end(), indent) - starts.begin()) - 1;
}

// An item's text indent from the file, until its list has its depth.
constexpr int kItemIndentProperty = QTextFormat::UserProperty + 848;

void placeItems(const QTextList& list) {
    for (int index = 0; index < list.count(); ++index) {
        const QTextBlock item = list.item(index);
        const QVariant indent = item.blockFormat().property(kItemIndentProperty);
        if (!indent.isValid()) continue;
        QTextCursor cursor(item);
        QTextBlockFormat format = cursor.blockFormat();
        format.clearProperty(kItemIndentProperty);
        cursor.setBlockFormat(format);
        PlaceListItem(item, indent.toInt());
    }
}

} // namespace list_nesting

void ListNesting::add(QTextList& list, std::optional<int32_t> indentTwips) {
    m_entries.push_back({&list, indentTwips});
    m_added.insert(&list);
}

void ListNesting::addItem(QTextCursor& item, std::optional<int32_t> indentTwips) const {
    if (!indentTwips || m_added.count(item.currentList()) == 0) return;
    QTextBlockFormat format;
    format.setProperty(list_nesting::kItemIndentProperty, *indentTwips);
    item.mergeBlockFormat(format);
}

void ListNesting::nest() const {
    using namespace list_nesting;
    std::set<int32_t> indents;
    for (const Entry& entry : m_entries) {
        if (entry.list && entry.indent) indents.insert(*entry.indent);
    }
    const std::vector<int32_t> starts = depthStarts(indents);
    for (const Entry& entry : m_entries) {
        if (!entry.list) continue;
        const int byIndent = entry.indent ? depthOf(*entry.indent, starts) : 0;
        QTextListFormat format = entry.list->format();
        format.setIndent(std::clamp(std::max(ListLevelOf(format), byIndent), 0, kMostListLevels - 1) + 1);
        entry.list->setFormat(format);
    }
    for (const Entry& entry : m_entries) {
        if (entry.list) list_nesting::placeItems(*entry.list);
    }
}

} // namespace documents
