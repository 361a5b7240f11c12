// The symbol editor's new and rebuilt objects: the frame's limit, the record
// built from the tool and the current colours, and the record helpers.

#include "app/symbols/symbol_editor_objects.h"

#include "app/base/app_message_box.h"
#include "app/base/standard_colors.h"
#include "app/symbols/draw_object_record.h"
#include "app/symbols/symbol_editor_pictures.h"
#include "app/symbols/symbol_editor_symbol.h"
#include "outside/convert/tr10convert.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <new>

namespace symbols {
namespace symbol_editor_objects {

// Turns a tool, two points and the editor's current colours into a record of the working list.
// AddObjectProcedure first settles which record to write: GetNewObjectIndex hands back an existing
// index, or appends an empty record when the frame has room. The record is then built in place
// from a parameter set that differs for text boxes and shapes. Element 0 of the list is a
// placeholder, which leaves index 0 free to mean that nothing was added. The remaining helpers
// work on one text or one record and leave the list alone.
constexpr int32_t kSymbolTextBoxKind = -10;
constexpr int32_t kEditedPictureList = 0;
constexpr int32_t kRoundedCorner = 7;
constexpr int32_t kTextSizeValue = 5;
constexpr int32_t kLastPackedCharacters = 4;
// Kinds above the line are boxes, whose corners are kept in order.

void showFrameFull() {
    shell::AppMsgBox(QStringLiteral("The maximum of %1 objects per frame has been reached. The object cannot be added.")
                         .arg(MaxObjectsPerFrame),
                     platform::user::MB_OK | platform::user::MB_ICONASTERISK, shell::kDefaultMessageTitle);
}

// The parameters every tool shares: the edited list, the current frame, the
// corners and an arc's two points.
DrawObjectParameters placedParameters(const SymbolEditorState& state, int32_t kind, PanePoint p1, PanePoint p2) {
    DrawObjectParameters parameters;
    parameters.kind = kind;
    parameters.a = kEditedPictureList;
    parameters.b = state.currentFrame;
    parameters.p1 = p1;
    parameters.p2 = p2;
    parameters.p3 = state.arcPoints[0];
    parameters.p4 = state.arcPoints[1];
    return parameters;
}

// A text box keeps its font size (the default when it has none) and its
// text, and writes in the pen colour.
DrawObjectParameters textBoxParameters(const SymbolEditorState& state, DrawingObjectShort& object, PanePoint p1,
                                       PanePoint p2) {
    // A reference, so the default size is written into the record itself; a freshly appended
    // record is all zeros and therefore takes the default.
    int16_t& fontSize = object.values[kTextSizeValue];
    if (fontSize == 0) fontSize = static_cast<int16_t>(state.defaultTextSize);
    DrawObjectParameters parameters = placedParameters(state, kSymbolTextBoxKind, p1, p2);
    parameters.textColor = shell::QBColor(state.penColor);
    parameters.fontSize = fontSize;
    // In a text box color2 carries the text, not a colour, so it has to be handed through or the
    // rebuilt box would lose its text.
    parameters.textIndex = object.color2;
    return parameters;
}

DrawObjectParameters shapeParameters(const SymbolEditorState& state, int32_t tool, PanePoint p1, PanePoint p2) {
    DrawObjectParameters parameters = placedParameters(state, tool, p1, p2);
    parameters.lineWidth = 1;
    parameters.corner = kRoundedCorner;
    parameters.foreColor = shell::QBColor(state.penColor);
    parameters.fillColor = shell::QBColor(state.fillColor);
    return parameters;
}

} // namespace symbol_editor_objects

int32_t AddObjectProcedure(SymbolEditorState& state, int32_t index, int32_t tool, PanePoint p1, PanePoint p2) {
    namespace here = symbol_editor_objects;
    // Settled before any reference into the list is taken, because appending may move the records
    // and leave such a reference dangling.
    const int32_t built = GetNewObjectIndex(state, index);
    if (built == 0) {
        here::showFrameFull();
        return 0;
    }
    DrawingObjectShort& object = state.working[static_cast<size_t>(built)];
    // The parameters are complete before the build writes to the record, so the text box branch
    // still reads the old font size and text from it.
    BuildDrawObjectRecord(object, tool == kTextBoxTool ? here::textBoxParameters(state, object, p1, p2)
                                                       : here::shapeParameters(state, tool, p1, p2));
    // Tests the kind of the finished record. A box dragged from (9, 7) to (2, 3) is stored as 2,
    // 3, 9, 7, while kinds up to a line keep their two points as dragged.
    if (object.kind > tr10::kObjectLine) SETSHORTBOXXYORDER(&object.values[0], &object.values[1], &object.values[2], &object.values[3]);
    return built;
}

int32_t GetNewObjectIndex(SymbolEditorState& state, int32_t index) {
    // A rebuild adds nothing, so it skips the frame limit; the caller must pass an index that
    // exists in the working list.
    if (index > 0) return index;
    // Counts the current frame alone, so a full frame does not stop objects from being added to
    // another one.
    if (ObjectsInFrame(state.working, state.currentFrame, symbol_editor_objects::kEditedPictureList) >=
        MaxObjectsPerFrame) {
        return 0;
    }
    return AppendDrawObject(state);
}

int32_t AppendDrawObject(SymbolEditorState& state) {
    try {
        return AppendWorkingObject(state, DrawingObjectShort{});
    } catch (const std::bad_alloc&) {
        // Running out of memory becomes the same 0 as a full frame, so callers have one failure
        // value to test.
        return 0;
    }
}

int32_t PackTextToLong(const QString& text) {
    const std::string codes = platform::text::toCp1252(text.left(symbol_editor_objects::kLastPackedCharacters));
    uint32_t packed = 0;
    // "AB" gives 0x41 + 0x42 x 256 = 0x4241. The cast to uint8_t keeps codes above 127 from
    // spreading their sign over the higher bytes.
    for (size_t j = 0; j < codes.size(); ++j) packed |= static_cast<uint32_t>(static_cast<uint8_t>(codes[j])) << (8 * j);
    return static_cast<int32_t>(packed);
}

std::array<int16_t, 4> OrderBoxCorners(const DrawingObjectShort& object) {
    std::array<int16_t, 4> box = {object.values[0], object.values[1], object.values[2], object.values[3]};
    if (object.kind <= tr10::kObjectLine) return box;
    // The pairs refer to elements of box, so box must not change before the return has read them.
    const auto [left, right] = std::minmax(box[0], box[2]);
    const auto [top, bottom] = std::minmax(box[1], box[3]);
    // Values 9, 7, 2, 3 come back as 2, 3, 10, 8; the record itself is not reordered.
    return {left, top, static_cast<int16_t>(right + 1), static_cast<int16_t>(bottom + 1)};
}

void ClearObjectShape(DrawingObjectShort& object) {
    object.kind = 0;
    object.lookFlags = 0;
    // The values include a text box's font size, so a text box built in this record afterwards
    // starts from the default size.
    std::fill(std::begin(object.values), std::end(object.values), int16_t{0});
    object.color1 = 0;
    object.color2 = 0;
}

} // namespace symbols
