// The assignment window's tab sets as one table: by the child's class type
// and the set type, the caption, help topic and geometry of the window, and
// its tabs with the parent classes each one lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace simulation {

// What the reaction-type frame shows on a tab: nothing, "Reaction Type" or "Relay Cycle".
enum class ReactionFrame : int32_t { kHidden = 0, kReactionType = 1, kRelayCycle = 2 };

struct AssignmentTab {
    const char* caption;
    // Two-digit parent classes, comma-separated.
    const char* classes;
    ReactionFrame reactionFrame = ReactionFrame::kHidden;
    // With no row selected the frame's first option is still selected.
    bool firstOptionWhenUnselected = false;
};

// Sizes and tops in twips, tops within the window's client area.
struct AssignmentTabSet {
    int32_t childClassType;
    // -1 for any set type.
    int32_t setType;
    const char* caption;
    int32_t helpTopic;
    int32_t windowHeight;
    int32_t tabControlHeight;
    // The row list's area: its top and its height, the latter less where a
    // tab shows the reaction-type frame under it.
    int32_t listTop;
    int32_t listHeight;
    int32_t listHeightAboveFrame;
    bool delayFramesShown;
    std::span<const AssignmentTab> tabs;
};

// The tab set of the child; null for a class type that has none.
const AssignmentTabSet* AssignmentTabSetFor(int32_t childClassType, int32_t setType);
// The set's place in the table, 0 to shell::kAssignmentWindowKinds - 1.
size_t AssignmentTabSetIndex(const AssignmentTabSet& set);

// The window's width in twips, the same for every set, and the tabs in a row.
inline constexpr int32_t kAssignmentWindowWidth = 9510;
inline constexpr int32_t kAssignmentTabsPerRow = 5;

} // namespace simulation
