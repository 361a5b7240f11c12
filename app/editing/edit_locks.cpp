// The lock test of design-mode edits.

#include "app/editing/edit_locks.h"

#include "tr10.h"

namespace editing {

namespace {
// Blocks an edit when the diagram's permission flag is 1 or when a layer named in the edit's bit
// mask is locked.
constexpr int32_t kReadPermission = 0;
constexpr int32_t kDiagramLockSlot = 1;
} // namespace

bool EditLocked(int32_t layers) {
    if (ACCESSPERMISSIONFLAG(kReadPermission, kDiagramLockSlot, 0) == 1) return true;
    // A layer lock counts only if its bit is set: kNoLayer (0) passes both tests, and 3 checks
    // both layers.
    if ((layers & kGridLayer) != 0 && GETGLBDISPLAYGRIDLAYERLOCK() != 0) return true;
    return (layers & kDrawingLayer) != 0 && GETGLBDISPLAYDRAWINGLAYERLOCK() != 0;
}

} // namespace editing
