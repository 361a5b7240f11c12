// The symbol editor's tool buttons, colour panels and colour strip, the
// drawing tools' presses on the grid, the arc's point picking and Escape.

#include "app/forms/symbols/frmSymbolEditor.h"

#include "app/base/editing_mode.h"
#include "app/base/events.h"
#include "app/base/form_dialog.h"
#include "app/base/key_state.h"
#include "app/base/palette_grid.h"
#include "app/base/picture_box.h"
#include "app/base/standard_colors.h"
#include "app/base/twips.h"
#include "app/symbols/symbol_editor_arc.h"
#include "app/symbols/symbol_editor_new_object.h"
#include "app/symbols/symbol_editor_opening.h"
#include "app/symbols/symbol_editor_selection.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/user/input_state.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QThread>
#include <QToolButton>

namespace symbol_editor_tools {

// These two numbers index both SSPanel8 and lblColorUsageDisplay, so a panel and its swatch must
// keep the same place in the two arrays.
constexpr int32_t kPenSwatch = 0;
constexpr int32_t kFillSwatch = 1;
// The pen swatch takes the wide size when it stands alone and the narrow one when the fill swatch
// needs the room beside it.
constexpr int32_t kWideSwatchTwips = 1215;
constexpr int32_t kNarrowSwatchTwips = 600;
constexpr int32_t kTransparentFill = 1;

// The pen panel's caption by tool; the filled tools' fill panel shows beside it.
QString penCaption(int32_t tool) {
    switch (tool) {
    case 1: return " Point";
    case 2: return " Line";
    case 10: return " Text";
    default: return " Border";
    }
}

// The answer decides whether the fill swatch is shown, and through that whether a right press on
// the colour strip has any effect on the fill colour.
bool takesFill(int32_t tool) { return tool == 4 || tool == 6 || tool == 9; }

// Any button other than left and right becomes 0, which matches neither colour choice in
// picPaletteFrame_MouseDown.
int32_t buttonNumber(Qt::MouseButton button) {
    return button == Qt::LeftButton ? frmSymbolEditor::kLeftButton : button == Qt::RightButton ? frmSymbolEditor::kRightButton : 0;
}

// A press on a tool button chooses its tool at once; the button's own
// toggling never runs, so the chosen tool's button stays down.
class ToolButtonPress : public QObject {
public:
    ToolButtonPress(frmSymbolEditor& editor, int32_t tool) : QObject(&editor), m_editor(editor), m_tool(tool) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt reports the second press of a quick pair as a double click instead of a press.
        // Without that case it would reach the button and start its own toggling.
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) {
            return QObject::eventFilter(watched, event);
        }
        m_editor.SSRibbon1_MouseDown(m_tool);
        // Returning true keeps the press from the button, so a mouse press does not also arrive
        // through the clicked connection made in wireTools.
        return true;
    }

private:
    frmSymbolEditor& m_editor;
    int32_t m_tool;
};

class PalettePress : public QObject {
public:
    explicit PalettePress(frmSymbolEditor& editor) : QObject(&editor), m_editor(editor) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            m_editor.picPaletteFrame_MouseDown(buttonNumber(press->button()), press->position().toPoint());
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            m_editor.picPaletteFrame_MouseUp();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    frmSymbolEditor& m_editor;
};

// The brush a fill style selects: none for transparent, else a new solid one.
platform::Handle fillBrush(int32_t style, int32_t colour) {
    if (style == kTransparentFill) return platform::gdi::getStockObject(platform::gdi::StockObject::NullBrush);
    return platform::gdi::createSolidBrush(static_cast<platform::gdi::ColorRef>(colour));
}

// This asks for the key's state at this moment and needs no key event, which suits the polling
// loop in PickArcPoints.
bool escapeDown() { return (platform::user::asyncKeyState(platform::user::VK_ESCAPE) & platform::user::kKeyDownBit) != 0; }

} // namespace symbol_editor_tools

void frmSymbolEditor::wireTools() {
    for (size_t tool = 0; tool < SSRibbon1.size(); ++tool) {
        // The editor is the filter's parent and deletes it, so nothing here keeps the pointer.
        SSRibbon1[tool]->installEventFilter(new symbol_editor_tools::ToolButtonPress(*this, static_cast<int32_t>(tool)));
        // The filter swallows mouse presses, so this connection serves clicks made another way,
        // such as with the space bar.
        connect(SSRibbon1[tool], &QToolButton::clicked, this, [this, tool] { SSRibbon1_MouseDown(static_cast<int32_t>(tool)); });
    }
    picPaletteFrame->installEventFilter(new symbol_editor_tools::PalettePress(*this));
}

void frmSymbolEditor::SSRibbon1_MouseDown(int32_t tool) {
    if (tool < 0 || tool >= kTools) return;
    // Dropping the selection also cancels an unfinished arc. It comes before the redraw below, so
    // that the screens show the state without them.
    dropSelection();
    for (size_t button = 0; button < SSRibbon1.size(); ++button) {
        // Every button is set, not just the chosen one, so exactly one ends up down. setChecked
        // does not emit clicked, so this cannot call the method again.
        SSRibbon1[button]->setChecked(static_cast<int32_t>(button) == tool);
    }
    State().currentTool = tool;
    ReDrawScreens();
    SetColourPanelsForTool(tool);
    ShowStatusText();
    SetEditorToolBarControls();
}

void frmSymbolEditor::SetColourPanelsForTool(int32_t tool) {
    namespace here = symbol_editor_tools;
    // Tool 0 uses no colour. Disabling the panels also switches off the colour strip, because
    // picPaletteFrame_MouseDown tests the pen panel; captions and swatch sizes stay as the last
    // tool left them.
    if (tool == 0) {
        for (QLabel* panel : SSPanel8) panel->setEnabled(false);
        return;
    }
    for (QLabel* panel : SSPanel8) panel->setEnabled(true);
    SSPanel8[here::kPenSwatch]->setText(here::penCaption(tool));
    const bool fill = here::takesFill(tool);
    SSPanel8[here::kFillSwatch]->setText(" Fill");
    SSPanel8[here::kFillSwatch]->setVisible(fill);
    lblColorUsageDisplay[here::kFillSwatch]->setVisible(fill);
    QLabel* pen = lblColorUsageDisplay[here::kPenSwatch];
    // At 15 twips to the pixel, the widths come to 600 / 15 = 40 pixels beside a fill swatch and
    // 1215 / 15 = 81 without one.
    pen->resize(shell::TwipsToPixels(fill ? here::kNarrowSwatchTwips : here::kWideSwatchTwips), pen->height());
    // The colours come from the state and go back unchanged, so a change of tool keeps them; the
    // calls are made to repaint the swatches.
    SetCurrentColour(here::kPenSwatch, State().penColor);
    SetCurrentColour(here::kFillSwatch, State().fillColor);
}

void frmSymbolEditor::picPaletteFrame_MouseDown(int32_t button, QPoint at) {
    namespace here = symbol_editor_tools;
    if (!SSPanel8[here::kPenSwatch]->isEnabled()) return;
    QRect cell;
    const int32_t colour = shell::GetPaletteCellAtPoint(at.x(), at.y(), symbols::SymbolPaletteLayout(), cell);
    // A negative colour means that the point lies on no cell, and then cell must not be used.
    if (colour < 0) return;
    const platform::Handle strip = picPaletteFrame->hDC();
    // Copy mode makes the frame come out white whatever mode the strip was in. The frame marks the
    // pressed cell until the release redraws the strip.
    const int32_t drawMode = platform::gdi::setROP2(strip, platform::gdi::R2_COPYPEN);
    RECTANGLEABS(static_cast<int32_t>(strip), cell.left(), cell.top(), cell.right(), cell.bottom(), shell::kWhiteRgb, 0, 1);
    platform::gdi::setROP2(strip, drawMode);
    if (button == kLeftButton) SetCurrentColour(here::kPenSwatch, colour);
    // isHidden tells whether the swatch itself was hidden by SetColourPanelsForTool, while
    // isVisible would also be false whenever its window is not on screen.
    if (button == kRightButton && !lblColorUsageDisplay[here::kFillSwatch]->isHidden()) {
        SetCurrentColour(here::kFillSwatch, colour);
    }
}

void frmSymbolEditor::picPaletteFrame_MouseUp() { DrawToolPalette(); }

void frmSymbolEditor::SetCurrentColour(int32_t swatch, int32_t standardColour) {
    // Without this check any other number would be taken for the fill colour in the choice below
    // and would index past the two swatches.
    if (swatch != symbol_editor_tools::kPenSwatch && swatch != symbol_editor_tools::kFillSwatch) return;
    (swatch == symbol_editor_tools::kPenSwatch ? State().penColor : State().fillColor) = standardColour;
    // The state keeps the standard colour number; it is turned into an RGB value only where
    // something is painted.
    PaintBackground(lblColorUsageDisplay[static_cast<size_t>(swatch)], shell::QBColor(standardColour));
}

void frmSymbolEditor::DrawToolPalette() {
    // Clearing first removes the white frame that a press left around a cell.
    picPaletteFrame->Cls();
    shell::DrawColorPaletteGrid(picPaletteFrame->hDC(), symbols::SymbolPaletteLayout());
}

// The brush it replaces is deleted: a solid one made here before (stock
// brushes are never deleted).
void frmSymbolEditor::SetPictureFillStyle(int32_t style) {
    const platform::Handle brush = symbol_editor_tools::fillBrush(style, shell::QBColor(State().fillColor));
    // selectObject returns the brush that was in use, so the deletion happens only after the new
    // brush has taken its place. GDI does not delete an object that is still selected.
    platform::gdi::deleteObject(platform::gdi::selectObject(picModified->hDC(), brush));
}

void frmSymbolEditor::DrawTestArc() {
    // The arc is cut from the ellipse inside arcBox, from arcPoints[0] to arcPoints[1], so both
    // must be filled in before the call.
    const symbols::SymbolEditorState& state = State();
    ARCABS(static_cast<int32_t>(picModified->hDC()), state.arcBox[0].x, state.arcBox[0].y, state.arcBox[1].x,
           state.arcBox[1].y, state.arcPoints[0].x, state.arcPoints[0].y, state.arcPoints[1].x, state.arcPoints[1].y,
           shell::QBColor(state.penColor), 0, 1, 0);
}

// A press away from the grid only waits for the release.
void frmSymbolEditor::DrawButtonSelect(int32_t button) {
    if (button != frmSymbolEditor::kLeftButton) return;
    if (shell::CursorAndWindowUnderIt().window != PicDrawingGrid) {
        shell::WaitForRelease();
        return;
    }
    const PanePoint start = symbols::GridUnitUnderCursor(*PicDrawingGrid, State().gridSize);
    // An arc needs two more points after its box is dragged, so that outcome shows only the
    // outline and leaves the object count alone.
    switch (symbols::DrawNewObject(State(), *PicDrawingGrid, start)) {
    case symbols::NewObjectOutcome::Redraw:
        ShowObjectCount();
        ReDrawScreens();
        break;
    case symbols::NewObjectOutcome::ArcBox: ShowArcBox(); break;
    case symbols::NewObjectOutcome::Nothing: break;
    }
}

void frmSymbolEditor::PickArcPoint() {
    if (shell::CursorAndWindowUnderIt().window == PicDrawingGrid) {
        const PanePoint unit = symbols::GridUnitUnderCursor(*PicDrawingGrid, State().gridSize);
        const symbols::ArcPick pick = symbols::PickArcPointAt(State(), unit);
        // The cursor tells the user whether the press hit: an arrow when it was off, a cross while
        // it counted.
        PicDrawingGrid->setCursor(pick == symbols::ArcPick::Off ? Qt::ArrowCursor : Qt::CrossCursor);
        if (pick == symbols::ArcPick::StartPicked) symbols::DrawArcPointMarker(PicDrawingGrid->hDC(), unit);
        // The finished arc is a new picture, so the full redraw replaces the outline and the start
        // marker.
        if (pick == symbols::ArcPick::ArcBuilt) {
            ShowObjectCount();
            ReDrawScreens();
        }
    }
    shell::WaitForRelease();
}

// Drawn inverted, as the drag that made the box left the picture, so that the
// outline shows on the white picture as well as over drawn objects.
void frmSymbolEditor::ShowArcBox() {
    const platform::Handle picture = picModified->hDC();
    // Inverting undoes itself: a second call over the same box would wipe the outline out, so the
    // picture has to be redrawn in between, as stepArcBack does. The old mode is put back so that
    // later drawing is not inverted.
    const int32_t drawMode = platform::gdi::setROP2(picture, platform::gdi::R2_NOT);
    symbols::DrawArcBoxEllipse(picture, State().arcBox, PanePoint{0, 0});
    platform::gdi::setROP2(picture, drawMode);
    picModified->update();
    StretchPictureToGrid();
}

void frmSymbolEditor::EscapePressed() {
    // With no arc under way Escape clears the selection; otherwise each press takes back a single
    // step.
    if (State().arcStep == 0) {
        symbols::RemoveGroupContainer(State());
        symbols::ClearAllSelections(State());
        ReDrawScreens();
        PicDrawingGrid->setCursor(Qt::ArrowCursor);
    } else {
        stepArcBack();
    }
    ShowStatusText();
}

// Back at step 1 the start point is picked again on the ellipse shown anew;
// back at step 0 an arc being re-shaped keeps its old shape.
void frmSymbolEditor::stepArcBack() {
    // The tests below read the lowered step. From step 2 the first Escape leaves 1 and shows the
    // ellipse, and the next leaves 0 and shows none.
    symbols::SetArcStep(State(), State().arcStep - 1);
    if (State().arcStep == 0) symbols::RestoreReshapedArc(State());
    ReDrawScreens();
    if (State().arcStep == 1) ShowArcBox();
}

// The grid's own presses are passed over meanwhile: this loop reads the button itself.
int32_t frmSymbolEditor::PickArcPoints(PanePoint corner1, PanePoint corner2, PanePoint& start, PanePoint& end) {
    symbols::SymbolEditorState& state = State();
    state.arcBox = symbols::OrderedBox(corner1, corner2);
    symbols::SetArcStep(state, 1);
    ShowArcBox();
    // The flag's old value is kept and put back, since this method may be called while a grid
    // press is already running.
    const bool pressRunning = m_gridPressRunning;
    m_gridPressRunning = true;
    bool picked = false;
    const shell::WaitInterruption interruption;
    // The loop ends on the end point, on Escape or on an interruption, and only the first counts
    // as picked.
    while (!picked && !symbol_editor_tools::escapeDown() && !interruption.happened()) {
        shell::ProcessPendingEvents();
        picked = takeArcPointPress();
        // The short sleep keeps the polling from using a whole processor core.
        QThread::msleep(1);
    }
    // The points are copied out even when the pick was broken off, so the caller may use them only
    // after a result of -1.
    start = state.arcPoints[0];
    end = state.arcPoints[1];
    m_gridPressRunning = pressRunning;
    symbols::SetArcStep(state, 0);
    ReDrawScreens();
    return picked ? -1 : 0;
}

// A left press on the grid's ellipse keeps its point and marks it; true
// once that was the end point. Every press waits for its release.
bool frmSymbolEditor::takeArcPointPress() {
    if (GETMOUSEBUTTON() != frmSymbolEditor::kLeftButton ||
        shell::CursorAndWindowUnderIt().window != PicDrawingGrid) {
        return false;
    }
    symbols::SymbolEditorState& state = State();
    const PanePoint unit = symbols::GridUnitUnderCursor(*PicDrawingGrid, state.gridSize);
    const bool kept = symbols::StoreArcPoint(state, unit);
    // This is worked out before the step moves on. The first kept point finds step 1, gives false
    // and sets step 2; the second finds step 2 and gives true. Tested afterwards, the first point
    // would end the pick.
    const bool endPoint = kept && state.arcStep == 2;
    if (kept) {
        symbols::DrawArcPointMarker(PicDrawingGrid->hDC(), unit);
        symbols::SetArcStep(state, 2);
    }
    // Without the wait, the next pass of the loop would read the same held button as the end
    // point.
    shell::WaitForRelease();
    return endPoint;
}
