// The status texts by their codes.

#include "app/base/status_texts.h"

#include "app/base/program_state.h"

#include <QLabel>
#include <array>

namespace shell {
namespace {

// A status code is the position of its text in this table, and setting a status looks the text up
// and puts it in the main window's panel.
constexpr std::array<const char*, 13> kStatusTexts = {
    "Ladder Diagram Design",       // 0
    "Circuit energized",           // 1
    "Sizing windows...",           // 2
    "Main breaker tripped",        // 3
    "Loading file...",             // 4
    "Saving file...",              // 5
    "Compiling circuit...",        // 6
    "Compressing file...",         // 7
    "Decompressing file...",       // 8
    "Loading template...",         // 9
    "Saving template...",          // 10
    "Analyzing short circuit...",  // 11
    "Auto Saving...",              // 12
};

} // namespace

QString StatusText(int32_t code) {
    // Checked before the cast to size_t, which would turn a negative code into a huge index.
    if (code < 0 || code >= static_cast<int32_t>(kStatusTexts.size())) return {};
    return kStatusTexts[static_cast<size_t>(code)];
}

void SetStatusText(int32_t code) {
    QLabel* panel = Program().windows.StatusPanel;
    // Without a panel the call does nothing; a code outside the table blanks the panel.
    if (panel != nullptr) panel->setText(StatusText(code));
}

} // namespace shell
