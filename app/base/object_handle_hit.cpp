// The hit test of the drawing object that shows handles.

#include "app/base/object_handle_hit.h"

#include "tr10.h"

namespace shell {
namespace object_handle_hit {

constexpr int32_t kDiagramObjects = 0;
constexpr int32_t kSmallestHandleHalf = 8;

} // namespace object_handle_hit

ObjectHandleHit HitOnObjectHandles(int32_t pane, int32_t object, QPoint point, QPoint scroll) {
    using namespace object_handle_hit;
    // Has to come before the record is fetched: it sets the object's values for this pane, and
    // both handle calls below work from that copy.
    SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane, object);
    DrawingObject record{};
    GETDRAWINGOBJECTSTRUCTURE(kDiagramObjects, object, &record);
    ResizeHandles handles{};
    // The handles are laid out from the kind and the first four values. Of the option bits only
    // the lowest is passed on: 6 gives 0, 7 gives 1.
    GETRESIZEHANDLEXYS(&handles, record.kind, record.values[0], record.values[1], record.values[2], record.values[3],
                       kSmallestHandleHalf, kSmallestHandleHalf, record.status == tr10::kObjectGroupContainer ? 1 : 0,
                       record.optionBits & 1);
    const int32_t hit = GETRESIZEHANDLEHOTSPOT(&handles, point.x(), point.y(), &record, 1, scroll.x(), scroll.y(),
                                               GETDOHIGHLIGHTEDOBJECTSLOCKED());
    return {hit, record.kind};
}

} // namespace shell
