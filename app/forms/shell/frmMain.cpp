// The main window: its controls, the resize sequence and the rule that keeps
// it on the screen.

#include "app/editing/snap_grid.h"
#include "app/forms/shell/frmMain.h"

#include "app/base/app_message_box.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/program_version.h"
#include "app/base/settings.h"
#include "app/base/window_position_rule.h"
#include "app/base/wire_style_lists.h"
#include "app/documents/document_controls.h"
#include "app/documents/bars/document_status_bar.h"
#include "app/editing/input_poll.h"
#include "app/editing/text_edits.h"
#include "app/forms/shell/command_states.h"
#include "app/forms/shell/band_controls.h"
#include "app/forms/shell/diagram_file_views.h"
#include "app/forms/shell/diagram_input.h"
#include "app/forms/shell/divider_drag.h"
#include "app/forms/shell/floating_tool_windows.h"
#include "app/forms/shell/in_place_text_boxes.h"
#include "app/forms/shell/document_command_states.h"
#include "app/forms/shell/document_pane_events.h"
#include "app/forms/shell/document_pane_port.h"
#include "app/forms/shell/layer_buttons.h"
#include "app/forms/shell/main_buttons.h"
#include "app/forms/shell/main_menus.h"
#include "app/forms/shell/main_skin.h"
#include "app/forms/shell/pane_scrolling.h"
#include "app/forms/shell/pane_zoom.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/shell/power_switch_controls.h"
#include "app/forms/shell/printed_file_notice.h"
#include "app/forms/shell/simulation_log_pane.h"
#include "app/forms/shell/spacing_bar.h"
#include "app/forms/shell/split_panes.h"
#include "app/forms/shell/symbol_menu_icon.h"
#include "app/forms/shell/toolbar_icons.h"
#include "app/forms/shell/view_tabs.h"
#include "app/forms/shell/wheel_router.h"
#include "app/forms/shell/wire_toolbar.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <vector>

namespace {

// Builds the main window and keeps its layout, its stored placement and its place on the screen in
// step. The constructor creates the controls first, then the helper objects that work on them, and
// then registers the window and its handles with the shared program state; the destructor
// withdraws them. Many public methods just pass the call to a helper. Resize and state events run
// Form_Resize, which records the placement and lays out the window in a fixed order, while moves
// and resizes also pass through enforcePositionRule. Flags keep that rule and the timer from
// entering themselves again.
constexpr int32_t kPollInterval = 10;   // a 1 ms timer fires every 10 ms
constexpr int32_t kSecondInterval = 1000;
// Pane n lies in picture n + 3, so pane 0 is inside picwindow(3) and pane 1 inside picwindow(4).
constexpr int32_t kFirstContainer = 3;
constexpr int32_t kWindowNormal = 0;
constexpr int32_t kWindowMinimised = 1;
constexpr int32_t kWindowMaximised = 2;

// Minimised is tested first because Qt can set both flags: a maximised window that is then
// minimised carries the two together and must count as minimised here.
int32_t windowStateCode(Qt::WindowStates state) {
    if (state & Qt::WindowMinimized) return kWindowMinimised;
    if (state & Qt::WindowMaximized) return kWindowMaximised;
    return kWindowNormal;
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    UseProgramIconTheme();
    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    setCentralWidget(client);
    // The scratch picture and the containers lie in the client area, each pane inside its container.
    for (const int32_t n : {2, 3, 4, 0, 1}) {
        // The loop's order matters: the containers 3 and 4 are made before the panes 0 and 1,
        // which take them as parents. With the panes first, the parent pointer would still be
        // null.
        QWidget* owner = n < shell::kScratchPicture ? static_cast<QWidget*>(picwindow[kFirstContainer + n]) : client;
        picwindow[n] = new PictureBox(n, owner);
        picwindow[n]->setObjectName(QStringLiteral("picwindow(%1)").arg(n));
        picwindow[n]->Paint = shell::PaintPane;
    }
    for (const int32_t container : {3, 4}) {
        picwindow[container]->setBackColor(0xC0C0C0);
        picwindow[container]->setCursor(Qt::CrossCursor);
    }
    picwindow[shell::kScratchPicture]->resize(shell::kScratchSide, shell::kScratchSide);
    for (int32_t n = 0; n < 2; ++n) {
        HScrollWindow[n] = new QScrollBar(Qt::Horizontal, client);
        HScrollWindow[n]->setObjectName(QStringLiteral("HScrollWindow(%1)").arg(n));
        VScrollWindow[n] = new QScrollBar(Qt::Vertical, client);
        VScrollWindow[n]->setObjectName(QStringLiteral("VScrollWindow(%1)").arg(n));
        HScrollWindow[n]->setSingleStep(1);
        VScrollWindow[n]->setSingleStep(n == 0 ? 31 : 1);
    }
    Documents = std::make_unique<documents::DocumentControls>(client, picwindow[0]);
    createCommandBars(client);
    createBand(client);
    createStatusBar(client);
    createDocumentBars(client);
    createToolbarButtons();
    createSpacingBar();
    createDocumentToolbars();
    createDiagramArea(client);
    createSymbolMenuIcon(client);
    // Only the command bars and pane 0 with its bars and zoom group show until
    // the layout places the rest.
    const std::vector<QWidget*> shown = {MenuBar,          TabToolbar,       picwindow[kFirstContainer],
                                         VScrollWindow[0], HScrollWindow[0], cmdZoomOut[0],
                                         cmdZoomIn[0],     picZoomPercent[0]};
    // Looks at direct children alone, so controls inside a container or a panel keep their own
    // visibility; pane 0 shows through its container. It must come after the create calls, because
    // a control added to the client area later isn't reached.
    for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->setVisible(std::find(shown.begin(), shown.end(), control) != shown.end());
    }
    const std::array<int32_t, 2> intervals = {kPollInterval, kSecondInterval};
    for (int32_t n = 0; n < 2; ++n) {
        Timer2[n] = new QTimer(this);
        Timer2[n]->setObjectName(QStringLiteral("Timer2(%1)").arg(n));
        // Qt's default coarse timers may be off by five percent; the precise type keeps to the
        // interval as nearly as the system can.
        Timer2[n]->setTimerType(Qt::PreciseTimer);
        Timer2[n]->setInterval(intervals[n]);
        // The index is captured by value because the handler outlives the loop. The timers are set
        // up here but not started.
        connect(Timer2[n], &QTimer::timeout, this, [this, n] { Timer2_Timer(n); });
    }
    // The helpers receive the window itself, so they are made once its controls exist. As members
    // they are destroyed before the QWidget base deletes the child controls, and their destructors
    // still find those controls in place.
    m_commandStates = std::make_unique<CommandStates>(*this);
    m_documentCommandStates = std::make_unique<DocumentCommandStates>(*this);
    m_scrolling = std::make_unique<PaneScrolling>(*this);
    m_zoom = std::make_unique<PaneZoom>(*this);
    m_wheel = std::make_unique<WheelRouter>(*this);
    m_split = std::make_unique<SplitPanes>(*this);
    m_dividerDrag = std::make_unique<DividerDrag>(*this);
    m_viewTabs = std::make_unique<ViewTabs>(*this);
    m_mainButtons = std::make_unique<MainButtons>(*this);
    m_symbolMenuIcon = std::make_unique<SymbolMenuIcon>(*this);
    m_skin = std::make_unique<MainSkin>(*this);
    m_textEditing = std::make_unique<InPlaceTextEditing>(*this);
    m_toolWindows = std::make_unique<FloatingToolWindows>(*this);
    m_layerButtons = std::make_unique<LayerButtons>(*this);
    m_wireToolbar = std::make_unique<WireToolbar>(*this);
    m_spacingBar = std::make_unique<SpacingBar>(*this);
    m_diagramInput = std::make_unique<DiagramInput>(*this);
    m_diagramFiles = std::make_unique<DiagramFileViews>(*this);
    m_simulationLog = std::make_unique<SimulationLogPane>(*this);
    m_powerSwitch = std::make_unique<PowerSwitchControls>(*this);
    m_documentPanes = std::make_unique<DocumentPanePort>(*this);
    m_documentPaneEvents = std::make_unique<DocumentPaneEvents>(*this);
    // The cast isn't checked at run time: status panel 8 is held as a QFrame pointer and must have
    // been created as a QLabel. The same holds for panel 1 below.
    m_printedFileNotice = std::make_unique<PrintedFileNotice>(
        std::vector<QLabel*>{static_cast<QLabel*>(pnlstatus[8]), &Documents->TXStatusBar1->messagePanel()});
    // Registered after the helpers are made, because the interface's calls, such as
    // updateScrollRanges and zoomPane, go straight to them without a null test.
    shell::SetDiagramPaneWindows(this);
    shell::ProgramWindows& windows = shell::Program().windows;
    windows.MainMenu = commandbarMainMenu;
    windows.StatusPanel = static_cast<QLabel*>(pnlstatus[1]);
    windows.ScratchPicture = picwindow[shell::kScratchPicture];
    // Both log window wrappers must exist by this point, since their handles are taken from them.
    windows.SimulationLogList = m_simulationLogWindow->handle();
    windows.SimulationLogStatus = m_simulationLogStatusWindow->handle();
}

// Clears an entry just when it still names this window's own object. If another main window has
// registered itself in the meantime, its entries stay. The log wrappers can still be asked for
// their handles, because members outlive the destructor's body.
frmMain::~frmMain() {
    if (shell::CurrentDiagramPaneWindows() == this) shell::SetDiagramPaneWindows(nullptr);
    shell::ProgramWindows& windows = shell::Program().windows;
    if (windows.MainMenu == commandbarMainMenu) windows.MainMenu = nullptr;
    if (windows.StatusPanel == pnlstatus[1]) windows.StatusPanel = nullptr;
    if (windows.ScratchPicture == picwindow[shell::kScratchPicture]) windows.ScratchPicture = nullptr;
    if (windows.SimulationLogList == m_simulationLogWindow->handle()) windows.SimulationLogList = 0;
    if (windows.SimulationLogStatus == m_simulationLogStatusWindow->handle()) windows.SimulationLogStatus = 0;
}

void frmMain::SetMainCaptions() {
    setWindowTitle(QString(shell::kDefaultMessageTitle) + ", Version " + shell::ProgramVersionText());
}

void frmMain::BuildMenu() {
    BuildMainMenu(*commandbarMainMenu);
    // Listening starts after the menu and tabs are filled, so the tab changes that filling causes
    // don't choose a view.
    m_viewTabs->Listen();
}

// The jobs under the window's own names.

void frmMain::SetSplitMode(int32_t mode) { m_split->SetSplitMode(mode); }
void frmMain::ShowSecondPane(int32_t view) { m_split->ShowSecondPane(view); }
void frmMain::ShowSecondPaneCaption() { m_split->ShowSecondPaneCaption(); }
void frmMain::ShowMainView(int32_t view) { m_split->ShowMainView(view); }
void frmMain::ribToolbarSecondWindow_Click(int32_t index) { m_split->ribToolbarSecondWindow_Click(index); }

void frmMain::SetToolBarLayerButtonsTagText() { m_layerButtons->SetToolBarLayerButtonsTagText(); }
void frmMain::SetToolBarReferenceBoxesTagText() { m_layerButtons->SetToolBarReferenceBoxesTagText(); }

void frmMain::UpdateVScrollRange(int32_t pane) { m_scrolling->UpdateVScrollRange(pane); }
void frmMain::UpdateHScrollRange(int32_t pane) { m_scrolling->UpdateHScrollRange(pane); }
void frmMain::UpdateScrollRanges(int32_t pane) { m_scrolling->UpdateScrollRanges(pane); }
// The lower-case name overrides the pane interface and the upper-case one is the window's own;
// both reach the same helper method, and so do the two RestoreScrollBarFocus forms.
void frmMain::updateScrollRanges(int32_t pane) { m_scrolling->UpdateScrollRanges(pane); }
void frmMain::UpdateAllScrollBars() { m_scrolling->UpdateAllScrollBars(); }
void frmMain::ScrollPaneVertically(int32_t pane) { m_scrolling->ScrollPaneVertically(pane); }
void frmMain::ScrollPaneHorizontally(int32_t pane) { m_scrolling->ScrollPaneHorizontally(pane); }
void frmMain::ResetScrollBars() { m_scrolling->ResetScrollBars(); }
void frmMain::RestoreScrollBarFocus() { m_scrolling->RestoreScrollBarFocus(); }
void frmMain::restoreScrollBarFocus() { m_scrolling->RestoreScrollBarFocus(); }

void frmMain::SetDrawingToolOptionsWindowVisible(int32_t visible) {
    m_toolWindows->SetDrawingToolOptionsWindowVisible(visible);
}

void frmMain::RouteMouseWheel(QWidget* under, int32_t direction) { m_wheel->RouteMouseWheel(under, direction); }

void frmMain::RegisterMessageHooks(QWidget* symbolLibraryWindow) {
    m_scrolling->WatchBarPresses();
    m_wheel->Watch(symbolLibraryWindow);
}

float frmMain::ZoomDiagram(int32_t pane, float zoom, bool absolute, int32_t comboTag, bool noRedraw, bool keepView,
                           bool keepRanges) {
    return m_zoom->ZoomDiagram(pane, zoom, absolute, comboTag, noRedraw, keepView, keepRanges);
}
void frmMain::UpdateZoomControls(int32_t pane, int32_t mode, float zoom) {
    m_zoom->UpdateZoomControls(pane, mode, zoom);
}
void frmMain::ShowZoomValue(int32_t pane, int32_t tag) { m_zoom->ShowZoomValue(pane, tag); }

// An index outside 0 to 4 gives an empty result. The sizes are read at the time of the call, so a
// caller that keeps the result across a layout holds old ones.
std::optional<shell::PictureWindow> frmMain::pictureWindow(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(picwindow.size())) return std::nullopt;
    const PictureBox* box = picwindow[index];
    return shell::PictureWindow{box->hDC(), box->hWnd(), box->ScaleWidth(), box->ScaleHeight()};
}

void frmMain::paneBuffersRenewed() { editing::RebuildSnapGridBitmaps(); }

void frmMain::setDiagramPanesVisible(bool visible) {
    if (visible) {
        // Shows what the hiding call recorded and nothing else; with an empty record this does
        // nothing.
        for (QWidget* part : m_panesHiddenForNewDiagram) part->show();
        m_panesHiddenForNewDiagram.clear();
        return;
    }
    const shell::CurrentViews& views = shell::Program().views;
    // Pane 1 takes part just when the window is split and its second pane shows view 0, the
    // diagram; otherwise another view's contents are left alone.
    const bool secondPaneShowsDiagram = views.SplitMode != 0 && views.SecondPaneView == 0;
    for (const int32_t pane : {0, 1}) {
        if (pane == 1 && !secondPaneShowsDiagram) continue;
        for (QWidget* part : {static_cast<QWidget*>(picwindow[pane]), static_cast<QWidget*>(HScrollWindow[pane]),
                              static_cast<QWidget*>(VScrollWindow[pane])}) {
            // Parts already hidden are left out of the record, so a scroll bar that was off
            // beforehand isn't turned on afterwards. A second hiding call in a row adds no
            // duplicates for the same reason.
            if (!part->isVisible()) continue;
            part->hide();
            m_panesHiddenForNewDiagram.push_back(part);
        }
    }
}

void frmMain::refillWireStyles() { shell::RefillWireStyleCombo(*comboWireStyles); }

// Measured on the central widget and not on the window, so the result covers the area the controls
// are laid out in.
int32_t frmMain::ScaleWidthTwips() const { return shell::PixelsToTwips(centralWidget()->width()); }

int32_t frmMain::ScaleHeightTwips() const { return shell::PixelsToTwips(centralWidget()->height()); }

void frmMain::Form_Resize() {
    if (!shell::Program().flags.MainWindowReady) return;
    const int32_t state = windowStateCode(windowState());
    shell::ProgramSettings& settings = shell::Program().Settings;
    // The stored bounds change in the normal state alone. A maximised window thus keeps the size
    // it should return to, and only its state is recorded.
    if (state == kWindowNormal) {
        settings.mainFormLeft = shell::PixelsToTwips(x());
        settings.mainFormTop = shell::PixelsToTwips(y());
        settings.mainFormWidth = shell::PixelsToTwips(width());
        settings.mainFormHeight = shell::PixelsToTwips(height());
    }
    settings.mainFormState = state;
    // A minimised window has no useful area to lay out; its state has been stored by now.
    if (state == kWindowMinimised) return;
    // A copy taken before the static layout, which brings m_lastScreen up to date; read
    // afterwards, the two would be equal and the band would not be put back.
    const shell::ScreenTwips laidOutFor = m_lastScreen;
    SetStaticControlPositions();
    // A new screen's layout puts the band at the top; it goes below the command bars again.
    if (laidOutFor.width != m_lastScreen.width || laidOutFor.height != m_lastScreen.height) {
        placeBandBelowCommandBars();
    }
    // The order counts from here: the controls around the panes are placed, open text edits are
    // committed while the panes have their former size, then the divider is set, the panes are
    // resized and the diagram is redrawn into them.
    SetDynamicControlPositions();
    editing::CommitTextEdits();
    PlaceWindowDivider(shell::Program().views.SplitMode);
    shell::ResizeDiagramWindows(false, false, true);
    shell::RedrawDiagram();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The rule runs first, so that Form_Resize stores and lays out the bounds the window ends up
    // with. If the rule resizes the window, the nested event skips the rule but still lays out.
    enforcePositionRule();
    Form_Resize();
}

void frmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    enforcePositionRule();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A change of state need not bring a resize event, so the state is recorded from here as well.
    if (event->type() == QEvent::WindowStateChange) Form_Resize();
}

// The window system places the window itself, so the rule is applied to the
// place the window got; a normal window's place is kept as its normal left and top.
void frmMain::enforcePositionRule() {
    // Does nothing during start-up, while the window is hidden, or when called from the move and
    // resize made below.
    if (shell::Program().flags.StartingUp || m_enforcingRule || !isVisible()) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    shell::WindowPlacement proposal{x(), y(), width(), height()};
    const bool maximised = (windowState() & Qt::WindowMaximized) != 0;
    // The rule changes the proposal in place. It is given the primary screen's full size, not the
    // area left free by the desktop's bars.
    shell::ApplyWindowPositionRule(proposal, maximised, screen->size().width(), screen->size().height());
    // The window is touched just when the rule changed something; a window already in a permitted
    // place causes no further events.
    if (QRect(proposal.x, proposal.y, proposal.cx, proposal.cy) != QRect(x(), y(), width(), height())) {
        // Moving and resizing can send events that lead back to this method; the flag stops them
        // from applying the rule to a half-changed window, between the move and the resize.
        m_enforcingRule = true;
        move(proposal.x, proposal.y);
        resize(proposal.cx, proposal.cy);
        m_enforcingRule = false;
    }
    if (windowStateCode(windowState()) == kWindowNormal) {
        // The proposal's place is stored, and not x() and y(), because the window system may carry
        // out the move later. The width and height are left to Form_Resize.
        shell::Program().Settings.mainFormLeft = shell::PixelsToTwips(proposal.x);
        shell::Program().Settings.mainFormTop = shell::PixelsToTwips(proposal.y);
    }
}

// A tick that comes while the previous one still runs is dropped.
void frmMain::Timer2_Timer(int32_t index) {
    // The one-second timer, entry 1, ends here. For entry 0 the flag matters when the tracking
    // call lets events run, since a new tick could then arrive inside it.
    if (m_inTimer || index != 0) return;
    m_inTimer = true;
    editing::TrackDiagramMouse();
    m_inTimer = false;
}
