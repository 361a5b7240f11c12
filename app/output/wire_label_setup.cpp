// Reads the label page and font for the apply dialog, falling back to the
// defaults, and counts the page's labels.

#include "app/output/wire_label_setup.h"

#include "app/documents/label_page.h"
#include "app/documents/label_page_defaults.h"

namespace output {

WireLabelPageSetup ReadWireLabelPageSetup(int32_t measurementScale) {
    WireLabelPageSetup setup;
    ACCESSLABELDOCUMENT(0, &setup.page);
    if (documents::ValidateLabelPage(measurementScale, setup.page, false) < 1) {
        setup.page = documents::DefaultLabelTemplate();
    }
    ACCESSLABELDOCUMENTFONTINFO(0, &setup.font);
    if (!documents::ValidateLabelFont(setup.font)) setup.font = documents::DefaultLabelFont();
    documents::CountLabelsOnPage(setup.page, setup.labelsPerRow, setup.rowsPerPage);
    return setup;
}

} // namespace output
