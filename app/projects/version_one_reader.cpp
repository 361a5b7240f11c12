// Putting a parsed version-1 diagram into the engine. The file was checked
// whole before this starts, so the diagram is replaced only by one that
// reads; everything the old format cannot hold is emptied first.

#include "app/projects/version_one_reader.h"

#include "app/base/app_message_box.h"
#include "app/base/diagram_spacing.h"
#include "app/base/file_io.h"
#include "app/base/global_tables.h"
#include "app/base/program_state.h"
#include "app/base/record_packers.h"
#include "app/base/symbol_library_extract.h"
#include "app/base/symbol_library_files.h"
#include "app/editing/symbol_placing.h"
#include "app/projects/new_diagram.h"
#include "app/projects/version_one_file.h"
#include "app/base/version_one_upgrades.h"
#include "outside/convert/tr10convert.h"
#include "platform/kernel/files.h"

#include <QFile>
#include <optional>
#include <string>
#include <utility>

namespace projects {
namespace version_one_reader {

using namespace platform::user;

// Loads a version-1 diagram into the engine. ReadVersion1Diagram checks the path, reads the bytes,
// parses them into a staging copy and calls putIntoEngine only when the parse reports no fault, so
// a refused file never touches the engine. From there each helper sizes one engine table and
// copies its records in, upgrading the old layouts on the way. The order matters: symbols go in
// before the cells that refer to them, and the passes that repair wire ids and styles run once
// cells and texts are stored.
constexpr int32_t kStatusRead = 0;
constexpr int32_t kStatusError = 1;
constexpr int32_t kStatusMissing = 4;
constexpr int32_t kSystemSymbols = 6;
constexpr int32_t kPanes = 3;
constexpr int32_t kTransformerMiddle = 2;
constexpr int32_t kAnchorToGrid = 2;
constexpr int32_t kLastPanelButton = 19;
// Bits 2 and 4 together, the value 20. setCell replaces a line byte that has both set by 1: 20 and
// 21 become 1, while 4 or 16 alone stay as they are.
constexpr uint8_t kLineBits24 = (1 << 2) | (1 << 4);
constexpr int kWireStyleBytes = 6;

void warn(const QString& text) { shell::AppMsgBox(text, MB_OK | MB_ICONEXCLAMATION); }

// A damaged file has no case of its own and gets the default text. None never arrives here, as the
// caller asks only after a fault.
QString faultMessage(VersionOneFault fault, const QString& path) {
    switch (fault) {
    case VersionOneFault::NotADiagram: return "The file '" + path + "' is not a ladder diagram and cannot be loaded.";
    case VersionOneFault::BadSize:
        return "The diagram size indicated in this file is not valid. This may be due to the file being corrupted or "
               "that the file is not a ladder diagram file. Unable to continue loading.";
    default: return "An unknown error has occured while accessing the file " + path.toUpper() + ".";
    }
}

// The bytes of the file, asking Retry or Cancel when it cannot be read.
std::optional<std::string> readFileBytes(const QString& path) {
    // Each Retry opens the path afresh, so a file freed in the meantime is read; any answer but
    // Retry ends the loop with nullopt.
    for (;;) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            // The length is passed along because the file is binary: a string built from the
            // pointer alone would stop at the first zero byte.
            return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
        }
        const QString text = "The following error has occured while trying to load a ladder diagram:" +
                             QString(shell::CrLf2) + "     - " + file.errorString();
        if (shell::AppMsgBox(text, MB_RETRYCANCEL | MB_ICONEXCLAMATION) != IDRETRY) return std::nullopt;
    }
}

// Hands each record to the store with its engine number, which is one above its vector index:
// table[0] goes in as 1. An empty table stores nothing.
template <class Table, class Store>
void storeEach(const Table& table, Store store) {
    for (size_t n = 0; n < table.size(); ++n) store(static_cast<int32_t>(n) + 1, table[n]);
}

// Writes only the two ends of each range; the caller must have sized the engine's table first.
void setRanges(const std::vector<RangePair>& ranges, void (*start)(int32_t, int32_t), void (*end)(int32_t, int32_t)) {
    storeEach(ranges, [&](int32_t n, const RangePair& range) {
        start(n, range.first);
        end(n, range.last);
    });
}

// Sizes the table even when there are no texts, which leaves it at size 0.
void setTexts(const std::vector<std::string>& texts, int32_t (*size)(int32_t), int32_t (*set)(int32_t, const char*)) {
    size(static_cast<int32_t>(texts.size()));
    storeEach(texts, [&](int32_t n, const std::string& text) { set(n, text.c_str()); });
}

void setDisplay(const VersionOneDiagram& d) {
    const DisplayStructure display = shell::UnpackDisplayRecord(d.display);
    const SymbolSizeStructure sizes = shell::UnpackSymbolSize(d.symbolSize);
    for (int32_t pane = 0; pane < kPanes; ++pane) {
        SETDLLDISPLAYSTRUCTURE(&display, pane);
        SETDLLSYMBOLSIZESTRUCTURE(&sizes, pane);
    }
    SETXOVERCONNECTION(d.crossoverConnection);
    SETXOVERNOCONNECTION(d.crossoverNoConnection);
}

// The old transformers take two steps, first to the later packed record and then to the engine's
// structure. The local is not const because the engine call takes a writable pointer.
void setSources(const VersionOneDiagram& d) {
    SIZEPOWERPOINTARRAY(static_cast<int32_t>(d.powerPoints.size()));
    storeEach(d.powerPoints, [](int32_t n, const PowerPointShort& stored) {
        const PowerPoint point = shell::UnpackPowerPoint(stored);
        SETPOWERPOINTSTRUCTURE(n, &point);
    });
    SIZEXFMRARRAY(static_cast<int32_t>(d.transformers.size()));
    storeEach(d.transformers, [](int32_t n, const shell::TransformerVersion10& old) {
        Xfmr transformer = shell::UnpackTransformer(shell::ConvertLegacyTransformer(old));
        ACCESSXFMRSTRUCTURE(n, &transformer, 1);
    });
}

void setPictures(const VersionOneDiagram& d) {
    SIZELADDRAWPTRSARRAY(static_cast<int32_t>(d.drawRanges.size()), 0);
    setRanges(d.drawRanges, SETLADDRAWPTRSSTART, SETLADDRAWPTRSEND);
    SIZELADDRAWARRAY(static_cast<int32_t>(d.draws.size()), 0);
    storeEach(d.draws, [](int32_t n, const SymbolDrawShort& stored) {
        const SymbolDraw draw = shell::UnpackDrawRecord(stored);
        SETLADDRAWSTRUCTURE(n, &draw);
    });
}

// Symbols 1 to 6 from the system library, then old symbols 6 on as 7 on.
void setSymbols(const VersionOneDiagram& d) {
    // Starts from an empty table, so that the library symbols land on 1 to 6, the numbers
    // renumbered() counts on.
    SIZELADSYMBOLARRAY(0, 0);
    for (int32_t symbol = 1; symbol <= kSystemSymbols; ++symbol) {
        int32_t index = 0;
        shell::ExtractLibrarySymbol(shell::SystemLibraryPath(), symbol, index);
    }
    // Old symbols 1 to 5 are covered by the library's, so copying begins at old 6. With six
    // symbols in the table old 6 is appended as 7 and old 7 as 8. A file with fewer than six
    // symbols adds none.
    for (size_t old = kSystemSymbols; old <= d.symbols.size(); ++old) {
        const int32_t n = GETUBLADSYMBOL() + 1;
        SIZELADSYMBOLARRAY(n, 1);
        const LadSymbol symbol = shell::UnpackSymbolRecord(d.symbols[old - 1]);
        SETLADSYMBOLSTRUCTURE(n, &symbol);
    }
}

// Maps an old symbol number to its new one: 4 becomes 3, 6 becomes 7, 7 becomes 8, while 0 to 3
// and 5 stay. It must agree with the order in which setSymbols fills the table.
int32_t renumbered(int32_t old) { return old == 4 ? 3 : (old > 5 ? old + 1 : old); }

// Takes the new number and goes back to the file's record: new 7 reads old record 6. An old 4, by
// now 3, gets the class of record 3. Zero and below mean no symbol and give class 0. The index is
// not checked here; it relies on the references having been checked in parsing.
int32_t classOf(const VersionOneDiagram& d, int32_t symbol) {
    if (symbol <= 0) return 0;
    const int32_t record = symbol > kSystemSymbols ? symbol - 1 : symbol;
    return d.symbols[static_cast<size_t>(record - 1)].symbolClass;
}

void setCell(const VersionOneDiagram& d, int32_t rung, int32_t side, int32_t column) {
    shell::CellVersion10 old = d.cell(rung, side, column);
    // Old symbol 4 lives on as symbol 3 with rotation 1. This has to come before the renumbering,
    // after which the two can no longer be told apart.
    if (old.symbol == 4) old.rotation = 1;
    const int32_t symbol = renumbered(old.symbol);
    old.symbol = static_cast<int16_t>(symbol);
    LadIndexCellShort cell = shell::UpgradeCellFromVersion10(old, classOf(d, symbol));
    // Cleared before the lookup below, so that transformer cells take the line settings of code 0
    // instead of their stored code.
    if (ISCELLPARTOFXFMR(symbol) != 0) cell.lineCode = 0;
    for (uint8_t* line : {&cell.leftTopLine, &cell.rightBottomLine}) {
        if ((*line & kLineBits24) == kLineBits24) *line = 1;
    }
    SymbolLineCode lineCode{};
    GETSYMBOLLINECODESTRUCTURE(&lineCode, cell.lineCode);
    editing::ApplySymbolLineCode(cell, lineCode, side);
    const LadIndexCell stored = shell::UnpackLadderCell(cell);
    // The cell is stored before the two calls that follow, because they are given only its
    // position and work from what the engine holds.
    SETLADINDEX(rung, side, column, &stored);
    SETSYMBOLLINESHORTBITS(rung, side, column);
    SETADJOININGSYMBOLLINESHORTBITS(rung, side, column);
}

// Visits by rung, then column, then side 0 before side 1, with rungs and columns counted from 1.
template <class Visit>
void everyCell(const VersionOneDiagram& d, Visit visit) {
    for (int32_t rung = 1; rung <= d.rungs; ++rung) {
        for (int32_t column = 1; column <= d.columns; ++column) {
            for (const int32_t side : {0, 1}) visit(rung, side, column);
        }
    }
}

void setRelations(const VersionOneDiagram& d) {
    SIZELADASSIGNMENTARRAY(static_cast<int32_t>(d.assignments.size()), 0);
    storeEach(d.assignments, [](int32_t n, const LadAssignmentShort& stored) {
        const LadAssignment assignment = shell::UnpackAssignment(stored);
        SETLADASSIGNMENTSTRUCTURE(n, &assignment);
    });
    SIZELADASSIGNMENTPTRSARRAY(static_cast<int32_t>(d.assignmentRanges.size()), 0);
    setRanges(d.assignmentRanges, SETLADASSIGNMENTPTRSSTART, SETLADASSIGNMENTPTRSEND);
    SIZECOMMONPOINTARRAY(static_cast<int32_t>(d.commonPoints.size()), 0);
    storeEach(d.commonPoints, [](int32_t n, const CommonPointShort& stored) {
        const CommonPoint point = shell::UnpackCommonPoint(stored);
        SETCOMMONPOINTSTRUCTURE(n, &point);
    });
    SIZECOMMONPOINTPTRARRAY(static_cast<int32_t>(d.commonPointRanges.size()), 0);
    setRanges(d.commonPointRanges, SETCOMMONPOINTPTRSTART, SETCOMMONPOINTPTREND);
}

// The array is sized by its last index, 19, for buttons 0 to 19, so the vector index is used
// unshifted, unlike the tables counted from 1. A version 1.0 file has no buttons, and then the
// array is only sized.
void setPanelButtons(const VersionOneDiagram& d) {
    SIZEPANELBUTTONASSIGNMENTARRAY(kLastPanelButton);
    for (size_t n = 0; n < d.panelButtons.size(); ++n) {
        const PanelButtonStructure button =
            shell::UnpackPanelButton(shell::UpgradePanelButtonFromVersion101(d.panelButtons[n]));
        SETPANELBUTTONSTRUCTURE(static_cast<int32_t>(n), &button);
    }
}

void setTextsAndDrawing(const VersionOneDiagram& d) {
    setTexts(d.descriptions, SIZEDESCRIPTIONTEXTARRAY, SETDESCRIPTIONTEXT);
    setTexts(d.wireIds, SIZEWIREIDTEXTARRAY, SETWIREIDTEXT);
    setTexts(d.terminalIds, SIZETERMINALIDTEXTARRAY, SETTERMINALIDTEXT);
    const FontOptions style = shell::UnpackTextStyle(d.descriptionStyle);
    SETDLLDESCRIPTIONSTRUCTURE(0, &style);
    SETDLLDESCRIPTIONZOOM100STRUCTURE(&style);
    SIZEDRAWINGOBJECTARRAY(0, static_cast<int32_t>(d.drawingObjects.size()));
    storeEach(d.drawingObjects, [](int32_t n, const DrawingObjectShort& stored) {
        const DrawingObject object = shell::UnpackDrawingObject(stored);
        SETDRAWINGOBJECTSTRUCTURE(0, n, &object);
    });
    SIZEDRAWINGTEXTARRAY(0, static_cast<int32_t>(d.drawingTexts.size()), 0);
    // The drawing text calls take an extra leading argument, so setTexts cannot serve them.
    storeEach(d.drawingTexts, [](int32_t n, const std::string& text) { SETDRAWINGTEXT(0, n, text.c_str()); });
    setTexts(d.fontNames, SIZEFONTTABLEARRAY, SETFONTNAME);
}

// A transformer's middle cell keeps no wire-id texts; the others' indexes follow.
void dropTransformerWireIds(int32_t rung, int32_t side, int32_t column) {
    if (ISCELLPARTOFXFMR(GETLADINDEXSYMBOLPTR(rung, side, column)) != kTransformerMiddle) return;
    using Getter = int32_t (*)(int32_t, int32_t, int32_t);
    using Setter = void (*)(int32_t, int32_t, int32_t, int32_t);
    // Each id is fetched only when its turn comes, since deleting the first text moves the later
    // ones down. With ids 5 and 8, the second is read as 7 once text 5 is gone and the pointers
    // are updated.
    for (const auto& [get, set] : {std::pair<Getter, Setter>{GETLADINDEXLTWIREPTR, SETLADINDEXLTWIREPTR},
                                   std::pair<Getter, Setter>{GETLADINDEXRBWIREPTR, SETLADINDEXRBWIREPTR}}) {
        const int32_t id = get(rung, side, column);
        if (id > 0) {
            DELETEELEMENTINWIREIDTEXTARRAY(id);
            UPDATEWIREIDPTRSAFTERDELETE(id);
        }
        set(rung, side, column, -1);
    }
}

// Reads the whole cell back and changes only its six style bytes, so what setCell stored in the
// other fields survives.
void useWireStyleOne(int32_t rung, int32_t side, int32_t column) {
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    for (int n = 0; n < kWireStyleBytes; ++n) cell.wireStyles[n] = 1;
    SETLADINDEX(rung, side, column, &cell);
}

// Element 0 of the defaults is left out: nine elements give a table sized to 8 and filled from 1
// to 8.
void setDefaultWireStyles() {
    auto& defaults = shell::Program().tables.DefaultWireStyles;
    ACCESSDIAGRAMWIRESTYLEARRAY(1, static_cast<int32_t>(defaults.size()) - 1);
    for (size_t n = 1; n < defaults.size(); ++n) ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, static_cast<int32_t>(n), &defaults[n]);
}

void putIntoEngine(const VersionOneDiagram& d) {
    ResetDiagramData();
    setDefaultWireStyles();
    SIZELADXOVERARRAY(d.rungs, d.columns);
    shell::SetDiagramSize(d.rungs, d.columns);
    setDisplay(d);
    setSources(d);
    setPictures(d);
    setSymbols(d);
    everyCell(d, [&d](int32_t rung, int32_t side, int32_t column) { setCell(d, rung, side, column); });
    for (int32_t rung = 1; rung <= d.rungs; ++rung) {
        for (int32_t column = 1; column <= d.columns; ++column) {
            // The crossovers lie rung by rung: with 10 columns, rung 2 and column 3 are at (2 - 1)
            // * 10 + 3 - 1 = 12.
            SETLADXOVER(rung, column, d.crossovers[static_cast<size_t>((rung - 1) * d.columns + column - 1)]);
        }
    }
    setRelations(d);
    setPanelButtons(d);
    setTextsAndDrawing(d);
    // Has to follow setTextsAndDrawing, which fills the wire-id table, and the full cell pass, so
    // that every pointer to a moved text is there to be updated.
    everyCell(d, dropTransformerWireIds);
    everyCell(d, useWireStyleOne);
    REMOVEINVALIDDRAWINGOBJECTS();
    SETALLDRAWINGOBJECTGRIDREFERENCEVALUES(kAnchorToGrid);
}

} // namespace version_one_reader

int32_t ReadVersion1Diagram(int32_t& status, const QString& path) {
    using namespace version_one_reader;
    status = kStatusRead;
    if (!QFile::exists(path)) {
        status = kStatusMissing;
        warn("The diagram '" + path + "' could not be found.");
        return 0;
    }
    const std::optional<std::string> bytes = readFileBytes(path);
    // The user has already seen the error and chosen not to retry, so no second message appears.
    if (!bytes) {
        status = kStatusError;
        return 0;
    }
    const VersionOneRead read = ReadVersionOneFile(*bytes);
    if (read.fault != VersionOneFault::None) {
        // The fault's numbers are the status numbers 1 to 3, so the cast is enough; changing
        // either set means changing both. Status 4 comes only from the check for existence above.
        status = static_cast<int32_t>(read.fault);
        warn(faultMessage(read.fault, path));
        return 0;
    }
    putIntoEngine(read.diagram);
    return 1;
}

} // namespace projects
