// Printing the preview's selected pages on the current printer, one job per
// page, with the waits before each page and "Cancel"; the print command.
#pragma once

#include "app/output/preview_pages.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace output {

// What printing reaches in the preview window.
struct PrintHooks {
    // The status line of the printing status panel.
    std::function<void(const QString&)> status;
    // Enables or disables the preview's controls (EnablePreviewControls).
    std::function<void(bool)> enableControls;
    // Shows the status panel with "Cancel" enabled and focused, or hides it.
    std::function<void(bool)> showStatusPanel;
    // Told of each page's device context once its job has started.
    std::function<void(int32_t deviceContext)> pageStarted;
};

// "Print": reports when no page is selected, else prints the selected pages
// with the controls disabled and the status panel shown, and reports a
// printer error.
void PrintPreviewPages(PreviewPages& pages, const PrintHooks& hooks);

// "Cancel" of the status panel: the loop starts no further page.
void CancelPrinting(PreviewPages& pages, const PrintHooks& hooks);

// The selected pages by page usage: 0 when printed or cancelled, -1 when a
// page could not be printed (its job is thrown away, earlier pages stay).
int32_t PrintSelectedPages(PreviewPages& pages, const PrintHooks& hooks);
int32_t PrintIndividualPages(PreviewPages& pages, const PrintHooks& hooks);
int32_t PrintCombinedPages(PreviewPages& pages, const PrintHooks& hooks);

} // namespace output
