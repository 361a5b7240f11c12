/*
 * Points the program's status panel at a plain label and checks the text that each status code
 * puts there, then codes just outside the range, then a call with no panel set.
 */
#include "app/base/status_texts.h"

#include "app/base/program_state.h"
#include "tests/support/widget_application.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using namespace shell;

TEST(StatusTexts, EachCodeShowsItsTextAndAnyOtherCodeEmptiesThePanel) {
    testing_support::ensureWidgetApplication();
    Program().reset();
    QLabel panel;
    Program().windows.StatusPanel = &panel;
    const char* const expected[] = {
        "Ladder Diagram Design", "Circuit energized", "Sizing windows...",    "Main breaker tripped",
        "Loading file...",       "Saving file...",    "Compiling circuit...", "Compressing file...",
        "Decompressing file...", "Loading template...", "Saving template...", "Analyzing short circuit...",
        "Auto Saving...",
    };
    for (int32_t code = 0; code <= 12; ++code) {
        SetStatusText(code);
        EXPECT_EQ(panel.text(), expected[code]) << code;
    }
    for (const int32_t outside : {13, -1}) {
        // Fills the panel first, so that an empty text afterwards shows it was cleared and not
        // merely left empty.
        SetStatusText(0);
        SetStatusText(outside);
        EXPECT_TRUE(panel.text().isEmpty()) << outside;
    }
    // Drops the pointer to the local label, leaving the next call without a panel.
    Program().reset();
    EXPECT_NO_FATAL_FAILURE(SetStatusText(0)) << "no main window, nothing to show";
}

} // namespace
