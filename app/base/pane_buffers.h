// The diagram panes' off-screen back buffers and the other long-lived
// bitmaps the program makes for the engine, the redraw entry points and the
// rebuild that runs after every change of layout, split mode or zoom. The
// engine draws a pane into its buffer; a pane's paint only copies it.
#pragma once

#include "tr10.h"

#include "platform/handles/handle_registry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace shell {

// What the engine needs of a picture box: its device context, window,
// and size in pixels.
struct PictureWindow {
    platform::Handle deviceContext = 0;
    platform::Handle window = 0;
    int32_t scaleWidth = 0;
    int32_t scaleHeight = 0;
};

// The main window's picture boxes picwindow(0..4): 0 and 1 the diagram
// panes, 2 the hidden scratch picture, 3 and 4 the panes' containers.
constexpr int32_t kScratchPicture = 2;
// The scratch picture's width and height in pixels.
constexpr int32_t kScratchSide = 15;

class DiagramPaneWindows {
public:
    virtual ~DiagramPaneWindows() = default;
    // None for an index the window does not have.
    virtual std::optional<PictureWindow> pictureWindow(int32_t index) const = 0;
    // Places the panes for the current split mode.
    virtual void placePanes() = 0;
    // Places both panes' scroll bars; with setVisibility pane 1's bars show only when split.
    virtual void placeScrollBars(bool setVisibility) = 0;
    virtual void placeZoomControls() = 0;
    // Both scroll ranges of the pane from the diagram's size.
    virtual void updateScrollRanges(int32_t pane) = 0;
    // Gives a focused pane scroll bar its focus back after a layout.
    virtual void restoreScrollBarFocus() = 0;
    virtual void placeDocumentControls() = 0;
    // The panes' buffers were made anew: what is drawn from them (the snap-grid
    // bitmaps) follows.
    virtual void paneBuffersRenewed() = 0;
    // What building a new diagram does to the window: hides pane 0 with its
    // scroll bars, and pane 1 with its bars while split over the diagram, and
    // shows them again; scrolls both panes to 0; lays out the fixed controls;
    // fills the wire-style list anew, keeping its selection.
    virtual void setDiagramPanesVisible(bool visible) = 0;
    virtual void resetScrollBars() = 0;
    virtual void setStaticControlPositions() = 0;
    virtual void refillWireStyles() = 0;
    // Sets the pane's zoom as the zoom controls do, without a redraw.
    virtual void zoomPane(int32_t pane, float zoom) = 0;
};

// The main window registers itself while it lives; null when there is none.
void SetDiagramPaneWindows(DiagramPaneWindows* windows);
DiagramPaneWindows* CurrentDiagramPaneWindows();
// Sets the pane's zoom through the main window as its zoom controls do, or
// in the engine alone while there is none; no redraw.
void ZoomDiagramPane(int32_t pane, float zoom);

// Makes the pane's buffer at the pane's size, hands it to the engine and
// clears it. A buffer that cannot be made leaves the pane undrawn, says so
// once, and gives false.
bool CreateBitmapObject(int32_t pane);
// Frees the pane's buffer and makes it again.
bool RecreateBitmapObject(int32_t pane);
// Frees the pane's buffer; the engine is handed an empty record.
void ReleaseBitmapObject(int32_t pane);

// A bitmap the size of the scratch picture picwindow(2), registered as
// object bitmap `slot` when slot is 0 or more; not cleared.
bool CreateObjectBuffer(BitmapObject& buffer, int32_t slot);
// Frees a bitmap made by CreateObjectBuffer and empties the record.
void FreeObjectBuffer(BitmapObject& buffer);

// A bitmap of the snap-grid size the engine gives for the pane, filled with
// standard colour 7.
bool CreateSnapGridBitmap(int32_t pane, BitmapObject& bitmap);

// Draws the shown panes through the engine and puts them on the screen.
void RedrawDiagram();
// Clears the back buffer of pane 0 and, when split, of pane 1, without
// copying to the screen.
void ClearDiagramWindows();
// The Paint event of picwindow(index): copies the buffer of pane 0 or 1.
void PaintPane(int32_t index);

// Places the panes and their controls, registers both panes with the engine
// and renews both buffers and the snap-grid bitmaps. It does not redraw.
void ResizeDiagramWindows(bool skipPlacement, bool keepRanges, bool setBars);

// The union of rectangles 1..n of a 1-based array; rectangle 1 is always
// taken, a later one with left = right and top = bottom is skipped.
PaneRect BoundingRect(const std::vector<PaneRect>& rectangles, int32_t count);

} // namespace shell
