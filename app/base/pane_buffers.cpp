// The panes' back buffers, the object and snap-grid bitmaps, the redraw and
// the rebuild of the panes after a layout change.

#include "app/base/pane_buffers.h"

#include "app/base/app_message_box.h"
#include "app/base/pane_drawing.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"

#include <QApplication>
#include <QCursor>
#include <algorithm>

namespace shell {
namespace gdi = platform::gdi;
namespace {


// Makes, hands over and frees the bitmaps the engine draws in, each held in a record of a bitmap,
// its memory device context and the object that was selected there before. The two pane records
// live in the program state, while object and snap-grid records belong to the caller. Redraw,
// clear and paint first check for a live buffer, so a pane without one is skipped. A layout change
// first places the panes, because the buffers take their size from the picture boxes, then
// registers the boxes, renews the buffers and tells the window.
std::optional<PictureWindow> pictureWindow(int32_t index) {
    DiagramPaneWindows* windows = Program().windows.PaneWindows;
    return windows != nullptr ? windows->pictureWindow(index) : std::nullopt;
}

// Guards the indexes into the pane arrays of the program state: picture boxes 2 to 4 have no back
// buffer and must not reach them.
bool isDiagramPane(int32_t pane) { return pane == 0 || pane == 1; }

// A bitmap of the size, compatible with the device context, selected into a
// new memory context with a transparent background; an empty record when
// either cannot be made.
std::optional<BitmapObject> makeBitmapObject(platform::Handle compatibleWith, int32_t width, int32_t height) {
    const platform::Handle bitmap = gdi::createCompatibleBitmap(compatibleWith, width, height);
    if (bitmap == 0) return std::nullopt;
    const platform::Handle memoryDc = gdi::createCompatibleDC(compatibleWith);
    if (memoryDc == 0) {
        // No record holds the bitmap yet, so it has to be freed here or its handle is lost.
        gdi::deleteObject(bitmap);
        return std::nullopt;
    }
    // The object selected before is kept in the record, since GDI does not delete a bitmap that is
    // still selected; freeBitmapObject puts it back first.
    const platform::Handle previous = gdi::selectObject(memoryDc, bitmap);
    gdi::setBkMode(memoryDc, gdi::TRANSPARENT);
    return BitmapObject{bitmap, memoryDc, previous};
}

// Zero handles are skipped and the record is emptied at the end, so freeing an empty or already
// freed record does nothing.
void freeBitmapObject(BitmapObject& object) {
    if (object.memoryDc != 0) {
        gdi::selectObject(object.memoryDc, object.previousObject);
        gdi::deleteDC(object.memoryDc);
    }
    if (object.bitmap != 0) gdi::deleteObject(object.bitmap);
    object = BitmapObject{};
}

void reportBufferFailure(int32_t pane) {
    if (Program().PaneBufferFailureShown[pane]) return;
    // Set before the message appears, so that a second failure while it is up adds no second
    // message.
    Program().PaneBufferFailureShown[pane] = true;
    AppMsgBox(QStringLiteral("The picture of diagram pane %1 cannot be made at its present size. "
                             "The pane stays empty until its size changes.")
                  .arg(pane + 1),
              platform::user::MB_ICONEXCLAMATION);
}

bool hasBuffer(int32_t pane) { return isDiagramPane(pane) && Program().PaneBuffers[pane].memoryDc != 0; }

void drawPane(int32_t pane) {
    if (hasBuffer(pane)) DrawWholePane(pane, true, shell::Program().CurrentHighlightArea);
}

void clearPane(int32_t pane) {
    if (hasBuffer(pane)) EraseBackBuffer(pane);
}

// Without a window, or without that box, zeros are registered in place of the earlier handles and
// size.
void registerPictureBox(int32_t pane) {
    const PictureWindow box = pictureWindow(pane).value_or(PictureWindow{});
    SETDLLPICTUREBOXARRAY(pane, box.deviceContext, box.window, box.scaleWidth, box.scaleHeight);
}

} // namespace

void SetDiagramPaneWindows(DiagramPaneWindows* windows) { Program().windows.PaneWindows = windows; }

DiagramPaneWindows* CurrentDiagramPaneWindows() { return Program().windows.PaneWindows; }

void ZoomDiagramPane(int32_t pane, float zoom) {
    if (DiagramPaneWindows* windows = CurrentDiagramPaneWindows()) {
        windows->zoomPane(pane, zoom);
    } else {
        SETSCREENZOOMVALUE(pane, zoom);
    }
}

// Overwrites the pane's record without freeing it, so a pane that has a buffer must go through
// RecreateBitmapObject.
bool CreateBitmapObject(int32_t pane) {
    if (!isDiagramPane(pane)) return false;
    const std::optional<PictureWindow> box = pictureWindow(pane);
    std::optional<BitmapObject> buffer;
    if (box) buffer = makeBitmapObject(box->deviceContext, box->scaleWidth, box->scaleHeight);
    Program().PaneBuffers[pane] = buffer.value_or(BitmapObject{});
    // The engine is handed the record even when it is empty, and before EraseBackBuffer, which
    // names only the pane and leaves finding the buffer to the engine.
    SETDLLBITMAPARRAY(pane, &Program().PaneBuffers[pane]);
    if (!buffer) {
        reportBufferFailure(pane);
        return false;
    }
    // A success arms the message again, so a later failure of this pane is reported anew.
    Program().PaneBufferFailureShown[pane] = false;
    EraseBackBuffer(pane);
    return true;
}

void ReleaseBitmapObject(int32_t pane) {
    if (!isDiagramPane(pane)) return;
    freeBitmapObject(Program().PaneBuffers[pane]);
    // Handing over the emptied record tells the engine that the old handles are gone.
    SETDLLBITMAPARRAY(pane, &Program().PaneBuffers[pane]);
}

bool RecreateBitmapObject(int32_t pane) {
    ReleaseBitmapObject(pane);
    return CreateBitmapObject(pane);
}

bool CreateObjectBuffer(BitmapObject& buffer, int32_t slot) {
    const std::optional<PictureWindow> scratch = pictureWindow(kScratchPicture);
    std::optional<BitmapObject> made;
    if (scratch) made = makeBitmapObject(scratch->deviceContext, scratch->scaleWidth, scratch->scaleHeight);
    buffer = made.value_or(BitmapObject{});
    // The engine gets the address of the caller's own record. On failure nothing is registered,
    // though the record is emptied either way.
    if (made && slot >= 0) SETDLLBITMAPOBJECTARRAY(slot, &buffer);
    return made.has_value();
}

void FreeObjectBuffer(BitmapObject& buffer) { freeBitmapObject(buffer); }

bool CreateSnapGridBitmap(int32_t pane, BitmapObject& bitmap) {
    const int32_t width = GETSNAPGRIDBITMAPSIZE(pane, 0);
    const int32_t height = GETSNAPGRIDBITMAPSIZE(pane, 1);
    // Pane 0's buffer is the model for either pane's grid bitmap, so it is made first;
    // ResizeDiagramWindows calls paneBuffersRenewed only after renewing both buffers.
    const std::optional<BitmapObject> made = makeBitmapObject(Program().PaneBuffers[0].memoryDc, width, height);
    bitmap = made.value_or(BitmapObject{});
    if (!made) return false;
    const auto grey = static_cast<gdi::ColorRef>(QBColor(7));
    const platform::Handle pen = gdi::createPen(gdi::PS_SOLID, 1, grey);
    const platform::Handle brush = gdi::createSolidBrush(grey);
    const platform::Handle oldPen = gdi::selectObject(bitmap.memoryDc, pen);
    const platform::Handle oldBrush = gdi::selectObject(bitmap.memoryDc, brush);
    // The pen draws the edge and the brush fills the inside, both in the same grey, so the bitmap
    // is one even colour. GDI's Rectangle leaves out the right and bottom coordinates: a width of
    // 8 covers columns 0 to 7.
    gdi::rectangle(bitmap.memoryDc, 0, 0, width, height);
    // The old pen and brush go back first, because GDI objects must not be deleted while selected.
    gdi::selectObject(bitmap.memoryDc, oldPen);
    gdi::selectObject(bitmap.memoryDc, oldBrush);
    gdi::deleteObject(pen);
    gdi::deleteObject(brush);
    return true;
}

void RedrawDiagram() {
    if (!Program().flags.ScreenReady) return;
    drawPane(0);
    if (Program().views.SplitMode != 0) drawPane(1);
}

void ClearDiagramWindows() {
    clearPane(0);
    if (Program().views.SplitMode != 0) clearPane(1);
}

// Takes any picture box index; for boxes other than the panes, while painting is suspended or
// without a buffer, nothing is copied.
void PaintPane(int32_t index) {
    if (!isDiagramPane(index) || Program().flags.PaintSuspended || !hasBuffer(index)) return;
    CopyBackBufferToWindow(index);
}

void ResizeDiagramWindows(bool skipPlacement, bool keepRanges, bool setBars) {
    DiagramPaneWindows* windows = Program().windows.PaneWindows;
    // Qt stacks override cursors, so this needs exactly one restore; an early return added below
    // would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (windows != nullptr) {
        if (!skipPlacement) windows->placePanes();
        windows->placeScrollBars(setBars);
        windows->placeZoomControls();
        if (!keepRanges) {
            windows->updateScrollRanges(0);
            if (Program().views.SplitMode != 0) windows->updateScrollRanges(1);
        }
        if (Program().views.SecondPaneView == 0) windows->restoreScrollBarFocus();
    }
    // Registered only after placement, so the engine gets the new sizes. Both panes are registered
    // and renewed even when the split is off.
    registerPictureBox(0);
    registerPictureBox(1);
    RecreateBitmapObject(0);
    RecreateBitmapObject(1);
    if (windows != nullptr) {
        windows->paneBuffersRenewed();
        windows->placeDocumentControls();
    }
    QApplication::restoreOverrideCursor();
}

PaneRect BoundingRect(const std::vector<PaneRect>& rectangles, int32_t count) {
    if (count < 1 || rectangles.size() < 2) return PaneRect{};
    PaneRect bounds = rectangles[1];
    // Element 0 is never read, so the last usable index is the size minus 1: a count of 5 with 4
    // elements stops at 3.
    const int32_t last = std::min<int32_t>(count, static_cast<int32_t>(rectangles.size()) - 1);
    for (int32_t n = 2; n <= last; ++n) {
        const PaneRect& next = rectangles[n];
        // An unused 0,0,0,0 entry would otherwise pull the left and top edges to 0. A vertical or
        // horizontal line has only one pair equal and still counts.
        if (next.left == next.right && next.top == next.bottom) continue;
        bounds.left = std::min(bounds.left, next.left);
        bounds.top = std::min(bounds.top, next.top);
        bounds.right = std::max(bounds.right, next.right);
        bounds.bottom = std::max(bounds.bottom, next.bottom);
    }
    return bounds;
}

} // namespace shell
