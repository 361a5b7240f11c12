// Pasting a copy-data or template file. The file is parsed and checked whole
// first (copy_data_reader); only a file that fits the diagram's tables is
// pasted, so a damaged one changes nothing. Then the block's cells, symbols,
// texts, relations, sources, drawing objects and multi-cell symbols are made
// anew at the free place found for them.

#include "app/editing/paste_reader.h"

#include "app/base/app_message_box.h"
#include "app/base/command_bar.h"
#include "app/base/design_input.h"
#include "app/base/file_io.h"
#include "app/base/fonts.h"
#include "app/base/global_tables.h"
#include "app/base/highlight_geometry.h"
#include "app/base/pane_buffers.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/record_packers.h"
#include "app/base/status_texts.h"
#include "app/editing/block_selection.h"
#include "app/editing/copy_commands.h"
#include "app/editing/copy_data_reader.h"
#include "app/editing/drag_scrolling.h"
#include "app/editing/drawing_object_commands.h"
#include "app/editing/edit_step.h"
#include "app/editing/highlight_area.h"
#include "app/editing/object_selection.h"
#include "app/editing/symbol_placing.h"
#include "app/editing/text_edits.h"
#include "app/editing/wires.h"
#include "app/base/version_one_upgrades.h"
#include "outside/convert/tr10convert.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/text.h"
#include "platform/text/cp1252.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <limits>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace editing {

using shell::Program;

namespace paste {

using namespace copy_data;
using namespace platform::user;

constexpr int32_t kTemplateKind = 7;
// The cell texts EditCellText stores.
constexpr int32_t kDescriptionText = 2;
constexpr int32_t kLeftTopTerminalText = 3;
constexpr int32_t kRightBottomTerminalText = 4;
constexpr int32_t kPasteCommand = 131;
constexpr int32_t kInsertTemplateUndo = 8;
constexpr int32_t kLoadingTemplateText = 9;
constexpr int32_t kObjectSet = 0;
constexpr int32_t kMultiCellSet = 1;
constexpr int32_t kFullSizePane = 2;
constexpr int32_t kCommonPointClass = 6;
constexpr int32_t kSwitchClassType = 2;
constexpr int32_t kRungSide = 1;
constexpr size_t kLeftTopStyle = 4;
constexpr size_t kRightBottomStyle = 5;
constexpr int32_t kLargestTable = std::numeric_limits<int16_t>::max();
constexpr int32_t kSelected = 1;
constexpr int32_t kInContainer = 2;
constexpr int32_t kPictureBox = tr10::kObjectBitmap;
constexpr int32_t kPageCount = tr10::kObjectLegendText;
constexpr int32_t kAnchoredBit = 1 << 1;  // flag bit 1: the grid reference stands
constexpr int32_t kOwnCellBit = 1 << 2;   // flag bit 2: point 2 has a cell of its own

// The text boxes old wire ids become.
constexpr char kWireIdFont[] = "Arial";
constexpr int32_t kWireIdPoints = 6;
constexpr int32_t kWireIdPadding = 8;
constexpr int32_t kFormatBit1 = 1 << 1;
constexpr int32_t kFormatBit3 = 1 << 3;

constexpr char kNotValid[] = "The data file used for pasting is not valid.";
constexpr char kNewerVersion[] =
    "The template file you are trying to load was created with a newer version of The Trellisande. You will need "
    "to get a newer updated version of the program before you can load this file.";
constexpr char kNothingToPaste[] = "There is nothing to paste";
constexpr char kUnknownError[] =
    "An unknown error has occured during the pasting process. Unable to continue the pasting process.";
constexpr char kNoRoomForCells[] =
    "The diagram does not have an area available that is large enough to support the number of diagram cells you "
    "are trying to paste.";
constexpr char kNoRoomForObjects[] =
    "The diagram does not have an area available that is large enough to support the drawing objects that you are "
    "trying to paste. You must increase the diagram size before pasting.";
constexpr char kTooManyPowerPoints[] =
    "One or more sets of power points could not be added during the pasting procedure. The maximum number of power "
    "points and transformers combined cannot exceed ten. Adding additional power points would put the total over "
    "ten.";
constexpr char kTooManyTransformers[] =
    "One or more transformer could not be added during the pasting procedure. The maximum number of power points "
    "and transformers combined cannot exceed ten. Adding additional transformers would put the total over ten.";
constexpr char kObjectsTooLarge[] = "The objects you are trying to paste are larger then the current work area.";
constexpr char kObjectLimit[] =
    "The maximum number of drawing objects has been reached. One or more drawing objects could not be added.";
constexpr char kPictureBoxes[] =
    "The information being pasted contains one or more picture box objects. The picture box object can only be used "
    "in legends. The picture box objects will not be included during the pasting.";
constexpr char kPageCounts[] =
    "The information being pasted contains one or more page count objects. A page count object can only be used in "
    "a legend. The page count objects will not be included during the pasting.";
constexpr char kGridLocked[] =
    "The information that you are pasting contains grid layer items, but the grid layer is locked. You will need to "
    "unlock the grid layer before you can paste the information.";
constexpr char kDrawingLocked[] =
    "The information that you are pasting contains drawing layer items, but the drawing layer is locked. You will "
    "need to unlock the drawing layer before you can paste the information.";
constexpr char kLayersShown[] =
    "One or more layers have been reactivated so that all of the information being pasted is visible.";

void notice(const QString& text) { shell::AppMsgBox(text, MB_OK | MB_ICONASTERISK); }
void warning(const QString& text) { shell::AppMsgBox(text, MB_OK | MB_ICONEXCLAMATION); }

// The failure ending: the clipboard counts as empty.
int32_t failPaste() {
    SetCopyDataKind(0);
    if (CommandBar* menu = Program().windows.MainMenu) menu->enable(kPasteCommand, false);
    return kPasteFailed;
}

std::string trimmedText(const char* text, size_t length) {
    std::string value(text, length);
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

QString fromEngine(const std::string& text) { return platform::text::fromCp1252(text); }

// The extent of the text in the wire-id boxes' font, on a device context of its own.
platform::gdi::Size wireIdExtent(const std::string& text) {
    namespace gdi = platform::gdi;
    const platform::Handle context = gdi::createCompatibleDC(0);
    const platform::Handle font = gdi::createFont(shell::TextStyleFont(kWireIdFont, kWireIdPoints, 0));
    const platform::Handle previous = gdi::selectObject(context, font);
    gdi::Size extent{};
    gdi::getTextExtentPoint32(context, text, &extent);
    gdi::selectObject(context, previous);
    gdi::deleteObject(font);
    gdi::deleteDC(context);
    return extent;
}

DisplayStructure fullSizeDisplay() {
    DisplayStructure display{};
    GETDLLDISPLAYSTRUCTURE(&display, kFullSizePane);
    return display;
}

int32_t diagramRungs() { return GETUBLADINDEX(1); }
int32_t diagramColumns() { return GETUBLADINDEX(3); }

// The current record of the block, whichever form the file keeps.
HighlightArea highlightOf(const CellBlock& block) {
    return block.oldArea ? shell::UnpackOldHighlightArea(block.oldHighlight) : block.highlight;
}

// The block's cells in the current form; older forms upgraded with the class
// of their symbol in the file and given their class's connecting lines.
std::vector<LadIndexCellShort> currentCells(const CellBlock& block) {
    if (!block.cells.empty()) return block.cells;
    std::vector<LadIndexCellShort> cells(block.cellCount());
    for (size_t n = 0; n < cells.size(); ++n) {
        const int32_t symbol = block.cells10.empty() ? block.cells13[n].symbol : block.cells10[n].symbol;
        const int32_t symbolClass = symbol > 0 ? block.symbols[static_cast<size_t>(symbol)].symbolClass : 0;
        cells[n] = block.cells10.empty() ? shell::UpgradeCellFromVersion13(block.cells13[n], symbolClass)
                                         : shell::UpgradeCellFromVersion10(block.cells10[n], symbolClass);
        SymbolLineCode lineCode{};
        GETSYMBOLLINECODESTRUCTURE(&lineCode, cells[n].lineCode);
        const auto side = static_cast<int32_t>((n / static_cast<size_t>(block.shape.columns + 1)) % 2);
        ApplySymbolLineCode(cells[n], lineCode, side);
    }
    return cells;
}

// Whether the diagram's tables can take what the file adds; checked before
// the first change, so a paste that could not finish does not start.
bool fitsTheDiagram(const CopyDataContents& c) {
    const auto fits = [](int32_t used, size_t added) {
        return int64_t{std::max(used, 0)} + static_cast<int64_t>(added) <= kLargestTable;
    };
    const CellBlock& b = c.cells;
    for (size_t n = 1; n < b.symbols.size(); ++n) {
        const int32_t symbolClass = b.symbols[n].symbolClass;
        const int32_t frames = GETCLASSMAXFRAMES(symbolClass);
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

// One paste of a checked file.
class Paster {
public:
    Paster(const CopyDataContents& contents, int16_t kind, int32_t pane)
        : m_c(contents), m_kind(kind), m_pane(pane) {}

    // Places the cells; false (nothing changed) when there is no room.
    bool findPlace(int32_t startRung, int32_t startColumn) {
        m_area = highlightOf(m_c.cells);
        if (startRung < 1 || startColumn < 1) {
            DisplayStartStop shown{};
            GETDISPLAYSTARTSTOPSTRUCTURE(m_pane, &shown);
            startRung = shown.firstRung > 1 ? shown.firstRung + 1 : shown.firstRung;
            startColumn = shown.firstColumn > 1 ? shown.firstColumn + 1 : shown.firstColumn;
        }
        int32_t rung = 0;
        int32_t column = 0;
        const int32_t found = FindPasteArea(m_pane, m_area, startRung, startColumn, rung, column);
        if (found != 1) {
            warning(found == 0 ? kNoRoomForCells : kNoRoomForObjects);
            return false;
        }
        m_storedRung = m_area.firstRung;
        m_storedColumn = m_area.firstColumn;
        m_rungShift = m_storedRung - rung;
        m_columnShift = m_storedColumn - column;
        m_area.firstRung = rung;
        m_area.firstColumn = column;
        return true;
    }

    int32_t pasteCells() {
        m_cells = currentCells(m_c.cells);
        convertOldWireIds();
        collectWireIdBoxes();
        walk([this](const Place& at) { placeCell(at); });
        walk([](const Place& at) { renewShortBits(at.rung, at.side, at.column); });
        walk([this](const Place& at) { pasteAssignments(at); });
        walk([this](const Place& at) { pasteCommonPoints(at); });
        walk([this](const Place& at) { pasteSwitchGroup(at); });
        pastePowerPoints();
        pasteTransformers();
        walk([this](const Place& at) { finishCell(at); });
        pasteCrossovers();
        m_area = {};
        GETHIGHLIGHTEDAREASIZE(0, &m_area);
        for (const int32_t pane : {0, 1}) shell::CalcHighlightAreaGeometry(pane, m_area, 1, 1);
        m_area.set = 1;
        Program().CurrentHighlightArea = m_area;
        RefreshRungUsage(0, 0);
        return kPastedCells;
    }

    // Objects, fonts and multi-cell symbols; the result with them.
    int32_t pasteObjects(int32_t result) {
        if (m_c.fixed.objectCount != 0 && !placeObjects()) return result;
        result = addObjects(result);
        if (m_c.version >= kMultiCellBlockFrom && m_c.hasCells) pasteMultiCellSymbols();
        return result;
    }

    bool objectLimitReached() const { return m_objectLimit; }
    int32_t targetRung() const { return m_area.firstRung; }
    int32_t targetColumn() const { return m_area.firstColumn; }

private:
    struct Place {
        int32_t rung, side, column;  // in the diagram
        size_t slot;                 // in the file's cell table
    };

    void walk(const std::function<void(const Place&)>& visit) {
        ForEachBlockCell(m_c.cells.shape, [&](int32_t rung, int32_t side, int32_t column) {
            visit({m_area.firstRung + rung - 1, side, m_area.firstColumn + column - 1, m_c.cells.slot(column, side, rung)});
        });
    }
    const LadIndexCellShort& stored(const Place& at) const { return m_cells[at.slot]; }
    const LadSymbolShort* fileSymbol(const LadIndexCellShort& cell) const {
        return cell.symbolPointer > 0 ? &m_c.cells.symbols[static_cast<size_t>(cell.symbolPointer)] : nullptr;
    }

    // --- cells

    // Old wire ids of wire cells become their descriptions, read from the
    // diagram's wire-id texts; a wire cell's description -1 becomes 0.
    void convertOldWireIds() {
        for (LadIndexCellShort& cell : m_cells) {
            if (cell.symbolPointer != tr10::kCellWire) continue;
            if (cell.descriptionText == -1) cell.descriptionText = 0;
            const int16_t id = cell.leftTopWireIdText >= 1 ? cell.leftTopWireIdText : cell.rightBottomWireIdText;
            if (cell.descriptionText == 0 && id >= 1) m_wireIdDescriptions[&cell - m_cells.data()] = id;
            cell.leftTopWireIdText = 0;
            cell.rightBottomWireIdText = 0;
        }
    }

    // A box of the drawing layer for an old wire id of a cell that is no
    // wire: Arial 6 beside the cell's symbol box of the 100 % geometry,
    // anchored to the cell.
    struct WireIdBox {
        DrawingObject object{};
        GridReference reference{};
        std::string text;
    };

    void collectWireIdBoxes() {
        walk([this](const Place& at) {
            LadIndexCellShort& cell = m_cells[at.slot];
            if (cell.symbolPointer == tr10::kCellMultiCellSymbol) return;
            // Read by value: the packed cell's fields lie at odd offsets.
            const int16_t ids[] = {cell.leftTopWireIdText, cell.rightBottomWireIdText};
            for (size_t end = 0; end < 2; ++end) {
                const std::string text = wireIdText(ids[end]);
                if (!text.empty()) m_wireIdBoxes.push_back(wireIdBox(at, end == 0, text));
            }
            cell.leftTopWireIdText = 0;
            cell.rightBottomWireIdText = 0;
        });
    }

    WireIdBox wireIdBox(const Place& at, bool leftTop, const std::string& text) const {
        const DisplayStructure display = fullSizeDisplay();
        SymbolSizeStructure sizes{};
        GETDLLSYMBOLSIZESTRUCTURE(&sizes, kFullSizePane);
        PaneRect box{};
        GETSYMBOLBOXXY(&display, &sizes, at.rung, at.side, at.column, &box, 0, 0);
        const int32_t w = std::min(wireIdExtent(text).width + kWireIdPadding, int32_t{m_c.fixed.horizontalLineLength});
        const int32_t h = wireIdExtent("^_").height;
        const int32_t middle = (box.top + box.bottom) / 2;
        const int32_t besideColumn = box.right - (box.right - box.left) / 2 + 2;
        WireIdBox made;
        made.text = text;
        DrawingObject& o = made.object;
        int32_t* v = o.values;
        if (at.side == 1) {
            v[0] = leftTop ? box.left - w - 2 : box.right + 1;
            v[2] = leftTop ? v[0] + w - 1 : v[0] + w + 2;
            v[1] = middle - h - 2;
            v[3] = v[1] + h - 1;
            v[tr10::kValueTextStyle] = leftTop ? kFormatBit1 | kFormatBit3 : kFormatBit3;
        } else {
            v[0] = besideColumn;
            v[2] = v[0] + w - 1;
            v[1] = leftTop ? box.top - h - 2 : box.bottom + h + 1;
            v[3] = leftTop ? v[1] + h - 1 : v[1] + h + 2;
            v[tr10::kValueTextStyle] = leftTop ? kFormatBit3 : 0;
        }
        o.kind = tr10::kObjectTextBox;
        v[tr10::kValueFontSize] = kWireIdPoints;
        v[tr10::kValueLineStyle] = h;
        o.color1 = 0;
        o.optionBits = kAnchoredBit;
        o.status = kSelected;
        for (size_t point = 0; point < 2; ++point) {
            int32_t rung = at.rung, side = kRungSide, column = at.column, x = 0, y = 0;
            GETSYMBOLGRIDREFERENCEFROMPOINT(1, kFullSizePane, v[2 * point], v[2 * point + 1], 0, 0, &rung, &side, &column, &x, &y);
            made.reference.rungs[point] = at.rung;
            made.reference.sides[point] = kRungSide;
            made.reference.columns[point] = at.column;
            made.reference.xOffsets[point] = x;
            made.reference.yOffsets[point] = y;
        }
        return made;
    }

    // The stored cell as the diagram takes it: texts and relations are made
    // anew afterwards, so no index of the file is left in it.
    static LadIndexCell withoutFileIndexes(LadIndexCellShort cell) {
        // Field by field: the packed cell's fields lie at odd offsets.
        const auto withoutIndex = [](int16_t text) { return text > 0 ? int16_t{0} : text; };
        cell.descriptionText = withoutIndex(cell.descriptionText);
        cell.leftTopTerminalIdText = withoutIndex(cell.leftTopTerminalIdText);
        cell.rightBottomTerminalIdText = withoutIndex(cell.rightBottomTerminalIdText);
        cell.assignmentPointer = 0;
        cell.secondAssignmentPointer = 0;
        cell.highlight = 0;
        return shell::UnpackLadderCell(cell);
    }

    void placeCell(const Place& at) {
        const LadIndexCellShort& cell = stored(at);
        const int32_t leftTop = GETLADINDEXLTLINE(at.rung, at.side, at.column);
        const int32_t rightBottom = GETLADINDEXRBLINE(at.rung, at.side, at.column);
        if (cell.symbolPointer == tr10::kCellWire) {
            SetCellLines(at.rung, at.side, at.column, 0, cell.wireStyles[kLeftTopStyle], cell.wireStyles[kRightBottomStyle]);
            SETLADINDEXLTWIREPTR(at.rung, at.side, at.column, cell.leftTopWireIdText);
            SETLADINDEXRBWIREPTR(at.rung, at.side, at.column, cell.rightBottomWireIdText);
        } else if (cell.symbolPointer > 0) {
            const int32_t symbol = diagramSymbol(cell.symbolPointer);
            PlaceSymbol(at.rung, at.side, at.column, symbol, 0);
            LadIndexCell placed = withoutFileIndexes(cell);
            placed.symbolPointer = symbol;
            SETLADINDEX(at.rung, at.side, at.column, &placed);
        } else if (cell.symbolPointer == tr10::kCellMultiCellSymbol) {
            const LadIndexCell placed = withoutFileIndexes(cell);
            SETLADINDEX(at.rung, at.side, at.column, &placed);
            return;
        } else if (cell.symbolPointer != tr10::kCellEmpty) {
            return;
        }
        SETLADINDEXLTLINE(at.rung, at.side, at.column, withStoredLineBits(leftTop, cell.leftTopLine));
        SETLADINDEXRBLINE(at.rung, at.side, at.column, withStoredLineBits(rightBottom, cell.rightBottomLine));
    }

    static int32_t withStoredLineBits(int32_t code, int32_t storedCode) {
        const int32_t status = GETCONNECTINGLINESTATUS(storedCode, 0);
        SETCONNECTINGLINELONG(&code, status & 1, status & 2, 0, 0, 1);
        return code;
    }

    static void renewShortBits(int32_t rung, int32_t side, int32_t column) {
        LadIndexCell cell{};
        GETLADINDEX(rung, side, column, &cell);
        RESETSYMBOLLINESHORTBITSLONG(&cell);
        SETLADINDEX(rung, side, column, &cell);
        SETSYMBOLLINESHORTBITS(rung, side, column);
        SETADJOININGSYMBOLLINESHORTBITS(rung, side, column);
    }

    // The diagram's symbol for the file's, added with its drawings when the
    // diagram has none of that library and name.
    int32_t diagramSymbol(int32_t fileIndex) {
        if (const auto known = m_symbols.find(fileIndex); known != m_symbols.end()) return known->second;
        const LadSymbolShort& stored = m_c.cells.symbols[static_cast<size_t>(fileIndex)];
        const std::string library = trimmedText(stored.libraryName, sizeof(stored.libraryName));
        const std::string name = trimmedText(stored.name, sizeof(stored.name));
        int32_t symbol = ISSYMBOLLOADEDINLADSYMBOLARRAY(library.c_str(), name.c_str());
        if (symbol <= 0) symbol = addSymbol(stored);
        m_symbols[fileIndex] = symbol;
        return symbol;
    }

    int32_t addSymbol(const LadSymbolShort& stored) {
        const int32_t symbol = std::max(GETUBLADSYMBOL(), 0) + 1;
        SIZELADSYMBOLARRAY(symbol, 1);
        const int32_t ranges = 2 * GETCLASSMAXFRAMES(stored.symbolClass);
        const int32_t firstRange = std::max(GETUBLADDRAWPTRS(), 0) + 1;
        SIZELADDRAWPTRSARRAY(firstRange + ranges - 1, 1);
        for (int32_t k = 0; k < ranges; ++k) {
            const RangePair& range = m_c.cells.drawRanges[static_cast<size_t>(stored.drawPointer + k)];
            int32_t first = 0;
            int32_t last = -1;
            if (stored.drawPointer > 0 && range.first > 0 && range.last >= range.first) {
                first = std::max(GETUBLADDRAW(), 0) + 1;
                last = first + range.last - range.first;
                SIZELADDRAWARRAY(last, 1);
                for (int32_t n = range.first; n <= range.last; ++n) {
                    const SymbolDraw draw = shell::UnpackDrawRecord(m_c.cells.draws[static_cast<size_t>(n)]);
                    SETLADDRAWSTRUCTURE(first + n - range.first, &draw);
                }
            }
            SETLADDRAWPTRSSTART(firstRange + k, first);
            SETLADDRAWPTRSEND(firstRange + k, last);
        }
        LadSymbol record = shell::UnpackSymbolRecord(stored);
        record.drawPointer = ranges > 0 ? firstRange : 0;
        SETLADSYMBOLSTRUCTURE(symbol, &record);
        return symbol;
    }

    // --- relations

    int32_t classOf(const LadIndexCellShort& cell) const {
        const LadSymbolShort* symbol = fileSymbol(cell);
        return symbol != nullptr ? symbol->symbolClass : -1;
    }

    // A new range of the records appended behind the table's last.
    template <class Record, class Store>
    std::pair<int32_t, int32_t> appendRecords(int32_t upperBound, void (*size)(int32_t, int32_t), const RangePair& range,
                                              const std::vector<Record>& records, Store store) {
        const int32_t first = std::max(upperBound, 0) + 1;
        const int32_t last = first + range.last - range.first;
        size(last, 1);
        for (int32_t n = range.first; n <= range.last; ++n) store(first + n - range.first, records[static_cast<size_t>(n)]);
        return {first, last};
    }

    static bool hasRecords(const RangePair& range) { return range.first > 0 && range.last >= range.first; }

    void pasteAssignments(const Place& at) {
        const LadIndexCellShort& cell = stored(at);
        if (cell.symbolPointer <= 0 || cell.assignmentPointer <= 0 || classOf(cell) == kCommonPointClass) return;
        const RangePair& range = m_c.cells.assignmentRanges[static_cast<size_t>(cell.assignmentPointer)];
        if (!hasRecords(range)) return;
        const int32_t index = std::max(GETUBLADASSIGNMENTPTRS(), 0) + 1;
        SIZELADASSIGNMENTPTRSARRAY(index, 1);
        const auto [first, last] = appendRecords(GETUBLADASSIGNMENT(), SIZELADASSIGNMENTARRAY, range, m_c.cells.assignments,
                                                 [this, index](int32_t n, const LadAssignmentShort& child) {
                                                     LadAssignment moved = shell::UnpackAssignment(child);
                                                     moved.rung += m_area.firstRung - 1;
                                                     moved.column += m_area.firstColumn - 1;
                                                     SETLADASSIGNMENTSTRUCTURE(n, &moved);
                                                     SETLADINDEXASSIGNMENTPTR(moved.rung, moved.side, moved.column, -index);
                                                 });
        SETLADASSIGNMENTPTRSSTART(index, first);
        SETLADASSIGNMENTPTRSEND(index, last);
        SETLADINDEXASSIGNMENTPTR(at.rung, at.side, at.column, index);
    }

    void pasteCommonPoints(const Place& at) {
        const LadIndexCellShort& cell = stored(at);
        if (cell.symbolPointer <= 0 || cell.assignmentPointer <= 0 || classOf(cell) != kCommonPointClass) return;
        if (!m_handled.insert(at.slot).second) return;
        const RangePair& range = m_c.cells.commonPointRanges[static_cast<size_t>(cell.assignmentPointer)];
        if (!hasRecords(range)) return;
        const int32_t index = std::max(GETUBCOMMONPOINTPTR(), 0) + 1;
        SIZECOMMONPOINTPTRARRAY(index, 1);
        const auto [first, last] = appendRecords(GETUBCOMMONPOINTS(), SIZECOMMONPOINTARRAY, range, m_c.cells.commonPoints,
                                                 [this, index](int32_t n, const CommonPointShort& member) {
                                                     CommonPoint moved = shell::UnpackCommonPoint(member);
                                                     m_handled.insert(m_c.cells.slot(moved.column, moved.side, moved.rung));
                                                     moved.rung += m_area.firstRung - 1;
                                                     moved.column += m_area.firstColumn - 1;
                                                     SETCOMMONPOINTSTRUCTURE(n, &moved);
                                                     SETLADINDEXASSIGNMENTPTR(moved.rung, moved.side, moved.column, index);
                                                 });
        SETCOMMONPOINTPTRSTART(index, first);
        SETCOMMONPOINTPTREND(index, last);
        SETLADINDEXASSIGNMENTPTR(at.rung, at.side, at.column, index);
    }

    void pasteSwitchGroup(const Place& at) {
        const LadIndexCellShort& cell = stored(at);
        const LadSymbolShort* symbol = fileSymbol(cell);
        if (symbol == nullptr || symbol->classType != kSwitchClassType || cell.secondAssignmentPointer <= 0) return;
        if (!m_handled.insert(at.slot).second) return;
        const RangePair& range = m_c.cells.switchRanges[static_cast<size_t>(cell.secondAssignmentPointer)];
        if (!hasRecords(range)) return;
        const int32_t group = GETSWITCHGROUPNEXTGROUPNUMBER();
        SIZELADSWITCHGROUPPTRSARRAY(std::max(GETUBSWITCHGROUPPTRS(), group), 1);
        const auto [first, last] = appendRecords(GETUBSWITCHGROUP(), SIZELADSWITCHGROUPARRAY, range, m_c.cells.switchMembers,
                                                 [this, group](int32_t n, LadSwitchGroup member) {
                                                     m_handled.insert(m_c.cells.slot(member.column, member.side, member.rung));
                                                     member.rung += m_area.firstRung - 1;
                                                     member.column += m_area.firstColumn - 1;
                                                     SETLADSWITCHGROUPSTRUCTURE(n, &member);
                                                     SETLADINDEXASSIGNMENT2PTR(member.rung, member.side, member.column, group);
                                                 });
        SETLADSWITCHGROUPPTRSTART(group, first);
        SETLADSWITCHGROUPPTREND(group, last);
        SETLADINDEXASSIGNMENT2PTR(at.rung, at.side, at.column, group);
    }

    // --- sources

    // The cell's connecting-line codes kept in their upper half before a source is made.
    static void saveLines(int32_t rung, int32_t side, int32_t column) {
        SETLADINDEXLTLINE(rung, side, column, SHIFTBITSLEFT(GETLADINDEXLTLINE(rung, side, column), 4));
        SETLADINDEXRBLINE(rung, side, column, SHIFTBITSLEFT(GETLADINDEXRBLINE(rung, side, column), 4));
    }

    static void setCellStyles(int32_t rung, int32_t side, int32_t column, int32_t leftTop, int32_t rightBottom) {
        LadIndexCell cell{};
        GETLADINDEX(rung, side, column, &cell);
        cell.wireStyles[kLeftTopStyle] = static_cast<uint8_t>(leftTop);
        cell.wireStyles[kRightBottomStyle] = static_cast<uint8_t>(rightBottom);
        SETLADINDEX(rung, side, column, &cell);
    }

    void pastePowerPoints() {
        const auto& points = m_c.cells.powerPoints;
        for (size_t first = 1; first + 2 < points.size(); first += 3) {
            const int32_t count = std::clamp<int32_t>(points[first].pointsInSet, 1, 3);
            std::array<int32_t, 9> cells{};
            for (int32_t k = 0; k < count; ++k) {
                const PowerPointShort& point = points[first + static_cast<size_t>(k)];
                cells[static_cast<size_t>(3 * k)] = point.rung + m_area.firstRung;
                cells[static_cast<size_t>(3 * k + 1)] = point.side;
                cells[static_cast<size_t>(3 * k + 2)] = point.column + m_area.firstColumn;
                saveLines(point.rung + m_area.firstRung, point.side, point.column + m_area.firstColumn);
            }
            int32_t rung = 0;
            int32_t column = 0;
            if (SETPOWERPOINTS(points[first].kind, GetSelectedWireStyle(), -1, 0, cells.data(), 0, 1, &rung, &column) != 0) {
                warning(kTooManyPowerPoints);
                return;
            }
            const int32_t lastEntry = GETUBPOWERPOINT();
            for (int32_t k = 0; k < count; ++k) {
                const size_t n = first + static_cast<size_t>(k);
                const PowerPointShort& point = points[n];
                SETPOWERPOINTCOLORINDEX(lastEntry - 2 + k, point.colorIndex);
                const int32_t r = point.rung + m_area.firstRung;
                const int32_t c = point.column + m_area.firstColumn;
                setCellStyles(r, point.side, c, m_c.cells.powerPointStyles[n][0], m_c.cells.powerPointStyles[n][1]);
                SETLADINDEXLTLINE(r, point.side, c, withStoredLineBits(GETLADINDEXLTLINE(r, point.side, c), m_c.cells.powerPointLines[n][0]));
                SETLADINDEXRBLINE(r, point.side, c, withStoredLineBits(GETLADINDEXRBLINE(r, point.side, c), m_c.cells.powerPointLines[n][1]));
            }
        }
    }

    void pasteTransformers() {
        const auto& transformers = m_c.cells.transformers;
        for (size_t n = 1; n < transformers.size(); ++n) {
            const TransformerRecord& t = transformers[n];
            const int32_t rung = t.firstRung + m_area.firstRung;
            const int32_t column = t.firstColumn + m_area.firstColumn;
            const int32_t side = 1 - t.run;
            const int32_t rungStep = t.run == 0 ? 1 : 0;
            for (int32_t k = 0; k < 3; ++k) saveLines(rung + k * rungStep, side, column + k * (1 - rungStep));
            int32_t outRung = 0;
            int32_t outColumn = 0;
            if (SETXFMR(t.type, t.primaryWinding, GetSelectedWireStyle(), rung, t.run, column, 0, 1, &outRung, &outColumn) != 0) {
                warning(kTooManyTransformers);
                return;
            }
            Xfmr made{};
            const int32_t index = GETUBXFMR();
            ACCESSXFMRSTRUCTURE(index, &made, 0);
            for (size_t k = 0; k < std::size(t.terminalLabels); ++k) {
                std::copy(std::begin(t.terminalLabels[k]), std::end(t.terminalLabels[k]), made.terminalLabels[k]);
            }
            ACCESSXFMRSTRUCTURE(index, &made, 1);
            for (int32_t k = 0; k < 3; ++k) {
                SETPOWERPOINTCOLORINDEX(made.firstSecondary + k, m_c.cells.secondaryColours[n][static_cast<size_t>(k)]);
                const auto& styles = m_c.cells.transformerStyles[n];
                setCellStyles(rung + k * rungStep, side, column + k * (1 - rungStep), styles[static_cast<size_t>(2 * k)],
                              styles[static_cast<size_t>(2 * k + 1)]);
            }
        }
    }

    // --- highlight, texts, crossovers

    std::string cellText(int32_t index) const { return m_c.cells.cellTexts[static_cast<size_t>(index)]; }

    static std::string wireIdText(int32_t index) {
        if (index < 1 || index > GETUBWIREIDTEXT()) return {};
        std::string text(static_cast<size_t>(std::max(GETWIREIDTEXTLENGTH(index), 0)), ' ');
        GETWIREIDTEXT(index, text.data());
        return text;
    }

    void finishCell(const Place& at) {
        SETLADINDEXHIGHLIGHT(at.rung, at.side, at.column, 1);
        const LadIndexCellShort& cell = stored(at);
        if (cell.symbolPointer == tr10::kCellMultiCellSymbol) return;
        const std::array<std::pair<int32_t, int16_t>, 3> texts{
            {{kDescriptionText, int16_t{cell.descriptionText}},
             {kLeftTopTerminalText, int16_t{cell.leftTopTerminalIdText}},
             {kRightBottomTerminalText, int16_t{cell.rightBottomTerminalIdText}}}};
        for (const auto& [kind, index] : texts) {
            if (index > 0) EditCellText(at.rung, at.side, at.column, kind, fromEngine(cellText(index)));
        }
        if (const auto wireId = m_wireIdDescriptions.find(static_cast<ptrdiff_t>(at.slot)); wireId != m_wireIdDescriptions.end()) {
            EditCellText(at.rung, at.side, at.column, kDescriptionText, fromEngine(wireIdText(wireId->second)));
        }
    }

    void pasteCrossovers() {
        const BlockShape& s = m_c.cells.shape;
        const int32_t most = GETXOVERMAXSELECTIONS();
        for (int32_t i = s.firstSide == 0 ? 1 : 2; i <= s.rungs - 1; ++i) {
            for (int32_t j = 1; j <= s.side1CellsPerRow - 1; ++j) {
                const int32_t style = m_c.cells.crossovers[static_cast<size_t>(j + (s.columns + 1) * i)];
                SETLADXOVER(m_area.firstRung + i - 1, m_area.firstColumn + j - 1, std::min(style, most));
            }
        }
    }

    // --- drawing objects

    // Absolute coordinates for files before 1.4, then anchors for objects
    // without one; false after the notice when they do not fit the diagram.
    bool placeObjects() {
        const DisplayStructure display = fullSizeDisplay();
        m_objects = m_c.objects.objects;
        m_references = m_c.objects.references;
        if (m_c.version < kCurrentFormsFrom) {
            const int32_t dx = (m_c.hasCells ? m_storedColumn - 1 : -1) * display.cellWidth;
            const int32_t dy = (m_c.hasCells ? m_storedRung - 1 : -1) * display.cellHeight;
            for (size_t n = 1; n < m_objects.size(); ++n) moveObject(m_objects[n], dx, dy);
        }
        int32_t left = std::numeric_limits<int32_t>::max(), top = left, right = std::numeric_limits<int32_t>::min(), bottom = right;
        for (size_t n = 1; n < m_objects.size(); ++n) {
            const int16_t* v = m_objects[n].values;
            left = std::min({left, int32_t{v[0]}, int32_t{v[2]}});
            top = std::min({top, int32_t{v[1]}, int32_t{v[3]}});
            right = std::max({right, int32_t{v[0]}, int32_t{v[2]}});
            bottom = std::max({bottom, int32_t{v[1]}, int32_t{v[3]}});
            if ((m_objects[n].optionBits & kAnchoredBit) == 0) anchor(m_objects[n], m_references[n]);
        }
        if (right - left > display.totalWidth - 2 * display.overlap || bottom - top > display.totalHeight - 2 * display.overlap) {
            notice(kObjectsTooLarge);
            return false;
        }
        return true;
    }

    static void moveObject(DrawingObjectShort& object, int32_t dx, int32_t dy) {
        object.values[0] = static_cast<int16_t>(object.values[0] + dx);
        object.values[1] = static_cast<int16_t>(object.values[1] + dy);
        object.values[2] = static_cast<int16_t>(object.values[2] + dx);
        object.values[3] = static_cast<int16_t>(object.values[3] + dy);
    }

    static void anchor(const DrawingObjectShort& object, GridReference& reference) {
        for (size_t point = 0; point < 2; ++point) {
            const bool ownCell = point == 0 || (object.optionBits & kOwnCellBit) != 0;
            const int16_t x = object.values[2 * point];
            const int16_t y = object.values[2 * point + 1];
            int32_t rung = reference.rungs[0], side = reference.sides[0], column = reference.columns[0];
            int32_t xOffset = 0, yOffset = 0;
            GETSYMBOLGRIDREFERENCEFROMPOINT(ownCell ? 0 : 1, kFullSizePane, x, y, 0, 0, &rung, &side, &column, &xOffset,
                                            &yOffset);
            reference.rungs[point] = rung;
            reference.sides[point] = side;
            reference.columns[point] = column;
            reference.xOffsets[point] = xOffset;
            reference.yOffsets[point] = yOffset;
        }
    }

    // Without cells the block goes to the pane's first shown cell plus one,
    // pulled back where it would pass the diagram's last rung or column.
    void placeWithoutCells() {
        DisplayStartStop shown{};
        GETDISPLAYSTARTSTOPSTRUCTURE(m_pane, &shown);
        int32_t widest = 0, tallest = 0;
        for (size_t n = 1; n < m_references.size(); ++n) {
            for (size_t point = 0; point < 2; ++point) {
                widest = std::max(widest, m_references[n].columns[point]);
                tallest = std::max(tallest, m_references[n].rungs[point]);
            }
        }
        const int32_t columnBack = diagramColumns() < widest + shown.firstColumn + 2 ? widest + shown.firstColumn - diagramColumns() + 2 : 0;
        const int32_t rungBack = diagramRungs() < tallest + shown.firstRung + 2 ? tallest + shown.firstRung - diagramRungs() + 2 : 0;
        for (size_t n = 1; n < m_references.size(); ++n) {
            for (size_t point = 0; point < 2; ++point) {
                m_references[n].columns[point] += shown.firstColumn - columnBack + 1;
                m_references[n].rungs[point] += shown.firstRung - rungBack + 1;
            }
        }
    }

    void shiftWithCells() {
        for (size_t n = 1; n < m_references.size(); ++n) {
            for (size_t point = 0; point < 4; ++point) {
                if (m_references[n].rungs[point] > 0) m_references[n].rungs[point] -= m_rungShift;
                if (m_references[n].columns[point] > 0) m_references[n].columns[point] -= m_columnShift;
            }
        }
    }

    int32_t fontOf(int32_t index, const std::vector<std::string>& names) const {
        if (FontsByName(m_kind, m_c.version)) {
            const std::string name = trimmedText(names[static_cast<size_t>(index)].data(), names[static_cast<size_t>(index)].size());
            return ADDFONTNAMETOFONTTABLE(name.c_str());
        }
        return index > GETUBFONTTABLE() ? 1 : index;
    }

    static int32_t appendText(int32_t set, const std::string& text) {
        const int32_t n = std::max(GETUBDRAWINGTEXT(set), 0) + 1;
        SIZEDRAWINGTEXTARRAY(set, n, 1);
        SETDRAWINGTEXT(set, n, text.c_str());
        return n;
    }

    // The object with its font by name and its text appended; false for a
    // legend-only object, which is left out with its notice.
    bool prepare(DrawingObject& object, int32_t set, const std::vector<std::string>& texts) {
        if (object.kind == kPictureBox) m_pictureBoxes = true;
        if (object.kind == kPageCount) m_pageCounts = true;
        if (object.kind == kPictureBox || object.kind == kPageCount) return false;
        if (object.kind == tr10::kObjectTextBox) {
            object.values[tr10::kValueFont] = fontOf(object.values[tr10::kValueFont], m_c.fontNames);
            const int32_t text = object.values[tr10::kValueText];
            if (text > 0) object.values[tr10::kValueText] = appendText(set, texts[static_cast<size_t>(text)]);
        }
        return true;
    }

    int32_t addObjects(int32_t result) {
        int32_t added = 0;
        int32_t firstAdded = 0;
        const auto store = [&](DrawingObject& object, const GridReference& reference) {
            const int32_t index = INCREASEDRAWINGOBJECTARRAYPROCEDURE(kObjectSet, object.kind);
            if (index == 0) {
                m_objectLimit = true;
                return;
            }
            SETDRAWINGOBJECTSTRUCTURE(kObjectSet, index, &object);
            SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(index, &reference);
            if (added++ == 0) firstAdded = index;
        };
        if (m_objects.size() > 1) {
            if (m_c.hasCells) shiftWithCells();
            else placeWithoutCells();
        }
        for (size_t n = 1; n < m_objects.size(); ++n) {
            DrawingObject object = shell::UnpackDrawingObject(m_objects[n]);
            if (object.kind == 0 || !prepare(object, kObjectSet, m_c.objects.texts)) continue;
            if (object.group > 0) object.group = -object.group;
            object.optionBits &= ~(kAnchoredBit | kOwnCellBit);
            // Several objects are selected together inside the group container.
            object.status = m_objects.size() > 2 ? kInContainer : kSelected;
            store(object, m_references[n]);
        }
        const int32_t fromFile = added;
        for (WireIdBox& box : m_wireIdBoxes) {
            box.object.values[tr10::kValueFont] = ADDFONTNAMETOFONTTABLE(kWireIdFont);
            box.object.values[tr10::kValueText] = appendText(kObjectSet, box.text);
            store(box.object, box.reference);
        }
        showLegendNotices();
        if (added == 0) return result;
        SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(m_pane);
        renumberGroups();
        if (fromFile == 0) return result;
        if (m_objects.size() > 2) CREATEDOGROUPCONTAINER(m_pane);
        if (!m_c.hasCells) {
            ShowDrawingToolOptions(1, -1, -1);
            return kPastedObjects;
        }
        HighlightArea& area = Program().CurrentHighlightArea;
        FitHighlightAreaToObject(m_pane, area, m_objects.size() > 2 ? GETUBDRAWINGOBJECTS(kObjectSet) : firstAdded);
        return kPastedBoth;
    }

    void showLegendNotices() {
        if (m_pictureBoxes) notice(kPictureBoxes);
        if (m_pageCounts) notice(kPageCounts);
        m_pictureBoxes = m_pageCounts = false;
    }

    // Each negative (pasted) group number becomes one that nothing uses yet.
    static void renumberGroups() {
        std::set<int32_t> pasted;
        for (int32_t n = 1; n <= GETUBDRAWINGOBJECTS(kObjectSet); ++n) {
            DrawingObject object{};
            GETDRAWINGOBJECTSTRUCTURE(kObjectSet, n, &object);
            if (object.group < 0) pasted.insert(object.group);
        }
        for (const int32_t group : pasted) CHANGEDRAWINGOBJECTGROUPNUMBER(group, GETUNUSEDGROUPNUMBER());
    }

    // --- multi-cell symbols

    void pasteMultiCellSymbols() {
        const MultiCellBlock& m = m_c.multiCell;
        if (m.symbols.empty()) return;
        const int32_t objectBase = std::max(GETUBDRAWINGOBJECTS(kMultiCellSet), 0);
        for (MultiCellSymbol symbol : m.symbols) {
            symbol.firstRung += m_area.firstRung - 1;
            symbol.firstColumn += m_area.firstColumn - 1;
            for (MultiCellObjectRange& range : symbol.objectRanges) {
                if (range.first > 0 && range.last >= range.first) range = {range.first + objectBase, range.last + objectBase};
            }
            const int32_t n = std::max(GETUBMULTICELLSYMBOLS(), 0) + 1;
            SIZEMULTICELLSYMBOLARRAY(n, 1);
            SETMULTICELLSYMBOLSTRUCTURE(n, &symbol);
        }
        const auto count = static_cast<int32_t>(m.objects.size()) - 1;
        if (count > 0) {
            RESIZEDRAWINGOBJECTARRAYPROCEDURE(kMultiCellSet, objectBase + count);
            SIZEMULTICELLSYMBOLOBJECTINFOARRAY(objectBase + count, 1);
        }
        for (int32_t k = 1; k <= count; ++k) {
            DrawingObject object = shell::UnpackDrawingObject(m.objects[static_cast<size_t>(k)]);
            if (object.kind == tr10::kObjectTextBox) {
                object.values[tr10::kValueFont] = fontOf(object.values[tr10::kValueFont], m_c.fontNames);
                const int32_t text = object.values[tr10::kValueText];
                if (text > 0) object.values[tr10::kValueText] = appendText(kMultiCellSet, m.texts[static_cast<size_t>(text)]);
            }
            SETDRAWINGOBJECTSTRUCTURE(kMultiCellSet, objectBase + k, &object);
            SETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(objectBase + k, &m.infos[static_cast<size_t>(k)]);
        }
        RefreshMultiCellSymbolPictures();
    }

    const CopyDataContents& m_c;
    int16_t m_kind;
    int32_t m_pane;
    HighlightArea m_area{};
    int32_t m_storedRung = 0, m_storedColumn = 0, m_rungShift = 0, m_columnShift = 0;
    std::vector<LadIndexCellShort> m_cells;
    std::map<ptrdiff_t, int16_t> m_wireIdDescriptions;
    std::map<int32_t, int32_t> m_symbols;
    std::set<size_t> m_handled;
    std::vector<DrawingObjectShort> m_objects;
    std::vector<GridReference> m_references;
    std::vector<WireIdBox> m_wireIdBoxes;
    bool m_objectLimit = false, m_pictureBoxes = false, m_pageCounts = false;
};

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
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace paste

int32_t CheckPasteLayers(int32_t cells, int32_t objects) {
    using namespace paste;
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
    for (const auto& [wanted, shown, layer] : {std::tuple{cells > 0, GETGLBDISPLAYGRIDLAYER() != 0, 0},
                                               std::tuple{objects > 0, GETGLBDISPLAYDRAWINGLAYER() != 0, 1}}) {
        if (!wanted || shown) continue;
        if (window != nullptr) window->ShowLayer(layer);
        if (layer == 0) SETGLBDISPLAYGRIDLAYER(1);
        else SETGLBDISPLAYDRAWINGLAYER(1);
        switched = true;
    }
    if (!switched) return 0;
    notice(kLayersShown);
    return 1;
}

namespace paste {

bool blockFits(const HighlightArea& area, int32_t rung, int32_t column) {
    HighlightArea at = area;
    at.firstRung = rung;
    at.firstColumn = column;
    bool free = true;
    WalkHighlightArea(at, BlockPlace::AsSelected, [&](const BlockCell& cell) {
        free = free && GETLADINDEXSYMBOLPTR(cell.rung, cell.side, cell.column) == 0;
    });
    return free;
}

// 1 when the objects' box fits with the block at (rung, column), else -1 to -4.
int32_t objectsFit(int32_t pane, const HighlightArea& area, int32_t rung, int32_t column) {
    const size_t p = static_cast<size_t>(pane);
    if (std::equal(std::begin(area.areaRects[p]), std::end(area.areaRects[p]), std::begin(area.outlineRects[p]))) return 1;
    const int32_t* box = area.outlineRects[p];
    const DisplayStructure d = fullSizeDisplay();
    if (d.totalHeight - 2 * d.overlap < box[3] + rung * d.cellHeight - box[1]) return -4;
    if (rung * d.cellHeight + box[1] < d.overlap) return -3;
    if (d.totalWidth - d.overlap < box[2] + (column - 1) * d.cellWidth - box[0]) return -2;
    if ((column - 1) * d.cellWidth + box[0] < d.overlap) return -1;
    return 1;
}

} // namespace paste

int32_t FindPasteArea(int32_t pane, const HighlightArea& area, int32_t startRung, int32_t startColumn,
                      int32_t& outRung, int32_t& outColumn) {
    startRung = std::max(startRung, 1);
    startColumn = std::max(startColumn, 1);
    const int32_t lastRung = paste::diagramRungs() - area.height + 1;
    const int32_t lastColumn = paste::diagramColumns() - area.width + 1;
    int32_t result = 0;
    const auto tryPlace = [&](int32_t rung, int32_t column) {
        if (!paste::blockFits(area, rung, column)) {
            result = 0;
            return false;
        }
        result = paste::objectsFit(pane, area, rung, column);
        if (result != 1) return false;
        outRung = rung;
        outColumn = column;
        return true;
    };
    const auto search = [&](int32_t fromRung) {
        for (int32_t rung = fromRung; rung <= lastRung; ++rung) {
            const int32_t firstColumn = rung == fromRung ? startColumn : 1;
            for (int32_t column = firstColumn; column <= lastColumn; ++column) {
                if (tryPlace(rung, column)) return true;
            }
            if (rung == fromRung && startColumn > 1) {
                for (int32_t column = 1; column <= lastColumn; ++column) {
                    if (tryPlace(rung, column)) return true;
                }
            }
        }
        return false;
    };
    if (search(startRung)) return 1;
    if (startRung > 1 && search(1)) return 1;
    return result;
}

int32_t PasteFromFile(const QString& path, int32_t kind, int32_t startRung, int32_t startColumn, int32_t mode,
                      int32_t force) {
    using namespace paste;
    if (force == 0 && (Program().session.CopyDataKind == 0 || Program().views.MainView != 0)) return kPastedNothing;
    const int32_t pane = std::max(GETLASTWINDOWUSEDINDEX(), 0);
    Program().CurrentHighlightArea.set = 0;
    const std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes) return failPaste();
    const CopyDataRead read = ReadCopyData(*bytes, static_cast<int16_t>(kind));
    switch (read.fault) {
    case ReadFault::WrongKind: warning(kNotValid); return failPaste();
    case ReadFault::NewerVersion: notice(kNewerVersion); return failPaste();
    case ReadFault::Damaged: warning(kUnknownError); return failPaste();
    case ReadFault::None: break;
    }
    const CopyDataContents& contents = read.contents;
    if (!contents.hasCells && contents.fixed.objectCount == 0) {
        notice(kNothingToPaste);
        SetCopyDataKind(0);
        return kPastedNothing;
    }
    if (!fitsTheDiagram(contents)) {
        warning(kUnknownError);
        return failPaste();
    }
    if (CheckPasteLayers(contents.hasCells ? 1 : 0, contents.fixed.objectCount != 0 ? 1 : 0) < 0) return kPastedNothing;
    Paster paster(contents, static_cast<int16_t>(kind), pane);
    int32_t result = kPastedNothing;
    if (contents.hasCells) {
        if (!paster.findPlace(startRung, startColumn)) return kPastedNothing;
        result = paster.pasteCells();
    }
    result = paster.pasteObjects(result);
    if (mode == 0) {
        UnhighlightAll();
    } else if (contents.hasCells) {
        ScrollCellIntoView(pane, paster.targetRung(), paste::kRungSide, paster.targetColumn());
    }
    if (paster.objectLimitReached()) notice(kObjectLimit);
    return result;
}

void InsertTemplate(int32_t& result, const QString& folder, const QString& name, int32_t rung, int32_t column,
                    int32_t mode) {
    EditStep step(paste::kInsertTemplateUndo);
    UnhighlightAll();
    shell::SetStatusText(paste::kLoadingTemplateText);
    result = PasteFromFile(shell::CombinePath(folder, name), paste::kTemplateKind, rung, column, mode, 1);
    if (result > 0) step.Changed();
    if (shell::DiagramPaneWindows* windows = shell::CurrentDiagramPaneWindows()) windows->refillWireStyles();
    shell::RedrawDiagram();
    shell::SetStatusText(0);
    if (result != kPasteFailed) {
        shell::RecentFile& slot = Program().tables.RecentFileSlot[shell::kTemplateFiles];
        slot.name = name;
        slot.folder = folder;
    }
}

} // namespace editing
