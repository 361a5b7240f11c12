// The global tables the settings files fill: where each tool window sits and
// the folder and name last used for each kind of file.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace shell {

#pragma pack(push, 1)
// One tool window's place in twips, as the global data file stores it.
struct ToolWindowPlacementRecord {
    uint8_t unused[40];
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
    int32_t visible;  // a -1/0 flag
};
#pragma pack(pop)
static_assert(sizeof(ToolWindowPlacementRecord) == 60, "a tool-window placement is 60 bytes");

// The tool windows by their entry in ToolWindowPlacement (4 is kept but unused).
enum ToolWindow : int32_t {
    kSymbolLibraryWindow = 1,
    kDrawingOptionsWindow = 2,
    kPanelButtonsWindow = 3,
    kVolumeWindow = 5,
};

// Entries 1..5; entry 0 is not used.
inline std::array<ToolWindowPlacementRecord, 6> ToolWindowPlacement{};

struct RecentFileRecord {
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

// Entries 1..35, one per kind of file the program opens or saves; entry 0 is not used.
inline std::array<RecentFileRecord, 36> RecentFileSlot{};

} // namespace shell
