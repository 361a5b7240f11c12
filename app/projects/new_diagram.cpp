// Building the empty diagram of the built-in project defaults.

#include "app/projects/new_diagram.h"

#include "app/base/diagram_spacing.h"
#include "app/base/pane_buffers.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <array>

namespace projects {
namespace {

constexpr float kTextPoints = 8.0f;
// The built-in spacing of 22 % makes connecting lines of 15 + 22 pixels at 100 %.
constexpr SymbolSizeStructure kReferenceSizes{31, 37, 37, 15};
constexpr int32_t kNormalTextLayout = 1;
constexpr float kSmallestZoom = 0.1f;
constexpr int32_t kLastPanelButton = 19;

// Every diagram table of the engine emptied, in the order the tables depend on each other.
void emptyDiagramTables() {
    SIZELADDRAWARRAY(0, 0);
    SIZELADDRAWPTRSARRAY(0, 0);
    SIZELADSYMBOLARRAY(0, 0);
    SIZEDESCRIPTIONTEXTARRAY(0);
    SIZEWIREIDTEXTARRAY(0);
    SIZETERMINALIDTEXTARRAY(0);
    SIZEPOWERPOINTARRAY(0);
    SIZEXFMRARRAY(0);
    SIZELADASSIGNMENTARRAY(0, 0);
    SIZELADASSIGNMENTPTRSARRAY(0, 0);
    SIZECOMMONPOINTARRAY(0, 0);
    SIZECOMMONPOINTPTRARRAY(0, 0);
    SIZELADSWITCHGROUPARRAY(0, 0);
    SIZELADSWITCHGROUPPTRSARRAY(0, 0);
    SIZEPANELBUTTONASSIGNMENTARRAY(kLastPanelButton);
    SIZEFONTTABLEARRAY(0);
    SIZEDRAWINGOBJECTARRAY(0, 0);
    SIZEDRAWINGTEXTARRAY(0, 0, 0);
    SIZEMULTICELLSYMBOLARRAY(0, 0);
    SIZEMULTICELLSYMBOLOBJECTINFOARRAY(0, 0);
    SIZEDRAWINGOBJECTARRAY(1, 0);
    SIZEDRAWINGTEXTARRAY(1, 0, 0);
}

// Descriptions, wire numbers and terminal ids in the default diagram font,
// at 100 % and in both panes.
void setDefaultTextStyles() {
    FontOptions style{};
    style.font =
        ADDFONTNAMETOFONTTABLE(platform::text::toCp1252(shell::Program().fonts.DiagramDefaultFont.trimmed()).c_str());
    style.size = kTextPoints;
    SETDLLDESCRIPTIONZOOM100STRUCTURE(&style);
    SETDLLWIREIDZOOM100STRUCTURE(&style);
    SETDLLTERMINALIDZOOM100STRUCTURE(&style);
    for (int32_t pane = 0; pane <= 1; ++pane) {
        SETDLLDESCRIPTIONSTRUCTURE(pane, &style);
        SETDLLWIREIDSTRUCTURE(pane, &style);
        SETDLLTERMINALIDSTRUCTURE(pane, &style);
    }
}

// The 100 % geometry of the spacing, then both panes scaled from it.
void setSpacing() {
    SETDLLSYMBOLSIZESTRUCTURE(&kReferenceSizes, 2);
    for (int32_t pane = 0; pane <= 1; ++pane) {
        SETSCREENZOOMVALUE(pane, GETSCREENZOOMVALUE(pane));
        SETDISPLAYSTRUCTURE(pane, 1);
    }
}

// The diagram is built at 100 %; a pane zoomed below that gets its zoom back after.
std::array<float, 2> zoomToFullSize() {
    std::array<float, 2> zooms{};
    for (int32_t pane = 0; pane <= 1; ++pane) {
        zooms[pane] = GETSCREENZOOMVALUE(pane);
        if (zooms[pane] < 1.0f) SETSCREENZOOMVALUE(pane, 1.0f);
    }
    return zooms;
}

void restoreZoom(const std::array<float, 2>& zooms) {
    for (int32_t pane = 0; pane <= 1; ++pane) {
        if (zooms[pane] >= kSmallestZoom && zooms[pane] < 1.0f) SETSCREENZOOMVALUE(pane, zooms[pane]);
    }
}

} // namespace

void SetLayerDefaults() {
    SETGLBDISPLAYGRIDLAYER(1);
    SETGLBDISPLAYOUTLINES();
    SETGLBDISPLAYDRAWINGLAYER(1);
    SETGLBDISPLAYDRAWINGLAYERLOCK(0);
    SETGLBDISPLAYGRIDLAYERLOCK(0);
}

// Noted as a call, since the rest of the build is still pending.
void NewDiagram(bool askToSave, bool redraw) {
    shell::NotePendingCall("NewDiagram", askToSave, redraw);
    shell::Program().flags.PaintSuspended = true;
    const std::array<float, 2> zooms = zoomToFullSize();
    const DiagramSize size{kNewDiagramRungs, kNewDiagramColumns};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(1, kNormalTextLayout);
    SIZERUNGUSAGEARRAY();
    emptyDiagramTables();
    SIZELADINDEXARRAY(size.rungs, size.columns);
    SIZELADXOVERARRAY(size.rungs, size.columns);
    setDefaultTextStyles();
    setSpacing();
    SetLayerDefaults();
    SETGLBPOWERSWITCH(tr10::kPowerOff);
    SIZERUNGUSAGEARRAY();
    restoreZoom(zooms);
    shell::Program().flags.PaintSuspended = false;
    shell::ShowDiagramSize();
    shell::ShowDiagramSpacingX();
    shell::ShowDiagramSpacingY();
    shell::ShowSpacingTextLayout();
    if (redraw) shell::RedrawDiagram();
}

} // namespace projects
