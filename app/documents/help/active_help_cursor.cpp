// What lies under the cursor, as a help topic id: the first diagram pane's
// cells and drawing objects, then the other windows in their fixed order.

#include "app/documents/help/active_help.h"

#include "app/base/key_state.h"
#include "app/base/object_handle_hit.h"
#include "app/base/program_state.h"
#include "app/documents/help/active_help_items.h"
#include "app/documents/help/active_help_services.h"
#include "app/documents/help/help_controls.h"
#include "outside/convert/tr10convert.h"
#include "tr10.h"

#include <QWidget>
#include <array>
#include <optional>

namespace documents {
namespace active_help_cursor {

using shell::Program;

// The items of a cell's texts and connecting lines (kind 21).
enum CellTextItem : int32_t {
    kLineOfSymbol = 0,
    kDescriptionBox = 1,
    kWireNumberBox = 2,
    kLineOfEmptyCell = 3,
    kTerminalIdBox = 4,
};

constexpr int32_t kDiagramObjects = 0;
// Objects that show handles: status bit 0 (selected) or bit 2 (the group container).
constexpr int32_t kHandlesOrContainer = tr10::kObjectSelectedWithHandles | tr10::kObjectGroupContainer;
// The pen the object hit test draws with, in pixels.
constexpr int32_t kObjectHitWidth = 9;
// The bit of a connecting-line code that leaves its line without a topic.
constexpr int32_t kLineWithoutTopic = 2;
constexpr int32_t kTransformerMiddle = 2;

using HelpId = std::optional<int32_t>;

int32_t powerState() { return GETGLBPOWERSWITCH(); }
bool powerOff() { return powerState() == tr10::kPowerOff; }

int32_t helpId(int32_t kind, int32_t index, int32_t alternate = 0) {
    return GETACTIVEHELPID(kind, alternate, index, 0, 0);
}

// What the pane's point is tested with: the point in the pane's client
// pixels and the pane's scroll values.
struct PanePlace {
    shell::DiagramInputWindow& window;
    QPoint point;
    QPoint scroll;
};

int32_t objectKind(int32_t object) {
    DrawingObject record{};
    GETDRAWINGOBJECTSTRUCTURE(kDiagramObjects, object, &record);
    return record.kind;
}

// Step 1: a handle, or the inside, of the object that shows handles.
HelpId selectedObjectHelp(const PanePlace& place) {
    if (GETGLBDISPLAYDRAWINGLAYER() == 0) return std::nullopt;
    const int32_t object = FINDOBJECTWITHSTATUS(GETDRAWINGOBJECTARRAYPTR(kDiagramObjects),
                                                GETUBDRAWINGOBJECTS(kDiagramObjects), 0, kHandlesOrContainer, 0);
    if (object == 0) return std::nullopt;
    const shell::ObjectHandleHit on = shell::HitOnObjectHandles(tr10::kPaneFirst, object, place.point, place.scroll);
    if (on.hit == 0) return std::nullopt;
    return helpId(kSelectedObjectHelp, on.kind);
}

// Step 2: the selected block of cells.
HelpId blockSelectionHelp(const PanePlace& place) {
    const ActiveHelpServices* services = Program().links.ActiveHelp;
    if (services == nullptr || !services->InBlockSelection(place.point, place.scroll)) return std::nullopt;
    return helpId(kBlockSelectionHelp, 0);
}

// Step 3: a drawing object under the point.
HelpId drawingObjectHelp(const PanePlace& place) {
    const int32_t hit = GETDRAWINGOBJECTID(tr10::kPaneFirst, place.window.ScratchDeviceContext(), place.point.x(),
                                           place.point.y(), place.scroll.x(), place.scroll.y(), 1.0f,
                                           kObjectHitWidth);
    if (hit == 0) return std::nullopt;
    return helpId(kDrawingObjectHelp, objectKind(std::abs(hit)));
}

// Step 4: a multi-cell symbol's outline, with the power off.
HelpId multiCellSymbolHelp(const PanePlace& place) {
    if (!powerOff()) return std::nullopt;
    const int32_t kind = GetMultiCellSymbolKindAt(place.point, place.scroll);
    if (kind == 0) return std::nullopt;
    return helpId(kMultiCellSymbolHelp, kind);
}

struct CellHit {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
    int32_t hot = 0;
    LadIndexCell cell{};
};

// Step 6: a text box or connecting line of the cell, with the power off.
HelpId cellTextHelp(const CellHit& hit) {
    if (!powerOff()) return std::nullopt;
    const bool symbol = hit.cell.symbolPointer != tr10::kCellEmpty;
    switch (hit.hot) {
    case tr10::kPartWireNumber:
        return helpId(kCellTextHelp, kWireNumberBox);
    case tr10::kPartDescription:
        return helpId(kCellTextHelp, kDescriptionBox);
    case tr10::kPartLeftTopTerminalId:
    case tr10::kPartRightBottomTerminalId:
        return helpId(kCellTextHelp, kTerminalIdBox);
    case tr10::kPartLeftTopLine:
    case tr10::kPartRightBottomLine: {
        const int32_t line = hit.hot == tr10::kPartLeftTopLine ? hit.cell.leftTopLine : hit.cell.rightBottomLine;
        if ((line & kLineWithoutTopic) != 0) return std::nullopt;
        return helpId(kCellTextHelp, symbol ? kLineOfSymbol : kLineOfEmptyCell);
    }
    default:
        return std::nullopt;
    }
}

// Step 7: what the cell holds.
HelpId cellContentHelp(const CellHit& hit) {
    const int32_t pointer = hit.cell.symbolPointer;
    const int32_t power = powerState();
    if (pointer == tr10::kCellPowerPoint) {
        return GETACTIVEHELPID(kPowerPointHelp, power, hit.rung, hit.side, hit.column);
    }
    if (pointer > 0 && ISCELLPARTOFXFMR(pointer) == kTransformerMiddle) {
        return GETACTIVEHELPID(kTransformerHelp, power, hit.rung, hit.side, hit.column);
    }
    if (pointer > 0) return helpId(kCellHelp, GETLADSYMBOLCLASS(pointer), power);
    if (pointer == tr10::kCellEmpty && power == tr10::kPowerOff) return helpId(kCellHelp, 0);
    return std::nullopt;
}

// Steps 5 to 7: the cell under the point, while the grid layer shows.
HelpId cellHelp(const PanePlace& place) {
    if (GETGLBDISPLAYGRIDLAYER() == 0) return std::nullopt;
    CellHit hit;
    PaneRect box{};
    GETHOTAREA(place.window.WindowHandle(place.window.DiagramPicture(tr10::kPaneFirst)), tr10::kPaneFirst,
               powerState(), &hit.rung, &hit.side, &hit.column, &hit.hot, &box, place.scroll.x(), place.scroll.y());
    if (hit.rung < 1 || hit.column < 1) return std::nullopt;
    GETLADINDEX(hit.rung, hit.side, hit.column, &hit.cell);
    if (HelpId text = cellTextHelp(hit)) return text;
    return cellContentHelp(hit);
}

// The first diagram pane: its decisions in their order, the first that names something wins.
HelpId firstPaneHelp(shell::DiagramInputWindow& window, QPoint screen) {
    Program().menus.MainMenuPopups.forgetMenuId();
    const PanePlace place{window, window.DiagramPicture(tr10::kPaneFirst)->mapFromGlobal(screen),
                          window.PaneScroll(tr10::kPaneFirst)};
    for (HelpId (*decide)(const PanePlace&) :
         {selectedObjectHelp, blockSelectionHelp, drawingObjectHelp, multiCellSymbolHelp}) {
        if (HelpId id = decide(place)) return id;
    }
    return cellHelp(place);
}

const QWidget* mainControl(shell::DiagramInputWindow& input, const char* name) {
    return input.MainWindowWidget()->findChild<QWidget*>(name);
}

HelpId menuHelp(HelpMenu menu, int32_t kind, const QWidget* window) {
    const int32_t id = GetMenuPopupCommandId(menu, window);
    if (id < 0) return std::nullopt;
    return helpId(kind, id);
}

HelpId itemHelp(int32_t item, int32_t kind, int32_t alternate = 0) {
    if (item < 0) return std::nullopt;
    return helpId(kind, item, alternate);
}

// The main window's buttons and controls (steps 2.2 to 2.4).
HelpId mainWindowHelp(shell::DiagramInputWindow& input, const QWidget* window) {
    if (IsWithinControl(window, mainControl(input, "PowerSwitchImage(0)"))) return helpId(kPowerSwitchHelp, powerState());
    const int32_t toolButton = GetDrawingToolButtonIndex(window);
    if (toolButton >= 0) {
        const ActiveHelpServices* services = Program().links.ActiveHelp;
        return helpId(kDrawingObjectHelp, services != nullptr ? services->DrawingToolKind(toolButton) : 0);
    }
    const std::array<std::pair<int32_t (*)(const QWidget*), int32_t>, 4> buttons = {{
        {GetDiagramSpacingButtonIndex, kSpacingHelp},
        {GetWireToolbarItem, kWireToolbarHelp},
        {GetLineStyleButtonIndex, kLineStyleHelp},
        {GetMainToolbarItem, kMainToolbarHelp},
    }};
    for (const auto& button : buttons) {
        if (HelpId id = itemHelp(button.first(window), button.second)) return id;
    }
    if (HelpId id = itemHelp(GetLayerButtonIndex(window), kLayerHelp)) return id;
    if (IsZoomControl(window) == 0) return helpId(kZoomHelp, 0);
    if (IsWithinControl(window, mainControl(input, "picSymbol(0)"))) return helpId(kSymbolPictureHelp, 0);
    if (IsWithinControl(window, mainControl(input, "TabToolbar"))) return helpId(kTabToolbarHelp, 0);
    return std::nullopt;
}

// The tool windows and the other menus (steps 2.5 to 2.10).
HelpId toolWindowHelp(const QWidget* window) {
    if (HelpId id = menuHelp(HelpMenu::SymbolLibrary, kLibraryMenuHelp, window)) return id;
    if (HelpId id = itemHelp(GetSymbolLibraryItem(window), kLibraryWindowHelp)) return id;
    if (HelpId id = itemHelp(GetPanelButtonIndex(window), kPanelButtonsHelp, powerState())) return id;
    if (HelpId id = itemHelp(GetDrawingToolOptionsItem(window), kDrawingOptionsHelp)) return id;
    if (HelpId id = menuHelp(HelpMenu::Context, kContextMenuHelp, window)) return id;
    return itemHelp(GetAssignmentDialogItem(window), kAssignmentHelp);
}

HelpId otherWindowHelp(shell::DiagramInputWindow& input, const QWidget* window) {
    if (HelpId id = menuHelp(HelpMenu::Main, kMainMenuHelp, window)) return id;
    if (HelpId id = mainWindowHelp(input, window)) return id;
    return toolWindowHelp(window);
}

} // namespace active_help_cursor

void UpdateActiveHelpFromCursor() {
    using namespace active_help_cursor;
    shell::DiagramInputWindow* input = Program().windows.InputWindow;
    const shell::CursorPlace cursor = shell::CursorAndWindowUnderIt();
    if (input == nullptr || cursor.window == nullptr) return;
    const HelpId id = cursor.window == input->DiagramPicture(tr10::kPaneFirst)
                          ? firstPaneHelp(*input, cursor.screen)
                          : otherWindowHelp(*input, cursor.window);
    if (id) ShowActiveHelpTopic(*id);
}

} // namespace documents
