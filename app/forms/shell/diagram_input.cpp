// The main window's side of the design-mode poll.

#include "app/forms/shell/diagram_input.h"

#include "app/base/program_state.h"
#include "app/forms/shell/band_controls.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/magnifier_control.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/shell/zoom_window_control.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

namespace {
// Answers the design-mode poll's questions about the main window and carries out its requests by
// passing them to the window's panes, toolbars, zoom window, magnifier and status panels. It keeps
// no copy of any state, so each answer is read from the controls at the moment of the call. Pane
// and drawing-tool numbers are checked here, and an unknown one gives an empty answer or does
// nothing. The program reaches the object through a shared pointer that the constructor sets and
// the destructor clears.
constexpr int32_t kCutButton = 10;
constexpr int32_t kCopyButton = 14;
constexpr int32_t kPasteButton = 11;
// The Tag that makes a drawing-tool button's Click handler skip one Click.
constexpr QLatin1StringView kIgnoreOneClick("1");
} // namespace

DiagramInput::DiagramInput(frmMain& window) : m_window(window) {
    // Click focus lets a mouse click give a pane the keyboard, while the Tab key still passes it
    // by.
    for (const int32_t pane : {0, 1}) window.picwindow[pane]->setFocusPolicy(Qt::ClickFocus);
    shell::Program().windows.InputWindow = this;
}

DiagramInput::~DiagramInput() {
    // Another object may have registered in the meantime; its pointer must not be wiped out by
    // this one's end.
    if (shell::Program().windows.InputWindow == this) shell::Program().windows.InputWindow = nullptr;
}

QWidget* DiagramInput::MainWindowWidget() { return &m_window; }

QWidget* DiagramInput::DiagramPicture(int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(m_window.picwindow.size()) ? m_window.picwindow[index] : nullptr;
}

// Only a PictureBox carries a handle here. Null or any other kind of widget fails the cast and
// gives 0.
int32_t DiagramInput::WindowHandle(const QWidget* window) {
    const auto* box = qobject_cast<const PictureBox*>(window);
    return box != nullptr ? static_cast<int32_t>(box->hWnd()) : 0;
}

QPoint DiagramInput::PaneScroll(int32_t pane) {
    // Only panes 0 and 1 have scroll bars; any other number reads as (0, 0), which looks the same
    // as a pane that is not scrolled.
    if (pane != 0 && pane != 1) return {};
    return {m_window.HScrollWindow[pane]->value(), m_window.VScrollWindow[pane]->value()};
}

QPoint DiagramInput::PaneScrollMaximum(int32_t pane) {
    if (pane != 0 && pane != 1) return {};
    return {m_window.HScrollWindow[pane]->maximum(), m_window.VScrollWindow[pane]->maximum()};
}

void DiagramInput::SetPaneScroll(int32_t pane, QPoint scroll) {
    if (pane != 0 && pane != 1) return;
    // The bars are set one after the other, so whatever reacts to the horizontal change still sees
    // the old vertical value.
    m_window.HScrollWindow[pane]->setValue(scroll.x());
    m_window.VScrollWindow[pane]->setValue(scroll.y());
}

int32_t DiagramInput::ScratchDeviceContext() {
    return static_cast<int32_t>(m_window.picwindow[shell::kScratchPicture]->hDC());
}

void DiagramInput::SetCutCopyButtonsEnabled(bool enabled) {
    m_window.ribToolBar[kCutButton]->setEnabled(enabled);
    m_window.ribToolBar[kCopyButton]->setEnabled(enabled);
}

void DiagramInput::SetPasteButtonEnabled(bool enabled) { m_window.ribToolBar[kPasteButton]->setEnabled(enabled); }

int32_t DiagramInput::SelectedWireStyle() {
    const QComboBox* list = m_window.comboWireStyles;
    // The answer is the number stored with the entry, not its row, so it does not depend on the
    // order of the list. 0 stands for no selection.
    return list->currentIndex() >= 0 ? list->currentData().toInt() : 0;
}

bool DiagramInput::ZoomWindowBusy() { return m_window.VistrelV101->Member(VistrelV10::kBusy) != 0; }

bool DiagramInput::ZoomWindowHasFirstPoint() {
    return m_window.VistrelV101->Member(VistrelV10::kFirstPointSet) != 0;
}

void DiagramInput::RefreshMagnifier() { m_window.LupexaV101->Refresh(); }

RibbonButton* DiagramInput::drawingToolButton(int32_t button) {
    // Button numbers start at 1; index 0 of the array is treated as unknown, just like a number
    // past the end.
    const bool known = button >= 1 && button < static_cast<int32_t>(m_window.ribDrawingTool.size());
    return known ? m_window.ribDrawingTool[static_cast<size_t>(button)] : nullptr;
}

bool DiagramInput::DrawingToolButtonDown(int32_t button) {
    const RibbonButton* tool = drawingToolButton(button);
    return tool != nullptr && tool->Value();
}

void DiagramInput::SetDrawingToolButtonDown(int32_t button, bool down) {
    RibbonButton* tool = drawingToolButton(button);
    // An unchanged button must be left alone: it would raise no Click to use up the tag, and the
    // user's next real click would be skipped instead.
    if (tool == nullptr || tool->Value() == down) return;
    // The Click that the change raises is the program's own: its handler skips it.
    tool->Tag = kIgnoreOneClick;
    tool->setValue(down);
}

void DiagramInput::SetZoomWindowMember(int32_t member, int32_t value) {
    m_window.VistrelV101->SetMember(member, value);
}

void DiagramInput::BindZoomWindowMember(int32_t member, const int32_t* source) {
    // Passes on the address of the value, where SetZoomWindowMember passes the value itself.
    m_window.VistrelV101->SetMemberReference(member, source);
}

int32_t DiagramInput::ZoomWindowMember(int32_t member) { return m_window.VistrelV101->Member(member); }

QString DiagramInput::StatusPanelText(int32_t index) {
    // A panel that is not a label reads as empty text, and SetStatusPanelText leaves such a panel
    // unchanged.
    const auto* panel = qobject_cast<const QLabel*>(m_window.pnlstatus.at(index));
    return panel != nullptr ? panel->text() : QString();
}

void DiagramInput::SetStatusPanelText(int32_t index, const QString& text) {
    if (auto* panel = qobject_cast<QLabel*>(m_window.pnlstatus.at(index))) panel->setText(text);
}
