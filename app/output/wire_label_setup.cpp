// Reads the label page and font for the apply dialog, falling back to the
// defaults, and counts the page's labels.

#include "app/output/wire_label_setup.h"

#include "app/documents/wire_labels/label_page.h"

namespace output {

WireLabelPageSetup ReadWireLabelPageSetup(int32_t measurementScale) {
    WireLabelPageSetup setup;
    setup.page = documents::ReadLabelPage(measurementScale);
    setup.font = documents::ReadLabelFont();
    documents::CountLabelsOnPage(setup.page, setup.labelsPerRow, setup.rowsPerPage);
    return setup;
}

} // namespace output
