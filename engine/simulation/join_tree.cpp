// The depth-first join tree over the test array.

#include "engine/simulation/join_tree.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tr10::sim {

JoinTree::JoinTree(state::FlowMapState& maps, uint32_t mask, size_t root, size_t mostUnits, Kept kept)
    : m_nodes(maps.joinTree.nodes), m_slots(maps.joinTree.slots), m_storage(maps.joinTree) {
    state::JoinTreeStorage::Kept& copy = m_storage.kept;
    if (kept == Kept::TakeOrKeep && (copy.bits & mask) != 0 && copy.root == root) {
        m_nodes = copy.nodes;
        m_slots = copy.slots;
        return;
    }
    m_nodes.clear();
    m_slots.assign(std::max<size_t>(m_slots.size(), 64), {});
    const state::MapGrid<uint32_t>& tests = maps.tests;
    if (!maps.flowMap.sameShape(tests) || !tests.contains(tests.unitAt(root))) return;
    const uint32_t* words = tests.data();
    const uint8_t* codes = std::as_const(maps.flowMap).data();
    const size_t stride = tests.stride();
    const std::array<size_t, 4> steps = {size_t{0} - stride, 1, stride, size_t{0} - 1};
    // The walk takes the same course for any bit that every unit it asks
    // about carries exactly when it carries the tree's own: the bits that
    // differ from it somewhere are gathered.
    uint32_t differing = mask;
    // The ring around the map carries nothing, so neighbours need no bounds test.
    const auto joins = [&](size_t offset) {
        if (codes[offset] == state::kCrossing) return false;
        const bool carries = (words[offset] & mask) != 0;
        differing |= carries ? ~words[offset] : words[offset];
        return carries;
    };
    if (!joins(root)) return;
    std::vector<state::JoinTreeFrame>& stack = m_storage.stack;
    stack.clear();
    enter(root, slotFor(root));
    while (!stack.empty()) {
        state::JoinTreeFrame& frame = stack.back();
        if (frame.nextStep == steps.size()) {
            const uint32_t node = frame.node;
            m_nodes[node].end = static_cast<uint32_t>(m_nodes.size());
            stack.pop_back();
            if (!stack.empty()) {
                state::JoinTreeNode& parent = m_nodes[stack.back().node];
                parent.low = std::min(parent.low, m_nodes[node].low);
            }
            continue;
        }
        const size_t neighbour = m_nodes[frame.node].offset + steps[frame.nextStep++];
        if (!joins(neighbour)) continue;
        // The unit the walk came from is known without the index: a line's
        // units are mostly entered from one neighbour and lead on to another.
        const std::optional<uint32_t> parent =
            stack.size() >= 2 ? std::optional(stack[stack.size() - 2].node) : std::nullopt;
        std::optional<uint32_t> seen;
        state::JoinTreeSlot* slot = nullptr;
        if (parent && m_nodes[*parent].offset == neighbour) {
            seen = parent;
        } else {
            slot = &slotFor(neighbour);
            if (slot->key != 0) seen = slot->preorder;
        }
        if (seen) {
            state::JoinTreeNode& node = m_nodes[frame.node];
            node.low = std::min(node.low, *seen);
        } else if (m_nodes.size() == mostUnits) {
            m_nodes.clear();
            return;
        } else {
            enter(neighbour, *slot);
        }
    }
    if (kept == Kept::TakeOrKeep && ~differing != 0) {
        copy.bits = ~differing;
        copy.root = root;
        copy.nodes = m_nodes;
        copy.slots = m_slots;
    }
}

void JoinTree::forgetKept(state::FlowMapState& maps) { maps.joinTree.kept.bits = 0; }

// The slot is the offset's empty one, found with room for one more unit.
void JoinTree::enter(size_t offset, state::JoinTreeSlot& slot) {
    const auto node = static_cast<uint32_t>(m_nodes.size());
    m_nodes.push_back({static_cast<uint32_t>(offset), 0, node, false});
    slot = {static_cast<uint32_t>(offset + 1), node};
    m_storage.stack.push_back({node, 0});
}

size_t JoinTree::slotOf(size_t offset) const {
    const size_t mask = m_slots.size() - 1;
    const size_t key = offset + 1;
    for (size_t k = (offset * 0x9E3779B97F4A7C15u) >> 20 & mask;; k = (k + 1) & mask) {
        if (m_slots[k].key == 0 || m_slots[k].key == key) return k;
    }
}

// The index grows into the spare table, whose capacity is kept too, before
// a new unit would fill more than half of it.
state::JoinTreeSlot& JoinTree::slotFor(size_t offset) {
    if (2 * (m_nodes.size() + 1) > m_slots.size()) {
        std::vector<state::JoinTreeSlot>& grown = m_storage.grownSlots;
        grown.assign(4 * m_slots.size(), {});
        grown.swap(m_slots);
        for (const state::JoinTreeSlot& slot : grown) {
            if (slot.key != 0) m_slots[slotOf(slot.key - 1)] = slot;
        }
    }
    return m_slots[slotOf(offset)];
}

std::optional<uint32_t> JoinTree::preorderOf(size_t offset) const {
    const state::JoinTreeSlot& slot = m_slots[slotOf(offset)];
    if (slot.key == 0) return std::nullopt;
    return slot.preorder;
}

std::optional<uint32_t> JoinTree::branchOf(uint32_t gridPoint, uint32_t unit) const {
    if (unit <= gridPoint || unit >= m_nodes[gridPoint].end) return std::nullopt;
    uint32_t child = gridPoint + 1;
    while (m_nodes[child].end <= unit) child = m_nodes[child].end;
    return child;
}

bool JoinTree::holdsTarget(uint32_t subtree, const std::vector<size_t>& targets) const {
    return std::ranges::any_of(targets, [&](size_t offset) {
        const std::optional<uint32_t> at = preorderOf(offset);
        return at && !m_nodes[*at].removed && *at >= subtree && *at < m_nodes[subtree].end;
    });
}

bool JoinTree::joinsTargetWithout(size_t gridPoint, size_t unit, const std::vector<size_t>& targets) const {
    if (m_nodes.empty()) return false;
    const std::optional<uint32_t> node = preorderOf(unit);
    if (!node || m_nodes[*node].removed) return false;
    const bool rootIsTarget = std::ranges::find(targets, m_nodes[0].offset) != targets.end();
    const std::optional<uint32_t> point = preorderOf(gridPoint);
    // Without the grid point in the tree, the unit's own path to the root
    // avoids it.
    if (!point || m_nodes[*point].removed) return rootIsTarget;
    const std::optional<uint32_t> branch = branchOf(*point, *node);
    // Outside the grid point's subtree the unit's path to the root avoids it;
    // inside, its branch joins the root when it joins a unit above the grid
    // point (never above the root), and its targets in any case.
    if (!branch) return rootIsTarget;
    return (rootIsTarget && m_nodes[*branch].low < *point) || holdsTarget(*branch, targets);
}

bool JoinTree::removeBranch(size_t gridPoint, size_t unit, const std::vector<size_t>& cleared) {
    const std::optional<uint32_t> node = preorderOf(unit);
    const std::optional<uint32_t> point = preorderOf(gridPoint);
    const std::optional<uint32_t> branch = node && point ? branchOf(*point, *node) : std::nullopt;
    if (!branch) return false;
    const uint32_t end = m_nodes[*branch].end;
    size_t inBranch = 0;
    for (uint32_t k = *branch; k < end; ++k) inBranch += m_nodes[k].removed ? 0 : 1;
    const bool exact = inBranch == cleared.size() && std::ranges::all_of(cleared, [&](size_t offset) {
                           const std::optional<uint32_t> at = preorderOf(offset);
                           return at && !m_nodes[*at].removed && *at >= *branch && *at < end;
                       });
    if (!exact) return false;
    for (uint32_t k = *branch; k < end; ++k) m_nodes[k].removed = true;
    return true;
}

} // namespace tr10::sim
