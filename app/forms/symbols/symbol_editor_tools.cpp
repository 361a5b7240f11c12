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
#include <algorithm>
#include <map>
#include <QLabel>
#include <QMouseEvent>
#include <QThread>
#include <QToolButton>

namespace symbol_editor_tools {

constexpr int32_t kLeftButton = 1;
constexpr int32_t kRightButton = 2;
constexpr int32_t kPenSwatch = 0;
constexpr int32_t kFillSwatch = 1;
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

bool takesFill(int32_t tool) { return tool == 4 || tool == 6 || tool == 9; }

int32_t buttonNumber(Qt::MouseButton button) {
    return button == Qt::LeftButton ? kLeftButton : button == Qt::RightButton ? kRightButton : 0;
}

// A press on a tool button chooses its tool at once; the button's own
// toggling never runs, so the chosen tool's button stays down.
class ToolButtonPress : public QObject {
public:
    ToolButtonPress(frmSymbolEditor& editor, int32_t tool) : QObject(&editor), m_editor(editor), m_tool(tool) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) {
            return QObject::eventFilter(watched, event);
        }
        m_editor.SSRibbon1_MouseDown(m_tool);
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

// The brush a fill style selects: none for transparent, else one solid
// brush per colour, kept for the program's life as stock objects are.
platform::Handle fillBrush(int32_t style, int32_t colour) {
    if (style == kTransparentFill) return platform::gdi::getStockObject(platform::gdi::StockObject::NullBrush);
    static std::map<int32_t, platform::Handle> solid;
    platform::Handle& brush = solid[colour];
    if (brush == 0) brush = platform::gdi::createSolidBrush(static_cast<platform::gdi::ColorRef>(colour));
    return brush;
}

bool escapeDown() { return (platform::user::asyncKeyState(platform::user::VK_ESCAPE) & platform::user::kKeyDownBit) != 0; }

} // namespace symbol_editor_tools

void frmSymbolEditor::wireTools() {
    for (size_t tool = 0; tool < SSRibbon1.size(); ++tool) {
        SSRibbon1[tool]->installEventFilter(new symbol_editor_tools::ToolButtonPress(*this, static_cast<int32_t>(tool)));
        connect(SSRibbon1[tool], &QToolButton::clicked, this, [this, tool] { SSRibbon1_MouseDown(static_cast<int32_t>(tool)); });
    }
    picPaletteFrame->installEventFilter(new symbol_editor_tools::PalettePress(*this));
}

void frmSymbolEditor::SSRibbon1_MouseDown(int32_t tool) {
    if (tool < 0 || tool >= kTools) return;
    dropSelection();
    for (size_t button = 0; button < SSRibbon1.size(); ++button) {
        SSRibbon1[button]->setChecked(static_cast<int32_t>(button) == tool);
    }
    State().currentTool = tool;
    ReDrawScreens();
    SetColourPanelsForTool(tool);
    ShowStatusText();
}

void frmSymbolEditor::SetColourPanelsForTool(int32_t tool) {
    using namespace symbol_editor_tools;
    if (tool == 0) {
        for (QLabel* panel : SSPanel8) panel->setEnabled(false);
        return;
    }
    for (QLabel* panel : SSPanel8) panel->setEnabled(true);
    SSPanel8[kPenSwatch]->setText(penCaption(tool));
    const bool fill = takesFill(tool);
    SSPanel8[kFillSwatch]->setText(" Fill");
    SSPanel8[kFillSwatch]->setVisible(fill);
    lblColorUsageDisplay[kFillSwatch]->setVisible(fill);
    QLabel* pen = lblColorUsageDisplay[kPenSwatch];
    pen->resize(shell::TwipsToPixels(fill ? kNarrowSwatchTwips : kWideSwatchTwips), pen->height());
    SetCurrentColour(kPenSwatch, State().penColor);
    SetCurrentColour(kFillSwatch, State().fillColor);
}

void frmSymbolEditor::picPaletteFrame_MouseDown(int32_t button, QPoint at) {
    using namespace symbol_editor_tools;
    if (!SSPanel8[kPenSwatch]->isEnabled()) return;
    QRect cell;
    const int32_t colour = shell::GetPaletteCellAtPoint(at.x(), at.y(), symbols::SymbolPaletteLayout(), cell);
    if (colour < 0) return;
    const platform::Handle strip = picPaletteFrame->hDC();
    const int32_t drawMode = platform::gdi::setROP2(strip, platform::gdi::R2_COPYPEN);
    RECTANGLEABS(static_cast<int32_t>(strip), cell.left(), cell.top(), cell.right(), cell.bottom(), shell::kWhite, 0, 1);
    platform::gdi::setROP2(strip, drawMode);
    if (button == kLeftButton) SetCurrentColour(kPenSwatch, colour);
    if (button == kRightButton && !lblColorUsageDisplay[kFillSwatch]->isHidden()) SetCurrentColour(kFillSwatch, colour);
}

void frmSymbolEditor::picPaletteFrame_MouseUp() { DrawToolPalette(); }

void frmSymbolEditor::SetCurrentColour(int32_t swatch, int32_t standardColour) {
    if (swatch != symbol_editor_tools::kPenSwatch && swatch != symbol_editor_tools::kFillSwatch) return;
    (swatch == symbol_editor_tools::kPenSwatch ? State().penColor : State().fillColor) = standardColour;
    PaintBackground(lblColorUsageDisplay[static_cast<size_t>(swatch)], shell::QBColor(standardColour));
}

void frmSymbolEditor::DrawToolPalette() {
    picPaletteFrame->Cls();
    shell::DrawColorPaletteGrid(picPaletteFrame->hDC(), symbols::SymbolPaletteLayout());
}

void frmSymbolEditor::SetPictureFillStyle(int32_t style) {
    platform::gdi::selectObject(picModified->hDC(), symbol_editor_tools::fillBrush(style, shell::QBColor(State().fillColor)));
}

void frmSymbolEditor::DrawTestArc() {
    const symbols::SymbolEditorState& state = State();
    ARCABS(static_cast<int32_t>(picModified->hDC()), state.arcBox[0].x, state.arcBox[0].y, state.arcBox[1].x,
           state.arcBox[1].y, state.arcPoints[0].x, state.arcPoints[0].y, state.arcPoints[1].x, state.arcPoints[1].y,
           shell::QBColor(state.penColor), 0, 1, 0);
}

// A press away from the grid only waits for the release.
void frmSymbolEditor::DrawButtonSelect(int32_t button) {
    if (button != symbol_editor_tools::kLeftButton) return;
    if (shell::CursorAndWindowUnderIt().window != PicDrawingGrid) {
        shell::WaitForRelease();
        return;
    }
    const PanePoint start = symbols::GridUnitUnderCursor(*PicDrawingGrid, State().gridSize);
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
        PicDrawingGrid->setCursor(pick == symbols::ArcPick::Off ? Qt::ArrowCursor : Qt::CrossCursor);
        if (pick == symbols::ArcPick::StartPicked) symbols::DrawArcPointMarker(PicDrawingGrid->hDC(), unit);
        if (pick == symbols::ArcPick::ArcBuilt) {
            ShowObjectCount();
            ReDrawScreens();
        }
    }
    shell::WaitForRelease();
}

void frmSymbolEditor::ShowArcBox() {
    symbols::DrawArcBoxEllipse(picModified->hDC(), State().arcBox, PanePoint{0, 0});
    picModified->update();
    StretchPictureToGrid();
}

void frmSymbolEditor::EscapePressed() {
    symbols::SymbolEditorState& state = State();
    if (state.arcStep == 0) {
        symbols::RemoveGroupContainer(state);
        symbols::ClearAllSelections(state);
        ReDrawScreens();
        PicDrawingGrid->setCursor(Qt::ArrowCursor);
    } else {
        symbols::SetArcStep(state, state.arcStep - 1);
        if (state.arcStep == 0) {
            for (DrawingObjectShort& object : state.working) {
                if (object.status == symbols::kObjectBeingDragged) object.status = 0;
            }
        }
        ReDrawScreens();
        if (state.arcStep == 1) ShowArcBox();
    }
    ShowStatusText();
}

// The grid's own presses are passed over meanwhile: this loop reads the button itself.
int32_t frmSymbolEditor::PickArcPoints(PanePoint corner1, PanePoint corner2, PanePoint& start, PanePoint& end) {
    symbols::SymbolEditorState& state = State();
    state.arcBox = {PanePoint{std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y)},
                    PanePoint{std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y)}};
    symbols::SetArcStep(state, 1);
    ShowArcBox();
    const bool pressRunning = m_gridPressRunning;
    m_gridPressRunning = true;
    int32_t picked = 0;
    while (picked == 0 && !symbol_editor_tools::escapeDown()) {
        shell::ProcessPendingEvents();
        if (GETMOUSEBUTTON() == symbol_editor_tools::kLeftButton && shell::CursorAndWindowUnderIt().window == PicDrawingGrid) {
            const PanePoint unit = symbols::GridUnitUnderCursor(*PicDrawingGrid, state.gridSize);
            if (symbols::UnitOnArcOutline(state, unit)) {
                state.arcPoints[static_cast<size_t>(state.arcStep - 1)] = unit;
                symbols::DrawArcPointMarker(PicDrawingGrid->hDC(), unit);
                if (state.arcStep == 2) picked = -1;
                symbols::SetArcStep(state, 2);
            }
            shell::WaitForRelease();
        }
        QThread::msleep(1);
    }
    start = state.arcPoints[0];
    end = state.arcPoints[1];
    m_gridPressRunning = pressRunning;
    symbols::SetArcStep(state, 0);
    ReDrawScreens();
    return picked;
}
