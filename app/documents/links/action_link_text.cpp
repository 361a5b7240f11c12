// Reading and rewriting the data text of simulation action links.

#include "app/documents/links/action_link_text.h"

#include <QStringList>
#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace documents {
namespace action_link_text {

// Converts between link text, a marker followed by comma-separated numbers, and groups of five
// values. Reading goes through groupsOf and writing through textOf, for parsing and editing alike.
// An edit changes a parsed copy and rewrites the text only at the end, so a call that fails leaves
// linkData as it was.
constexpr int32_t kValuesPerGroup = 5;
// The limit for appending and for a parsed record; longer text is still valid and its further
// groups can be counted and edited.
constexpr int32_t kSlots = 10;

qsizetype markerLength() { return qsizetype(std::strlen(kActionLinkMarker)); }

// A number as the program reads one: leading blanks skipped, an optional
// sign, then digits up to the first other character; none reads as 0.
int32_t readNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    // For example "  -12x" reads as -12, while "- 5" reads as 0 because the blank after the sign
    // ends the number.
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Capping at every digit keeps the 64-bit value from overflowing however long the text is:
        // "99999999999" gives 2147483647.
        value = std::min<int64_t>(value * 10 + (text[i].unicode() - u'0'), std::numeric_limits<int32_t>::max());
    }
    return static_cast<int32_t>(negative ? -value : value);
}

// The groups of valid link data: at least one, each of five numbers; none
// for any other text.
std::optional<std::vector<ActionLinkGroup>> groupsOf(const QString& linkData) {
    if (!IsActionLinkData(linkData)) return std::nullopt;
    const QStringList values = linkData.mid(markerLength()).split(u',');
    // Splitting an empty string yields one empty value, so the bare marker is refused here. A
    // trailing comma is refused too, as it makes six values out of five.
    if (values.size() % kValuesPerGroup != 0) return std::nullopt;
    std::vector<ActionLinkGroup> groups;
    for (qsizetype i = 0; i < values.size(); i += kValuesPerGroup) {
        // Values are taken by position, so the member order of ActionLinkGroup must match the
        // order in which textOf writes them.
        groups.push_back({readNumber(values[i]), readNumber(values[i + 1]), readNumber(values[i + 2]),
                          readNumber(values[i + 3]), readNumber(values[i + 4])});
    }
    return groups;
}

QString textOf(const std::vector<ActionLinkGroup>& groups) {
    QStringList numbers;
    for (const ActionLinkGroup& g : groups) {
        for (const int32_t value : {g.classType, g.rung, g.column, g.position, g.action}) {
            numbers << QString::number(value);
        }
    }
    return QLatin1String(kActionLinkMarker) + numbers.join(u',');
}

bool validNewGroup(const ActionLinkGroup& g) {
    return g.classType >= 1 && g.rung >= 1 && g.column >= 1 && (g.position == 0 || g.position == 1) &&
           g.action >= 0;
}

// A new group goes after the others; a link with no group yet (the bare
// marker) gets no comma before it.
int32_t appendGroup(QString& linkData, const ActionLinkGroup& values) {
    std::vector<ActionLinkGroup> groups;
    // The bare marker is handled apart because groupsOf rejects it; anything longer must parse in
    // full.
    if (linkData.size() > markerLength()) {
        std::optional<std::vector<ActionLinkGroup>> read = groupsOf(linkData);
        if (!read) return -1;
        groups = std::move(*read);
    } else if (!IsActionLinkData(linkData)) {
        return -1;
    }
    // A full link answers 0 and bad input -1. Fullness is tested first, so a link with ten groups
    // gives 0 whatever the new values are.
    if (groups.size() >= size_t(kSlots)) return 0;
    if (!validNewGroup(values)) return -1;
    groups.push_back(values);
    linkData = textOf(groups);
    // The new count is also the new group's number: appending to two groups returns 3.
    return static_cast<int32_t>(groups.size());
}

int32_t editGroup(QString& linkData, std::vector<ActionLinkGroup>& groups, int32_t mode, size_t index,
                  ActionLinkGroup& values) {
    switch (mode) {
    // Reading returns at once, so the text is not rewritten.
    case kReadGroup: values = groups[index]; return 0;
    case kReplaceGroup: groups[index] = values; break;
    case kDeleteGroup:
        // The last group is zeroed instead of erased, since text without numbers would no longer
        // parse. The link then still counts one group.
        if (groups.size() == 1) groups[0] = {};
        else groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(index));
        break;
    default: return -1;
    }
    linkData = textOf(groups);
    return 0;
}

} // namespace action_link_text

PanelButtonStructure ParseActionLinkText(const QString& linkData) {
    using namespace action_link_text;
    // Starts zeroed, so invalid text is reported by an actionCount of 0.
    PanelButtonStructure record{};
    const std::optional<std::vector<ActionLinkGroup>> groups = groupsOf(linkData);
    if (!groups) return record;
    const size_t count = std::min(groups->size(), size_t(kSlots));
    // Group 0 goes to slot 1 and so on; of twelve groups the first ten are taken.
    for (size_t slot = 1; slot <= count; ++slot) {
        const ActionLinkGroup& g = (*groups)[slot - 1];
        record.rungs[slot] = g.rung;
        record.sides[slot] = g.position;
        record.columns[slot] = g.column;
        record.classTypes[slot] = g.classType;
        record.actionCodes[slot] = g.action;
    }
    record.actionCount = static_cast<int32_t>(count);
    return record;
}

int32_t EditActionLinkText(QString& linkData, int32_t mode, int32_t group, ActionLinkGroup& values) {
    using namespace action_link_text;
    // Appending comes before the parse because it also accepts the bare marker, which groupsOf
    // refuses.
    if (mode == kAppendGroup) return appendGroup(linkData, values);
    std::optional<std::vector<ActionLinkGroup>> groups = groupsOf(linkData);
    if (!groups) return -1;
    if (mode == kCountGroups) return static_cast<int32_t>(groups->size());
    // Groups count from 1. Testing for values below 1 first keeps a negative number from becoming
    // a huge size_t.
    if (group < 1 || size_t(group) > groups->size()) return -1;
    return editGroup(linkData, *groups, mode, size_t(group - 1), values);
}

} // namespace documents
