// The design-mode input poll: one tick in the order that matters (the
// focus check before anything, the keys before the pane, the housekeeping
// last), its key part, and the pane's pointer and hover status.

#include "app/editing/drawing_layer_press.h"
#include "app/editing/drawing_object_commands.h"
#include "app/editing/drawing_tools.h"
#include "app/editing/input_poll.h"

#include "app/base/global_tables.h"
#include "app/base/key_state.h"
#include "app/base/object_handle_hit.h"
#include "app/base/program_state.h"
#include "app/base/symbol_menu_icon.h"
#include "app/base/tool_windows.h"
#include "app/editing/block_selection.h"
#include "app/editing/diagram_clip.h"
#include "app/editing/edit_locks.h"
#include "app/base/editing_mode.h"
#include "app/editing/hover_info.h"
#include "app/editing/mouse_down.h"
#include "app/editing/object_selection.h"
#include "app/editing/project_services.h"
#include "app/editing/symbol_commands.h"
#include "app/editing/symbol_deleting.h"
#include "app/editing/text_edits.h"
#include "tr10.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <cstdlib>

namespace editing {
namespace poll_steps {

using shell::Program;

constexpr int32_t kDiagramObjects = 0;
// Status bits: selected with handles (1), the group container (4).
constexpr int32_t kHandlesOrContainer = tr10::kObjectSelectedWithHandles | tr10::kObjectGroupContainer;
constexpr int32_t kHoverWidthFactor = 9;
constexpr float kRepeatDelay = 0.15f;
constexpr int32_t kHoverRungPanel = 6;
constexpr int32_t kHoverColumnPanel = 7;
constexpr int32_t kHoverTextPanel = 8;

// What one tick finds out about the cursor and the press.
struct Tick {
    int32_t button = 0;
    int32_t pane = -1;
    QWidget* picture = nullptr;
    QPoint point;
    QPoint scroll;
    bool shift = false;
    bool resize = false;
    int32_t code = kPointerUndecided;
};

shell::DiagramInputWindow* inputWindow() { return Program().windows.InputWindow; }

bool highlighted() { return Program().CurrentHighlightArea.set != 0; }
bool toolActive() { return Program().designInput.DrawingToolKind > 0; }

int32_t objectsWithHandles() {
    return GETTOTALRESIZEFLAGSSET(GETDRAWINGOBJECTARRAYPTR(kDiagramObjects), GETUBDRAWINGOBJECTS(kDiagramObjects));
}

bool focusOnAPane(shell::DiagramInputWindow& window) {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == window.DiagramPicture(0) || focus == window.DiagramPicture(1));
}

// Disabled includes blocked by a modal window or an open popup, which Qt leaves enabled.
bool mainWindowTakesKeys(shell::DiagramInputWindow& window) {
    QWidget* main = window.MainWindowWidget();
    if (!main->isEnabled() || !main->isVisible()) return false;
    if (QApplication::activePopupWidget() != nullptr) return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return modal == nullptr || modal == main;
}

// The widget the keys go to: the focus widget, or the main window's own while
// no window of the program is active, as when no window manager activated the
// main window again after a modal window closed, and the server still sends
// it the keys typed over it.
const QWidget* keyboardWidget(shell::DiagramInputWindow& window) {
    if (const QWidget* focus = QApplication::focusWidget()) return focus;
    return window.MainWindowWidget()->focusWidget();
}

// A text entry other than the diagram's in-place text boxes has the focus (a
// document, the drawing options' text, a box of the main window's bars): the
// keys typed there are its own, never the diagram's, which a document may
// cover; but Esc, which none of them uses, still ends a drawing tool.
bool textEntryFocused(shell::DiagramInputWindow& window) {
    const QWidget* focus = keyboardWidget(window);
    if (focus == nullptr || TextEditHasFocus()) return false;
    if (const auto* box = qobject_cast<const QComboBox*>(focus)) return box->isEditable();
    return qobject_cast<const QLineEdit*>(focus) != nullptr || qobject_cast<const QTextEdit*>(focus) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(focus) != nullptr || qobject_cast<const QAbstractSpinBox*>(focus) != nullptr;
}

void clearHoverForObject(int32_t object) {
    SetHoverCell(-1, 0, 0, 0, 0);
    DrawingObject record{};
    GETDRAWINGOBJECTSTRUCTURE(kDiagramObjects, object, &record);
    const auto& names = Program().tables.DrawingObjectTypeNames;
    const QString name = record.kind >= 0 && record.kind < static_cast<int32_t>(names.size()) ? names[record.kind] : "";
    ShowHoverStatus(name, 0, 0);
}

int32_t hitHighlight(const Tick& tick) {
    return HitTestHighlightArea(tick.pane, Program().CurrentHighlightArea, tick.point, tick.scroll.x(),
                                tick.scroll.y());
}

// Step 8's handle test of the selected object.
void testHandles(Tick& tick, int32_t object) {
    const int32_t hot = shell::HitOnObjectHandles(tick.pane, object, tick.point, tick.scroll).hit;
    if (hot < 1 || hot > kPointerMove) return;
    tick.code = hot;
    tick.resize = true;
    clearHoverForObject(object);
}

void testSelectedObject(Tick& tick) {
    if (GETGLBDISPLAYDRAWINGLAYER() == 0 || tick.pane != GETLASTWINDOWUSEDINDEX()) return;
    const int32_t object = FINDOBJECTWITHSTATUS(GETDRAWINGOBJECTARRAYPTR(kDiagramObjects),
                                                GETUBDRAWINGOBJECTS(kDiagramObjects), 0, kHandlesOrContainer, 0);
    if (object == 0) return;
    if (tick.shift) {
        tick.code = kPointerArrow;
    } else if (highlighted()) {
        if (hitHighlight(tick) != 0) tick.code = kPointerMove;
    } else {
        testHandles(tick, object);
    }
}

void testObjectUnderCursor(Tick& tick) {
    if (GETGLBDISPLAYDRAWINGLAYER() == 0) return;
    const int32_t id = GETDRAWINGOBJECTID(tick.pane, inputWindow()->ScratchDeviceContext(), tick.point.x(),
                                          tick.point.y(), tick.scroll.x(), tick.scroll.y(), 1.0f, kHoverWidthFactor);
    if (id == 0) return;
    tick.code = kPointerArrow;
    clearHoverForObject(std::abs(id));
}

// Steps 7 to 12: the pointer code of the cursor's place.
void decidePointer(Tick& tick) {
    if (tick.shift) tick.code = kPointerArrow;
    testSelectedObject(tick);
    if (tick.code == kPointerUndecided && highlighted() && hitHighlight(tick) != 0) tick.code = kPointerMove;
    if (tick.code == kPointerUndecided) testObjectUnderCursor(tick);
    if (tick.code == kPointerUndecided && GETGLBDISPLAYGRIDLAYER() != 0) {
        tick.code = ShowHoverInfo(tick.pane, tick.point, 1);
    }
    if (tick.code == kPointerUndecided) {
        ClearWindowTips();
        tick.code = kPointerNothing;
    }
}

// Step 14 with a button down: exactly one handler gets the press; a press
// whose edit the locks forbid only waits for its release.
void handOnPress(Tick& tick) {
    shell::HideSymbolMenuIcon();
    SETLASTWINDOWUSEDINDEX(tick.pane);
    if (Program().session.DiagramClipMode) {
        GrabDiagramClip(tick.pane);
    } else if (tick.resize) {
        if (EditLocked(kDrawingLayer)) shell::WaitForRelease();
        else DrawingLayerMouseDown(tick.pane, tick.code, tick.point, tick.button, tick.code);
    } else if (!highlighted() || tick.shift) {
        DiagramMouseDown(tick.pane, tick.point, tick.button, tick.shift);
    } else if (EditLocked(kGridLayer)) {
        shell::WaitForRelease();
    } else {
        PressOnHighlightedBlock(tick.pane, tick.point, tick.button, hitHighlight(tick));
    }
    inputWindow()->RefreshMagnifier();
}

// Step 14 without a button: the rest handling runs once each time the cursor comes to rest.
void followRest(const Tick& tick) {
    shell::DiagramPollState& poll = Program().designInput.Poll;
    if (tick.point != QPoint(poll.LastX, poll.LastY)) {
        poll.IdleFlag = 0;
    } else if (poll.IdleFlag == 0) {
        poll.IdleFlag = -1;
        ResetHoverOutsideGrid(tick.pane);
    }
}

// The pointer is over neither pane: the cell part it left is left, and its
// menu icon goes at once, unless the pointer went onto the icon.
void leavePanes(const QWidget* underPointer) {
    if (Program().hover.Hover.pane == -1 || shell::IsSymbolMenuIcon(underPointer)) return;
    SetHoverCell(-1, 0, 0, 0, 0);
    ClearWindowTips();
    shell::HideSymbolMenuIcon();
}

void housekeeping() {
    if (shell::SymbolLibraryTool* library = Program().windows.SymbolLibrary) library->CheckForUpdate();
    if (Program().toolWindows.GetPositionClosingMark < 0) shell::CloseGetPosition();
    const ProjectServices* services = Program().links.Projects;
    if (services != nullptr && Program().Settings.autoSaveEnabled != 0) services->AutoSaveIfDue();
}

// Step 6: with a tool active the tool gets every tick, and nothing else runs.
void passToTool(Tick& tick) {
    SETLASTWINDOWUSEDINDEX(tick.pane);
    if (EditLocked(kDrawingLayer)) {
        if (tick.button != 0) shell::WaitForRelease();
        return;
    }
    DrawingLayerMouseDown(tick.pane, 0, tick.point, tick.button, tick.code);
}

// Steps 4 to 14 over a pane.
void pollPane(Tick& tick) {
    shell::DiagramInputWindow& window = *inputWindow();
    tick.picture = window.DiagramPicture(tick.pane);
    tick.shift = shell::ShiftKeyDown();
    tick.point = tick.picture->mapFromGlobal(shell::CursorAndWindowUnderIt().screen);
    tick.scroll = window.PaneScroll(tick.pane);
    if (toolActive()) {
        passToTool(tick);
        return;
    }
    decidePointer(tick);
    if (!Program().session.DiagramClipMode) SetHotAreaPointer(tick.picture, tick.code);
    if (tick.button != 0) handOnPress(tick);
    else followRest(tick);
    Program().designInput.Poll.LastX = tick.point.x();
    Program().designInput.Poll.LastY = tick.point.y();
}

void endDrawingTool() {
    CancelDrawingTool(1);
    ShowDrawingToolOptions(0, -1, -1);
    SetDrawingToolButtons(0);
}

// Keys step 3: Esc does the first thing that applies.
void handleEscape() {
    shell::HideSymbolMenuIcon();
    if (TextEditHasFocus()) {
        CommitTextEdits();
    } else if (Program().session.DiagramClipMode) {
        EndDiagramClipMode();
    } else if (highlighted() || objectsWithHandles() > 0) {
        UnselectAndRedraw();
        SetCrosshairCursor();
        shell::WaitKeyRelease([] { return GETESCKEY() == 1; });
    } else if (toolActive()) {
        endDrawingTool();
    }
    inputWindow()->RefreshMagnifier();
}

// Keys step 3 from a text entry: Esc ends a drawing tool and does nothing else.
void endDrawingToolOnEscape() {
    if (!toolActive() || GETESCKEY() != 1) return;
    endDrawingTool();
    inputWindow()->RefreshMagnifier();
}

// Keys step 4: the layers a Delete of the selection changes.
int32_t deletedLayers() {
    return (highlighted() ? kGridLayer : kNoLayer) | (objectsWithHandles() > 0 ? kDrawingLayer : kNoLayer);
}

// Keys step 5: a held Shift- or Ctrl-arrow steps once at once, waits, then steps on every tick.
void handleArrows(shell::DiagramInputWindow& window) {
    float& repeatStart = Program().designInput.Poll.RepeatStart;
    const int32_t arrow = shell::ArrowKeyDown();
    if (arrow == 0 || !(shell::ShiftKeyDown() || shell::ControlKeyDown())) {
        repeatStart = 0;
        return;
    }
    if (EditLocked(kDrawingLayer)) return;
    QWidget* firstPane = window.DiagramPicture(0);
    if (!firstPane->hasFocus()) firstPane->setFocus();
    if (repeatStart == 0) {
        NudgeDrawingObjects(arrow);
        repeatStart = TIMERDLL(nullptr);
    } else if (repeatStart > 0) {
        if (ELAPSED(repeatStart, kRepeatDelay, nullptr) != 0) {
            NudgeDrawingObjects(arrow);
            repeatStart = -1;
        }
    } else {
        NudgeDrawingObjects(arrow);
    }
}

Qt::CursorShape pointerShape(int32_t code) {
    switch (code) {
    case kPointerNothing: return Qt::CrossCursor;
    case 1: case 3: return Qt::SizeFDiagCursor;
    case 2: case 4: return Qt::SizeBDiagCursor;
    case 5: case 7: return Qt::SizeVerCursor;
    case 6: case 8: return Qt::SizeHorCursor;
    case kPointerMove: return Qt::SizeAllCursor;
    case kPointerNoDrop: return Qt::ForbiddenCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace poll_steps

using namespace poll_steps;

void TrackDiagramMouse() {
    shell::DiagramInputWindow* window = inputWindow();
    if (window == nullptr) return;
    Tick tick;
    shell::LetGoOfReleasesNeverHeard();
    tick.button = GETMOUSEBUTTON();
    if (tick.button != 0 && !focusOnAPane(*window) && !window->ZoomWindowHasFirstPoint()) return;
    const shell::CursorPlace place = shell::CursorAndWindowUnderIt();
    PollDiagramKeys();
    tick.pane = GETINDEXFROMHWND(window->WindowHandle(place.window));
    Program().hover.PaneUnderMouse = tick.pane;
    if (tick.pane != -1) pollPane(tick);
    else leavePanes(place.window);
    housekeeping();
}

void PollDiagramKeys() {
    shell::DiagramInputWindow* window = inputWindow();
    if (window == nullptr || window->ZoomWindowBusy() || !mainWindowTakesKeys(*window)) return;
    if (textEntryFocused(*window)) {
        endDrawingToolOnEscape();
        return;
    }
    if (shell::ControlKeyDown() && shell::TabKeyDown()) {
        if (!EditLocked(kDrawingLayer)) SelectNextDrawingObject(shell::ShiftKeyDown() ? 1 : 0, 0, 0);
        shell::WaitKeyRelease(shell::TabKeyDown);
    }
    if (GETESCKEY() == 1) handleEscape();
    const int32_t layers = deletedLayers();
    if (shell::DeleteKeyDown() && layers != kNoLayer) {
        if (!EditLocked(layers)) DeleteSelectionCommand();
        shell::WaitKeyRelease(shell::DeleteKeyDown);
    }
    handleArrows(*window);
}

void SetHotAreaPointer(QWidget* pane, int32_t code) {
    if (pane == nullptr || code < kPointerNothing || code > kPointerNoDrop) return;
    const Qt::CursorShape shape = pointerShape(code);
    if (pane->cursor().shape() != shape) pane->setCursor(shape);
}

void ClearWindowTips() {
    shell::DiagramInputWindow* window = inputWindow();
    if (window == nullptr) return;
    for (const int32_t pane : {0, 1}) window->DiagramPicture(pane)->setToolTip(QString());
    if (window->StatusPanelText(kHoverRungPanel).isEmpty()) return;
    for (const int32_t panel : {kHoverRungPanel, kHoverColumnPanel, kHoverTextPanel}) {
        window->SetStatusPanelText(panel, QString());
    }
}

void ShowHoverStatus(const QString& text, int32_t rung, int32_t column) {
    shell::DiagramInputWindow* window = inputWindow();
    if (window == nullptr) return;
    const auto shown = [](int32_t value) { return value == 0 ? QString() : QString::number(value); };
    window->SetStatusPanelText(kHoverTextPanel, text);
    window->SetStatusPanelText(kHoverRungPanel, shown(rung));
    window->SetStatusPanelText(kHoverColumnPanel, shown(column));
}

int32_t CurrentPane() { return Program().hover.PaneUnderMouse; }

} // namespace editing
