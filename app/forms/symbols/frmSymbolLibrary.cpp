// The library browser's window: its controls, their places as the window is
// sized, moved or maximised, its activation, its close box, and its claim on
// its library while it is on the screen.

#include "app/forms/symbols/frmSymbolLibrary.h"

#include "app/base/color_schemes.h"
#include "app/base/command_bar.h"
#include "app/base/event_handler.h"
#include "app/base/fonts.h"
#include "app/base/global_tables.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/shown_library.h"
#include "app/base/tool_windows.h"
#include "app/base/twips.h"
#include "app/symbols/library_commands.h"
#include "app/symbols/library_display.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>

namespace {

// Builds the library browser as a floating tool window and turns its window events into layout,
// cell counts and redraw requests. A resize places the controls, recounts the cells that fit and
// raises LibraryRedrawRequested; moves and resizes also record the window's place in the program's
// table. Mouse events of the two picture areas pass through eventFilter to the cell handlers. The
// constructor registers the window in the program's state and the destructor takes it out again,
// while closing merely hides it.
constexpr int kFirstHoverInterval = 150;
constexpr int kAnimationInterval = 500;
constexpr int kMenuBarHeight = 22;
constexpr int kToolStripHeight = 26;
constexpr int kScrollBarWidth = 17;
constexpr int kSmallestWidth = 302;
constexpr int kSmallestHeight = 122;

// Hands the widget back with its own type, so that creating, naming and storing it fit in one
// statement.
template <class Widget>
Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// Starts from the label's own font and changes only the weight, which keeps family and size.
QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Returns a reference, so assignments through it write straight into the program's table, whose
// measures are in twips.
shell::ToolWindowPlace& placement() { return shell::Program().tables.ToolWindowPlacement[shell::kSymbolLibraryWindow]; }

} // namespace

frmSymbolLibrary::frmSymbolLibrary(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("frmSymbolLibrary");
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPointSizeF(8.25);
    setFont(designFont);
    buildControls();
    // Runs after buildControls so that the child controls are already there when the design font
    // is exchanged.
    shell::ReplaceFormFont(this, QStringLiteral("MS Sans Serif"), shell::Program().fonts.InterfaceFont);
    hide();
    shell::Program().windows.ToolTipHost = this;
    shell::Program().windows.SymbolLibrary = this;
    shell::Program().windows.LibraryBrowser = this;
    m_watch = new symbols::LibraryWatch([this](bool shownChanged) { followFiles(shownChanged); }, this);
    ClearLibrary();
    LibraryRedrawRequested = true;
    // Must be set before the first resizeEvent, which divides the picture area into cells of this
    // size.
    PRV_GridCellBoxSize = symbols::kLibraryCellAtFullZoom;
    Picture1->setBackColor(shell::Program().ColorSchemes[shell::kScreenScheme].colors[shell::kSchemeBackground]);
    BuildMenu();
    ApplySkin();
}

frmSymbolLibrary::~frmSymbolLibrary() {
    shell::ProgramWindows& windows = shell::Program().windows;
    // Each pointer is cleared only while it still names this window, so another browser registered
    // in the meantime stays registered.
    if (windows.ToolTipHost == this) windows.ToolTipHost = nullptr;
    if (windows.SymbolLibrary == this) windows.SymbolLibrary = nullptr;
    if (windows.LibraryBrowser == this) windows.LibraryBrowser = nullptr;
    shell::ReleaseShownLibrary();
}

void frmSymbolLibrary::buildControls() {
    menuBar = named(new QMenuBar(this), "commandbarMainMenu");
    commandbarMainMenu = new CommandBar(menuBar, nullptr, this);
    picToolBar = named(new QWidget(this), "picToolBar");
    picToolBar->setAutoFillBackground(true);
    auto* strip = new QHBoxLayout(picToolBar);
    strip->setContentsMargins(2, 1, 2, 1);
    strip->setSpacing(4);
    cmdZoomOut = named(new QPushButton("-", picToolBar), "cmdZoomOut");
    cmdZoomIn = named(new QPushButton("+", picToolBar), "cmdZoomIn");
    for (QPushButton* button : {cmdZoomOut, cmdZoomIn}) button->setFixedSize(22, 22);
    ZoomPercentCombo = named(new QComboBox(picToolBar), "ZoomPercentCombo");
    ZoomPercentCombo->addItems({"100%", "90%", "80%", "70%", "60%", "50%", "40%", "30%", "20%"});
    ZoomPercentCombo->setToolTip("Zoom Level");
    ZoomPercentCombo->setEnabled(false);
    lstLibraries = named(new QComboBox(picToolBar), "lstLibraries");
    lstLibraries->setMinimumContentsLength(18);
    // A sorted list: every item added takes its place by name.
    connect(lstLibraries->model(), &QAbstractItemModel::rowsInserted, lstLibraries, [this] {
        // Sorting moves rows without inserting any, so this handler does not set itself off again.
        lstLibraries->model()->sort(0);
    });
    lblSymbolName = named(new QLabel(picToolBar), "lblSymbolName");
    strip->addWidget(cmdZoomOut);
    strip->addWidget(cmdZoomIn);
    strip->addWidget(ZoomPercentCombo);
    strip->addWidget(boldLabel("Library:", picToolBar));
    strip->addWidget(lstLibraries, 1);
    strip->addWidget(boldLabel("Selection:", picToolBar));
    strip->addWidget(lblSymbolName, 1);
    Picture1 = named(new PictureBox(0, this), "Picture1(0)");
    // The selection picture sits in a raised frame that is itself a child of the cell area, so it
    // lies over the cells and moves with that area.
    picSelectionFrame = named(new QFrame(Picture1), "picSelection(0)");
    picSelectionFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    picSelectionFrame->setLineWidth(2);
    picSelectionFrame->hide();
    picSelection = named(new PictureBox(1, picSelectionFrame), "picSelection(1)");
    VScroll1 = named(new QScrollBar(Qt::Vertical, this), "VScroll1");
    VScroll1->setEnabled(false);
    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(kFirstHoverInterval);
    Timer2 = named(new QTimer(this), "Timer2");
    Timer2->setInterval(kAnimationInterval);
    connect(Timer1, &QTimer::timeout, this, &frmSymbolLibrary::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &frmSymbolLibrary::Timer2_Timer);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] {
        VScroll1_Change();
        // Painted at once rather than at the next pass of the event loop, so the cells keep up
        // while the scroll bar is dragged.
        Picture1->repaint();
    });
    connect(cmdZoomIn, &QPushButton::clicked, this, [this] { ZoomLibraryProcedure(0.1f, 0, 1); });
    connect(cmdZoomOut, &QPushButton::clicked, this, [this] { ZoomLibraryProcedure(-0.1f, 0, 1); });
    // textActivated comes only from the user's choice. Filling the lists or changing the current
    // entry in code neither zooms nor opens a library.
    connect(ZoomPercentCombo, &QComboBox::textActivated, this, &frmSymbolLibrary::zoomComboClicked);
    connect(lstLibraries, &QComboBox::textActivated, this, &frmSymbolLibrary::openChosenLibrary);
    // Without tracking, Qt reports moves only while a button is down. The selection picture needs
    // the same filter because it covers part of the cell area and would otherwise take the mouse
    // events there.
    for (QWidget* area : {static_cast<QWidget*>(Picture1), static_cast<QWidget*>(picSelection)}) {
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
    // While symbols are marked the window sees Escape before its controls
    // do, and only it; otherwise Escape goes on as a plain key press, which
    // the diagram's key poll hears (it ends a drawing tool from here too).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { ResetCopySelections(); });
    HandleEvents(this, this, [this](QEvent* event) {
        // Qt sends ShortcutOverride before it matches shortcuts; accepting it delivers the key as
        // an ordinary press instead. The type is tested first because the cast to QKeyEvent is
        // valid only for key events.
        const bool plainEscape = event->type() == QEvent::ShortcutOverride && !LibraryCopyMode &&
                                 static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        if (plainEscape) event->accept();
        return plainEscape;
    });
    layOutControls();
}

// The strip under the menu bar, the cell area below it and the scroll bar at its right.
void frmSymbolLibrary::layOutControls() {
    const int inner = width();
    menuBar->setGeometry(0, 0, inner, kMenuBarHeight);
    picToolBar->setGeometry(0, kMenuBarHeight, inner, kToolStripHeight);
    const int top = kToolStripHeight + kMenuBarHeight;
    // The maximum keeps the height at 1 or more in a very low window. At the smallest height, 122
    // - 22 - 26 - 2 gives 72 pixels of cells.
    const int cellHeight = std::max(height() - kMenuBarHeight - kToolStripHeight - 2, 1);
    // The 4 is a gap of 2 pixels at either side. With an inner width of 302 the cells take 281
    // pixels from 2 to 283, where the scroll bar starts (302 - 19) and runs 17 pixels to 300.
    Picture1->setGeometry(2, top, std::max(inner - 4 - kScrollBarWidth, 1), cellHeight);
    VScroll1->setGeometry(inner - 19, top, kScrollBarWidth, cellHeight);
}

void frmSymbolLibrary::recomputeCellCounts() {
    int32_t remainder = 0;
    // The number across must be set before the total is taken, since CalcCellTotalHeight reads
    // LibraryCellsAcross. The remainder is required by the calls but not used here.
    LibraryCellsAcross = CalcLibCellWide(Picture1->width(), PRV_GridCellBoxSize, remainder);
    LibraryRowsShown = CalcLibCellsHigh(Picture1->height(), PRV_GridCellBoxSize, remainder);
    LibraryRowsTotal = CalcCellTotalHeight(LibraryDisplayCount);
}

// The user cannot make the window smaller than its smallest size; the
// program may (a zoom then widens it again).
void frmSymbolLibrary::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only events from the window system are spontaneous. A drag to 250 x 300 is answered with
    // resize(302, 300), and the early return leaves layout, counts and the stored size to the
    // event which that call brings.
    if (event->spontaneous() && (width() < kSmallestWidth || height() < kSmallestHeight)) {
        resize(std::max(width(), kSmallestWidth), std::max(height(), kSmallestHeight));
        return;
    }
    layOutControls();
    recomputeCellCounts();
    // The window's own size, which placing it gives back; its frame's corner is kept on moves.
    placement().width = shell::PixelsToTwips(width());
    placement().height = shell::PixelsToTwips(height());
    if (LibraryCellsAcross != 0 || LibraryRowsShown != 0) LibraryRedrawRequested = true;
}

void frmSymbolLibrary::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placement().left = shell::PixelsToTwips(frameGeometry().left());
    placement().top = shell::PixelsToTwips(frameGeometry().top());
}

void frmSymbolLibrary::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            onActivated();
        } else {
            onDeactivated();
        }
    } else if (event->type() == QEvent::WindowStateChange) {
        const bool maximised = isMaximized();
        // Minimising also arrives as a state change, so the stored flag is compared and only a
        // real change of the maximised state goes on. The handler gets the old value, hence the
        // flag is updated afterwards.
        if (maximised != m_wasMaximised) onMaximiseToggled(m_wasMaximised);
        m_wasMaximised = maximised;
    }
}

void frmSymbolLibrary::onActivated() {
    // Undoes the -1 that onDeactivated may have left, and drops any symbol still held as pressed.
    PressedLibrarySymbol = 0;
    update();
}

// The tip opens without taking the activation; a window system that hands it
// over anyway changes no window for the user.
void frmSymbolLibrary::onDeactivated() {
    // activeWindow() is null when the activation went to another program; the tests below treat
    // that as leaving the browser.
    const QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active->objectName() == "frmToolTip") return;
    ResetToolTip();
    // Only 0 is replaced, so a symbol pressed before the window lost its activation is kept.
    if (PressedLibrarySymbol == 0) PressedLibrarySymbol = -1;
    // Marks survive while a message box is in front, so that a question about the marked symbols
    // does not clear them.
    if (active != this && (active == nullptr || active->objectName() != "frmMsgBox")) ResetCopySelections();
    if (LibraryFillCellMode) {
        // Cleared before hide(), so that a further deactivation caused by hiding does not enter
        // this branch again. RememberCellToFill sets the mode anew for the next cell.
        LibraryFillCellMode = false;
        hide();
    }
}

// Restoring brings back the first position shown before maximising.
void frmSymbolLibrary::onMaximiseToggled(bool wasMaximised) {
    LibraryRedrawRequested = true;
    if (wasMaximised) {
        // Maximising changes how many cells fit and may shift the first position, so the one saved
        // in the other branch is put back.
        FirstShownPosition = m_firstShownBeforeMaximise;
        clearCellArea();
    } else {
        m_firstShownBeforeMaximise = FirstShownPosition;
        if (isVisible()) clearCellArea();
    }
}

// The close box hides the window; it is unloaded only at exit.
void frmSymbolLibrary::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the widget alive, and with it the pointers to it in the program's
    // state.
    event->ignore();
    ResetCopySelections();
    shell::ShowSymbolLibrary(false);
}

// Only a window on the screen claims its library against other copies' changes.
void frmSymbolLibrary::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shell::SetLibraryWindowShown(true);
}

void frmSymbolLibrary::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    shell::SetLibraryWindowShown(false);
}

// Runs when the window widget itself loses the keyboard focus, not when one of its child controls
// does.
void frmSymbolLibrary::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    LostFocus();
}

bool frmSymbolLibrary::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Picture1 && watched != picSelection) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: cellsMouseDown(static_cast<QMouseEvent*>(event)->button()); return true;
    // Presses and releases end here, whereas moves return false and still reach the picture box.
    case QEvent::MouseButtonRelease: cellsMouseUp(static_cast<QMouseEvent*>(event)->button()); return true;
    // Qt sends this in place of the second press, so cellsMouseDown runs once in a double click
    // but cellsMouseUp runs twice. The command is given only when cellUnderCursor returns a
    // positive number.
    case QEvent::MouseButtonDblClick:
        if (cellUnderCursor() > 0) symbols::SymbolLibraryMenuEditSelect(0);
        return true;
    case QEvent::MouseMove: cellsMouseMove(); return false;
    default: return QWidget::eventFilter(watched, event);
    }
}

// The three values describe the cell waiting for a symbol. The flag makes onDeactivated hide the
// window once the user turns elsewhere.
void frmSymbolLibrary::RememberCellToFill(int32_t rung, int32_t side, int32_t column) {
    AutoSetRung = rung;
    AutoSetHorzVert = side;
    AutoSetCol = column;
    LibraryFillCellMode = true;
}

// Starting a running QTimer begins its interval again, so repeated calls put the timeout off.
void frmSymbolLibrary::StartHoverTimer() { Timer1->start(); }

int32_t frmSymbolLibrary::CalcLibCellWide(int32_t width, int32_t boxSize, int32_t& remainder) {
    return symbols::CalcLibCells(width, boxSize, remainder);
}

int32_t frmSymbolLibrary::CalcLibCellsHigh(int32_t height, int32_t boxSize, int32_t& remainder) {
    return symbols::CalcLibCells(height, boxSize, remainder);
}

// Depends on the current LibraryCellsAcross, so recomputeCellCounts has to have run for the
// present width.
int32_t frmSymbolLibrary::CalcCellTotalHeight(int32_t n) const {
    return symbols::CalcCellTotalHeight(n, LibraryCellsAcross);
}

int32_t frmSymbolLibrary::AdjustLibFormWidth(int32_t width) const {
    int32_t remainder = 0;
    const int32_t desktop = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry().width() : width;
    // Leaves room for the scroll bar and 8 pixels: on a desktop 1920 wide, at most 1895 are
    // divided into cells. Four cells of 100 then give 400 + 17 + 18 = 435.
    const int32_t usable = std::min(width, desktop - kScrollBarWidth - 8);
    return symbols::CalcLibCells(usable, PRV_GridCellBoxSize, remainder) * PRV_GridCellBoxSize + kScrollBarWidth + 18;
}

int32_t frmSymbolLibrary::AdjustLibFormHeight(int32_t height) const {
    int32_t remainder = 0;
    // Title bar and borders, which the result includes. With a frame of 30, a combo of 22 and a
    // height of 400, 373 pixels are divided into cells; three cells of 100 then give 30 + 300 + 22
    // + 11 = 363.
    const int32_t frame = frameGeometry().height() - this->height();
    const int32_t combo = lstLibraries->height();
    return frame + symbols::CalcLibCells(height - combo - 5, PRV_GridCellBoxSize, remainder) * PRV_GridCellBoxSize +
           combo + 11;
}
