// The edited symbol's class: whether the editor may open it, its frame count
// and label, and the change test that decides whether closing asks to save.

#include "app/symbols/symbol_editor_symbol.h"

#include "app/base/app_message_box.h"
#include "app/base/program_state.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace symbols {
namespace symbol_editor_symbol {

// Answers questions about the edited symbol from its class and its stored records: whether it may
// be opened, how many frames it has, what to call it and whether it has changed. Class data comes
// from the engine and the program's class type table, while the change tests compare the working
// data with the reference copies and alter neither.
constexpr int32_t kRungNumberSymbols = 12;
constexpr int32_t kContactLocationSymbols = 13;
constexpr int32_t kMostFrames = 8;

QString className(int32_t symbolClass) {
    ClassStructure record{};
    GETCLASSSTRUCTURE(symbolClass, &record);
    // The length is passed explicitly so that a name filling its whole field is read without
    // relying on a terminator.
    return platform::text::fromCp1252(std::string_view(record.name, sizeof record.name)).trimmed();
}

QString classTypeName(int32_t classType) {
    const auto& table = shell::Program().tables.ClassTypeTable;
    // An unknown type gives an empty name, which makes SymbolClassLabel fall back to the class
    // name alone.
    if (classType < 0 || static_cast<size_t>(classType) >= table.size()) return {};
    return table[static_cast<size_t>(classType)].name.trimmed();
}

// Every field, the display flags too: a change of flags alone is a change.
bool objectsDiffer(const DrawingObjectShort& a, const DrawingObjectShort& b) {
    return a.optionBits != b.optionBits || a.group != b.group || a.status != b.status || a.kind != b.kind ||
           a.lookFlags != b.lookFlags || !std::equal(std::begin(a.values), std::end(a.values), std::begin(b.values)) ||
           a.color1 != b.color1 || a.color2 != b.color2;
}

} // namespace symbol_editor_symbol

int32_t CheckSymbolEditable(int32_t classType) {
    using namespace symbol_editor_symbol;
    if (classType != kRungNumberSymbols && classType != kContactLocationSymbols) return 1;
    shell::AppMsgBox("This is a system symbol and cannot be edited.",
                     platform::user::MB_OK | platform::user::MB_ICONASTERISK, shell::kDefaultMessageTitle);
    return 0;
}

void SetSymbolClassValues(SymbolEditorState& state, int32_t symbolClass) {
    state.frameCount = std::clamp(GETCLASSMAXFRAMES(symbolClass), 1, symbol_editor_symbol::kMostFrames);
    // Must follow the line above, as it uses the new count: moving from frame 5 to a class of
    // three frames lands on frame 3.
    state.currentFrame = std::clamp(state.currentFrame, 1, state.frameCount);
}

QString FrameCountCaption(int32_t frameCount) {
    return frameCount < 2 ? QString("1 Frame") : QString::number(frameCount) + " Frames";
}

QString SymbolClassLabel(int32_t classType, int32_t symbolClass) {
    using namespace symbol_editor_symbol;
    const QString typeName = classTypeName(classType);
    const QString name = className(symbolClass);
    if (typeName.isEmpty() || typeName == name) return name;
    return typeName + "  -  " + name;
}

bool DrawObjectsDiffer(const EditorObjectList& working, const EditorObjectList& reference) {
    // Equal lengths are settled first so that the loop can index both lists by the same number.
    // Objects are compared place by place, so the same objects in another order count as a change,
    // and so does a selection status present in one list only.
    if (working.size() != reference.size()) return true;
    for (size_t k = 1; k < working.size(); ++k) {
        if (symbol_editor_symbol::objectsDiffer(working[k], reference[k])) return true;
    }
    return false;
}

// A byte comparison is right only while the record has no padding, whose leftover contents could
// make equal records seem different.
bool SymbolPropertiesDiffer(const SymbolProperties& current, const SymbolProperties& reference) {
    // The record is packed: every byte is a field's.
    return std::memcmp(&current, &reference, sizeof current) != 0;
}

} // namespace symbols
