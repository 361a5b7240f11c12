// The program's fixed global tables, built once at start-up by
// InitializeGlobals and read directly by the rest of the program: the file-
// kind headers, the undo and redo captions, the default wire styles, and the
// tables of the global data file TLXGLB.DAT (class types, hot-area names,
// drawing line styles, drawing-object kind names, tool-window placements).
// The settings files later overwrite the tool-window placements and the
// recent-file slots.
#pragma once

#include "app/base/file_kind_headers.h"
#include "app/base/global_data_file.h"
#include "tr10.h"

#include <QString>
#include <array>
#include <cstdint>

namespace shell {

inline constexpr int32_t ClassTypeUpperBound = 21;

// The tool windows by their entry in ToolWindowPlacement (4 is kept but unused).
enum ToolWindow : int32_t {
    kSymbolLibraryWindow = 1,
    kDrawingOptionsWindow = 2,
    kPanelButtonsWindow = 3,
    kVolumeWindow = 5,
};

inline constexpr int32_t kLastUndoKind = 20;

// The current undo kind (0: nothing to undo) and, per undo kind, the undo
// caption (row 0) and the redo caption (row 1). Laid out kind by kind, the
// captions of kind n are entries 2n and 2n + 1 of the whole table.
struct UndoCaptionTable {
    uint8_t currentKind = 0;
    std::array<std::array<QString, 2>, kLastUndoKind + 1> captions;
};

// A file name, its folder and one more text, per kind of file the program
// opens or saves (entries 1 to 35): 1 the diagram, 3 the symbol library
// (extra: the last library's name).
struct RecentFile {
    QString name;
    QString folder;
    QString extra;
};

// The kinds of file whose slot the settings files keep.
enum RecentFileKind : int32_t {
    kDiagramFiles = 1,
    kSymbolLibraryFiles = 3,
    kExportDiagramFiles = 4,
    kDocumentFiles = 5,
    kTemplateFiles = 6,
    kImageFiles = 9,
    kExportRtfFiles = 10,
    kExportPdfFiles = 11,
    kPlcIoFiles = 17,
    kTerminalStripFiles = 18,
    kVariableSpeedFiles = 19,
    kSoftStarterFiles = 20,
};

struct GlobalTables {
    FileKindHeaderTable FileKindHeaders{};
    // Entries 0 to 21 by class type; unused types have blank names.
    std::array<ClassTypeRecord, ClassTypeUpperBound + 1> ClassTypeTable{};
    // One 30-character name per hot-area code 0 to 11.
    std::array<QString, 12> HotAreaNames;
    // Pen style and width by the drawing tool's line-style index 0 to 4.
    std::array<DrawingLineStyle, 5> DrawingLineStyles{};
    // One name per drawing-object kind 0 to 20.
    std::array<QString, 21> DrawingObjectTypeNames;
    // Entries 1 to 5: the symbol library, drawing-tool options, panel-buttons,
    // (not used) and sound-volume windows.
    std::array<ToolWindowPlace, 6> ToolWindowPlacement{};
    UndoCaptionTable UndoCaptions;
    // Styles 1 to 21 with their names and colours; style 0 stays blank.
    std::array<DiagramWireStyle, 22> DefaultWireStyles{};
    std::array<RecentFile, 36> RecentFileSlot;
    // The class type and class of the current library symbol.
    int32_t CurrentLibrarySymbolClassType = 0;
    int32_t CurrentLibrarySymbolClass = 0;
    // The largest width or height, in pixels, a drawing object may reach while it is resized.
    int32_t DrawingObjectResizeLimit = 0;
};

// Fills the tables in order: the current library symbol, the symbol sizes of
// both panes in the engine, the resize limit, the file-kind headers, the undo
// captions, the default wire styles (copied into the engine's table of 21,
// which start-up has sized), and the global data file read from the program
// folder. When the file cannot be used it shows why and returns false: the
// program must end. A file that cannot be opened offers Retry and Cancel.
bool InitializeGlobals(const QString& programFolder);

} // namespace shell
