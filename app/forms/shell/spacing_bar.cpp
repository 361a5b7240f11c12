// The spacing toolbar and the diagram size in the top row.

#include "app/forms/shell/spacing_bar.h"

#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/documents/help/active_help.h"
#include "app/editing/edit_step.h"
#include "app/editing/object_selection.h"
#include "app/editing/text_edits.h"
#include "app/forms/shell/band_controls.h"
#include "app/forms/shell/frmMain.h"
#include "app/projects/cell_spacing.h"
#include "tr10.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <array>

namespace {

using shell::Program;

// Steps the column and rung spacing while a toolbar button is held, and shows the spacing, text
// layout and diagram size in the window. A press stores a tag and takes the first step at once;
// each accepted step restarts the timer that calls the next one, and release or a refused step
// stops it. The tag carries the button's number from the press to the steps and marks the first of
// them. Choices in the layout list take their own path, with a tag on the list separating the
// user's choices from the program's.
constexpr int32_t kFirstRepeat = 500;  // ms
constexpr int32_t kRepeat = 50;        // ms
constexpr QLatin1StringView kFirstStep("0");
constexpr QLatin1StringView kProgramChange("1");

} // namespace

SpacingBar::SpacingBar(frmMain& window) : m_window(window) {
    // The window's button array is used from entry 1, so that an entry's number is also the button
    // number the steps act by.
    for (int32_t index = 1; index <= 4; ++index) {
        QToolButton* button = window.ribDiagramSpacing[static_cast<size_t>(index)];
        connect(button, &QToolButton::pressed, this, [this, index] { ribDiagramSpacing_MouseDown(index); });
        connect(button, &QToolButton::released, this, [this, index] { ribDiagramSpacing_MouseUp(index); });
    }
    connect(window.timerSizeGrid, &QTimer::timeout, this, [this] { timerSizeGrid_Timer(); });
    // This signal also comes when code sets the index, which is why the handler checks the list's
    // Tag.
    connect(window.comboDiagramSpacingTextLayout, &QComboBox::currentIndexChanged, this,
            [this](int index) { comboDiagramSpacingTextLayout_Click(index); });
    Program().windows.MainSpacingBar = this;
}

SpacingBar::~SpacingBar() {
    // Cleared only while it still points here, so a bar registered later keeps its place.
    if (Program().windows.MainSpacingBar == this) Program().windows.MainSpacingBar = nullptr;
}

void SpacingBar::ribDiagramSpacing_MouseDown(int32_t index) {
    editing::CommitTextEdits();
    editing::UnhighlightAll();
    // Button 3 gives "03": the leading "0" marks the first step, which strips it and leaves "3"
    // for the repeats.
    m_timerTag = QString(kFirstStep) + QString::number(index);
    // Set before the step below, because that step starts the timer with whatever interval it
    // finds.
    m_window.timerSizeGrid->setInterval(kFirstRepeat);
    timerSizeGrid_Timer();
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(documents::kSpacingHelp, 0, index, 0, 0));
}

void SpacingBar::ribDiagramSpacing_MouseUp(int32_t index) {
    m_window.ribDiagramSpacing[static_cast<size_t>(index)]->setDown(false);
    m_window.timerSizeGrid->stop();
}

// One step of the held button; a refused step stops the repeat, so its message comes once.
void SpacingBar::timerSizeGrid_Timer() {
    editing::EditStep step;
    // Read anew on each step, so every step adds to the spacing now in force and not to the one at
    // the press.
    const SymbolSizeStructure sizes = projects::ReferenceSizes();
    const bool firstStep = m_timerTag.startsWith(kFirstStep);
    if (firstStep) m_timerTag = m_timerTag.mid(1);
    const int32_t index = m_timerTag.toInt();
    int32_t x = sizes.horizontalLineLength;
    int32_t y = sizes.verticalLineLength;
    // With lengths 40 and 30, button 2 asks for 39 and 30, and button 3 for 40 and 31; the other
    // direction is passed on unchanged.
    if (index == 1 || index == 2) x += index == 1 ? 1 : -1;
    if (index == 3 || index == 4) y += index == 3 ? 1 : -1;
    // Any result but 0 is a refusal: the step is not marked as changed, and labels and diagram
    // stay as they were.
    if (projects::SetDiagramSpacing(x, y, false) != 0) {
        m_window.timerSizeGrid->stop();
        return;
    }
    step.Changed();
    ShowDiagramSpacingX();
    ShowDiagramSpacingY();
    // The first step keeps the 500 ms wait and the second shortens it, so steps fall at about 0,
    // 500, 550 and 600 ms, and a short click moves the spacing by one.
    if (!firstStep) m_window.timerSizeGrid->setInterval(kRepeat);
    m_window.timerSizeGrid->start();
    shell::RedrawDiagram();
}

void SpacingBar::comboDiagramSpacingTextLayout_Click(int32_t index) {
    // An index of -1 means the list has no current entry; the tag is set while
    // ShowSpacingTextLayout moves the list.
    if (index < 0 || m_window.comboDiagramSpacingTextLayout->Tag == kProgramChange) return;
    ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(1, index);
    editing::EditStep::UndoAndAutosaveUntouched().Changed();
    shell::RedrawDiagram();
}

void SpacingBar::ShowDiagramSpacingX() {
    const int32_t spacing = projects::ReferenceSizes().horizontalLineLength;
    // A length of 115 reads "100%".
    m_window.lblDiagramSpacingX->setText(QStringLiteral("%1%").arg(spacing - 15));
}

void SpacingBar::ShowDiagramSpacingY() {
    const int32_t spacing = projects::ReferenceSizes().verticalLineLength;
    m_window.lblDiagramSpacingY->setText(QStringLiteral("%1%").arg(spacing - 15));
}

// A layout the list does not offer shows as the first, "Normal".
void SpacingBar::ShowSpacingTextLayout() {
    ListComboBox* list = m_window.comboDiagramSpacingTextLayout;
    // Set before the index moves and cleared after it, so that showing the layout neither writes
    // it back nor counts as an edit.
    list->Tag = QString(kProgramChange);
    const int32_t layout = ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(0, 0);
    // Falling back to entry 0 changes just the list; the stored layout keeps its value.
    list->setCurrentIndex(layout < 0 || layout >= list->count() ? 0 : layout);
    list->Tag.clear();
}

void SpacingBar::ShowDiagramSize() {
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    // The cast is not checked at run time, so entry 5 of the panel array must be a QLabel.
    static_cast<QLabel*>(m_window.pnlToolBar[5])->setText(QStringLiteral("%1 x %2").arg(size.rungs).arg(size.columns));
}

void SpacingBar::ShowSpacingTips(int32_t horizontal, int32_t vertical) {
    const std::array<std::pair<const char*, int32_t>, 4> tips = {{
        {"Increase The Column Spacing (Currently it is ", horizontal},
        {"Decrease The Column Spacing (Currently it is ", horizontal},
        {"Increase The Rung Spacing (Currently it is ", vertical},
        {"Decrease The Rung Spacing (Currently it is ", vertical},
    }};
    for (size_t n = 0; n < tips.size(); ++n) {
        // Tip 0 belongs to button 1, hence n + 1. The last "%" has no digit after it, so arg()
        // leaves it as text: a difference of 100 ends the tip with "100%)".
        m_window.ribDiagramSpacing[n + 1]->setToolTip(
            QStringLiteral("%1%2%)").arg(tips[n].first).arg(tips[n].second - projects::kSmallestSpacing));
    }
}
