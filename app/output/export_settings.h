// The export window's rules without its widgets: the formats and versions,
// the "Export Settings" keys, the option row's layout, Save's state and the file's name.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace output {

// Which option controls a format shows.
enum class ExportOptions { Version, Height, HeightAndQuality };

struct ExportFormat {
    const char* entry;
    const char* extension;
    int32_t browserSetup;
    ExportOptions options;
};

// The format list's entries, in order.
inline constexpr std::array<ExportFormat, 9> kExportFormats = {{
    {"DWG", "dwg", 38, ExportOptions::Version},
    {"DXF", "dxf", 46, ExportOptions::Version},
    {"BMP", "bmp", 40, ExportOptions::Height},
    {"EMF", "emf", 42, ExportOptions::Height},
    {"GIF", "gif", 41, ExportOptions::Height},
    {"JPG", "jpg", 39, ExportOptions::HeightAndQuality},
    {"PNG", "png", 43, ExportOptions::Height},
    {"TGA", "tga", 44, ExportOptions::Height},
    {"TIF", "tif", 45, ExportOptions::Height},
}};

inline constexpr int32_t kExportLeastHeight = 25;
inline constexpr int32_t kExportMostHeight = 4000;
inline constexpr int32_t kExportLeastQuality = 1;
inline constexpr int32_t kExportMostQuality = 100;

// The format of an entry by its first three letters, trimmed, in any case; none for other texts.
const ExportFormat* FindExportFormat(const QString& entry);

// The version list's entries of a format: DXF's and DWG's, none for the others.
QStringList FillExportVersionList(const QString& format);
// The converter's code of a version entry, trimmed and in any case; 0 for "Version 10" and unknown texts.
int32_t ExportVersionCode(const QString& version);

// The window's values of the "Export Settings" section; the placement is kept apart.
struct ExportSettings {
    QString format = "DWG";
    QString version = "Version 14";
    int32_t height = 2000;
    int32_t quality = 75;
};

// Which option controls are shown when the window unloads.
struct ExportShownOptions {
    bool version = false;
    bool height = false;
    bool quality = false;
};

inline constexpr char kExportSettingsSection[] = "Export Settings";

// Reads the section of the main INI file; numbers clamped to their limits.
ExportSettings ReadExportSettings();
// Writes the format always, and each option only while its control is shown.
void WriteExportSettings(const ExportSettings& settings, const ExportShownOptions& shown);

// The option strip's controls that the row places, in order along the row.
enum ExportOptionControl : size_t {
    kVersionCaption,
    kVersionList,
    kHeightCaption,
    kHeightBox,
    kHeightNote,
    kQualityCaption,
    kQualityBox,
    kQualityNote,
    kExportOptionControls
};

struct ExportOptionPlace {
    bool shown = false;
    int32_t left = 0;
};
using ExportOptionRow = std::array<ExportOptionPlace, kExportOptionControls>;
using ExportOptionWidths = std::array<int32_t, kExportOptionControls>;

// The row of the format (pixels): each control a fixed gap right of the one
// before it, the first 40 right of the format box's right edge; none for a
// text that is no format, which changes nothing.
std::optional<ExportOptionRow> LayoutExportOptionRow(const QString& format, int32_t formatBoxRight,
                                                     const ExportOptionWidths& widths);

// Save needs a format, and a version while the version list is shown.
bool UpdateExportSaveButton(bool formatChosen, bool versionListShown, bool versionChosen);

// The diagram file's base name with the extension; "" while the diagram has no name.
QString DefaultExportFileName(const QString& diagramFile, const QString& extension);

// The format a file name's extension names, in any case; none for a name
// without one of the formats' extensions.
const ExportFormat* ExportFormatOfFile(const QString& fileName);
// The name an export is written under, so that its content and its name
// agree: a name whose extension is one of the formats' keeps it (that format
// is written); any other gets the chosen format's extension added.
QString ExportFileName(const QString& fileName, const ExportFormat& chosen);

// The export-symbol id list under the export folder: the user's copy when
// there is one, else the shipped one.
QString ExportSymbolIdListPath();

} // namespace output
