// The main window: the toolbar band, the two diagram panes with their scroll
// bars, zoom controls and divider, the second pane, the status bar and the
// timers. The window holds its controls and lays them out; each further job
// (zoom, scrolling, the wheel, split panes, the divider drag) is an object it
// owns, reached through the window's own public names.
#pragma once

#include "app/base/label_window.h"
#include "app/base/list_box_window.h"
#include "app/base/pane_buffers.h"
#include "app/base/registered_window.h"
#include "app/base/twips.h"
#include "app/forms/shell/band_controls.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace documents {
struct DocumentControls;
}
class CommandBar;
class CommandStates;
class DocumentCommandStates;
class DocumentPaneEvents;
class DocumentPanePort;
class DiagramFileViews;
class DiagramInput;
class DividerDrag;
class FloatingToolWindows;
class InPlaceTextEditing;
class LupexaV10;
class LayerButtons;
class MainButtons;
class MainSkin;
class PaneScrolling;
class PaneZoom;
class PictureBox;
class PowerSwitchControls;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QScrollBar;
class QTabBar;
class QTimer;
class QToolBar;
class QToolButton;
class SimulationLogPane;
class PrintedFileNotice;
class SpacingBar;
class SplitPanes;
class SymbolMenuIcon;
class ViewTabs;
class VistrelV10;
class WheelRouter;
class WireToolbar;

class frmMain : public QMainWindow, public shell::DiagramPaneWindows, public shell::RegisteredWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The window a main-window command runs from, as the message placement reaches it.
    QWidget& Widget() override { return *this; }

    // 0 and 1 the diagram panes, 2 the hidden scratch picture, 3 and 4 the
    // panes' containers.
    std::array<PictureBox*, 5> picwindow{};
    std::array<QScrollBar*, 2> HScrollWindow{};
    std::array<QScrollBar*, 2> VScrollWindow{};
    // Entry 0 (1 ms) runs the design-mode input poll once started; entry 1
    // (1000 ms) ticks without effect.
    std::array<QTimer*, 2> Timer2{};
    // The document and help controls, kept hidden until the window's layout places them.
    std::unique_ptr<documents::DocumentControls> Documents;

    // The command bar: the menu bar with the two menu sets and the tab
    // toolbar of the five views, in the strip above the band.
    CommandBar* commandbarMainMenu = nullptr;
    QMenuBar* MenuBar = nullptr;
    QTabBar* TabToolbar = nullptr;

    // The toolbar band pnlToolBar(11) and its panels; entries 1, 4, 9 and 10 are not used.
    std::array<QFrame*, 19> pnlToolBar{};
    std::array<QToolButton*, 16> ribToolBar{};
    RibbonButton* ribReferenceBoxes = nullptr;
    QLabel* PowerSwitchImage = nullptr;
    QLabel* lblColor = nullptr;
    // The current symbol's picture in pnlToolBar(8), and a hidden scratch picture.
    std::array<PictureBox*, 2> picSymbol{};
    std::array<QFrame*, 9> pnlstatus{};
    // The symbol menu icon (0) and its black shadow (1), hidden until shown
    // beside a cell, and their timers: 0 (2 s) and 1 (0.5 s) hide them, 2
    // (0.75 s) shows them.
    std::array<QLabel*, 2> picSymbolPopupIcons{};
    std::array<QTimer*, 3> timerSymbolPopupIcons{};

    // Rows 2 and 3 of the band: the layer buttons, the drawing-tool buttons
    // 1..8, and the wire toolbar (the line styles, wire colours, the wire-style
    // list and the wire-number buttons 0, 1 and 3).
    RibbonButton* ribGridLayerVisible = nullptr;
    RibbonButton* ribGridLayerLock = nullptr;
    RibbonButton* ribDrawingLayerVisible = nullptr;
    RibbonButton* ribDrawingLayerLock = nullptr;
    std::array<RibbonButton*, 9> ribDrawingTool{};
    std::array<RibbonButton*, 2> ribLineStyle{};
    RibbonButton* ribWireColors = nullptr;
    ListComboBox* comboWireStyles = nullptr;
    std::array<QToolButton*, 4> ribWires{};
    // The spacing toolbar pnlToolBar(15): the spacing buttons 1..4 with their
    // labels, the text-layout list, and the buttons' repeat timer.
    std::array<QToolButton*, 5> ribDiagramSpacing{};
    QLabel* lblDiagramSpacingX = nullptr;
    QLabel* lblDiagramSpacingY = nullptr;
    ListComboBox* comboDiagramSpacingTextLayout = nullptr;
    QTimer* timerSizeGrid = nullptr;
    // The document toolbars and the document button bar with its swatches.
    QFrame* ssDocumentToolbar = nullptr;
    QFrame* ssLabelToolbar = nullptr;
    // Their buttons: the document toolbar's 1..19 but 5, 9 and 10, the label toolbar's 0..3.
    std::array<QToolButton*, 20> ribDocumentToolbar{};
    std::array<QToolButton*, 4> ribLabelToolbar{};
    QFrame* picDocumentButtonBar = nullptr;
    std::array<QFrame*, 2> picMainDocumentButtonBarColor{};
    std::array<QLabel*, 2> lblMainDocumentButtonBarColor{};
    std::array<QFrame*, 2> lineMainDocumentButtonBarDivider{};
    QFrame* picWireLabels = nullptr;

    // The second pane's toolbar and contents, and the divider between the panes.
    QFrame* WindowDivider = nullptr;
    QFrame* pnlToolBarSecondWindow = nullptr;
    std::array<QToolButton*, 5> ribToolbarSecondWindow{};
    std::array<QFrame*, 2> lineSecondWindow{};
    QLabel* lblToolbarSecondWindow = nullptr;
    // The simulation log pane: its toolbar with the status panel at its end, and the list below.
    QFrame* picSimulationLog = nullptr;
    QToolBar* ctToolBarSimulationLog = nullptr;
    QLabel* pnlSimulationLogStatus = nullptr;
    QListWidget* listSimulationLog = nullptr;
    // Per pane: the zoom-out and zoom-in buttons and the zoom combo in its clipping box.
    std::array<QToolButton*, 2> cmdZoomOut{};
    std::array<QToolButton*, 2> cmdZoomIn{};
    std::array<QWidget*, 2> picZoomPercent{};
    std::array<QComboBox*, 2> ZoomPercentComboBox{};
    // The in-place text boxes, Text1(0) in picwindow(0) and Text1(1) in picwindow(1).
    std::array<QPlainTextEdit*, 2> Text1{};
    // The drawing layer's zoom window and the magnifier in pnlToolBar(6).
    VistrelV10* VistrelV101 = nullptr;
    LupexaV10* LupexaV101 = nullptr;

    // The screen the static layout is made for; tests give their own.
    std::function<shell::ScreenTwips()> ScreenSize = shell::CurrentScreenTwips;

    std::optional<shell::PictureWindow> pictureWindow(int32_t index) const override;
    void placePanes() override;
    void placeScrollBars(bool setVisibility) override;
    void placeZoomControls() override;
    void updateScrollRanges(int32_t pane) override;
    void restoreScrollBarFocus() override;
    void placeDocumentControls() override;
    void paneBuffersRenewed() override;
    void setDiagramPanesVisible(bool visible) override;
    void resetScrollBars() override { ResetScrollBars(); }
    void setStaticControlPositions() override { SetStaticControlPositions(); }
    void refillWireStyles() override;
    void zoomPane(int32_t pane, float zoom) override { ZoomDiagram(pane, zoom, true, 0, true, true, false); }
    // While split, the workbook, notes or simulation log chosen for the second
    // pane moves into it when the diagram is the main view.
    void placeSecondPaneContents(int32_t view);

    // Fills the command bar with both menu sets and the view tabs; the tabs
    // choose views only from then on.
    void BuildMenu();
    // What the menus, toolbars and tabs offer, for the diagram and the documents.
    CommandStates& commandStates() const { return *m_commandStates; }
    DocumentCommandStates& documentCommandStates() const { return *m_documentCommandStates; }
    DocumentPaneEvents& documentPaneEvents() const { return *m_documentPaneEvents; }
    SymbolMenuIcon& symbolMenuIcon() const { return *m_symbolMenuIcon; }
    InPlaceTextEditing& textEditing() const { return *m_textEditing; }
    FloatingToolWindows& toolWindows() const { return *m_toolWindows; }
    // Shows (non-zero) or hides the drawing-tool options window and keeps the value as its visible flag.
    void SetDrawingToolOptionsWindowVisible(int32_t visible);
    SpacingBar& spacingBar() const { return *m_spacingBar; }
    LayerButtons& layerButtons() const { return *m_layerButtons; }
    WireToolbar& wireToolbar() const { return *m_wireToolbar; }
    SimulationLogPane& simulationLog() const { return *m_simulationLog; }
    // The caption: "The Trellisande, Version " and the program's version.
    void SetMainCaptions();
    // The layer and reference-box buttons' tool tips from the engine's settings.
    void SetToolBarLayerButtonsTagText();
    void SetToolBarReferenceBoxesTagText();

    // The band, status bar, power switch picture and document button bar for
    // the screen size; nothing when the screen is the one last laid out.
    void SetStaticControlPositions();
    // The right-hand panels against the window's right edge, the status bar
    // at the bottom, and the diagram's name in the part of the title panel
    // they leave in sight.
    void SetDynamicControlPositions();
    // The toolbar band: kToolBarBelowCommandBars puts it below the command
    // bars' strip, kToolBarOutOfTheWay hides it, so that the panes laid out
    // next take its room.
    static constexpr int32_t kToolBarOutOfTheWay = 0;
    static constexpr int32_t kToolBarBelowCommandBars = 1;
    void SetToolBarPosition(int32_t position = kToolBarBelowCommandBars);
    void PlaceDocumentControls();
    // The resize sequence; it does nothing before the start-up sets MainWindowReady.
    void Form_Resize();

    // The diagram area: panes, scroll bars, zoom groups and divider.
    void PlacePanes(int32_t mode);
    void PlaceVScrollBars(int32_t mode, bool setVisibility);
    void PlaceHScrollBars(int32_t mode, bool setVisibility);
    void PlaceZoomControls();
    void PlaceWindowDivider(int32_t mode);
    // Split panes: switches between one pane and two (the caller rebuilds and
    // redraws the panes), what the second pane shows, the main view.
    void SetSplitMode(int32_t mode);
    void ShowSecondPane(int32_t view);
    void ShowSecondPaneCaption();
    void ShowMainView(int32_t view);
    void ribToolbarSecondWindow_Click(int32_t index);
    // The second pane's area in pixels: pane 1's container, the room of its bars and one pixel more.
    QRect SecondPaneRect() const;
    int32_t ZoomGroupWidthTwips() const;

    // Pane scrolling: ranges, scrolls, the arrow step.
    void UpdateVScrollRange(int32_t pane);
    void UpdateHScrollRange(int32_t pane);
    void UpdateScrollRanges(int32_t pane);
    void UpdateAllScrollBars();
    void ScrollPaneVertically(int32_t pane);
    void ScrollPaneHorizontally(int32_t pane);
    void ResetScrollBars();
    void RestoreScrollBarFocus();
    // The wheel to the window under the cursor.
    void RouteMouseWheel(QWidget* under, int32_t direction);
    // Watches presses on the pane bars and the wheel on the main window, its
    // zoom combos and the symbol library window.
    void RegisterMessageHooks(QWidget* symbolLibraryWindow);

    // Pane zoom.
    float ZoomDiagram(int32_t pane, float zoom, bool absolute, int32_t comboTag, bool noRedraw, bool keepView,
                      bool keepRanges);
    void UpdateZoomControls(int32_t pane, int32_t mode, float zoom);
    void ShowZoomValue(int32_t pane, int32_t tag);

    // The scroll bars' mode markers: "" normal, "1" while a zoom moves them
    // (the engine scrolls, the window is not refreshed), "2" while they are
    // reset (only the last values are zeroed).
    std::array<QString, 2> VScrollWindowTag{};
    std::array<QString, 2> HScrollWindowTag{};
    // A non-zero number marks a change of the zoom combo's text by the program.
    std::array<int32_t, 2> ZoomPercentComboBoxTag{};

    // Closing: the query sets cancel to keep the program running; the unload
    // always completes and ends the process. The unload mode is not looked at.
    void QueryUnload(bool& cancel, int32_t unloadMode);
    void Unload(bool& cancel);
    // The end the system asks for (a signal): the query's work without its
    // question, then the unload. Changes not saved are kept as the autosave
    // copy, which the temporary folder keeps for the next start's recovery.
    void EndWithoutAsking();

    // Form scale width and height and the band's bottom, in twips.
    int32_t ScaleWidthTwips() const;
    int32_t ScaleHeightTwips() const;
    int32_t BandBottomTwips() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The close box, the exit commands and the system close through QueryUnload and Unload.
    void closeEvent(QCloseEvent* event) override;

private:
    void createCommandBars(QWidget* client);
    void createBand(QWidget* client);
    void createStatusBar(QWidget* client);
    void createDocumentBars(QWidget* client);
    void createToolbarButtons();
    void createSpacingBar();
    void createDocumentToolbars();
    void createDiagramArea(QWidget* client);
    void createSymbolMenuIcon(QWidget* client);
    void layOutRowTwo(int32_t screenWidth);
    void layOutRowThree(int32_t screenWidth);
    void layOutStatusBar(int32_t screenWidth);
    int32_t layOutDocumentButtonBar(int32_t width);
    void placeBandBelowCommandBars();
    void placeCommandBars();
    void keepTitleInSight();
    void enforcePositionRule();

    void Timer2_Timer(int32_t index);

    bool m_inTimer = false;
    bool m_closing = false;
    // Set when the unload must leave the temporary folder with its autosave copy.
    bool m_keepTempFolder = false;
    bool m_enforcingRule = false;
    shell::ScreenTwips m_lastScreen{};
    // The panes and bars a new diagram's build hid, shown again after it.
    std::vector<QWidget*> m_panesHiddenForNewDiagram;
    std::unique_ptr<CommandStates> m_commandStates;
    std::unique_ptr<shell::ListBoxWindow> m_simulationLogWindow;
    std::unique_ptr<shell::LabelWindow> m_simulationLogStatusWindow;
    std::unique_ptr<SimulationLogPane> m_simulationLog;
    std::unique_ptr<DocumentCommandStates> m_documentCommandStates;
    std::unique_ptr<PaneScrolling> m_scrolling;
    std::unique_ptr<PaneZoom> m_zoom;
    std::unique_ptr<WheelRouter> m_wheel;
    std::unique_ptr<SplitPanes> m_split;
    std::unique_ptr<DividerDrag> m_dividerDrag;
    std::unique_ptr<ViewTabs> m_viewTabs;
    std::unique_ptr<MainButtons> m_mainButtons;
    std::unique_ptr<SymbolMenuIcon> m_symbolMenuIcon;
    std::unique_ptr<MainSkin> m_skin;
    std::unique_ptr<InPlaceTextEditing> m_textEditing;
    std::unique_ptr<FloatingToolWindows> m_toolWindows;
    std::unique_ptr<LayerButtons> m_layerButtons;
    std::unique_ptr<WireToolbar> m_wireToolbar;
    std::unique_ptr<SpacingBar> m_spacingBar;
    std::unique_ptr<DiagramInput> m_diagramInput;
    std::unique_ptr<DiagramFileViews> m_diagramFiles;
    std::unique_ptr<PowerSwitchControls> m_powerSwitch;
    std::unique_ptr<DocumentPanePort> m_documentPanes;
    std::unique_ptr<DocumentPaneEvents> m_documentPaneEvents;
    std::unique_ptr<PrintedFileNotice> m_printedFileNotice;
};
