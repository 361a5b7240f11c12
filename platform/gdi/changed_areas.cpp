// A bitmap's changed rows since its last block copy, and the note that
// drawing leaves in them.

#include "platform/gdi/changed_areas.h"

#include "platform/gdi/surfaces.h"

#include <algorithm>

namespace platform::gdi {
namespace {

bool contains(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

void ChangedAreas::beforeWrite(const QImage& image, const Rect& area) {
    if (!m_known) return;
    if (image.cacheKey() != m_imageKey) {
        m_known = false;
        m_rows.clear();
        return;
    }
    const int32_t left = std::max(area.left, 0);
    const int32_t right = std::min(area.right, image.width());
    if (left >= right) return;
    const int32_t bottom = std::min(area.bottom, static_cast<int32_t>(m_rows.size()));
    for (int32_t y = std::max(area.top, 0); y < bottom; ++y) {
        Span& row = m_rows[static_cast<size_t>(y)];
        if (row.left >= row.right) {
            row = {left, right};
        } else {
            row = {std::min(row.left, left), std::max(row.right, right)};
        }
    }
}

bool ChangedAreas::windowHoldsCopy(const QImage& image, const QImage& window, Shift shift) const {
    return m_known && m_imageKey == image.cacheKey() && m_windowKey == window.cacheKey() && m_shift == shift;
}

// The changed columns of each row of the area, rows with the same columns
// taken together.
std::vector<Rect> ChangedAreas::changedPartsOf(const Rect& area, Shift shift) const {
    if (!contains(m_copied, area)) return {area};
    std::vector<Rect> parts;
    for (int32_t y = area.top; y < area.bottom; ++y) {
        const Span& row = m_rows[static_cast<size_t>(y - shift.y)];
        const int32_t left = std::max(area.left, saturated(row.left + shift.x));
        const int32_t right = std::min(area.right, saturated(row.right + shift.x));
        if (left >= right) continue;
        Rect* last = parts.empty() ? nullptr : &parts.back();
        if (last && last->bottom == y && last->left == left && last->right == right) {
            last->bottom = y + 1;
        } else {
            parts.push_back({left, y, right, y + 1});
        }
    }
    return parts;
}

// A copy into a window that held the block, leaving part of the block as it
// was, keeps the block; any other makes its own area the block.
void ChangedAreas::recordCopy(const QImage& image, const QImage& window, const Rect& area, Shift shift, bool held) {
    if (!held || contains(area, m_copied)) {
        m_known = true;
        m_copied = area;
        m_shift = shift;
        m_rows.assign(static_cast<size_t>(image.height()), Span{});
    }
    m_imageKey = image.cacheKey();
    m_windowKey = window.cacheKey();
}

WriteNote::WriteNote(const DeviceContext& context, const Rect& area)
    : m_bitmap(targetBitmap(context)),
      m_surfaceContext(context.surface && context.surfaceWritten ? &context : nullptr), m_area(area) {
    if (m_bitmap) m_bitmap->changes.beforeWrite(m_bitmap->image, area);
}

WriteNote::~WriteNote() {
    if (m_bitmap) m_bitmap->changes.afterWrite(m_bitmap->image);
    if (m_surfaceContext && !m_area.isEmpty()) m_surfaceContext->surfaceWritten(m_area);
}

} // namespace platform::gdi
