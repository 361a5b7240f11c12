// The colours of exported drawings: Windows colours as CAD colours.

#include "app/output/export_colours.h"

namespace output {

uint32_t ExportRgb(int32_t colour) {
    const auto c = static_cast<uint32_t>(colour);
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

CadColour ExportPenColour(int32_t colour) {
    const uint32_t rgb = ExportRgb(colour);
    if (rgb == 0 || rgb == 0xFFFFFFu) return CadColour::fromIndex(CadColour::kContrastIndex);
    return CadColour::fromRgb(rgb);
}

} // namespace output
