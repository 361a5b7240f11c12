// What the assignment window reads of its child cell when it opens: the
// child's current relation (its assignment, its parent or group partner, the
// mode of its contacts) and the reaction delays of a reacting switch, with
// the encoding of "Manual Reset" that storing writes.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace simulation {

// The class types and the class the assignment window tells apart.
inline constexpr int32_t kSwitchClassType = 2;
inline constexpr int32_t kCommonPointClassType = 5;
inline constexpr int32_t kContactClassType = 10;
inline constexpr int32_t kMotorClassType = 18;
inline constexpr int32_t kCommonPointClass = 6;
// Set types of the window: a parent for the child, or a switch group.
inline constexpr int32_t kAssignmentSet = 0;
inline constexpr int32_t kSwitchGroupSet = 1;

// The child cell the window serves, its class type and class, and the set type.
struct AssignmentChild {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
    int32_t classType = 0;
    int32_t symbolClass = 0;
    int32_t setType = kAssignmentSet;

    bool isCommonPoint() const { return classType == kCommonPointClassType; }
    bool isSwitchGrouping() const { return classType == kSwitchClassType && setType == kSwitchGroupSet; }
    bool isReactingSwitch() const { return classType == kSwitchClassType && setType != kSwitchGroupSet; }
};

using CellPosition = std::array<int32_t, 3>;

// A reacting switch's delays before activation and deactivation, in
// seconds, and whether it waits for a manual reset.
struct ReactionDelays {
    float activation = 0;
    float deactivation = 0;
    bool manualReset = false;
};

// The child's relation as the window opens on it.
struct ChildRelation {
    // The child's LadAssignment, 0 when it has none (always for a common point).
    int32_t assignmentIndex = 0;
    // Its parent, or for switch grouping the first member of its group.
    std::optional<CellPosition> parent;
    // The mode of its assignment (0 or 1).
    int32_t mode = 0;
    ReactionDelays delays;
};

ChildRelation ReadChildRelation(const AssignmentChild& child);

// The delays as a cell's two properties hold them: a negative second
// property is "Manual Reset" of its absolute value, kManualResetNoDelay a
// manual reset without delay.
inline constexpr float kManualResetNoDelay = -999999.0f;
ReactionDelays ReadReactionDelays(float property1, float property2);
// The second property that stores the deactivation delay.
float StoredDeactivationDelay(const ReactionDelays& delays);

// The header of the window's first column ("Type", or "Group" for the two
// group kinds), the current assignment's text (a parent's description on one
// line, "No Description", a group, or "<No Assignment>") and the parent's
// class (0 for none or a group), which chooses the tab the window opens on.
struct CurrentAssignment {
    QString header;
    QString text;
    int32_t parentClass = 0;
};
CurrentAssignment ReadCurrentAssignment(const AssignmentChild& child, const ChildRelation& relation);

} // namespace simulation
