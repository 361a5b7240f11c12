// What drawing changed in a bitmap since it was last copied out in a block,
// so that copying the same block to the same window again takes only that.
#pragma once

#include "platform/gdi/basics.h"

#include <QImage>
#include <vector>

namespace platform::gdi {

// A block copy's offset: destination pixel (u, v) takes source pixel
// (u - x, v - y).
struct Shift {
    int64_t x = 0;
    int64_t y = 0;
    friend bool operator==(const Shift&, const Shift&) = default;
};

// A bitmap's record, row by row, of the columns that changed since its last
// block copy to a window. Nothing is taken on trust: the record holds only
// while the bitmap's image and the window's image still carry the cache keys
// they had after the last noted write and after that copy (Qt gives an image
// a new key on every write access), so a write that went around the record
// makes the next copy a whole one.
class ChangedAreas {
public:
    // Before a write to `image` that stays inside `area`, and after it.
    void beforeWrite(const QImage& image, const Rect& area);
    void afterWrite(const QImage& image) { m_imageKey = image.cacheKey(); }

    // Copies `image` to `window` inside `area` (destination pixels) with
    // `shift` through `copyPart`, given each part to copy: all of `area`
    // unless the window still holds that block from the last copy, then only
    // what changed since.
    template <class CopyPart>
    void copyBlock(const QImage& image, const QImage& window, const Rect& area, Shift shift, CopyPart copyPart) {
        const bool held = windowHoldsCopy(image, window, shift);
        for (const Rect& part : held ? changedPartsOf(area, shift) : std::vector<Rect>{area}) copyPart(part);
        recordCopy(image, window, area, shift, held);
    }

private:
    // A row's changed columns, from left up to (not including) right.
    struct Span {
        int32_t left = 0;
        int32_t right = 0;
    };

    bool windowHoldsCopy(const QImage& image, const QImage& window, Shift shift) const;
    std::vector<Rect> changedPartsOf(const Rect& area, Shift shift) const;
    void recordCopy(const QImage& image, const QImage& window, const Rect& area, Shift shift, bool held);

    // Per image row; only while known.
    std::vector<Span> m_rows;
    bool m_known = false;
    qint64 m_imageKey = 0;
    // The last copy: the window's key after it, its block and its shift.
    qint64 m_windowKey = 0;
    Rect m_copied;
    Shift m_shift;
};

} // namespace platform::gdi
