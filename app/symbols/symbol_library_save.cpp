// Saving the editor's symbol: one exclusive open of the library holds it for
// the backup, the append, the exchange of entries and the removal of the old
// symbol, and any failure puts the backup back through the same handle.

#include "app/symbols/symbol_library_save.h"

#include "app/base/app_message_box.h"
#include "app/base/file_helpers.h"
#include "app/base/key_state.h"
#include "app/base/locked_files.h"
#include "app/base/pane_buffers.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/record_packers.h"
#include "app/base/symbol_library_edit.h"
#include "app/base/symbol_library_files.h"
#include "app/base/symbol_library_index.h"
#include "app/base/symbol_library_messages.h"
#include "app/base/wait_pointer.h"
#include "app/symbols/diagram_symbol_reload.h"
#include "app/symbols/symbol_editor_selection.h"
#include "app/symbols/symbol_editor_symbol.h"
#include "app/symbols/symbol_picture_tests.h"
#include "platform/text/cp1252.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

namespace symbols {
namespace symbol_library_save {

using platform::kernel::FileHandle;

// The class map values whose map byte comes from the picture.
constexpr int32_t kMapFromMiddleLine = 255;
constexpr int32_t kMapFromTerminalGroups = 254;

// Why a change of the library stopped: the store's error, or no room.
struct LibraryChange {
    // Also -1 when the backup's folder gave a negative number; 0 when the change went through or
    // there was no room.
    int32_t error = 0;
    // Set only while error is 0, so the two reasons never come together.
    bool noRoom = false;
    int32_t entry = 0;  // the saved symbol's entry number
};

void showWarning(const QString& text) {
    shell::AppMsgBox(text, platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION, shell::kDefaultMessageTitle);
}

QString unknownErrorMessage() {
    return "An unknown error has occured while accessing the library [" + shell::CurrentLibraryName() + "].";
}

QString noRoomMessage() {
    return "The library [" + shell::CurrentLibraryName() +
           "] has no room for this symbol. Save it into another library.";
}

// Element 0 is converted as well, so a command has the same number as its object.
SymbolDrawList drawCommands(const EditorObjectList& objects) {
    SymbolDrawList commands;
    commands.reserve(objects.size());
    for (const DrawingObjectShort& object : objects) commands.push_back(shell::DrawingObjectToDrawRecord(object));
    return commands;
}

// The count comes from the block length in the index entry, so the block itself is not read. It is
// 0 when the entry cannot be read, with error set, or when the length gives no count.
int32_t blockObjectCount(FileHandle handle, int32_t entry, int32_t& error) {
    shell::LibraryIndexEntry stored{};
    shell::ReadLibraryIndexEntryByNumber(error, handle, entry, stored);
    if (error != 0) return 0;
    return shell::ObjectCountForBlockLength(stored.dataLength).value_or(0);
}

// The symbol count stays within its Int16, and the library's objects less
// the replaced symbol's plus the new ones within the capacity. The append
// adds an entry before the old one goes, so a replacement needs a free
// entry too.
bool hasRoom(FileHandle handle, int32_t replaced, int32_t count, int32_t objects, int32_t& error) {
    int32_t percent = 0;
    const int32_t total = shell::GetLibraryObjectTotal(handle, percent, -1, 0, error);
    const int32_t old = replaced > 0 ? blockObjectCount(handle, replaced, error) : 0;
    if (error != 0) return false;
    // The count must be below the limit, not at it, because the append makes it one larger. For
    // the objects, a library of 900 that swaps a symbol of 40 for one of 60 needs a capacity of at
    // least 900 - 40 + 60 = 920.
    return count < shell::kMaxLibrarySymbols && total - old + objects <= shell::SymbolLibraryCapacity;
}

QString backupPath(bool replacing) {
    const shell::ApplicationFolderPaths& folders = shell::Program().ApplicationFolders;
    // A replacement takes an old symbol out of the library, so its backup goes under the delete
    // backup's name in the modified-library folder. A plain addition uses the temporary folder.
    return replacing ? shell::CombinePath(folders.ModifiedLibraryFolder, shell::kDeleteBackupFileName)
                     : shell::CombinePath(folders.TempFolder, kSaveBackupFileName);
}

int32_t backUp(FileHandle handle, const QString& backup) {
    const shell::FileErrorResult made = shell::CreateOwnerOnlyFolder(QFileInfo(backup).path());
    // Whatever the folder call reports, the result is not 0, so the caller stops before changing
    // the library without a backup.
    if (made.number != 0) return made.number > 0 ? made.number : -1;
    return shell::BackUpHeldFile(handle, backup);
}

// Appends the symbol, then, when it replaces one, moves its entry into the
// old one's place and removes the old one.
int32_t writeAndReplace(FileHandle handle, const QString& name, const EditorObjectList& objects,
                        SymbolProperties& properties, int32_t replaced, int32_t count) {
    // The new symbol becomes entry count + 1, which is the whole job when nothing is replaced.
    int32_t error = WriteSymbolToLibrary(handle, name, objects, properties);
    if (error != 0 || replaced <= 0) return error;
    // With 12 symbols and number 5 replaced, the new one is appended as 13. The exchange makes it
    // 5 and the old one 13, and 13 is then deleted. The saved symbol keeps its old number, and the
    // old one is removed only once the new one is in its place.
    error = shell::SwapLibraryIndexEntries(handle, replaced, count + 1);
    if (error == 0) shell::DeleteLibrarySymbol(handle, count + 1, error);
    return error;
}

// The search, the count and the room test only read, and the backup comes before the first write.
// A stop before writeAndReplace therefore leaves the library as it was and needs no restore.
LibraryChange changeLibrary(FileHandle handle, const QString& name, const EditorObjectList& objects,
                            SymbolProperties& properties) {
    LibraryChange change;
    int32_t replaced = 0;
    shell::FindLibrarySymbol(handle, name, replaced, change.error);
    const int32_t count = change.error == 0 ? shell::GetLibrarySymbolCount(handle, change.error) : 0;
    if (change.error != 0) return change;
    // Element 0 is a placeholder and not a drawn object, so it is not counted. The list must hold
    // at least that element.
    const auto objectCount = static_cast<int32_t>(objects.size()) - 1;
    if (!hasRoom(handle, replaced, count, objectCount, change.error)) {
        // hasRoom also says false when a read failed; only a false without an error means a full
        // library.
        change.noRoom = change.error == 0;
        return change;
    }
    const QString backup = backupPath(replaced > 0);
    change.error = backUp(handle, backup);
    if (change.error != 0) return change;
    change.error = writeAndReplace(handle, name, objects, properties, replaced, count);
    // The append, the exchange or the removal may have stopped halfway, so the whole file is put
    // back. The error kept is the one that stopped the change.
    if (change.error != 0) shell::RestoreHeldFile(handle, backup);
    // Set after a failure too, so it has meaning only when error is 0 and there was room.
    change.entry = replaced > 0 ? replaced : count + 1;
    return change;
}

// The open diagram's copy of the saved symbol takes the new picture.
void refreshDiagramSymbol(const QString& libraryPath, const QString& name, int32_t entry) {
    const std::string libraryName = platform::text::toCp1252(shell::CurrentLibraryName());
    // The library and symbol names are handed over as Windows-1252 bytes. The temporary made for
    // the symbol name lives until the call returns.
    const int32_t symbol = ISSYMBOLLOADEDINLADSYMBOLARRAY(libraryName.c_str(), platform::text::toCp1252(name).c_str());
    if (symbol <= 0) return;
    // The diagram is redrawn only when the reload succeeded.
    if (ReloadDiagramSymbolFromLibrary(symbol, libraryPath, entry) == 0) shell::RedrawDiagram();
}

void reloadLibraryWindow() {
    // Without a library window there is nothing to bring up to date.
    if (shell::SymbolLibraryTool* library = shell::Program().windows.SymbolLibrary) library->ReloadLibrary();
}

} // namespace symbol_library_save

void SortDrawObjects(EditorObjectList& objects, int32_t frameCount) {
    // Element 0 stays in place, so fewer than three elements means at most one object to sort.
    if (objects.size() < 3) return;
    const auto key = [frameCount](const DrawingObjectShort& object) {
        const bool inFrames = object.group >= 1 && object.group <= frameCount;
        // Option bits order objects only inside a real frame. With 4 frames, an object of group 2
        // with bits 0 goes before one of group 2 with bits 1, while objects of group 7 all compare
        // equal.
        return std::pair<int32_t, int32_t>(object.group, inFrames ? object.optionBits : 0);
    };
    // A stable sort is needed because objects with equal keys must keep their order in the list.
    std::stable_sort(objects.begin() + 1, objects.end(),
                     [&key](const DrawingObjectShort& a, const DrawingObjectShort& b) { return key(a) < key(b); });
}

void ShiftObjectsToSymbolBox(const EditorObjectList& objects, EditorObjectList& shifted, int32_t offset) {
    // The same shift as the one towards the grid, with the sign turned: an offset of 3 is passed
    // on as -3.
    ShiftObjectsToGrid(objects, shifted, -offset);
}

uint8_t SymbolMapByte(int32_t symbolClass, const EditorObjectList& objects, SymbolProperties& properties) {
    using namespace symbol_library_save;
    const int32_t mapValue = GETCLASSMAPVALUE(symbolClass);
    if (mapValue == kMapFromMiddleLine) return static_cast<uint8_t>(SymbolConnectsMiddlePoints(drawCommands(objects)));
    // Here the picture fills the first three property words, and the map byte stays 254. This is
    // the only case that changes the properties.
    if (mapValue == kMapFromTerminalGroups) {
        std::array<int32_t, 3> groups{};
        FindConnectedTerminalGroups(drawCommands(objects), symbolClass, groups);
        for (size_t g = 0; g < groups.size(); ++g) properties.propertyWords[g] = static_cast<int16_t>(groups[g]);
    }
    return static_cast<uint8_t>(mapValue);
}

// The objects come by value, because they are sorted here and then moved into the block while the
// caller's list stays as it was. The properties come by reference, so that the caller sees the
// words set for the map value 254.
int32_t WriteSymbolToLibrary(platform::kernel::FileHandle handle, const QString& symbolName, EditorObjectList objects,
                             SymbolProperties& properties) {
    const shell::SymbolHandover& handover = shell::Program().symbols;
    SortDrawObjects(objects, EditorState().frameCount);
    shell::SymbolDataBlock block;
    block.version = EditorState().blockVersion;
    // Must run before the objects are moved away and before the properties are packed, since it
    // reads the first and may change the second.
    block.flowMapValue = SymbolMapByte(handover.CurrentSymbolClass, objects, properties);
    // The placeholder is reset so that the stored block carries nothing left over in it.
    objects[0] = DrawingObjectShort{};
    block.objects = std::move(objects);
    block.properties = shell::PackSymbolProperties(properties);
    return shell::AppendLibrarySymbol(handle, symbolName, static_cast<int16_t>(handover.CurrentSymbolClassType),
                                      static_cast<int16_t>(handover.CurrentSymbolClass), block);
}

int32_t SaveSymbolToLibrary(const QString& libraryPath, const QString& symbolName) {
    using namespace symbol_library_save;
    QString name = symbolName;
    while (name.endsWith(u' ')) name.chop(1);
    const shell::WaitPointer wait;
    SymbolEditorState& state = EditorState();
    // The container and the selection marks belong to editing only, so they go before the copy for
    // the library is made. They stay gone even if the save then fails.
    RemoveGroupContainer(state);
    ClearAllSelections(state);
    EditorObjectList objects;
    ShiftObjectsToSymbolBox(state.working, objects, state.symbolOffset);
    // A copy, so that a failed save leaves the program's current properties unchanged.
    SymbolProperties properties = shell::Program().symbols.CurrentSymbolProperties;
    platform::kernel::ScopedFile file;
    if (shell::OpenFileAskingRetry(file, libraryPath, platform::kernel::FileMode::ReadWrite,
                                   platform::kernel::FileLock::Exclusive, shell::LibraryInUseMessage()) != 0) {
        return -1;
    }
    const LibraryChange change = changeLibrary(file.handle(), name, objects, properties);
    // The exclusive hold ends before a warning waits for the user, and before the steps below
    // reload from the same library.
    platform::kernel::closeFile(file.release());
    if (change.error != 0 || change.noRoom) {
        // The file is already restored by now, and the current properties and the reference copies
        // have not been touched.
        showWarning(change.noRoom ? noRoomMessage() : unknownErrorMessage());
        return change.noRoom ? -1 : change.error;
    }
    shell::Program().symbols.CurrentSymbolProperties = properties;
    reloadLibraryWindow();
    refreshDiagramSymbol(libraryPath, name, change.entry);
    // The reference takes the working objects, not the shifted copy, so both lists stay in grid
    // positions.
    state.reference = state.working;
    state.referenceProperties = properties;
    shell::WaitMouseRelease();
    return 0;
}

} // namespace symbols
