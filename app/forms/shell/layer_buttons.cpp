// The layer, reference-box and drawing-tool buttons of the band.

#include "app/editing/drawing_object_commands.h"
#include "app/editing/drawing_tools.h"
#include "app/forms/shell/layer_buttons.h"

#include "app/base/command_states.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/documents/help/active_help.h"
#include "app/documents/help/active_help_items.h"
#include "app/editing/block_selection.h"
#include "app/editing/object_selection.h"
#include "app/forms/shell/band_controls.h"
#include "app/forms/shell/command_inputs.h"
#include "app/forms/shell/frmMain.h"
#include "tr10.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <array>

namespace {

using shell::Program;

// A layer button's value set by the program under this tag does not act.
constexpr QLatin1StringView kProgramChange("-1");
// A drawing-tool button under this tag ignores one Click.
constexpr QLatin1StringView kIgnoreOneClick("1");
constexpr int32_t kRedraw = 1;

// A layer that is shown but locked does not count as usable, nor does one that is unlocked but
// hidden.
bool drawingLayerUsable() { return GETGLBDISPLAYDRAWINGLAYER() != 0 && GETGLBDISPLAYDRAWINGLAYERLOCK() == 0; }

// For example, "Grid Layer Lock" with on true and the words "LOCKED" and "UNLOCKED" gives "Grid
// Layer Lock (Currently LOCKED)".
QString stateTip(const char* name, bool on, const char* onWord, const char* offWord) {
    return QStringLiteral("%1 (Currently %2)").arg(name, on ? onWord : offWord);
}

} // namespace

LayerButtons::LayerButtons(frmMain& window) : m_window(window) {
    using Handler = void (LayerButtons::*)(bool);
    // The order matters: the first four entries fill LayerButtonHandles by position, so a new
    // button must not be put in among them. The reference-box button comes last and has no handle
    // stored.
    const std::array<std::pair<RibbonButton*, Handler>, 5> buttons = {{
        {window.ribGridLayerVisible, &LayerButtons::ribGridLayerVisible_Click},
        {window.ribGridLayerLock, &LayerButtons::ribGridLayerLock_Click},
        {window.ribDrawingLayerVisible, &LayerButtons::ribDrawingLayerVisible_Click},
        {window.ribDrawingLayerLock, &LayerButtons::ribDrawingLayerLock_Click},
        {window.ribReferenceBoxes, &LayerButtons::ribReferenceBoxes_Click},
    }};
    for (const auto& entry : buttons) {
        const Handler handler = entry.second;
        // The handlers need only the value, so the button's index is dropped. With this object as
        // the context, Qt ends the connection when it is destroyed.
        connect(entry.first, &RibbonButton::Click, this, [this, handler](int32_t, bool value) { (this->*handler)(value); });
    }
    for (size_t n = 0; n < Program().windows.LayerButtonHandles.size(); ++n) {
        Program().windows.LayerButtonHandles[n] = static_cast<int32_t>(buttons[n].first->hWnd());
    }
    window.ribReferenceBoxes->setEnabled(true);
    // Starts at 1, so tool button 0 gets no click handler here.
    for (size_t tool = 1; tool < window.ribDrawingTool.size(); ++tool) {
        connect(window.ribDrawingTool[tool], &RibbonButton::Click, this,
                [this](int32_t index, bool value) { ribDrawingTool_Click(index, value); });
    }
}

LayerButtons::~LayerButtons() {
    std::array<int32_t, 4>& handles = Program().windows.LayerButtonHandles;
    // The first handle stands for all four: if it is still this window's, the whole array is
    // cleared, otherwise another window has stored its own and they stay.
    if (handles[0] == static_cast<int32_t>(m_window.ribGridLayerVisible->hWnd())) handles = {};
}

// The button shows the value quietly: its own press handler does not run.
void LayerButtons::showValue(RibbonButton* button, bool value) {
    // The button's signals are held back until this function returns. Without this, setting the
    // value could raise Click and lead back into the setter that called it.
    const QSignalBlocker quiet(button);
    button->setValue(value);
}

// The button takes its value before the tip is set, because the tip's text is read from the
// button.
void LayerButtons::SetReferenceBoxes(bool shown) {
    shown ? SETGLBDISPLAYOUTLINES() : RESETGLBDISPLAYOUTLINES();
    showValue(m_window.ribReferenceBoxes, shown);
    SetToolBarReferenceBoxesTagText();
    shell::RedrawDiagram();
}

// Serves both the button's click and callers that set the layer directly. The engine's flag is set
// first, since the tips and the redraw in layerChanged depend on it.
void LayerButtons::SetGridLayerVisible(bool visible) {
    SETGLBDISPLAYGRIDLAYER(visible ? 1 : 0);
    showValue(m_window.ribGridLayerVisible, visible);
    editing::UnhighlightCells();
    shell::UpdateCommandStates(-1, 0);
    layerChanged(m_window.ribGridLayerVisible);
}

void LayerButtons::ribReferenceBoxes_Click(bool value) { SetReferenceBoxes(value); }

void LayerButtons::ribGridLayerVisible_Click(bool value) {
    if (m_window.ribGridLayerVisible->Tag != kProgramChange) SetGridLayerVisible(value);
}

// The wire controls work only on a grid the user may change.
void LayerButtons::ribGridLayerLock_Click(bool value) {
    // The program sets this tag while it changes the button itself, so only a user's click goes
    // further.
    if (m_window.ribGridLayerLock->Tag == kProgramChange) return;
    const bool diagramLocked = ACCESSPERMISSIONFLAG(0, 1, 0) != 0;
    // Either lock is enough to turn the wire controls off: with an unlocked diagram and value true
    // they are disabled, and they come back only when both locks are off.
    const bool wiresEnabled = !diagramLocked && !value;
    m_window.comboWireStyles->setEnabled(wiresEnabled);
    // ribWires[2] is not in this list, so its enabled state is left as it was.
    for (QWidget* wireControl : std::initializer_list<QWidget*>{m_window.ribWires[0], m_window.ribWires[1],
                                                                 m_window.ribWires[3], m_window.ribLineStyle[0],
                                                                 m_window.ribLineStyle[1]}) {
        wireControl->setEnabled(wiresEnabled);
    }
    SETGLBDISPLAYGRIDLAYERLOCK(value ? 1 : 0);
    editing::UnhighlightCells();
    shell::UpdateCommandStates(-1, 0);
    layerChanged(m_window.ribGridLayerLock);
}

// While the simulation runs the tools and the selection stay as they are.
void LayerButtons::SetDrawingLayerVisible(bool visible) {
    SETGLBDISPLAYDRAWINGLAYER(visible ? 1 : 0);
    showValue(m_window.ribDrawingLayerVisible, visible);
    if (command_inputs::PowerIdle()) {
        // Reads the flag set above together with the lock, so showing a layer that is still locked
        // leaves the tools disabled.
        shell::EnableDrawingToolButtons(drawingLayerUsable());
        editing::UnhighlightDrawingObjects();
        shell::UpdateCommandStates(-1, 0);
    }
    // Outside the condition, so the tips, the redraw and the help topic follow the change while
    // the simulation runs as well.
    layerChanged(m_window.ribDrawingLayerVisible);
}

void LayerButtons::ribDrawingLayerVisible_Click(bool value) {
    if (m_window.ribDrawingLayerVisible->Tag != kProgramChange) SetDrawingLayerVisible(value);
}

void LayerButtons::ribDrawingLayerLock_Click(bool value) {
    if (m_window.ribDrawingLayerLock->Tag == kProgramChange) return;
    SETGLBDISPLAYDRAWINGLAYERLOCK(value ? 1 : 0);
    // Unlocking alone does not bring the tools back: the layer must be shown too.
    shell::EnableDrawingToolButtons(drawingLayerUsable());
    editing::UnhighlightDrawingObjects();
    shell::UpdateCommandStates(-1, 0);
    layerChanged(m_window.ribDrawingLayerLock);
}

// A pressed button selects its tool, and a released one cancels the tool and resets the options
// shown. The index goes straight into the button array, so it must be one of its positions.
void LayerButtons::ribDrawingTool_Click(int32_t index, bool value) {
    RibbonButton* button = m_window.ribDrawingTool[static_cast<size_t>(index)];
    if (button->Tag == kIgnoreOneClick) {
        // The tag is used up by this one click, so the next one acts again.
        button->Tag.clear();
        return;
    }
    if (value) {
        editing::SelectDrawingTool(editing::ToolFromToolButton(index));
        return;
    }
    editing::CancelDrawingTool(kRedraw);
    editing::ShowDrawingToolOptions(0, -1, -1);
}

// The common end of a layer change: it brings the tips up to date, redraws, and shows the help
// topic for the button, whose number is looked up by its window handle. The callers set the
// engine's flag before coming here.
void LayerButtons::layerChanged(const RibbonButton* button) {
    SetToolBarLayerButtonsTagText();
    shell::RedrawDiagram();
    const int32_t number = documents::GetLayerButtonIndex(static_cast<int32_t>(button->hWnd()));
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(documents::kLayerHelp, 0, number, 0, 0));
}

// Renews all four tips whichever button changed. The states come from the engine and not from the
// buttons, so the text is right even where a button's value was not set.
void LayerButtons::SetToolBarLayerButtonsTagText() {
    m_window.ribGridLayerVisible->setToolTip(
        stateTip("Grid Layer Visibility", GETGLBDISPLAYGRIDLAYER() != 0, "VISIBLE", "HIDDEN"));
    m_window.ribGridLayerLock->setToolTip(
        stateTip("Grid Layer Lock", GETGLBDISPLAYGRIDLAYERLOCK() != 0, "LOCKED", "UNLOCKED"));
    m_window.ribDrawingLayerVisible->setToolTip(
        stateTip("Drawing Layer Visibility", GETGLBDISPLAYDRAWINGLAYER() != 0, "VISIBLE", "HIDDEN"));
    m_window.ribDrawingLayerLock->setToolTip(
        stateTip("Drawing Layer Lock", GETGLBDISPLAYDRAWINGLAYERLOCK() != 0, "LOCKED", "UNLOCKED"));
}

// Unlike the layer tips, this one reads the button's own value, so the button has to be set first.
void LayerButtons::SetToolBarReferenceBoxesTagText() {
    m_window.ribReferenceBoxes->setToolTip(m_window.ribReferenceBoxes->Value() ? "Reference Boxes Are ON"
                                                                                : "Reference Boxes Are OFF");
}
