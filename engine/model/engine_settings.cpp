// Engine-wide settings and colour lookups.

#include "engine/model/engine_settings.h"

#include "engine/state/colour_tables.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"

namespace tr10::model {
namespace {

// Reads or stores the diagram-modified flag and finds a colour's place among sixteen entries,
// taken either from the standard colour table or from the screen scheme. Both lookups scan upward,
// so of equal colours the lowest index wins.
constexpr int32_t kReadModifiedFlag = 2;
constexpr int32_t kStandardColourCount = 16;

} // namespace

int32_t accessDiagramModifiedFlag(state::EngineSettings& settings, int32_t operation) {
    // Since 2 means read, it is the one value that cannot be stored through this function.
    if (operation == kReadModifiedFlag) return settings.diagramModified;
    settings.diagramModified = operation;
    return 0;
}

int32_t standardColourIndex(const state::ColourTables& colours, int32_t colour) {
    for (int32_t index = 0; index < kStandardColourCount; ++index) {
        const int32_t* standard = state::recordAt(colours.standardColours, index);
        // A missing entry is passed over and the search goes on with the next index.
        if (standard && *standard == colour) return index;
    }
    return -1;
}

int32_t schemeBasicColourIndex(const state::ColourTables& colours, int32_t colour) {
    const SchemeInfo* screen = state::recordAt(colours.schemes, kScreenScheme);
    if (!screen) return -1;
    for (int32_t index = 0; index < kStandardColourCount; ++index) {
        if (screen->colors[kFirstStandardColourEntry + index] == colour) return index;
    }
    return -1;
}

} // namespace tr10::model
