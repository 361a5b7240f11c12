// The screen and print schemes, the built-in scheme, and reading schemes from
// the program's colour-scheme file.

#include "app/base/color_schemes.h"

#include "app/base/data_folders.h"
#include "app/base/local_path.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "tr10.h"

#include <QComboBox>
#include <iterator>

namespace shell {
namespace {

namespace gdi = platform::gdi;

// The user's own scheme file when there is one, else the shipped one.
std::string schemeFilePath() { return localPath(ReadableDataPath(Program().ApplicationFolders.SchemeFile)); }

// The built-in scheme's entries beyond its palette, as standard colours.
struct BuiltInEntry {
    int32_t entry;
    int32_t standardColor;
};
// Each pair is a scheme entry and the QBColor number it takes, so {29, 7} paints the background in
// standard colour 7. Entries 34 and 39 have no pair, so the loop in DefaultColorScheme passes them
// by.
constexpr BuiltInEntry kBuiltInEntries[] = {
    {29, 7},  {30, 10}, {31, 11}, {32, 12}, {33, 14}, {35, 0},  {36, 0},  {37, 15}, {38, 0},  {40, 12}, {41, 6},
    {42, 6},  {43, 8},  {44, 8},  {45, 0},  {46, 15}, {47, 11}, {48, 8},  {49, 15}, {50, 0},  {51, 8},  {52, 0},
};

void setPalette(SchemeInfo& scheme) {
    // The palette starts at entry 13, so colour 0 lands in entry 13 and colour 15 in entry 28,
    // just below the background.
    for (int32_t n = 0; n < 16; ++n) scheme.colors[kSchemePaletteEntry + n] = QBColor(n);
}

} // namespace

int32_t ReadColorScheme(int32_t record, SchemeInfo& scheme) {
    // Reading into a separate value keeps a failed read from leaving a half-filled scheme with the
    // caller.
    const std::optional<SchemeInfo> read = ReadSchemeRecord(schemeFilePath(), record);
    if (!read) return -1;
    scheme = *read;
    return 0;
}

int32_t FindColorScheme(const QString& name) { return FindSchemeRecord(schemeFilePath(), name); }

int32_t ReadSchemeNames(QStringList& names) { return ReadSchemeRecordNames(schemeFilePath(), names); }

void DefaultColorScheme() {
    SchemeInfo& scheme = Program().ColorSchemes[kScreenScheme];
    SetSchemeName(scheme, DefaultColorSchemeName);
    SetSchemeReal(scheme, kSchemeVersionEntry, kSchemeVersion);
    setPalette(scheme);
    for (const BuiltInEntry& entry : kBuiltInEntries) scheme.colors[entry.entry] = QBColor(entry.standardColor);
    SetSchemeReal(scheme, kSchemeCheckEntry, kSchemeCheckValue);
}

void SetPrintSchemeInfo() {
    SchemeInfo& scheme = Program().ColorSchemes[kPrintScheme];
    // The reset must come before the palette and the two colours, which it would otherwise wipe
    // out.
    scheme = SchemeInfo{};
    setPalette(scheme);
    scheme.colors[kSchemeBackgroundEntry] = QBColor(15);
    scheme.colors[kSchemeWireEntry] = QBColor(0);
    SETDLLSCHEMEINFO(kPrintScheme, &scheme);
}

void LoadScreenScheme(const QString& name) {
    // A missing name arrives here as record 0 and an unreadable file as record -1. Both go on as
    // record numbers, so the fallback depends on ReadColorScheme answering -1 for them.
    if (ReadColorScheme(FindColorScheme(name), Program().ColorSchemes[kScreenScheme]) == -1) DefaultColorScheme();
    NormalizeSchemeColors(Program().ColorSchemes[kScreenScheme]);
}

void NormalizeSchemeColors(SchemeInfo& scheme) {
    // The background follows the 16 palette entries.
    for (int32_t entry = kSchemePaletteEntry; entry <= kSchemeBackgroundEntry; ++entry) {
        scheme.colors[entry] = NearestDisplayColor(scheme.colors[entry]);
    }
}

// The painted bitmap is one pixel in size, so (0, 0) is the one position that holds the colour.
int32_t NearestDisplayColor(int32_t colour) { return ReadBackDisplayColor(colour, 0, 0); }

int32_t ReadBackDisplayColor(int32_t colour, int32_t x, int32_t y) {
    const platform::Handle context = gdi::createCompatibleDC(0);
    const platform::Handle bitmap = gdi::createCompatibleBitmap(context, 1, 1);
    const platform::Handle brush = gdi::createSolidBrush(static_cast<gdi::ColorRef>(colour));
    const platform::Handle previous = gdi::selectObject(context, bitmap);
    gdi::fillRect(context, gdi::Rect{0, 0, 1, 1}, brush);
    const gdi::ColorRef shown = gdi::getPixel(context, x, y);
    // GDI does not delete a bitmap that is still selected into a context, so the previous one goes
    // back before the deletions.
    gdi::selectObject(context, previous);
    gdi::deleteObject(brush);
    gdi::deleteObject(bitmap);
    gdi::deleteDC(context);
    // GDI reports a pixel outside the bitmap as 0xFFFFFFFF, which this cast turns into -1.
    return static_cast<int32_t>(shown);
}

int32_t FillSchemeCombo(QComboBox* list, const QString& name) {
    list->clear();
    QStringList names;
    const int32_t count = ReadSchemeNames(names);
    if (count <= 0) return count;
    list->addItems(names);
    // Only the wanted name is trimmed here; the names from the file are compared as
    // ReadSchemeNames delivers them.
    const QString wanted = name.trimmed();
    int selected = -1;
    for (int i = 0; i < names.size() && selected < 0; ++i) {
        if (names[i].compare(wanted, Qt::CaseInsensitive) == 0) selected = i;
    }
    // Qt selects the first item when items are added to an empty combo box, so -1 has to be set
    // explicitly to show that nothing matched.
    list->setCurrentIndex(selected);
    return count;
}

int32_t SchemeStandardColor(int32_t scheme, int32_t standardColor) {
    const auto& colours = Program().ColorSchemes.at(static_cast<size_t>(scheme)).colors;
    // The sum is formed in 64 bits because 13 added to the largest int32_t would overflow. Numbers
    // above 15 run on past the palette: 16 gives entry 29, the background.
    const int64_t entry = int64_t{kSchemePaletteEntry} + standardColor;
    if (standardColor < 0 || entry >= static_cast<int64_t>(std::size(colours))) return 0;
    return colours[static_cast<size_t>(entry)];
}

} // namespace shell
