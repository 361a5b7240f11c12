// One pane or two: the split modes, the divider drag, what the second pane
// shows and whether the main area shows the diagram or a document.

#include "app/base/command_states.h"
#include "app/base/menus.h"
#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"

#include "app/documents/document_controls.h"
#include "app/documents/documents_pending.h"
#include "app/editing/editing_pending.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/shell/twips_geometry.h"
#include "app/base/pane_drawing.h"
#include "app/base/settings.h"
#include "app/base/skins.h"
#include "app/base/standard_colors.h"
#include "app/base/view_state.h"
#include "tr10.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

using namespace twips_geometry;

namespace {

constexpr int32_t kHidden = -1;
constexpr int32_t kActiveHelp = 1;
constexpr int32_t kSimulationLog = 2;
constexpr int32_t kWorkbook = 3;
constexpr int32_t kNotes = 4;
constexpr int32_t kLeastDividerLeft = 150;   // pixels
constexpr int32_t kDividerRightRoom = 160;   // pixels
constexpr int32_t kDividerBelowBand = 110;   // pixels
constexpr int32_t kDividerAboveBottom = 120; // pixels
constexpr int32_t kDragColour = 8;

constexpr std::array<const char*, 5> kSecondPaneCaptions = {"Ladder Diagram", "Active Help", "Simulation Log",
                                                            "Workbook", "Notes"};

} // namespace

void frmMain::connectSplitControls() {
    m_secondPaneSelectors = new QButtonGroup(this);
    m_secondPaneSelectors->setExclusive(false);
    for (int32_t n = 0; n < static_cast<int32_t>(ribToolbarSecondWindow.size()); ++n) {
        m_secondPaneSelectors->addButton(ribToolbarSecondWindow[n], n);
        connect(ribToolbarSecondWindow[n], &QToolButton::clicked, this, [this, n] { ribToolbarSecondWindow_Click(n); });
    }
    WindowDivider->setAutoFillBackground(true);
    WindowDivider->installEventFilter(this);
}

void frmMain::SetSplitMode(int32_t mode) {
    editing::CommitTextEdits();
    for (const int32_t pane : {0, 1}) {
        if (shell::Program().PaneBuffers[pane].memoryDc != 0) shell::EraseBackBuffer(pane);
    }
    if (mode == 1 || mode == 2) {
        shell::Program().views.SplitMode = mode;
        WindowDivider->setCursor(mode == 1 ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        WindowDivider->hide();
        picwindow[4]->show();
        ShowSecondPane(shell::Program().views.SecondPaneView);
        PlaceWindowDivider(mode);
        WindowDivider->show();
        // Split, the selector group keeps one button down.
        m_secondPaneSelectors->setExclusive(true);
        ribToolbarSecondWindow[shell::Program().views.SecondPaneView]->setChecked(true);
        ribToolbarSecondWindow_Click(shell::Program().views.SecondPaneView);
    } else {
        shell::Program().views.SplitMode = 0;
        ShowSecondPane(kHidden);
        WindowDivider->hide();
        m_secondPaneSelectors->setExclusive(false);
        for (QToolButton* button : ribToolbarSecondWindow) button->setChecked(false);
        DisplayStartStop nothing{};
        nothing.lastRung = -1;
        nothing.lastColumn = -1;
        SETDISPLAYSTARTSTOPSTRUCTURE(1, &nothing);
    }
    shell::UpdateSplitCommands();
    SETDLLSPLITSCREENTYPE(shell::Program().views.SplitMode);
    unsetCursor();
}

void frmMain::ShowSecondPane(int32_t view) {
    const bool diagram = view == 0;
    for (QWidget* control : std::initializer_list<QWidget*>{picwindow[4], VScrollWindow[1], HScrollWindow[1],
                                                            picZoomPercent[1], cmdZoomOut[1], cmdZoomIn[1]}) {
        control->setVisible(diagram);
    }
    documents::DocumentControls& documents = *Documents;
    documents.picActiveHelp->setVisible(view == kActiveHelp);
    // The help text follows the cursor only while it shows.
    if (view == kActiveHelp) {
        documents.timerActiveHelp->start();
    } else {
        documents.timerActiveHelp->stop();
    }
    picSimulationLog->setVisible(view == kSimulationLog);
    QWidget* workbook = documents.txMainDocument[kWorkbook - 1];
    QWidget* notes = documents.txMainDocument[kNotes - 1];
    workbook->hide();
    notes->hide();
    placeSecondPaneContents(view);
    workbook->setVisible(view == kWorkbook);
    notes->setVisible(view == kNotes);
    for (QWidget* shown : {workbook, notes}) {
        if (!shown->isVisible() || !shown->isEnabled()) continue;
        shown->update();
        shown->setFocus();
    }
}

void frmMain::ribToolbarSecondWindow_Click(int32_t index) {
    shell::Program().views.SecondPaneView = index;
    ShowSecondPane(index);
    ShowSecondPaneCaption();
    if (index == 0 && isVisible()) shell::DrawWholePane(1, true, shell::Program().CurrentHighlightArea);
}

void frmMain::ShowSecondPaneCaption() {
    const int32_t view = shell::Program().views.SecondPaneView;
    if (view < 0 || view >= static_cast<int32_t>(kSecondPaneCaptions.size())) return;
    lblToolbarSecondWindow->setText(kSecondPaneCaptions[view]);
}

void frmMain::ShowMainView(int32_t view) {
    documents::DocumentControls& documents = *Documents;
    documents.txMainDocument[0]->hide();
    picWireLabels->hide();
    ShowSecondPane(kHidden);
    const bool textDocument = view == 1 || view == kWorkbook || view == kNotes;
    for (QWidget* control : {documents.TXRuler1[0], documents.TXRuler1[1], static_cast<QWidget*>(picDocumentButtonBar),
                             static_cast<QWidget*>(ssDocumentToolbar)}) {
        control->setVisible(textDocument);
    }
    documents.TXStatusBar1->setVisible(view >= 1 && view <= kNotes);
    ssLabelToolbar->setVisible(view == 2);
    WindowDivider->setVisible(view == 0 && shell::Program().views.SplitMode != 0);
    shell::Program().views.MainView = view;
    const int32_t kind = view - 1;
    shell::Program().views.CurrentDocumentKind = kind;
    QWidget* workbook = documents.txMainDocument[kWorkbook - 1];
    QWidget* notes = documents.txMainDocument[kNotes - 1];
    if (view == 0) {
        workbook->setGeometry(SecondPaneRect());
        notes->setGeometry(SecondPaneRect());
        if (shell::Program().views.SplitMode != 0) ShowSecondPane(shell::Program().views.SecondPaneView);
    } else {
        documents::ConnectDocumentBars(kind);
        if (view == kWorkbook || view == kNotes) {
            documents.txMainDocument[kind]->setGeometry(documents.txMainDocument[0]->geometry());
        }
        const std::array<QWidget*, 4> shown = {documents.txMainDocument[0], picWireLabels, workbook, notes};
        shown[view - 1]->show();
        if (view != 2) shown[view - 1]->setFocus();
    }
    shell::ShowMenuSetForView(view);
    shell::UpdateDocumentCommandButtons(kind);
    documents::ShowDocumentColours(kind);
    shell::UpdateCommandStates(-1, 0);
}

void frmMain::colourDivider(int32_t colour) {
    QPalette palette = WindowDivider->palette();
    palette.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    WindowDivider->setPalette(palette);
    WindowDivider->update();
}

// The drag runs on the divider's own mouse events: the poll timer is stopped
// meanwhile, the divider stays inside its limits and the panes are rebuilt
// once, when the button is released.
bool frmMain::filterDividerDrag(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint cursor = WindowDivider->mapTo(centralWidget(), mouse->position().toPoint());
    const bool vertical = shell::Program().views.SplitMode == 1;
    const int32_t along = vertical ? cursor.x() : cursor.y();
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && !m_dragging) {
        m_pollWasRunning = Timer2[0]->isActive();
        Timer2[0]->stop();
        colourDivider(shell::QBColor(kDragColour));
        m_dragPosition = vertical ? WindowDivider->x() : WindowDivider->y();
        m_dragOffset = m_dragPosition - along;
        m_dragging = true;
        return true;
    }
    if (!m_dragging) return false;
    if (event->type() == QEvent::MouseMove) {
        const int32_t wanted = along + m_dragOffset;
        if (vertical) {
            const int32_t widest = centralWidget()->width() - kDividerRightRoom;
            m_dragPosition = wanted < kLeastDividerLeft ? kLeastDividerLeft : std::min(wanted, widest);
            WindowDivider->move(m_dragPosition, WindowDivider->y());
        } else {
            const int32_t highest = pnlToolBar[11]->height() + kDividerBelowBand;
            const int32_t lowest = centralWidget()->height() - kDividerAboveBottom;
            m_dragPosition = wanted < highest ? highest : std::min(wanted, lowest);
            WindowDivider->move(WindowDivider->x(), m_dragPosition);
        }
        WindowDivider->repaint();
        return true;
    }
    if (event->type() != QEvent::MouseButtonRelease) return false;
    m_dragging = false;
    if (vertical) {
        shell::Program().Settings.dividerLeft = PixelsToTwips(m_dragPosition);
    } else {
        shell::Program().Settings.dividerTop = PixelsToTwips(m_dragPosition);
    }
    colourDivider(shell::Program().skin.SkinColors[1]);
    shell::ResizeDiagramWindows(false, false, false);
    shell::RedrawDiagram();
    if (m_pollWasRunning) Timer2[0]->start();
    return true;
}
