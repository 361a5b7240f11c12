// Building the global tables at start-up, and reading the global data file
// with its Retry and Cancel.

#include "app/base/global_tables.h"

#include "app/base/app_message_box.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/wire_style_lists.h"

#include <cstring>

namespace shell {
namespace {

using namespace platform::user;

struct CaptionPair {
    const char* undo;
    const char* redo;
};

// The index is the undo kind, so rows must not be reordered. A surplus row does not compile, but a
// missing one does and leaves null captions at the end. The ampersand marks the shortcut letter in
// the caption.
constexpr CaptionPair kUndoCaptions[kLastUndoKind + 1] = {
    {"Can't Undo", "Can't Redo"},
    {"&Undo Delete", "&Redo Delete"},
    {"&Undo Cut", "&Redo Cut"},
    {"&Undo Paste", "&Redo Paste"},
    {"&Undo Insert Rung", "&Redo Insert Rung"},
    {"&Undo Delete Rung", "&Redo Delete Rung"},
    {"&Undo Insert Column", "&Redo Insert Column"},
    {"&Undo Delete Column", "&Redo Delete Column"},
    {"&Undo Insert Template", "&Redo Insert Template"},
    {"&Undo Fill With Rung Numbers", "&Redo Fill With Rung Numbers"},
    {"&Undo Fill Line", "&Redo Fill Line"},
    {"&Undo Move", "&Redo Move"},
    {"&Undo Renumber", "&Redo Renumber"},
    {"&Undo Insert Terminal Strip", "&Redo Insert Terminal Strip"},
    {"&Undo Insert PLC I/O", "&Redo Insert PLC I/O"},
    {"&Undo Insert Variable Speed", "&Redo Insert Variable Speed"},
    {"&Undo Insert Soft Starter", "&Redo Insert Soft Starter"},
    {"&Undo Change Connecting Wire Color", "&Redo Change Connecting Wire Color"},
    {"&Undo Clear Wire Labels", "&Redo Clear Wire Labels"},
    {"&Undo Generate Wire Numbers", "&Redo Generate Wire Numbers"},
    {"&Undo Generate Wire Labels", "&Redo Generate Wire Labels"},
};

// Colour parts run from 0 to 255. The name is copied by its length into a wire style record, so it
// has to fit the name field there.
struct DefaultStyle {
    const char* name;
    int32_t red;
    int32_t green;
    int32_t blue;
};

// Styles 1 to 21.
constexpr DefaultStyle kDefaultStyles[] = {
    {"Black Wire", 0, 0, 0},
    {"Grey Wire (Dark)", 76, 76, 76},
    {"Grey Wire (Medium)", 153, 153, 153},
    {"Grey Wire (Light)", 229, 229, 229},
    {"Red Wire (Dark)", 128, 0, 0},
    {"Red Wire (Bright)", 255, 0, 0},
    {"Red Wire (Light)", 255, 204, 204},
    {"Green Wire (Dark)", 0, 102, 51},
    {"Green Wire (Bright)", 0, 255, 0},
    {"Green Wire (Light)", 204, 255, 102},
    {"Blue Wire (Dark)", 0, 0, 255},
    {"Blue Wire (Bright)", 0, 204, 255},
    {"Blue Wire (Light)", 154, 255, 255},
    {"Brown Wire (Dark)", 153, 102, 51},
    {"Brown Wire (Medium)", 212, 142, 91},
    {"Brown Wire (Light)", 255, 204, 153},
    {"Purple Wire (Dark)", 0, 51, 153},
    {"Purple Wire (Light)", 164, 164, 255},
    {"Orange Wire", 250, 164, 3},
    {"Yellow Wire", 255, 255, 0},
    {"White Wire", 255, 255, 255},
};
// fillDefaultWireStyles reads entry n - 1 for styles 1 to 21; with fewer entries it would run past
// the end.
static_assert(std::size(kDefaultStyles) == 21, "21 default wire styles");

constexpr int32_t kSymbolBoxSize = 31;
constexpr int32_t kWireOffset = 15;
constexpr int32_t kResizeLimit = 2000;

// Pane 0's sizes with the symbol box and wire offset of the program, for both panes.
void setSymbolSizes() {
    SymbolSizeStructure sizes{};
    // Read first so that the sizes not set here keep pane 0's values. Pane 1 then receives the
    // same whole structure, which replaces any sizes of its own.
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    sizes.symbolSize = kSymbolBoxSize;
    sizes.wireOffset = kWireOffset;
    SETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    SETDLLSYMBOLSIZESTRUCTURE(&sizes, 1);
}

void fillUndoCaptions() {
    // Both tables have kLastUndoKind + 1 entries, so one index serves both. The undo caption must
    // come first in each pair, as row 0. The current kind is not changed.
    for (size_t kind = 0; kind < std::size(kUndoCaptions); ++kind) {
        Program().tables.UndoCaptions.captions[kind] = {QString::fromLatin1(kUndoCaptions[kind].undo),
                                       QString::fromLatin1(kUndoCaptions[kind].redo)};
    }
}

void fillDefaultWireStyles() {
    // Must come before the loop: the names are copied without their closing zero, so what follows
    // each name in the field is whatever the blanking left there.
    BlankWireStyles(Program().tables.DefaultWireStyles);
    for (size_t n = 1; n < Program().tables.DefaultWireStyles.size(); ++n) {
        const DefaultStyle& style = kDefaultStyles[n - 1];
        DiagramWireStyle& record = Program().tables.DefaultWireStyles[n];
        std::memcpy(record.name, style.name, std::strlen(style.name));
        // Red is the lowest byte, then green, then blue: 250, 164, 3 gives 250 + 41984 + 196608 =
        // 238842, or 0x03A4FA.
        record.color = style.red + 256 * style.green + 65536 * style.blue;
        // Handed over only once name and colour are both set. The index is 1-based, like the
        // table's own.
        ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, static_cast<int32_t>(n), &record);
    }
}

// Copies just the tables; the file's version, unused values and check value are dropped with
// contents.
void takeGlobalData(const GlobalDataFileContents& contents) {
    Program().tables.ClassTypeTable = contents.classTypes;
    Program().tables.HotAreaNames = contents.hotAreaNames;
    Program().tables.DrawingLineStyles = contents.lineStyles;
    Program().tables.DrawingObjectTypeNames = contents.objectTypeNames;
    Program().tables.ToolWindowPlacement = contents.toolWindows;
}

// The result is always false, so a caller can show the message and give up in one return.
bool endLoading() {
    AppMsgBox("Unable to continue loading The Trellisande.", MB_ICONHAND);
    return false;
}

// Reads the file into the tables; false when the program must end.
bool readGlobalDataFile(const QString& path) {
    // Read into a local first, so a refused file leaves the program's tables as they were.
    GlobalDataFileContents contents;
    GlobalDataReadResult result = ReadGlobalDataFile(path, contents);
    // Repeats for as long as the open fails and the user chooses Retry; any other answer ends
    // loading. The open's error number is not asked for, so a file that is not there gets the same
    // message as a locked one. After a successful retry the result still goes through the tests
    // below.
    while (result == GlobalDataReadResult::CannotOpen) {
        const int32_t answer = AppMsgBox("The file '" + path + "' is in use by another user or is locked.",
                                         MB_RETRYCANCEL | MB_ICONEXCLAMATION);
        if (answer != IDRETRY) return endLoading();
        result = ReadGlobalDataFile(path, contents);
    }
    if (result == GlobalDataReadResult::ReadFailed) {
        AppMsgBox("An unknown error has occured while accessing the file '" + path + "'.", MB_ICONEXCLAMATION);
        // The user sees two messages in this case, the cause and then the one from endLoading.
        return endLoading();
    }
    // The comparison is exact, with no tolerance: the value is stored as raw bytes, so no rounding
    // comes between writing and reading. A file cut before its end has zeros in some or all of
    // these bytes and ends up here as well.
    if (result == GlobalDataReadResult::Damaged || contents.checkValue != kFileCheckValue) {
        AppMsgBox("Error reading file '" + path + "'. Unable to continue without this file.", MB_ICONHAND);
        return false;
    }
    takeGlobalData(contents);
    return true;
}

} // namespace

bool InitializeGlobals(const QString& programFolder) {
    Program().tables.CurrentLibrarySymbolClassType = 1;
    Program().tables.CurrentLibrarySymbolClass = 1;
    SETGLBPOWERSWITCH(tr10::kPowerOff);
    setSymbolSizes();
    Program().tables.DrawingObjectResizeLimit = kResizeLimit;
    FillFileKindHeaders(Program().tables.FileKindHeaders);
    fillUndoCaptions();
    fillDefaultWireStyles();
    // The only step whose failure is reported. It runs last, so on false the other tables are
    // already filled, while those from the file still hold their earlier contents.
    return readGlobalDataFile(CombinePath(programFolder, "TLXGLB.DAT"));
}

} // namespace shell
