// The browser's setups as data and the filter reader.

#include "app/base/browser_setups.h"

#include "app/base/program_state.h"

#include <QStringList>

namespace shell {
namespace {

// Keeps the browser's setups as rows of one table and finds them in two ways: by number, or by
// caption for the rows that share the custom number. Either lookup copies the row into a fresh
// result and gives none when no row fits. A setup's filter text can then be split into file types,
// its default extension picks the type to start on, and the remaining functions decide which
// extension a file name ends with. The numbered lookup reads the diagram extension setting on each
// call, so a changed setting shows at the next lookup.
constexpr char kAllFiles[] = "|All Files [*.*]|*.*";
// Stands for the diagram file extension setting in the rows of setups 1 and 2.
constexpr char kDiagramExtension[] = "%E";
// The custom rows' default filter that comes from the caller.
constexpr char kCallersFilter[] = "?";

enum SetupKind { kOpen, kSave };
// Read by the numbered lookup alone; a custom use shows the caller's filter exactly as passed,
// whatever its row says here.
enum Filter { kWithAllFiles, kAlone };

// The rows below fill these fields by position, so a field added or moved here must be added or
// moved in each row too.
struct SetupRow {
    int32_t setupType;  // kCustomBrowserSetup for the custom uses
    const char* caption;
    const char* filter;  // the numbered rows' filter; the custom rows take the caller's
    // In a numbered row this is the extension to append; in a custom row it becomes the settings'
    // default filter, with "?" standing for the caller's.
    const char* defaultExt;
    SetupKind kind;
    Filter allFiles;
    int32_t displayItems;
    int32_t flags;
    bool allowUserActions;
    bool mustUseDefaultExt;
};

constexpr int32_t kBoth = kBrowserFoldersAndFiles;
constexpr int32_t kFolders = kBrowserFoldersOnly;
constexpr int32_t kOpenFlags = kBrowserOpenFlags;
constexpr int32_t kSaveFlags = kBrowserSaveFlags;

// Lookups take the first row that fits, so a second row with the same number, or a custom row with
// the same caption, would never be reached. Custom captions are keys that callers must pass letter
// for letter; rewording one here makes its lookup return none.
constexpr SetupRow kSetups[] = {
    {1, " Save Project", "Diagram Files [*.%E]|*.%E", "%E", kSave, kWithAllFiles, kBoth, kSaveFlags, true, false},
    {2, " Load A Project", "Diagram Files [*.%E]|*.%E", "%E", kOpen, kWithAllFiles, kBoth, kOpenFlags, true, false},
    {3, " Save Legend File", "Legend Files [*.LEG]|*.LEG", "LEG", kSave, kWithAllFiles, kBoth, kSaveFlags, true, false},
    {5, " Select A Legend File", "Legend Files [*.LEG]|*.LEG", "LEG", kOpen, kWithAllFiles, kBoth, kOpenFlags, true,
     false},
    {11, " Load A Picture File",
     "Image Files [*.JPG]|*.JPG|Bitmap Files [*.BMP]|*.BMP|Metafile Files [*.WMF]|*.WMF|Icon Files[*.ICO]|*.ICO", "",
     kOpen, kWithAllFiles, kBoth, kOpenFlags, true, false},
    {12, " Save Template File", "Template Files [*.TPL]|*.TPL", "TPL", kSave, kWithAllFiles, kBoth, kSaveFlags, true,
     false},
    {13, " Load A Template File", "Template Files [*.TPL]|*.TPL", "TPL", kOpen, kWithAllFiles, kBoth, kOpenFlags,
     true, false},
    {20, " Save Bitmap File", "Bitmap Files [*.BMP]|*.BMP", "BMP", kSave, kWithAllFiles, kBoth, kSaveFlags, true, false},
    {21, " Save Log File", "Text Files [*.LOG]|*.LOG", "LOG", kSave, kWithAllFiles, kBoth, kSaveFlags, true, false},
    {22, " Open Log File", "Text Files [*.LOG]|*.LOG", "LOG", kOpen, kWithAllFiles, kBoth, kOpenFlags, true, false},
    {26, " Load PLC I/O Module", "PLC I/O Files [*.PIO]|*.PIO", "PIO", kOpen, kAlone, kBoth, kOpenFlags, true, false},
    {27, " Load Terminal Strip", "Terminal Strip Files [*.TIO]|*.TIO", "TIO", kOpen, kAlone, kBoth, kOpenFlags, true,
     false},
    {28, " Load Variable Speed Drive", "Variable Speed Drive Files [*.VIO]|*.VIO", "VIO", kOpen, kAlone, kBoth,
     kOpenFlags, true, false},
    {29, " Load Soft Starter", "Soft Starter Files [*.SIO]|*.SIO", "SIO", kOpen, kAlone, kBoth, kOpenFlags, true,
     false},
    {38, " Save DWG File", "DWG Files [*.DWG]|*.DWG", "DWG", kSave, kWithAllFiles, kBoth, kSaveFlags, true, false},
    {39, " Save JPG File", "JPG Files [*.JPG]|*.JPG", "JPG", kSave, kWithAllFiles, kBoth, kSaveFlags, true, false},
    {40, " Save BMP File", "BMP Files [*.BMP]|*.BMP", "BMP", kSave, kWithAllFiles, kBoth, kSaveFlags, true, false},
    {41, " Save GIF File", "GIF Files [*.GIF]|*.GIF", "GIF", kSave, kWithAllFiles, kBoth, kSaveFlags, true, false},
    {42, " Save EMF File", "EMF Files [*.EMF]|*.EMF", "EMF", kSave, kWithAllFiles, kBoth, kSaveFlags, true, false},
    {43, " Save PNG File", "PNG Files [*.PNG]|*.PNG", "PNG", kSave, kWithAllFiles, kBoth, kSaveFlags, true, false},
    {44, " Save TGA File", "TGA Files [*.TGA]|*.TGA", "TGA", kSave, kWithAllFiles, kBoth, kSaveFlags, true, false},
    {45, " Save TIF File", "TIF Files [*.TIF]|*.TIF", "TIF", kSave, kWithAllFiles, kBoth, kSaveFlags, true, false},
    {46, " Save DXF File", "DXF Files [*.DXF]|*.DXF", "DXF", kSave, kWithAllFiles, kBoth, kSaveFlags, true, false},
    {kCustomBrowserSetup, "Export Converter Program Path", "", "*", kOpen, kAlone, kFolders, 4096, true, false},
    {kCustomBrowserSetup, "Library Path", "", "*", kOpen, kAlone, kFolders, 4096, true, false},
    {kCustomBrowserSetup, "Save A Project Wizard Template", "", "tpw", kSave, kAlone, kBoth, kSaveFlags, true, true},
    {kCustomBrowserSetup, "Save A Wire Label Template", "", "twt", kSave, kAlone, kBoth, kSaveFlags, true, true},
    {kCustomBrowserSetup, "Export Microsoft Word Document", "", "docx", kSave, kAlone, kBoth, kSaveFlags, true, false},
    {kCustomBrowserSetup, "Include Document In Project", "", kCallersFilter, kOpen, kAlone, kBoth, 6144, false, false},
    {kCustomBrowserSetup, "Insert Image", "", kCallersFilter, kOpen, kAlone, kBoth, 4096, false, false},
    {kCustomBrowserSetup, "Insert Text File", "", kCallersFilter, kOpen, kAlone, kBoth, 4096, false, false},
    {kCustomBrowserSetup, "Select A Ladder Diagram", "", kCallersFilter, kOpen, kAlone, kBoth, 4096, false, false},
};

// Replaces each marker in the text: with the setting "abc", "Diagram Files [*.%E]|*.%E" becomes
// "Diagram Files [*.abc]|*.abc". Text without the marker comes back unchanged, so it can run on
// any row.
QString withDiagramExtension(const char* text) {
    return QString::fromLatin1(text).replace(kDiagramExtension, Program().Settings.diagramFileExtension);
}

} // namespace

std::optional<BrowserSetup> NumberedBrowserSetup(int32_t setupType) {
    // Without this test the loop would stop at the first custom row and return it with an empty
    // filter.
    if (setupType == kCustomBrowserSetup) return std::nullopt;
    for (const SetupRow& row : kSetups) {
        if (row.setupType != setupType) continue;
        QString filter = withDiagramExtension(row.filter);
        if (row.allFiles == kWithAllFiles) filter += kAllFiles;
        return BrowserSetup{QString::fromLatin1(row.caption), filter, withDiagramExtension(row.defaultExt),
                            row.kind == kSave, row.displayItems, row.flags, row.allowUserActions,
                            row.mustUseDefaultExt};
    }
    return std::nullopt;
}

std::optional<BrowserCustomSettings> CustomBrowserUse(const QString& caption, const QString& filter,
                                                      const QString& callersDefaultFilter) {
    for (const SetupRow& row : kSetups) {
        if (row.setupType != kCustomBrowserSetup || caption != QLatin1String(row.caption)) continue;
        BrowserCustomSettings settings;
        settings.caption = caption;
        settings.dialogType = row.kind == kSave ? 1 : 0;
        settings.displayItems = row.displayItems;
        settings.flags = row.flags;
        settings.filterString = filter;
        settings.defaultFilter =
            QLatin1String(row.defaultExt) == QLatin1String(kCallersFilter) ? callersDefaultFilter : row.defaultExt;
        settings.button1Caption = QStringLiteral("Ok");
        settings.button2Caption = QStringLiteral("Cancel");
        settings.allowUserActions = row.allowUserActions;
        settings.mustUseDefaultExt = row.mustUseDefaultExt;
        return settings;
    }
    return std::nullopt;
}

// Splits at "|" and reads the even parts, so "Legend Files [*.LEG]|*.LEG|All Files [*.*]|*.*"
// gives two entries, with extensions "LEG" and "*". A last description without its pattern still
// makes an entry.
std::vector<BrowserFileType> ParseBrowserFilter(const QString& filter) {
    std::vector<BrowserFileType> types;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString& description = parts[i];
        if (description.trimmed().isEmpty()) continue;  // an empty filter
        const qsizetype dot = description.lastIndexOf(QLatin1Char('.'));
        QString extension;
        if (dot >= 0) {
            // The search starts at the dot, so an earlier "]" is passed over. In "Legend Files
            // [*.LEG]" the dot is at 15 and the bracket at 19, giving 3 characters; without a
            // bracket, -1 takes the rest of the text.
            const qsizetype bracket = description.indexOf(QLatin1Char(']'), dot);
            extension = description.mid(dot + 1, bracket < 0 ? -1 : bracket - dot - 1).trimmed();
        }
        types.push_back({description, extension});
    }
    return types;
}

int32_t PreselectedFileType(const std::vector<BrowserFileType>& types, const QString& defaultExt) {
    if (types.empty()) return -1;
    for (size_t i = 0; i < types.size(); ++i) {
        // The empty test matters because a description without a dot has an empty extension, which
        // an empty default would otherwise match ahead of the first entry.
        if (!defaultExt.isEmpty() && types[i].extension.compare(defaultExt, Qt::CaseInsensitive) == 0) {
            return static_cast<int32_t>(i);
        }
    }
    return 0;
}

// With extension "tpw", "plan" becomes "plan.tpw" either way, while "plan.v2" stays as it is
// unless the extension must be used, which makes it "plan.v2.tpw".
QString BrowserNameWithExtension(const QString& name, const QString& extension, bool mustUseExtension) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || extension.isEmpty() || extension == QLatin1String("*")) return trimmed;
    const QString suffix = QLatin1Char('.') + extension;
    const bool plain = !trimmed.contains(QLatin1Char('.'));
    const bool missing = mustUseExtension && !trimmed.endsWith(suffix, Qt::CaseInsensitive);
    return plain || missing ? trimmed + suffix : trimmed;
}

namespace {

// The dot is part of the comparison, so "mydwg" does not count as a name with the extension "dwg".
bool hasExtension(const QString& name, const QString& extension) {
    return name.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive);
}

} // namespace

int32_t FormatNamedByFile(const QString& name, const QStringList& extensions, int32_t chosen) {
    // The chosen format goes first because one extension can end another: with "gz" and "tar.gz"
    // listed, "a.tar.gz" fits both, and the choice decides. The range test lets callers pass -1
    // for no choice.
    if (chosen >= 0 && chosen < extensions.size() && hasExtension(name, extensions[chosen])) return chosen;
    for (qsizetype index = 0; index < extensions.size(); ++index) {
        if (hasExtension(name, extensions[index])) return static_cast<int32_t>(index);
    }
    return -1;
}

// A name that already carries a listed extension wins over the choice: "draw.dxf" stays so even
// when "DWG" is chosen, provided "DXF" is listed. "draw.v2" becomes "draw.v2.DWG", as "v2" is no
// format.
QString FileNameOfFormat(const QString& name, const QStringList& extensions, const QString& chosenExtension) {
    if (chosenExtension.isEmpty() || FormatNamedByFile(name, extensions, -1) >= 0) return name;
    // A name typed with a closing dot gets no second one: "draw." becomes "draw.DWG".
    const QString dot = name.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
    return name + dot + chosenExtension;
}

} // namespace shell
