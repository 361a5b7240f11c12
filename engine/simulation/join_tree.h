// A depth-first tree of the units that carry a bit and join a root unit side
// by side, crossings not passed, with each unit's low point (the smallest
// preorder number its subtree meets through one more join). It proves without
// a walk that a unit still joins the root when one grid point is taken out of
// the wiring.
#pragma once

#include "engine/state/flow_map_state.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tr10::sim {

// Kept in the flow-map state's join-tree storage: one tree at a time.
class JoinTree {
public:
    // With TakeOrKeep, a tree is taken from the copy kept of an earlier one
    // when that was found to fit the bit and the root; otherwise the tree
    // made keeps a copy of itself for the other bits it fits. A kept copy
    // stands for the test array as it was made: the caller forgets it before
    // any bit it may fit changes.
    enum class Kept { None, TakeOrKeep };

    // The tree of the root's units in the test array; empty when the root
    // does not carry the bit, the flow map differs in shape or the units are
    // more than `mostUnits`.
    JoinTree(state::FlowMapState& maps, uint32_t mask, size_t root, size_t mostUnits, Kept kept = Kept::None);

    static void forgetKept(state::FlowMapState& maps);

    size_t size() const { return m_nodes.size(); }

    // True when the unit joins one of the targets (offsets) side by side with
    // the grid point taken out of the wiring: the root, when a target, through
    // a path that avoids the grid point, or a target in the unit's branch
    // beyond it. False when it does not or the tree cannot tell.
    bool joinsTargetWithout(size_t gridPoint, size_t unit, const std::vector<size_t>& targets) const;

    // Takes out of the tree the branch beyond the grid point that holds the
    // unit, when `cleared` (offsets) is exactly that branch's units; false
    // when it is not, and the tree then no longer fits the test array.
    bool removeBranch(size_t gridPoint, size_t unit, const std::vector<size_t>& cleared);

private:
    void enter(size_t offset, state::JoinTreeSlot& slot);
    size_t slotOf(size_t offset) const;
    state::JoinTreeSlot& slotFor(size_t offset);
    std::optional<uint32_t> preorderOf(size_t offset) const;
    // The child of the grid point whose subtree holds the unit, both in the
    // tree; nullopt when the unit lies outside the grid point's subtree.
    std::optional<uint32_t> branchOf(uint32_t gridPoint, uint32_t unit) const;
    // Whether one of the targets lies, not taken out, in the subtree.
    bool holdsTarget(uint32_t subtree, const std::vector<size_t>& targets) const;

    std::vector<state::JoinTreeNode>& m_nodes;
    std::vector<state::JoinTreeSlot>& m_slots;  // a power of two, at most half full
    state::JoinTreeStorage& m_storage;
};

} // namespace tr10::sim
