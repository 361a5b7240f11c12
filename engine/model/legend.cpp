// The legend's size values, picture count and text removal.

#include "engine/model/legend.h"

#include "engine/model/drawing_objects.h"
#include "engine/model/text_tables.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"
#include "engine/state/vocabulary.h"
#include "tr10/constants.h"

namespace tr10::model {
namespace {

// Reads and changes the one legend held in the shared text-object state, which every function here
// reaches through this accessor. Objects refer to their texts by number, so removing a text also
// means renumbering the references to the texts after it.
state::LegendTables& legend() { return state::textObjects().legend; }

} // namespace

int32_t accessLegendSize(int32_t operation, int32_t type, int32_t value) {
    if (type < 1 || type > static_cast<int32_t>(legend().sizes.size())) return 0;
    // Types count from 1 and the array from 0, so type 1 is element 0. The range check above keeps
    // the index valid.
    int32_t& size = legend().sizes[static_cast<size_t>(type - 1)];
    if (operation == 0) return size;
    size = value;
    return 0;
}

int32_t legendBitmapObjectsWithPictures() {
    int32_t total = 0;
    for (int32_t slot = 1; slot <= kLastLegendBitmapSlot; ++slot) total += countBitmapObjects(&legend().objects, slot);
    return total;
}

void deleteLegendObjectText(int32_t n) {
    state::DrawingObjects& objects = legend().objects;
    DrawingObjectShort* owner = state::recordAt(objects, n);
    if (owner == nullptr) return;
    // The number is kept in a local because the owner's field is cleared before the loop compares
    // against it.
    const int32_t removed = owner->values[kValueText];
    // When no text was deleted the numbering has not changed, so every index must stay as it is.
    if (deleteTextElement(textTable(TextTable::Legend), removed) == 0) return;
    owner->values[kValueText] = 0;
    for (size_t i = 1; i < objects.size(); ++i) {
        int16_t& text = objects[i].values[kValueText];
        // Removing text 3 turns index 4 into 3 and 5 into 4, while 2 stays. The kind is tested
        // because other kinds of object do not keep a text index in this value.
        if (objects[i].kind == kObjectTextBox && text > removed) --text;
    }
}

} // namespace tr10::model
