// The depths of a text's lists from their levels and their indents.

#include "app/documents/lists/list_nesting.h"

#include "app/documents/lists/list_kinds.h"

#include <QTextListFormat>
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

} // namespace list_nesting

void ListNesting::add(QTextList& list, std::optional<int32_t> indentTwips) {
    m_entries.push_back({&list, indentTwips});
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
}

} // namespace documents
