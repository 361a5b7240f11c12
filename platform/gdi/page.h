// Page device contexts: the same drawing calls on a paged device (a PDF
// writer or a printer), painted with QPainter; pictures are painted the same
// way on their surface. The functions here take device dots (the callers
// apply the mapping), and a dot x covers x..x+1 on the page, so a page
// rasterised at the device's resolution shows the pixels a bitmap would.
// Pages cannot be read back and ignore the mix mode (paper cannot be
// inverted); pictures invert with R2_NOT.
#pragma once

#include "platform/gdi/basics.h"

#include <QPointF>
#include <memory>
#include <span>
#include <vector>

class QImage;
class QPagedPaintDevice;
class QPainter;

namespace platform::gdi {

class Brush;
class DeviceContext;
class Pen;
class WriteNote;

// A device context that draws on the device's pages, from the first page on;
// 0 when the device cannot be painted on. The device must outlive the device
// context; deleting the device context finishes the document.
Handle createPageDC(QPagedPaintDevice& device);

// Ends the current page and starts the next one.
bool startNewPage(Handle deviceContext);

// The page counterparts of the drawing functions; coordinates are those of
// the bitmap rasteriser (pixel centres on whole numbers).
namespace page {

// The painter of a page or picture for one drawing call, its clip region
// applied: a page's own painter, saved and restored, or one opened on a
// picture's surface for the call alone, so that the surface is never read
// while a painter is open on it. The picture's window is told of the
// drawable area when the call ends.
class Painting {
public:
    explicit Painting(DeviceContext& context);
    ~Painting();
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;
    QPainter& painter() { return *m_painter; }

private:
    std::unique_ptr<WriteNote> m_note;
    std::unique_ptr<QPainter> m_own;
    QPainter* m_painter;
};

// The selected pen in device dots: width 0 is one dot at any scale, a width
// n is n logical units (at least one dot).
Pen devicePen(const DeviceContext& context);

// Lines through the points, the last pixel left out (one-pixel pens).
void strokeLines(DeviceContext& context, std::span<const Point> points);
// A closed outline drawn by the pen and filled by the brush; with the null
// pen `brushOutline` is filled instead.
void drawShape(DeviceContext& context, const std::vector<QPointF>& outline, const std::vector<QPointF>& brushOutline);
void strokeOpenPath(DeviceContext& context, const std::vector<QPointF>& path);
void fillRect(DeviceContext& context, const Rect& rectangle, const Brush& brush);
void setPixel(DeviceContext& context, Point point, ColorRef colour);
void drawImage(DeviceContext& context, const Rect& target, const QImage& source, Point sourceOrigin);

} // namespace page

} // namespace platform::gdi
