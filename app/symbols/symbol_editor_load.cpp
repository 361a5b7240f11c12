// Reading a library symbol into the editor: the library is held exclusively
// while it is read and closed on every path; a failure leaves an empty symbol.

#include "app/symbols/symbol_editor_symbol.h"

#include "app/base/app_message_box.h"
#include "app/base/locked_files.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/symbol_library_index.h"
#include "app/base/symbol_library_messages.h"
#include "app/symbols/draw_object_record.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace symbols {
namespace symbol_editor_load {

using namespace platform::kernel;

// The sum is formed in 32 bits and narrowed back to 16, so coordinate plus offset has to stay
// within the int16_t range to keep its value.
void shiftPoint(int16_t* point, int32_t offset) {
    point[0] = static_cast<int16_t>(point[0] + offset);
    point[1] = static_cast<int16_t>(point[1] + offset);
}

// Moves only the value pairs that are points for the object's kind: one for a dot, two for other
// kinds, four for an arc, whose start and end points follow its corners. Objects with any option
// bit set keep their values unchanged.
void shiftObject(DrawingObjectShort& object, int32_t offset) {
    if (object.optionBits != 0) return;
    shiftPoint(&object.values[0], offset);
    if (object.kind == kDotObject) return;
    shiftPoint(&object.values[2], offset);
    if (object.kind != kArcObject) return;
    shiftPoint(&object.values[4], offset);
    shiftPoint(&object.values[6], offset);
}

// The library's arrangement of the property block as the engine's.
SymbolProperties editorProperties(const shell::LibrarySymbolProperties& stored) {
    SymbolProperties properties{};
    std::memcpy(properties.propertyText1, stored.text1, sizeof properties.propertyText1);
    std::memcpy(properties.propertyText2, stored.text2, sizeof properties.propertyText2);
    // The 64-bit cost is split into two 32-bit halves, going through unsigned so that the shift
    // brings in no sign bits. A cost of 4294967298 gives high 1 and low 2.
    properties.costLow = static_cast<int32_t>(static_cast<uint64_t>(stored.cost) & 0xFFFFFFFFu);
    properties.costHigh = static_cast<int32_t>(static_cast<uint64_t>(stored.cost) >> 32);
    std::copy(std::begin(stored.options), std::end(stored.options), std::begin(properties.propertyWords));
    properties.propertyValues[0] = stored.reserved1;
    properties.propertyValues[1] = stored.reserved2;
    return properties;
}

QString inUseMessage() {
    return "The library [" + shell::CurrentLibraryName() + "] is in use by another user or is locked.";
}

void showWarning(const QString& text) {
    shell::AppMsgBox(text, platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION, shell::kDefaultMessageTitle);
}

// The entry supplies the class and the stored name, the block the properties and drawing objects.
struct ReadSymbol {
    shell::LibraryIndexEntry entry{};
    shell::SymbolDataBlock block;
};

// The named symbol of the open library; nothing when it cannot be found or read.
std::optional<ReadSymbol> readNamedSymbol(FileHandle handle, const QString& name) {
    int32_t number = 0;
    int32_t error = 0;
    shell::FindLibrarySymbol(handle, name, number, error);
    // A number of 0 without an error also counts as not found.
    if (error != 0 || number <= 0) return std::nullopt;
    ReadSymbol symbol;
    std::string data;
    shell::ReadLibrarySymbolData(handle, number, symbol.entry, data, error);
    if (error != 0) return std::nullopt;
    std::optional<shell::SymbolDataBlock> block = shell::DecodeSymbolDataBlock(data);
    if (!block) return std::nullopt;
    symbol.block = std::move(*block);
    return symbol;
}

// Fills both the handover and the editor state. The reference properties are taken from the
// converted copy, so the two start out equal.
void takeSymbol(SymbolEditorState& state, const ReadSymbol& symbol) {
    shell::SymbolHandover& handover = shell::Program().symbols;
    handover.CurrentSymbolProperties = editorProperties(symbol.block.properties);
    state.referenceProperties = handover.CurrentSymbolProperties;
    handover.CurrentSymbolClassType = symbol.entry.classType;
    handover.CurrentSymbolClass = symbol.entry.symbolClass;
    SetSymbolClassValues(state, handover.CurrentSymbolClass);
    ShiftObjectsToGrid(symbol.block.objects, state.working, state.symbolOffset);
    // Slot 0 holds no drawing object, as objects count from 1, so whatever came with the copied
    // list is blanked.
    state.working[0] = DrawingObjectShort{};
    LendWorkingList(state);
}

} // namespace symbol_editor_load

// Slot 0 is copied but not shifted. With offset 5 a dot at (3, 4) lands on (8, 9); the negated
// offset moves it back.
void ShiftObjectsToGrid(const EditorObjectList& objects, EditorObjectList& shifted, int32_t offset) {
    shifted = objects;
    for (size_t k = 1; k < shifted.size(); ++k) symbol_editor_load::shiftObject(shifted[k], offset);
}

// Returns the entry's trimmed name on success and the requested name on either failure.
QString LoadSymbolFromLibrary(SymbolEditorState& state) {
    using namespace symbol_editor_load;
    ResetEditorSymbol(state);
    // Both early returns rely on this: the reference then matches the emptied working list.
    state.reference = state.working;
    const QString name = shell::Program().symbols.CurrentSymbolName;
    const shell::RecentFile& slot = shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles];
    ScopedFile file;
    if (shell::OpenFileAskingRetry(file, shell::CombinePath(slot.folder, slot.name), FileMode::ReadWrite,
                                   FileLock::Exclusive, inUseMessage()) != 0) {
        return name;
    }
    const std::optional<ReadSymbol> symbol = readNamedSymbol(file.handle(), name);
    // Closed before the result is tested, so the exclusive lock is not held while the warning
    // waits for the user.
    closeFile(file.release());
    if (!symbol) {
        showWarning("An unknown error has occured while accessing the library [" + slot.name + "].");
        return name;
    }
    takeSymbol(state, *symbol);
    // Taken again after the shift, so the reference holds grid positions like the working list.
    state.reference = state.working;
    return shell::LibraryEntryName(symbol->entry).trimmed();
}

} // namespace symbols
