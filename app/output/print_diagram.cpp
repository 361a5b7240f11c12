// Opening the diagram print preview: the selection cleared, pane 0 at full
// size for the page geometry, the range cut to the used part of the diagram.

#include "app/output/print_diagram.h"

#include "app/base/app_message_box.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/output/diagram_print_preview.h"
#include "tr10.h"

#include <algorithm>
#include <optional>

namespace output {
namespace {

constexpr int32_t kPageGeometry = 2;

struct PrintedBlock {
    int32_t custom = 0;
    int32_t firstRung = 0;
    int32_t lastRung = 0;
    int32_t firstColumn = 0;
    int32_t lastColumn = 0;
};

// Pane 0 at zoom 1 while it lives; its zoom back and the panes redrawn after.
class FullSizePane {
public:
    FullSizePane() : m_zoom(GETSCREENZOOMVALUE(0)) { shell::ZoomDiagramPane(0, 1.0f); }
    ~FullSizePane() {
        shell::ZoomDiagramPane(0, m_zoom);
        shell::RedrawDiagram();
    }
    FullSizePane(const FullSizePane&) = delete;
    FullSizePane& operator=(const FullSizePane&) = delete;

private:
    float m_zoom;
};

// The block cut to the used rungs and columns; none when it starts past them.
std::optional<PrintedBlock> usedPart(PrintedBlock range) {
    int32_t side = 0;
    int32_t other = 0;
    const int32_t lastRung = GETLASTUSEDRUNG(&side, &other);
    const int32_t lastColumn = GETLASTUSEDCOL(&side, &other);
    range.firstRung = std::max(range.firstRung, 1);
    range.firstColumn = std::max(range.firstColumn, 1);
    range.lastRung = std::min(range.lastRung, lastRung);
    range.lastColumn = std::min(range.lastColumn, lastColumn);
    if (range.firstRung > lastRung || range.firstColumn > lastColumn) return std::nullopt;
    return range;
}

void clearSelections() {
    if (const PrintSelectionClearing* clearing = shell::Program().links.PrintSelection) clearing->UnhighlightAll();
    shell::RedrawDiagram();
}

} // namespace

void PrintDiagram(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn, int32_t lastColumn) {
    clearSelections();
    const FullSizePane fullSize;
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(kPageGeometry);
    const std::unique_ptr<DiagramPrintPreview> preview = LoadDiagramPrintPreview();
    if (!preview) return;
    std::optional<PrintedBlock> range = PrintedBlock{};
    if (custom == 1) range = usedPart({1, firstRung, lastRung, firstColumn, lastColumn});
    if (!range) {
        shell::AppMsgBox("The area that you selected does not contain anything that can be printed. Please select a "
                         "different area to print.",
                         platform::user::MB_OK | platform::user::MB_ICONASTERISK, "Nothing To Print");
        return;
    }
    if (preview->Setup(range->custom, range->firstRung, range->lastRung, range->firstColumn, range->lastColumn) != 0) {
        preview->ShowModal();
    }
}

} // namespace output
