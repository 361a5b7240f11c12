// Scheme colours.

#include "engine/render/scheme_colours.h"

#include "engine/model/engine_settings.h"
#include "engine/state/colour_tables.h"
#include "engine/state/table_access.h"

namespace tr10::render {

int32_t schemeColour(int32_t row, int32_t entry) {
    const SchemeInfo* scheme = state::recordAt(state::colours().schemes, row);
    if (!scheme || entry < 0 || entry >= kSchemeEntries) return 0;
    return scheme->colors[entry];
}

int32_t objectColourEntry(int32_t storedColour) {
    const int32_t standard = model::standardColourIndex(state::colours(), storedColour);
    return standard < 0 ? kOtherColourEntry : kFirstStandardColourEntry + standard;
}

int32_t objectColour(int32_t storedColour, int32_t row) { return schemeColour(row, objectColourEntry(storedColour)); }

} // namespace tr10::render
