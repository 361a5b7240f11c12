// The design-mode input poll's view of the program: what it keeps between
// ticks, and what it needs of the main window, which registers itself.
#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>

class QWidget;

namespace shell {

// Kept between poll ticks; zeroed at start.
struct DiagramPollState {
    // The Shift- or Ctrl-arrow repeat: 0 no step yet, above 0 the time of day
    // (seconds) of the first step, -1 repeating on every tick.
    float RepeatStart = 0;
    // The cursor in client pixels of the pane at the previous tick.
    int32_t LastX = 0;
    int32_t LastY = 0;
    // -1 once the rest handling has run since the cursor last moved, else 0.
    int16_t IdleFlag = 0;
};

// What new drawing objects are made with (the tool's kind is DrawingToolKind).
struct DrawingToolSettings {
    int32_t FillOption = 0;      // 1: the tool draws the filled twin of its kind
    int32_t LineColor = 0;       // RGB
    int32_t FillColor = 0;       // RGB
    int32_t LineStyleIndex = 0;  // 0 to 4
    int32_t AnchorToGrid = 0;
    int32_t AutoAdjustSize = 0;
    int32_t TextColor = 0;       // RGB
    QString FontName;
    int32_t FontSize = 0;        // points
    int32_t FontFlags = 0;       // alignment bits 0 to 3, bold 4, italic 5, underline 6
    int32_t TextHeight = 0;      // pixels of a line of text in that font
    QString Text;
};

struct DesignInputState {
    DiagramPollState Poll;
    // The kind of the current drawing tool; 0 while none is active.
    int32_t DrawingToolKind = 0;
    // Set while selected drawing objects are dragged; the context help stays still meanwhile.
    bool DrawingObjectMoving = false;
    // Set while a drawing object is resized by one of its handles; the context help stays still meanwhile.
    bool DrawingObjectResizing = false;
    DrawingToolSettings DrawingTool;
};

// What the poll reaches of the main window.
class DiagramInputWindow {
public:
    virtual ~DiagramInputWindow() = default;
    virtual QWidget* MainWindowWidget() = 0;
    // picwindow(index): 0 and 1 the panes, 2 the scratch picture, 3 and 4 the containers.
    virtual QWidget* DiagramPicture(int32_t index) = 0;
    // The handle the engine knows a window by; 0 for one it was never given.
    virtual int32_t WindowHandle(const QWidget* window) = 0;
    // The pane's scroll values (horizontal, vertical), which every hit test adds.
    virtual QPoint PaneScroll(int32_t pane) = 0;
    // The largest values the pane's scroll bars take.
    virtual QPoint PaneScrollMaximum(int32_t pane) = 0;
    // Sets the pane's scroll bars; the main window's scroll handling moves
    // the pane's picture.
    virtual void SetPaneScroll(int32_t pane, QPoint scroll) = 0;
    // The device context of the scratch picture picwindow(2).
    virtual int32_t ScratchDeviceContext() = 0;
    // Enables or disables the Cut and Copy buttons ribToolBar(10) and (14).
    virtual void SetCutCopyButtonsEnabled(bool enabled) = 0;
    // Enables or disables the Paste button ribToolBar(11).
    virtual void SetPasteButtonEnabled(bool enabled) = 0;
    // Switches the hidden grid layer (0) or drawing layer (1) on with its band button, as a press would.
    virtual void ShowLayer(int32_t layer) = 0;
    // The item data (a wire style) of the entry chosen in comboWireStyles; 0 when none is.
    virtual int32_t SelectedWireStyle() = 0;
    // The zoom window takes a corner itself, or holds a first corner taken.
    virtual bool ZoomWindowBusy() = 0;
    virtual bool ZoomWindowHasFirstPoint() = 0;
    // The magnifier's refresh call.
    virtual void RefreshMagnifier() = 0;
    // Drawing-tool button ribDrawingTool(button), 1 to 8: whether it is down,
    // and pressing or releasing it as the program does, so that its Click
    // handler leaves that change alone.
    virtual bool DrawingToolButtonDown(int32_t button) = 0;
    virtual void SetDrawingToolButtonDown(int32_t button, bool down) = 0;
    // The zoom window's numbered members: set, bound to a value it follows, read.
    virtual void SetZoomWindowMember(int32_t member, int32_t value) = 0;
    virtual void BindZoomWindowMember(int32_t member, const int32_t* source) = 0;
    virtual int32_t ZoomWindowMember(int32_t member) = 0;
    // The text of status panel pnlstatus(index).
    virtual QString StatusPanelText(int32_t index) = 0;
    virtual void SetStatusPanelText(int32_t index, const QString& text) = 0;
};

} // namespace shell
