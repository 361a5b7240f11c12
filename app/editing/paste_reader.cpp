// Pasting a copy-data or template file. The file is parsed and checked whole
// first (copy_data_reader); only a file that fits the diagram's tables is
// pasted, so a damaged one changes nothing. Then the block is placed, and its
// cells (paste_cells) and objects (paste_objects) are made anew there.

#include "app/editing/paste_reader.h"

#include "app/base/cell_sides.h"
#include "app/base/command_bar.h"
#include "app/base/command_ids.h"
#include "app/base/design_input.h"
#include "app/base/global_tables.h"
#include "app/base/pane_buffers.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/status_texts.h"
#include "app/editing/copy_commands.h"
#include "app/editing/copy_data_reader.h"
#include "app/editing/drag_scrolling.h"
#include "app/editing/edit_step.h"
#include "app/editing/object_selection.h"
#include "app/editing/paste_area.h"
#include "app/editing/paste_block.h"
#include "app/editing/paste_cells.h"
#include "app/editing/paste_objects.h"

#include <QFile>
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace editing {

using shell::Program;

namespace paste {

namespace {

using namespace copy_data;

// Runs a paste in a fixed order: the file is read, parsed and measured against the diagram's
// tables, the layers are checked, and only then is the block placed and its cells pasted, then its
// objects. PasteFromFile carries this through and hands the cell paster's wire id boxes on to the
// object paster. Unusable files end in failPaste, while a locked layer or a block without a place
// returns kPastedNothing without going through it. InsertTemplate wraps the same path in an undo
// step and passes force, which skips the clipboard and view tests.
constexpr int32_t kTemplateKind = 7;
constexpr int32_t kInsertTemplateUndo = 8;
constexpr int32_t kLoadingTemplateText = 9;
constexpr int32_t kLargestTable = std::numeric_limits<int16_t>::max();

constexpr char kNotValid[] = "The data file used for pasting is not valid.";
constexpr char kNewerVersion[] =
    "The template file you are trying to load was created with a newer version of The Trellisande. You will need "
    "to get a newer updated version of the program before you can load this file.";
constexpr char kNothingToPaste[] = "There is nothing to paste";
constexpr char kUnknownError[] =
    "An unknown error has occured during the pasting process. Unable to continue the pasting process.";
constexpr char kObjectLimit[] =
    "The maximum number of drawing objects has been reached. One or more drawing objects could not be added.";
constexpr char kGridLocked[] =
    "The information that you are pasting contains grid layer items, but the grid layer is locked. You will need to "
    "unlock the grid layer before you can paste the information.";
constexpr char kDrawingLocked[] =
    "The information that you are pasting contains drawing layer items, but the drawing layer is locked. You will "
    "need to unlock the drawing layer before you can paste the information.";
constexpr char kLayersShown[] =
    "One or more layers have been reactivated so that all of the information being pasted is visible.";

// The failure ending: the clipboard counts as empty.
int32_t failPaste() {
    SetCopyDataKind(0);
    if (CommandBar* menu = Program().windows.MainMenu) menu->enable(commands::kPasteToDiagram, false);
    return kPasteFailed;
}

// Whether the diagram's tables can take what the file adds; checked before
// the first change, so a paste that could not finish does not start.
bool fitsTheDiagram(const CopyDataContents& c) {
    const auto fits = [](int32_t used, size_t added) {
        // The sum is made in 64 bits so that it cannot overflow, and a negative upper bound counts
        // as an empty table. With 32000 entries in use, 767 more just fit (32767) and 768 do not.
        return int64_t{std::max(used, 0)} + static_cast<int64_t>(added) <= kLargestTable;
    };
    const CellBlock& b = c.cells;
    // Entry 0 is skipped because a symbol pointer of 0 means no symbol.
    for (size_t n = 1; n < b.symbols.size(); ++n) {
        const int32_t symbolClass = b.symbols[n].symbolClass;
        const int32_t frames = GETCLASSMAXFRAMES(symbolClass);
        // A symbol owns two draw ranges per frame, starting at its drawPointer, and the last of
        // them must exist in the file. With drawPointer 5 and 3 frames, ranges 5 to 10 are needed,
        // so drawRanges must hold at least 11 entries.
        if (frames < 0 || b.symbols[n].drawPointer + int64_t{2} * frames - 1 >= static_cast<int64_t>(b.drawRanges.size())) {
            return false;
        }
    }
    return fits(GETUBLADSYMBOL(), b.symbols.size()) && fits(GETUBLADDRAWPTRS(), b.drawRanges.size() * 8) &&
           fits(GETUBLADDRAW(), b.draws.size()) && fits(GETUBDESCRIPTIONTEXT(), b.cellTexts.size()) &&
           fits(GETUBTERMINALIDTEXT(), b.cellTexts.size() * 2) &&
           fits(GETUBLADASSIGNMENT(), b.assignments.size()) && fits(GETUBLADASSIGNMENTPTRS(), b.assignmentRanges.size()) &&
           fits(GETUBCOMMONPOINTS(), b.commonPoints.size()) && fits(GETUBCOMMONPOINTPTR(), b.commonPointRanges.size()) &&
           fits(GETUBSWITCHGROUP(), b.switchMembers.size()) && fits(GETUBSWITCHGROUPPTRS(), b.switchRanges.size()) &&
           fits(GETUBDRAWINGTEXT(kObjectSet), c.objects.texts.size()) && fits(GETUBFONTTABLE(), c.fontNames.size()) &&
           fits(GETUBMULTICELLSYMBOLS(), c.multiCell.symbols.size()) &&
           fits(GETUBDRAWINGOBJECTS(kMultiCellSet), c.multiCell.objects.size()) &&
           fits(GETUBDRAWINGTEXT(kMultiCellSet), c.multiCell.texts.size());
}

// The file read whole; empty with the failure's message when it cannot be.
std::optional<std::string> readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        warning("The file '" + path + "' could not be found.");
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        warning("An error occurred while trying to open the template or data file '" + path + "'.");
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // The size is passed along so that zero bytes within the data do not cut the string short. An
    // empty file gives an empty string, not nullopt, and is left for ReadCopyData to judge.
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace

} // namespace paste

int32_t CheckPasteLayers(int32_t cells, int32_t objects) {
    using namespace paste;
    // Both locks are tested before any layer is switched on, so a refused paste leaves the display
    // as it was. When both layers are locked, only the grid layer is reported.
    if (cells > 0 && GETGLBDISPLAYGRIDLAYERLOCK() != 0) {
        notice(kGridLocked);
        return -1;
    }
    if (objects > 0 && GETGLBDISPLAYDRAWINGLAYERLOCK() != 0) {
        notice(kDrawingLocked);
        return -2;
    }
    shell::DiagramInputWindow* window = Program().windows.InputWindow;
    bool switched = false;
    // Each entry holds whether the paste needs the layer, whether it is shown now, and its number
    // for ShowLayer: 0 for grid, 1 for drawing.
    for (const auto& [wanted, shown, layer] : {std::tuple{cells > 0, GETGLBDISPLAYGRIDLAYER() != 0, 0},
                                               std::tuple{objects > 0, GETGLBDISPLAYDRAWINGLAYER() != 0, 1}}) {
        if (!wanted || shown) continue;
        // The display flag below is set even without an input window, so the program's state does
        // not depend on the window being there.
        if (window != nullptr) window->ShowLayer(layer);
        if (layer == 0) SETGLBDISPLAYGRIDLAYER(1);
        else SETGLBDISPLAYDRAWINGLAYER(1);
        switched = true;
    }
    if (!switched) return 0;
    notice(kLayersShown);
    return 1;
}

int32_t PasteFromFile(const QString& path, int32_t kind, int32_t startRung, int32_t startColumn, int32_t mode,
                      int32_t force) {
    using namespace paste;
    // Without force, an empty clipboard or another main view ends the call before anything is
    // touched, the highlight included.
    if (force == 0 && (Program().session.CopyDataKind == 0 || Program().views.MainView != 0)) return kPastedNothing;
    const int32_t pane = std::max(GETLASTWINDOWUSEDINDEX(), 0);
    Program().CurrentHighlightArea.set = 0;
    const std::optional<std::string> bytes = readWholeFile(path);
    // This tests the optional, not the text: only a file that could not be opened or found stops
    // here, and readWholeFile has already told the user why.
    if (!bytes) return failPaste();
    const CopyDataRead read = ReadCopyData(*bytes, static_cast<int16_t>(kind));
    switch (read.fault) {
    case ReadFault::WrongKind: warning(kNotValid); return failPaste();
    case ReadFault::NewerVersion: notice(kNewerVersion); return failPaste();
    case ReadFault::Damaged: warning(kUnknownError); return failPaste();
    case ReadFault::None: break;
    }
    const CopyDataContents& contents = read.contents;
    // A well-formed file with neither cells nor objects is no failure, so it returns
    // kPastedNothing, but the clipboard kind is still cleared.
    if (!contents.hasCells && contents.fixed.objectCount == 0) {
        notice(kNothingToPaste);
        SetCopyDataKind(0);
        return kPastedNothing;
    }
    if (!fitsTheDiagram(contents)) {
        warning(kUnknownError);
        return failPaste();
    }
    // Only negative results stop the paste. A 1 means that hidden layers were switched on, and the
    // paste goes on.
    if (CheckPasteLayers(contents.hasCells ? 1 : 0, contents.fixed.objectCount != 0 ? 1 : 0) < 0) return kPastedNothing;
    PasteBlock block{contents, static_cast<int16_t>(kind), pane};
    int32_t result = kPastedNothing;
    // Declared outside the cell branch because ObjectPaster keeps a reference to it. It stays
    // empty when the file has no cells.
    std::vector<WireIdBox> wireIdBoxes;
    if (contents.hasCells) {
        // The block's area must be settled before CellPaster runs, since the new cells take their
        // rungs and columns from it.
        if (!placeBlock(block, startRung, startColumn)) return kPastedNothing;
        CellPaster cells(block);
        cells.paste();
        wireIdBoxes = std::move(cells.wireIdBoxes());
        result = kPastedCells;
    }
    ObjectPaster objects(block, wireIdBoxes);
    // The result so far goes in and the final one comes out. The values combine as 2 for cells
    // plus 1 for objects, giving 3 for both.
    result = objects.paste(result);
    if (mode == 0) {
        UnhighlightAll();
    } else if (contents.hasCells) {
        // Only a file with cells had its block placed, so without them there is no area to scroll
        // to.
        ScrollCellIntoView(pane, block.area.firstRung, shell::kRungSide, block.area.firstColumn);
    }
    if (objects.objectLimitReached()) notice(kObjectLimit);
    return result;
}

void InsertTemplate(int32_t& result, const QString& folder, const QString& name, int32_t rung, int32_t column,
                    int32_t mode) {
    // Opened before the first change so that the step spans the whole insertion. It is marked as
    // changed only for a positive result.
    EditStep step(paste::kInsertTemplateUndo);
    UnhighlightAll();
    shell::SetStatusText(paste::kLoadingTemplateText);
    result = PasteFromFile(shell::CombinePath(folder, name), paste::kTemplateKind, rung, column, mode, 1);
    if (result > 0) step.Changed();
    if (shell::DiagramPaneWindows* windows = shell::CurrentDiagramPaneWindows()) windows->refillWireStyles();
    shell::RedrawDiagram();
    shell::SetStatusText(0);
    // A template that pasted nothing, for example because of a locked layer, is still remembered
    // as the recent one. Only kPasteFailed leaves the slot as it was.
    if (result != kPasteFailed) {
        shell::RecentFile& slot = Program().tables.RecentFileSlot[shell::kTemplateFiles];
        slot.name = name;
        slot.folder = folder;
    }
}

} // namespace editing
