// The fonts of a loaded diagram: font-table entries this system cannot draw
// take the default diagram font, and the three text styles are checked and
// measured again on this system.

#include "app/base/app_message_box.h"
#include "app/base/fonts.h"
#include "app/base/program_state.h"
#include "app/projects/diagram_files.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/text.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <algorithm>
#include <array>
#include <string>

namespace projects {
namespace {

namespace gdi = platform::gdi;

constexpr float kSmallestSize = 6.0f;
constexpr float kRepairedSize = 8.0f;

// The engine writes the name into a buffer of the length it reports. A negative length is raised
// to 0, because cast to size_t it would ask for a huge string. The text ends at the first NUL, and
// trimming drops any filler spaces left over.
QString fontTableName(int32_t entry) {
    std::string buffer(static_cast<size_t>(std::max(GETFONTNAMELENGTH(entry), 0)), ' ');
    GETFONTNAME(entry, buffer.data());
    return platform::text::fromCp1252(buffer.c_str()).trimmed();
}

// The text metrics of the font on a device context of its own.
gdi::TextMetrics measure(const gdi::FontSpec& spec) {
    const platform::Handle context = gdi::createCompatibleDC(0);
    const platform::Handle font = gdi::createFont(spec);
    const platform::Handle previous = gdi::selectObject(context, font);
    gdi::TextMetrics metrics{};
    gdi::getTextMetrics(context, &metrics);
    // The earlier font goes back into the context first, because GDI does not delete a font that
    // is still selected.
    gdi::selectObject(context, previous);
    gdi::deleteObject(font);
    gdi::deleteDC(context);
    return metrics;
}

// The three styles' getters and setters: 100 %, and per pane.
struct TextStyleAccess {
    void (*getFullSize)(FontOptions*);
    void (*setFullSize)(const FontOptions*);
    void (*setForPane)(int32_t, const FontOptions*);
};

// Wire numbers first, then descriptions, then terminal ids.
const std::array<TextStyleAccess, 3> kTextStyles = {{
    {GETDLLWIREIDZOOM100STRUCTURE, SETDLLWIREIDZOOM100STRUCTURE, SETDLLWIREIDSTRUCTURE},
    {GETDLLDESCRIPTIONZOOM100STRUCTURE, SETDLLDESCRIPTIONZOOM100STRUCTURE, SETDLLDESCRIPTIONSTRUCTURE},
    {GETDLLTERMINALIDZOOM100STRUCTURE, SETDLLTERMINALIDZOOM100STRUCTURE, SETDLLTERMINALIDSTRUCTURE},
}};

} // namespace

// Only the name in the table changes, so a style that refers to the entry by number picks up the
// substitute. It has to run before LoadDiagramTextStyles, which measures the fonts named here.
void SubstituteMissingFonts() {
    const QString substitute = shell::Program().fonts.DiagramDefaultFont.trimmed();
    for (int32_t entry = 1; entry <= GETUBFONTTABLE(); ++entry) {
        const QString name = fontTableName(entry);
        // Indexes from FindFontIndex count from 1, so 0 or less means not found. Each missing
        // entry brings its own message.
        if (shell::FindFontIndex(name) > 0) continue;
        shell::AppMsgBox("The diagram being loaded is using the font '" + name.toUpper() +
                             "', which cannot be found on this system. The font '" + substitute.toUpper() +
                             "' will be substituted for it.",
                         platform::user::MB_ICONASTERISK, shell::kDefaultMessageTitle);
        SETFONTNAME(entry, platform::text::toCp1252(substitute).c_str());
    }
}

void LoadDiagramTextStyles() {
    int32_t errors = 0;
    for (const TextStyleAccess& access : kTextStyles) {
        FontOptions style{};
        access.getFullSize(&style);
        // ValidateTextStyle sets this to 1 but never clears it, so each style starts from 0. The
        // sum counts repaired styles, not single faults.
        int32_t styleErrors = 0;
        ValidateTextStyle(styleErrors, style);
        errors += styleErrors;
        access.setFullSize(&style);
        // Both panes receive the 100 % values unscaled. The callers set each pane's zoom value
        // again afterwards.
        for (const int32_t pane : {0, 1}) access.setForPane(pane, &style);
    }
    if (errors == 0) return;
    shell::AppMsgBox("An error has occured extracting information from the Font Table for this diagram. Default fonts "
                     "will be substituted. Some text may appear differently due to this.",
                     platform::user::MB_ICONEXCLAMATION, shell::kDefaultMessageTitle);
}

// With 5 table entries, font 7 at size 5.5 becomes font 1 at size 8, and errors is 1, not 2. Size
// 6 is kept.
void ValidateTextStyle(int32_t& errors, FontOptions& style) {
    // An index below 1 names no entry either.
    if (style.font < 1 || style.font > GETUBFONTTABLE()) {
        errors = 1;
        style.font = 1;
    }
    if (style.size < kSmallestSize) {
        errors = 1;
        style.size = kRepairedSize;
    }
    // Measured after the repairs, since the font's name is looked up by the index. Only widths[2]
    // and widths[3] are overwritten: the first two hold box widths, such as those cell_spacing.cpp
    // lays out.
    const gdi::TextMetrics metrics = measure(SelectTextStyleFont(style));
    style.lineHeight = metrics.height;
    style.widths[2] = metrics.averageCharWidth;
    style.widths[3] = metrics.maxCharWidth;
}

gdi::FontSpec SelectTextStyleFont(const FontOptions& style) {
    return shell::TextStyleFont(fontTableName(style.font), style.size, style.style);
}

} // namespace projects
