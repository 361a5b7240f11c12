// What the main window shows: one or two diagram panes, what the second pane
// holds, and which view fills the main area.
#pragma once

#include <cstdint>

namespace shell {

// Values of SplitMode.
constexpr int32_t kSideBySide = 1;
constexpr int32_t kOneAboveTheOther = 2;
// Values of SecondPaneView (kNoSecondPane hides the second pane's contents).
constexpr int32_t kNoSecondPane = -1;
constexpr int32_t kActiveHelpPane = 1;
constexpr int32_t kSimulationLogPane = 2;
// Values of MainView; the workbook and the notes have the same in SecondPaneView.
constexpr int32_t kWireLabelsView = 2;
constexpr int32_t kWorkbookView = 3;
constexpr int32_t kNotesView = 4;

struct CurrentViews {
    // 0 one pane, 1 two panes side by side, 2 one above the other.
    int32_t SplitMode = 0;
    // 0 the diagram, 1 Active Help, 2 the simulation log, 3 the workbook, 4 the notes.
    int32_t SecondPaneView = 0;
    // 0 the diagram panes, 1 the main document, 2 the wire-label sheet, 3 the workbook, 4 the notes.
    int32_t MainView = 0;
    // The document shown in the main area (MainView - 1), or -1 while the diagram is shown.
    int32_t CurrentDocumentKind = -1;
};

} // namespace shell
