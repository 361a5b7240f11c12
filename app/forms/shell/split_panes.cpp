// One pane or two: the split modes, what the second pane shows and whether
// the main area shows the diagram or a document.

#include "app/forms/shell/split_panes.h"

#include "app/base/pane_drawing.h"
#include "app/base/program_state.h"
#include "app/base/view_state.h"
#include "app/documents/bars/document_bars.h"
#include "app/documents/document_controls.h"
#include "app/documents/bars/document_colours.h"
#include "app/editing/text_edits.h"
#include "app/forms/shell/command_states.h"
#include "app/forms/shell/document_command_states.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "tr10.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {


// Switches the window between one pane and two and its main area between the diagram and four
// documents. The chosen state lives in the program's current views, while ShowSecondPane changes
// just what is visible, so the second pane can be hidden and later brought back from the recorded
// view. Splitting ends in the same click handler the selector buttons use, which records the view,
// shows it and sets the caption. The workbook and notes are single controls that serve both areas,
// so they are moved and resized as the main view changes.
constexpr std::array<const char*, 5> kSecondPaneCaptions = {"Ladder Diagram", "Active Help", "Simulation Log",
                                                            "Workbook", "Notes"};

shell::CurrentViews& views() { return shell::Program().views; }

} // namespace

SplitPanes::SplitPanes(frmMain& window) : m_window(window), m_secondPaneSelectors(new QButtonGroup(this)) {
    // Not exclusive at first, since with one pane no selector has to be down.
    m_secondPaneSelectors->setExclusive(false);
    for (int32_t n = 0; n < static_cast<int32_t>(window.ribToolbarSecondWindow.size()); ++n) {
        m_secondPaneSelectors->addButton(window.ribToolbarSecondWindow[n], n);
        // The clicked signal does not follow setChecked, so code that checks a button must call
        // the handler itself, as SetSplitMode does.
        connect(window.ribToolbarSecondWindow[n], &QToolButton::clicked, this,
                [this, n] { ribToolbarSecondWindow_Click(n); });
    }
}

void SplitPanes::SetSplitMode(int32_t mode) {
    editing::CommitTextEdits();
    for (const int32_t pane : {0, 1}) {
        // A pane without a memory DC has no back buffer to erase.
        if (shell::Program().PaneBuffers[pane].memoryDc != 0) shell::EraseBackBuffer(pane);
    }
    // Modes 1 and 2 split the window; any other value is taken as one pane and stored as 0.
    if (mode == 1 || mode == 2) {
        views().SplitMode = mode;
        m_window.WindowDivider->setCursor(mode == 1 ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        // Hidden while it is placed, so the divider is not seen moving from its former position.
        m_window.WindowDivider->hide();
        m_window.picwindow[4]->show();
        ShowSecondPane(views().SecondPaneView);
        m_window.PlaceWindowDivider(mode);
        m_window.WindowDivider->show();
        // Split, the selector group keeps one button down.
        m_secondPaneSelectors->setExclusive(true);
        m_window.ribToolbarSecondWindow[views().SecondPaneView]->setChecked(true);
        // Shows the content a second time, now with the divider in place, and also sets the
        // caption.
        ribToolbarSecondWindow_Click(views().SecondPaneView);
    } else {
        views().SplitMode = 0;
        // SecondPaneView is left as it is, so the next split opens with the same content.
        ShowSecondPane(shell::kNoSecondPane);
        m_window.WindowDivider->hide();
        // Must come before the loop: an exclusive group refuses to uncheck its checked button.
        m_secondPaneSelectors->setExclusive(false);
        for (QToolButton* button : m_window.ribToolbarSecondWindow) button->setChecked(false);
        DisplayStartStop nothing{};
        // Last positions of -1 lie before index 0, so the record covers no rung and no column.
        nothing.lastRung = -1;
        nothing.lastColumn = -1;
        SETDISPLAYSTARTSTOPSTRUCTURE(1, &nothing);
    }
    m_window.commandStates().UpdateSplitCommands();
    SETDLLSPLITSCREENTYPE(views().SplitMode);
    m_window.unsetCursor();
}

// Does not record the view; callers that mean it to last set SecondPaneView themselves. The "no
// pane" value matches none of the contents, so every comparison below hides its control.
void SplitPanes::ShowSecondPane(int32_t view) {
    const bool diagram = view == 0;
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_window.picwindow[4], m_window.VScrollWindow[1], m_window.HScrollWindow[1],
                                         m_window.picZoomPercent[1], m_window.cmdZoomOut[1], m_window.cmdZoomIn[1]}) {
        control->setVisible(diagram);
    }
    documents::DocumentControls& documents = *m_window.Documents;
    documents.picActiveHelp->setVisible(view == shell::kActiveHelpPane);
    // The help text follows the cursor only while it shows.
    const bool help = view == shell::kActiveHelpPane;
    if (help) {
        documents.timerActiveHelp->start();
    } else {
        documents.timerActiveHelp->stop();
    }
    documents.winhookActiveHelp->SetEnabled(help);
    m_window.picSimulationLog->setVisible(view == shell::kSimulationLogPane);
    // Documents are stored at their view number less one, so the workbook, view 3, is entry 2.
    QWidget* workbook = documents.txMainDocument[shell::kWorkbookView - 1];
    QWidget* notes = documents.txMainDocument[shell::kNotesView - 1];
    // Both are hidden before the contents are placed, and the chosen one is shown again at its new
    // position.
    workbook->hide();
    notes->hide();
    m_window.placeSecondPaneContents(view);
    workbook->setVisible(view == shell::kWorkbookView);
    notes->setVisible(view == shell::kNotesView);
    for (QWidget* shown : {workbook, notes}) {
        // isVisible is also false while a parent is hidden, so focus is not moved to a document
        // that cannot be seen yet.
        if (!shown->isVisible() || !shown->isEnabled()) continue;
        shown->update();
        shown->setFocus();
    }
}

void SplitPanes::ribToolbarSecondWindow_Click(int32_t index) {
    // Recorded first, because ShowSecondPaneCaption reads the view from here.
    views().SecondPaneView = index;
    ShowSecondPane(index);
    ShowSecondPaneCaption();
    // The diagram is the one content drawn from here, and not before the window itself is visible.
    if (index == 0 && m_window.isVisible()) shell::DrawWholePane(1, true, shell::Program().CurrentHighlightArea);
}

void SplitPanes::ShowSecondPaneCaption() {
    const int32_t view = views().SecondPaneView;
    // A view outside the captions leaves the former caption standing.
    if (view < 0 || view >= static_cast<int32_t>(kSecondPaneCaptions.size())) return;
    m_window.lblToolbarSecondWindow->setText(kSecondPaneCaptions[view]);
    // A longer caption may no longer fit the toolbar whole.
    m_window.commandStates().LayOutSecondPaneToolbar();
}

void SplitPanes::ShowMainView(int32_t view) {
    documents::DocumentControls& documents = *m_window.Documents;
    documents.txMainDocument[0]->hide();
    m_window.picWireLabels->hide();
    // Also hides the workbook and notes, which may have been showing in the second pane; the
    // wanted one is shown again further down.
    ShowSecondPane(shell::kNoSecondPane);
    // View 2, the wire labels, is the one document left without rulers, button bar and document
    // toolbar.
    const bool textDocument = view == 1 || view == shell::kWorkbookView || view == shell::kNotesView;
    QWidget* workbook = documents.txMainDocument[shell::kWorkbookView - 1];
    QWidget* notes = documents.txMainDocument[shell::kNotesView - 1];
    const std::array<QWidget*, 4> documentViews = {documents.txMainDocument[0], m_window.picWireLabels, workbook, notes};
    // A document covers the diagram's panes with their zoom and second-pane
    // controls; the document's bars lie over the diagram's toolbar band and status panels.
    if (view >= 1) documentViews[view - 1]->raise();
    // Raised after the document, so that the bars lie above it.
    for (QWidget* control : std::initializer_list<QWidget*>{documents.TXRuler1[0], documents.TXRuler1[1],
                                                            m_window.picDocumentButtonBar, m_window.ssDocumentToolbar}) {
        control->setVisible(textDocument);
        control->raise();
    }
    documents.TXStatusBar1->setVisible(view >= 1 && view <= shell::kNotesView);
    documents.TXStatusBar1->raise();
    m_window.ssLabelToolbar->setVisible(view == 2);
    m_window.WindowDivider->setVisible(view == 0 && views().SplitMode != 0);
    views().MainView = view;
    // Documents give kinds 0 to 3 and the diagram gives -1, which the updates at the end receive
    // too.
    const int32_t kind = view - 1;
    views().CurrentDocumentKind = kind;
    if (view == 0) {
        // As main views these two take the first document's size, so they are returned to the
        // second pane's rectangle before it is shown again.
        workbook->setGeometry(m_window.SecondPaneRect());
        notes->setGeometry(m_window.SecondPaneRect());
        if (views().SplitMode != 0) ShowSecondPane(views().SecondPaneView);
    } else {
        documents::ConnectDocumentBars(kind);
        if (view == shell::kWorkbookView || view == shell::kNotesView) {
            documents.txMainDocument[kind]->setGeometry(documents.txMainDocument[0]->geometry());
        }
        documentViews[view - 1]->show();
        if (view != 2) documentViews[view - 1]->setFocus();
    }
    m_window.documentCommandStates().UpdateDocumentCommandButtons(kind);
    documents::ShowDocumentColours(kind);
    // Also shows the view's menu set.
    m_window.commandStates().UpdateCommandStates(-1, 0);
}

