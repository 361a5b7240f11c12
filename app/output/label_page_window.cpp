// Opening the wire-label page window through the window the shell registered.

#include "app/output/label_page_window.h"

#include "app/base/program_state.h"

namespace output {

bool ShowWireLabelPageOptions(int32_t measurementScale, LabelDocument& page) {
    const auto& window = shell::Program().seams.WireLabelPageOptions;
    return window && window(measurementScale, page);
}

} // namespace output
