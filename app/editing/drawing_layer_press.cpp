// The drawing layer's press: a tool's band and the new object it leaves, the
// hand-over of presses on the selection to the drags, and the text-box edit.

#include "app/editing/drawing_layer_press.h"

#include "app/base/app_message_box.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/documents/help/active_help.h"
#include "app/editing/drawing_object_commands.h"
#include "app/editing/drawing_object_drags.h"
#include "app/editing/drawing_tools.h"
#include "app/editing/edit_step.h"
#include "app/base/editing_mode.h"
#include "app/editing/rubber_band.h"
#include "app/symbols/draw_object_record.h"
#include "outside/convert/tr10convert.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace editing {
namespace drawing_press {

using shell::Program;

// Turns a press on the drawing layer into a new object, a drag of the selection or nothing. A new
// object's corners are kept at 100 %, whatever the pane's zoom: the press is converted and shown
// back in the pane, the band is tracked there, and its ends are converted again unless the user
// placed them in the zoom window. The object's slot is added before its size is checked, so a
// refused one has to be taken off again. A new text box goes straight on to the in-place edit,
// which can also be opened on its own.
constexpr int32_t kLeft = 1;
constexpr int32_t kDiagramObjects = 0;
constexpr int32_t kFullSize = 2;
constexpr int32_t kMoveCode = 9;
constexpr int32_t kBandLimit = 32767;
constexpr int32_t kSelectedOrContainer = tr10::kObjectSelectedWithHandles | tr10::kObjectGroupContainer;
constexpr int32_t kAnchoredFlag = 1 << 1;
constexpr int32_t kAutoSizeFlag = 1 << 2;
constexpr int32_t kCornerSize = 70;
constexpr int32_t kProportionalConstraint = 3;
// These three are bit numbers, not masks: text style flags of 48 have bits 4 and 5 set, so bold
// and italic but no underline.
constexpr int32_t kBoldBit = 4;
constexpr int32_t kItalicBit = 5;
constexpr int32_t kUnderlineBit = 6;

shell::DiagramInputWindow& inputWindow() { return *Program().windows.InputWindow; }

// The nearest cell part of a point and the point's offset from its symbol box at 100 %.
struct GridAnchor {
    // A rung or column of 0 means that no cell was found; side has no such meaning, so anchorOf
    // tests only the other two.
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
    int32_t xOffset = 0;
    int32_t yOffset = 0;
};

// The symbol box's left and top edge of the anchor's cell in the geometry of pane 0, 1 or 2.
QPoint cellEdge(int32_t pane, const GridAnchor& anchor) {
    // Each pane index has its own geometry, so both structures must be fetched for the same pane
    // that the edge is wanted in. The result is in diagram pixels, with no scroll taken off.
    DisplayStructure display{};
    SymbolSizeStructure sizes{};
    GETDLLDISPLAYSTRUCTURE(&display, pane);
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, pane);
    return {GETSYMBOLLC(&display, &sizes, anchor.column, anchor.side),
            GETSYMBOLUR(&display, &sizes, anchor.rung, anchor.side)};
}

// The anchor of a point of pane 0, 1 or 2 given in its diagram pixels (its
// scroll values already added); nullopt where no cell part is near.
std::optional<GridAnchor> anchorOf(int32_t pane, PanePoint point) {
    GridAnchor anchor;
    // The two zeros stand where scroll values would go, since the caller has already added them;
    // passing them here too would count the scroll twice.
    GETSYMBOLGRIDREFERENCEFROMPOINT(0, pane, point.x, point.y, 0, 0, &anchor.rung, &anchor.side, &anchor.column,
                                    &anchor.xOffset, &anchor.yOffset);
    if (anchor.rung == 0 || anchor.column == 0) return std::nullopt;
    return anchor;
}

// Rounds to the nearest pixel, halves away from zero: 15 at 1.5 gives 22.5 and so 23, and -15
// gives -23.
int32_t scaled(int32_t value, float factor) { return static_cast<int32_t>(std::lround(value * factor)); }

// A pane diagram point at 100 %, carried through the grid; a point near no
// cell is scaled by the pane's zoom instead.
PanePoint toFullSize(int32_t pane, PanePoint point) {
    const std::optional<GridAnchor> anchor = anchorOf(pane, point);
    const float zoom = GETSCREENZOOMVALUE(pane);
    // Without a cell, 300 at zoom 1.5 becomes 200.
    if (!anchor) return {scaled(point.x, 1.0f / zoom), scaled(point.y, 1.0f / zoom)};
    const QPoint edge = cellEdge(kFullSize, *anchor);
    // The offset is already at 100 %, so it is added unscaled; only the cell's edge is looked up
    // in the other geometry. This keeps the point at the same place in the same cell.
    return {edge.x() + anchor->xOffset, edge.y() + anchor->yOffset};
}

// A 100 % point as client pixels of the pane at its zoom and scroll values.
QPoint toClient(int32_t pane, PanePoint full, QPoint scroll) {
    const std::optional<GridAnchor> anchor = anchorOf(kFullSize, full);
    const float zoom = GETSCREENZOOMVALUE(pane);
    if (!anchor) return QPoint(scaled(full.x, zoom), scaled(full.y, zoom)) - scroll;
    const QPoint edge = cellEdge(pane, *anchor);
    // The reverse of toFullSize, so here the offset is scaled: an edge at 300, an offset of 12,
    // zoom 1.5 and a scroll of 100 give 300 + 18 - 100 = 218.
    return QPoint(edge.x() + scaled(anchor->xOffset, zoom), edge.y() + scaled(anchor->yOffset, zoom)) - scroll;
}

// A corner the user placed in the zoom window (100 % pixels), if any.
std::optional<PanePoint> zoomWindowCorner(int32_t setMember, int32_t xMember, int32_t yMember) {
    shell::DiagramInputWindow& window = inputWindow();
    // The flag decides, not the coordinates, so a corner placed at (0, 0) still counts.
    if (window.ZoomWindowMember(setMember) == 0) return std::nullopt;
    return PanePoint{window.ZoomWindowMember(xMember), window.ZoomWindowMember(yMember)};
}

void prepareZoomWindowForShape(int32_t pane, int32_t kind) {
    shell::DiagramInputWindow& window = inputWindow();
    window.SetZoomWindowMember(kZoomMode, 1);
    window.SetZoomWindowMember(kZoomFirstTarget, window.WindowHandle(window.DiagramPicture(pane)));
    window.SetZoomWindowMember(kZoomSecondTarget, 0);
    EnableZoomWindow(true);
    // Bound by address to the program's own tool kind, not to the local kind, which ends with the
    // press.
    window.BindZoomWindowMember(kZoomShapeKind, &Program().designInput.DrawingToolKind);
    window.SetZoomWindowMember(kZoomDrawing, 1);
    const bool proportional = ISDRAWINGOBJECTAPROPORTIONALTYPE(kind) != 0;
    window.SetZoomWindowMember(kZoomConstraint, proportional ? kProportionalConstraint : 0);
    // Clears a second corner left from before, which finalCorners would otherwise take for this
    // shape. The first corner's flag stays, because the user may have placed that corner before
    // pressing in the pane.
    window.SetZoomWindowMember(kZoomSecondPointSet, 0);
}

// Steps 3 and 4: the first corner at 100 %, and the press moved to where it shows in the pane.
PanePoint firstCorner(int32_t pane, QPoint& point, QPoint scroll) {
    const std::optional<PanePoint> placed = zoomWindowCorner(kZoomFirstPointSet, kZoomFirstX, kZoomFirstY);
    // The press is in client pixels, so the scroll is added to get the diagram pixels that
    // toFullSize expects.
    const PanePoint corner = placed ? *placed : toFullSize(pane, {point.x() + scroll.x(), point.y() + scroll.y()});
    if (!placed) {
        // Only the coordinates are handed to the zoom window; the flag that marks a corner as
        // placed by the user is not set here.
        inputWindow().SetZoomWindowMember(kZoomFirstX, corner.x);
        inputWindow().SetZoomWindowMember(kZoomFirstY, corner.y);
    }
    // Moved even when the corner came from the press itself, so that the band starts on the pixel
    // where the 100 % corner really shows.
    point = toClient(pane, corner, scroll);
    return corner;
}

// Step 6: both corners at 100 %, from the zoom window where the user placed them there.
void finalCorners(int32_t pane, PanePoint band1, PanePoint band2, PanePoint& corner1, PanePoint& corner2) {
    EnableZoomWindow(false);
    const std::optional<PanePoint> placed1 = zoomWindowCorner(kZoomFirstPointSet, kZoomFirstX, kZoomFirstY);
    const std::optional<PanePoint> placed2 = zoomWindowCorner(kZoomSecondPointSet, kZoomSecondX, kZoomSecondY);
    // Each corner is decided separately, so one may come from the zoom window and the other from
    // the band. The band's corners get no scroll added here and must already be diagram pixels.
    corner1 = placed1 ? *placed1 : toFullSize(pane, band1);
    corner2 = placed2 ? *placed2 : toFullSize(pane, band2);
    // Cleared only after both corners are read, so that the next shape does not start from this
    // one's.
    inputWindow().SetZoomWindowMember(kZoomFirstPointSet, 0);
    inputWindow().SetZoomWindowMember(kZoomSecondPointSet, 0);
}

std::string settingText(const QString& text) { return platform::text::toCp1252(text); }

// The new object's record from the tool's settings, corners at 100 %.
DrawingObject newObjectRecord(int32_t kind, PanePoint corner1, PanePoint corner2) {
    const shell::DrawingToolSettings& tool = Program().designInput.DrawingTool;
    // The index is held within 0 to 4, so a setting outside that range picks the first or last of
    // these styles instead of reading past them.
    const shell::DrawingLineStyle& style =
        Program().tables.DrawingLineStyles[static_cast<size_t>(std::clamp(tool.LineStyleIndex, 0, 4))];
    symbols::DrawObjectParameters p;
    p.kind = kind;
    // With both settings at 1 a rectangle gets 2 + 4 = 6, while a proportional kind gets only 2,
    // as it never takes the auto-size flag.
    p.a = (tool.AnchorToGrid == 1 ? kAnchoredFlag : 0) |
          (tool.AutoAdjustSize == 1 && ISDRAWINGOBJECTAPROPORTIONALTYPE(kind) == 0 ? kAutoSizeFlag : 0);
    p.lineStyle = style.penStyle;
    p.lineWidth = style.penWidth;
    p.corner = kCornerSize;
    p.foreColor = tool.LineColor;
    p.fillColor = tool.FillColor;
    p.textColor = tool.TextColor;
    // The record holds numbers only: the font name and the text go into the engine's tables, and
    // their indexes are kept in their place.
    p.fontIndex = ADDFONTNAMETOFONTTABLE(settingText(tool.FontName.trimmed()).c_str());
    p.fontSize = tool.FontSize;
    p.fontFlags = tool.FontFlags;
    p.textHeight = tool.TextHeight;
    p.textIndex = EDITELEMENTINDRAWINGTEXTSTRINGARRAYPROCEDURE(kDiagramObjects, settingText(tool.Text).c_str(), 0);
    p.p1 = corner1;
    p.p2 = corner2;
    DrawingObjectShort stored{};
    symbols::BuildDrawObjectRecord(stored, p);
    DrawingObject record{};
    // The record is built in its short form and widened here, because the object array is given
    // the long form.
    SHORTTOLONGSYMBOLDRAWEDIT(&stored, &record);
    return record;
}

// Step 9: a box without width or height is dropped and the tool ends.
void dropEmptyObject(int32_t index) {
    // Shortening the array removes its last entry, so index must be the object just added and
    // nothing may have been added after it.
    RESIZEDRAWINGOBJECTARRAYPROCEDURE(kDiagramObjects, index - 1);
    CancelDrawingTool(1);
    SetDrawingToolButtons(0);
    ShowDrawingToolOptions(0, -1, -1);
}

// Steps 10 to 12: the object stored, anchored at 100 % and left selected or in text editing.
void storeNewObject(int32_t pane, int32_t index, int32_t kind, PanePoint corner1, PanePoint corner2) {
    EditStep step;
    const DrawingObject record = newObjectRecord(kind, corner1, corner2);
    SETDRAWINGOBJECTSTRUCTURE(kDiagramObjects, index, &record);
    // Must follow the store, since it finds the object by its number, and must name the 100 %
    // geometry, because the stored corners are in its pixels.
    SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(kFullSize, index);
    step.Changed();
    CancelDrawingTool(0);
    SetDrawingToolButtons(0);
    if (kind == tr10::kObjectTextBox) {
        SETSNAPGRIDVISIBLE(0);
        // A text box gets the editing status in place of the selected one, and the diagram is
        // redrawn with it before the in-place box opens on top.
        SETDRAWINGOBJECTSTATUS(kDiagramObjects, index, tr10::kObjectTextBeingEdited);
        shell::RedrawDiagram();
        const QPoint scroll = inputWindow().PaneScroll(pane);
        BeginTextBoxEdit(pane, kDiagramObjects, index, scroll.x(), scroll.y(), GETSCREENZOOMVALUE(pane));
        return;
    }
    SETDRAWINGOBJECTSTATUS(kDiagramObjects, index, tr10::kObjectSelectedWithHandles);
    ShowDrawingToolOptions(1, -1, -1);
    if (GETSNAPGRIDENABLED() != 0) SETSNAPGRIDVISIBLE(1);
    shell::RedrawDiagram();
}

// Hit code 0: the band of the active tool, then the new object.
void drawNewObject(int32_t pane, QPoint& point) {
    // Kept in a local because the tool is cancelled on the way, while the help topic at the end
    // still needs the kind.
    const int32_t kind = Program().designInput.DrawingToolKind;
    const QPoint scroll = inputWindow().PaneScroll(pane);
    prepareZoomWindowForShape(pane, kind);
    // Called for its effect on point and the zoom window; the corner itself is worked out again
    // after the band.
    firstCorner(pane, point, scroll);
    PanePoint band1{}, band2{};
    TrackRubberBand(pane, GETSNAPGRIDENABLED(), point, 1, 0, 0, kBandLimit, kBandLimit, band1, band2);
    PanePoint corner1{}, corner2{};
    finalCorners(pane, band1, band2, corner1, corner2);
    const int32_t index = INCREASEDRAWINGOBJECTARRAYPROCEDURE(kDiagramObjects, kind);
    // An index of 0 means that no object was added, so there is nothing to drop.
    if (index == 0) {
        shell::AppMsgBox("The maximum number of drawing objects has been reached.", platform::user::MB_ICONASTERISK,
                         shell::kDefaultMessageTitle);
    } else {
        // A box is the same whichever corners describe it, but ordering would flip a line: (10,
        // 50) to (40, 20) would become (10, 20) to (40, 50), the other diagonal.
        if (kind != tr10::kObjectLine) SETBOXXYORDER(&corner1.x, &corner1.y, &corner2.x, &corner2.y, nullptr, nullptr);
        if (IsNewObjectSizeValid(kind, corner1.x, corner1.y, corner2.x, corner2.y)) {
            storeNewObject(pane, index, kind, corner1, corner2);
        } else {
            dropEmptyObject(index);
        }
    }
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(documents::kSelectedObjectHelp, 0, kind, 0, 0));
}

// Hit codes 1 to 9: the selected object (or the group container) is moved or resized.
void dragSelection(int32_t pane, int32_t hitCode, QPoint& point, int32_t handle) {
    // The mask matches a single selected object or the container of a group, so one index serves
    // both cases.
    const int32_t selected = FINDOBJECTWITHSTATUS(GETDRAWINGOBJECTARRAYPTR(kDiagramObjects),
                                                  GETUBDRAWINGOBJECTS(kDiagramObjects), 0, kSelectedOrContainer, 0);
    const int32_t snapping = GETSNAPGRIDENABLED();
    if (hitCode == kMoveCode) {
        if (snapping != 0) SETSNAPGRIDVISIBLE(1);
        if (GETDOHIGHLIGHTEDOBJECTSLOCKED() != 0) {
            // The press is waited out, so that holding the button on locked objects does not start
            // anything else.
            shell::WaitForRelease();
            return;
        }
        DragDrawingObjects(pane, selected, point, snapping);
        return;
    }
    // For codes 1 to 8 the code only selects resizing; which handle is dragged comes from handle.
    DragResizeHandle(pane, selected, handle, snapping, GETSCREENZOOMVALUE(pane));
}

} // namespace drawing_press

void DrawingLayerMouseDown(int32_t pane, int32_t hitCode, QPoint& point, int32_t button, int32_t handle) {
    using namespace drawing_press;
    // With no button down there is no release to wait for, so this returns at once, unlike the
    // refusals below.
    if (button == 0 || Program().windows.InputWindow == nullptr) return;
    const bool usable = (pane == 0 || pane == 1) && button == kLeft && GETGLBDISPLAYDRAWINGLAYER() != 0;
    if (!usable || hitCode < 0 || hitCode > kMoveCode) {
        shell::WaitForRelease();
        return;
    }
    if (hitCode != 0) {
        dragSelection(pane, hitCode, point, handle);
        return;
    }
    // Hit code 0 needs an active tool and a zoom window that is not busy; otherwise the press is
    // only waited out.
    if (Program().designInput.DrawingToolKind <= 0 || inputWindow().ZoomWindowBusy()) {
        shell::WaitForRelease();
        return;
    }
    drawNewObject(pane, point);
    inputWindow().RefreshMagnifier();
}

void BeginTextBoxEdit(int32_t pane, int32_t objectSet, int32_t object, int32_t horizontalScroll,
                      int32_t verticalScroll, float zoom) {
    using namespace drawing_press;
    shell::InPlaceTextBoxes* boxes = Program().windows.TextBoxes;
    if ((pane != 0 && pane != 1) || (objectSet != 0 && objectSet != 1) || boxes == nullptr) return;
    SetCrosshairCursor();
    // Places the diagram object in this pane's pixels, so it must come before the record is read
    // below. Objects of set 1 are used with the values they have stored.
    if (objectSet == kDiagramObjects) SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane, object);
    DrawingObject record{};
    GETDRAWINGOBJECTSTRUCTURE(objectSet, object, &record);
    const int32_t fontFlags = record.values[tr10::kValueTextStyle];
    const auto bit = [fontFlags](int32_t n) { return fontFlags >> n & 1; };
    platform::Handle& font = Program().textEdits.TextBoxFont[static_cast<size_t>(pane)];
    // The old font has to go before its handle is overwritten, or nothing could release it any
    // more.
    if (font != 0) boxes->ReleaseTextBoxFont(pane);
    // The engine writes into this buffer, so it gets its full length first. A negative length is
    // raised to 0, as it would turn into a huge size when converted.
    std::string fontName(static_cast<size_t>(std::max(GETFONTNAMELENGTH(record.values[tr10::kValueFont]), 0)), ' ');
    GETFONTNAME(record.values[tr10::kValueFont], fontName.data());
    font = static_cast<platform::Handle>(SETTEXTBOXFONT(boxes->TextBoxWindowHandle(pane), fontName.c_str(),
                                                        static_cast<float>(record.values[tr10::kValueFontSize]) * zoom,
                                                        bit(kBoldBit), bit(kItalicBit), bit(kUnderlineBit)));
    // QRect takes a width and height, not a second corner. A box from 100 to 200 at scroll 30
    // gives x 71 and width 99, pixels 71 to 169, which leaves the outline at 70 and 170 uncovered.
    const QRect place(record.values[0] - horizontalScroll + 1, record.values[1] - verticalScroll + 1,
                      record.values[2] - record.values[0] - 1, record.values[3] - record.values[1] - 1);
    const int32_t textIndex = record.values[tr10::kValueText];
    std::string text(static_cast<size_t>(std::max(GETDRAWINGTEXTLENGTH(objectSet, textIndex), 0)), ' ');
    GETDRAWINGTEXT(objectSet, textIndex, text.data());
    // Opened last, when font, place and text are ready; the text is turned back from the code page
    // that settingText stores it in.
    boxes->OpenTextBox(pane, place, platform::text::fromCp1252(text));
}

} // namespace editing
