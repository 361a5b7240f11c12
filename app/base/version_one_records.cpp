// The conversions of old records that need nothing of the engine.

#include "app/base/version_one_records.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace shell {

// Turns records read in old layouts into the stored forms of today, and works out where a cell
// lies in an old diagram. Both converters start from a zeroed record, so a field they do not set
// stays 0.
XfmrShort ConvertLegacyTransformer(const TransformerVersion10& old) {
    XfmrShort transformer{};
    transformer.rung = old.rung;
    transformer.side = old.side;
    transformer.column = old.column;
    transformer.type = old.type;
    transformer.labelled = 0;  // single primary winding
    transformer.rotated = old.rotated;
    transformer.enabled = old.enabled;
    transformer.firstSecondary = old.firstSecondary;
    std::memset(transformer.terminalLabels, ' ', sizeof(transformer.terminalLabels));
    return transformer;
}

PanelButtonStructureShort UpgradePanelButtonFromVersion101(const PanelButtonVersion101& old) {
    PanelButtonStructureShort button{};
    // Only the sizes are checked: fields reordered in either struct would still compile and be
    // copied to the wrong places.
    static_assert(sizeof(old.fields) == offsetof(PanelButtonStructureShort, label));
    std::memcpy(&button, &old.fields, sizeof(old.fields));
    std::memset(button.label, ' ', sizeof(button.label));
    std::memcpy(button.label, old.label.data(), std::min(old.label.size(), sizeof(button.label)));
    static_assert(sizeof(old.tail) == sizeof(button) - offsetof(PanelButtonStructureShort, values));
    std::memcpy(&button.values, &old.tail, sizeof(old.tail));
    return button;
}

int64_t LegacyCellIndex(int32_t rung, int32_t side, int32_t column, int32_t columns) {
    // With 10 columns, rung 2, side 1, column 3 gives (10 + 3) * 2 + 1 - 1 = 26.
    return ((int64_t{rung} - 1) * columns + column) * 2 + side - 1;
}

}  // namespace shell
