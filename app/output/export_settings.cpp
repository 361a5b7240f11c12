// The export window's formats, versions and settings keys, the option row's
// positions, Save's state, the file name it proposes and the one it writes.

#include "app/output/export_settings.h"

#include "app/base/browser_setups.h"
#include "app/base/data_folders.h"
#include "app/base/file_io.h"
#include "app/base/program_state.h"
#include "app/base/settings_keys.h"

#include <QDir>

#include <algorithm>

namespace output {
namespace export_settings {

// Maps the texts of the export window's format and version entries to table rows, converter codes,
// option controls and file names, and keeps the chosen values in the main INI file.
// FindExportFormat is the common entry point for the version list and the option row, so a text it
// does not know gives an empty list and no row. File names are resolved the other way round, from
// extension to format, through a list in the order of kExportFormats. No function keeps state
// between calls; values pass through arguments, results and the INI file.
constexpr std::array<const char*, 5> kDwgVersions = {"Version 11", "Version 13", "Version 14", "2000", "2004"};
// Has no entry in kDwgVersions, so ExportVersionCode gives 0 for it.
constexpr char kDxfOnlyVersion[] = "Version 10";
// Codes of the DWG list's entries in order; anything else is 0.
constexpr std::array<int32_t, 5> kVersionCodes = {4, 5, 6, 7, 8};

// Pixels: the gap before the first control of a row, and between neighbours.
constexpr int32_t kRowGap = 40;
constexpr int32_t kNeighbourGap = 8;

// Each control's left neighbour (none: the format box) and the gap to it.
struct RowLink {
    // Must name a control earlier in the enum, because the layout reads that control's left edge
    // while it fills the row in index order.
    std::optional<ExportOptionControl> after;
    int32_t gap;
};
// Indexed by ExportOptionControl, so the order must follow the enum. The version and height
// captions both start at the format box and share one place; no format shows both.
constexpr std::array<RowLink, kExportOptionControls> kRowLinks = {{
    {std::nullopt, kRowGap},
    {kVersionCaption, kNeighbourGap},
    {std::nullopt, kRowGap},
    {kHeightCaption, kNeighbourGap},
    {kHeightBox, kNeighbourGap},
    {kHeightNote, kRowGap},
    {kQualityCaption, kNeighbourGap},
    {kQualityBox, kNeighbourGap},
}};

// Compares enum positions, so a control inserted into ExportOptionControl can fall into a
// neighbouring group's range.
bool shows(ExportOptions options, ExportOptionControl control) {
    switch (options) {
    case ExportOptions::Version: return control <= kVersionList;
    case ExportOptions::Height: return control >= kHeightCaption && control <= kHeightNote;
    case ExportOptions::HeightAndQuality: return control >= kHeightCaption;
    }
    return false;
}

QString iniFile() { return shell::Program().ApplicationFolders.MainIniFile; }

} // namespace export_settings

const ExportFormat* FindExportFormat(const QString& entry) {
    const QString letters = entry.trimmed().left(3);
    const auto found =
        std::find_if(kExportFormats.begin(), kExportFormats.end(), [&letters](const ExportFormat& format) {
            // Compares whole texts after the cut to three letters: "dwg files" finds DWG, while
            // "DW" or an empty text finds nothing.
            return letters.compare(QLatin1String(format.entry), Qt::CaseInsensitive) == 0;
        });
    // Points into the constant table, so the caller never frees it and it stays valid.
    return found == kExportFormats.end() ? nullptr : &*found;
}

QStringList FillExportVersionList(const QString& format) {
    const ExportFormat* found = FindExportFormat(format);
    QStringList entries;
    if (found == nullptr || found->options != ExportOptions::Version) return entries;
    // The extra first entry shifts DXF's list by one against kVersionCodes, so a code must be
    // looked up by text and not by list position.
    if (QLatin1String(found->entry) == QLatin1String("DXF")) entries << export_settings::kDxfOnlyVersion;
    for (const char* version : export_settings::kDwgVersions) entries << version;
    return entries;
}

int32_t ExportVersionCode(const QString& version) {
    const QString trimmed = version.trimmed();
    const auto& versions = export_settings::kDwgVersions;
    for (size_t n = 0; n < versions.size(); ++n) {
        if (trimmed.compare(QLatin1String(versions[n]), Qt::CaseInsensitive) == 0) {
            // The two arrays run in parallel: "version 14" matches index 2 and gives 6. A new
            // version needs an entry in both.
            return export_settings::kVersionCodes[n];
        }
    }
    return 0;
}

ExportSettings ReadExportSettings() {
    using shell::settings::KeyForm;
    using shell::settings::readKey;
    ExportSettings settings;
    const QString section = kExportSettingsSection;
    const shell::ScreenTwips noScreen{};
    readKey(export_settings::iniFile(), section, {"Format", KeyForm::Text, "DWG"}, &settings.format, noScreen);
    readKey(export_settings::iniFile(), section, {"Version", KeyForm::Text, "Version 14"}, &settings.version,
            noScreen);
    readKey(export_settings::iniFile(), section,
            {"Height", KeyForm::Number, 2000, kExportLeastHeight, kExportMostHeight}, &settings.height, noScreen);
    readKey(export_settings::iniFile(), section,
            {"Quality", KeyForm::Number, 75, kExportLeastQuality, kExportMostQuality}, &settings.quality, noScreen);
    return settings;
}

void WriteExportSettings(const ExportSettings& settings, const ExportShownOptions& shown) {
    using shell::settings::writeKey;
    ExportSettings written = settings;
    writeKey(export_settings::iniFile(), kExportSettingsSection, "Format", &written.format);
    // A hidden control's key is left alone, so saving as BMP, for instance, keeps the version
    // stored earlier.
    if (shown.version) writeKey(export_settings::iniFile(), kExportSettingsSection, "Version", &written.version);
    if (shown.height) writeKey(export_settings::iniFile(), kExportSettingsSection, "Height", &written.height);
    if (shown.quality) writeKey(export_settings::iniFile(), kExportSettingsSection, "Quality", &written.quality);
}

std::optional<ExportOptionRow> LayoutExportOptionRow(const QString& format, int32_t formatBoxRight,
                                                     const ExportOptionWidths& widths) {
    const ExportFormat* found = FindExportFormat(format);
    if (found == nullptr) return std::nullopt;
    ExportOptionRow row;
    for (size_t control = 0; control < row.size(); ++control) {
        const export_settings::RowLink& link = export_settings::kRowLinks[control];
        // With the format box ending at 100 and a version caption 60 wide, the caption starts at
        // 100 + 40 = 140 and the list at 140 + 60 + 8 = 208. Hidden controls get positions too.
        const int32_t before = link.after ? row[*link.after].left + widths[*link.after] : formatBoxRight;
        row[control] = {export_settings::shows(found->options, static_cast<ExportOptionControl>(control)),
                        before + link.gap};
    }
    return row;
}

bool UpdateExportSaveButton(bool formatChosen, bool versionListShown, bool versionChosen) {
    // The version choice counts only while its list is shown; a BMP export can be saved without
    // one.
    return formatChosen && (!versionListShown || versionChosen);
}

QString DefaultExportFileName(const QString& diagramFile, const QString& extension) {
    const QString base = shell::cFileIO().GetBaseName(diagramFile);
    // An unnamed diagram gives an empty text and not a bare ".dwg".
    return base.isEmpty() ? base : base + "." + extension;
}

namespace export_settings {

QStringList exportExtensions() {
    QStringList extensions;
    for (const ExportFormat& format : kExportFormats) extensions << QLatin1String(format.extension);
    return extensions;
}

} // namespace export_settings

const ExportFormat* ExportFormatOfFile(const QString& fileName) {
    const int32_t index = shell::FormatNamedByFile(fileName, export_settings::exportExtensions(), -1);
    // The index counts positions in exportExtensions, which keeps the order of kExportFormats; a
    // negative one means no format matched.
    return index < 0 ? nullptr : &kExportFormats[static_cast<size_t>(index)];
}

QString ExportFileName(const QString& fileName, const ExportFormat& chosen) {
    return shell::FileNameOfFormat(fileName, export_settings::exportExtensions(), QLatin1String(chosen.extension));
}

QString ExportSymbolIdListPath() {
    return shell::ReadableDataPath(
        QDir(shell::Program().ApplicationFolders.ExportFolder).filePath("Conversion Data/Export Symbol ID List.txt"));
}

} // namespace output
