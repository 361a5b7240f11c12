// The four tab sets of the assignment window.

#include "app/forms/simulation/assignment_tab_sets.h"

#include "app/base/program_state.h"

#include <algorithm>
#include <array>

namespace simulation {
namespace assignment_tab_table {

using enum ReactionFrame;

// Describes the assignment window's variants as constant tables: each set points to its own array
// of tabs. Callers look a set up by class type and set type, then can turn the returned reference
// into its position, which works because the lookup hands out the table's own element.
constexpr std::array<AssignmentTab, 10> kContactTabs{{
    {"Standard Relays", "07,61", kReactionType, true},
    {"Interval Relays", "10"},
    {"Recycling Relays", "11"},
    {"Latching Relays", "13,15", kHidden, true},
    {"Alternating Relays", "12,14", kRelayCycle},
    {"One Shot Relays", "22,63"},
    {"Phase Monitors", "64,65", kReactionType, true},
    {"Pushbuttons", "31,32"},
    {"Multi-Position Switches", "37,38,39,40,41,42,43,44"},
    {"Counters", "55,56"},
}};
constexpr std::array<AssignmentTab, 3> kReactionTabs{{
    {"Horns/Buzzers", "04"},
    {"Indicator Lights", "05,58"},
    {"Motors", "35,36,62"},
}};
constexpr std::array<AssignmentTab, 1> kSwitchTabs{{{"Switches", "02,03,27"}}};
constexpr std::array<AssignmentTab, 1> kCommonPointTabs{{{"Common Points", "06"}}};

constexpr std::array<AssignmentTabSet, 4> kTabSets{{
    {10, -1, "Contact Assignment", 2150, 5790, 4065, 1185, 3240, 2520, false, kContactTabs},
    {2, 0, "Associated Reaction Assignment", 2050, 5775, 2340, 885, 1800, 1800, true, kReactionTabs},
    {2, 1, "Switch Grouping", 2100, 5625, 3765, 885, 3240, 3240, false, kSwitchTabs},
    {5, -1, "Common Point Group Assignment", 2000, 5625, 3765, 885, 3240, 3240, false, kCommonPointTabs},
}};

// Keeps set positions within the number of window kinds declared elsewhere.
static_assert(kTabSets.size() == shell::kAssignmentWindowKinds);

} // namespace assignment_tab_table

const AssignmentTabSet* AssignmentTabSetFor(int32_t childClassType, int32_t setType) {
    const auto& sets = assignment_tab_table::kTabSets;
    // The first match wins: (2, 1) passes over the set for (2, 0) and finds "Switch Grouping",
    // while (2, 5) finds none and gives null.
    const auto found = std::find_if(sets.begin(), sets.end(), [&](const AssignmentTabSet& set) {
        return set.childClassType == childClassType && (set.setType == -1 || set.setType == setType);
    });
    return found == sets.end() ? nullptr : &*found;
}

size_t AssignmentTabSetIndex(const AssignmentTabSet& set) {
    // Subtracts addresses, so the argument must be the table's element itself, never a copy.
    return static_cast<size_t>(&set - assignment_tab_table::kTabSets.data());
}

} // namespace simulation
