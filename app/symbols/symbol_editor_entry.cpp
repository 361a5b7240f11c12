// The library browser's File and Edit commands. A new symbol and editing the
// current symbol open the symbol editor; the other commands are still noted.

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/base/symbol_library_files.h"
#include "app/symbols/symbol_editor_symbol.h"
#include "app/symbols/symbols_pending.h"
#include "app/symbols/symbols_window_port.h"
#include "platform/text/cp1252.h"

#include <optional>
#include <string_view>

namespace symbols {

namespace symbol_editor_entry {

// The class picker, then the editor unless the picker was left without a class.
void newSymbol() {
    shell::SymbolHandover& handover = shell::Program().symbols;
    handover.NewSymbolFlag = 1;
    handover.CurrentSymbolName.clear();
    ShowClassPicker();
    if (handover.ClassPickerCancelled) return;
    // Saving will have the browser show the library again; nothing saves yet.
    ShowSymbolEditor();
}

std::optional<shell::LibraryIndexEntry> currentEntry() {
    const shell::SymbolLibraryBrowser* browser = shell::Program().windows.LibraryBrowser;
    return browser != nullptr ? browser->CurrentLibraryEntry() : std::nullopt;
}

// The browser's current symbol in the editor, named with all 25 characters of
// its entry; a system symbol is refused with its message.
void editSymbol() {
    const std::optional<shell::LibraryIndexEntry> entry = currentEntry();
    if (!entry || CheckSymbolEditable(entry->classType) == 0) return;
    shell::SymbolHandover& handover = shell::Program().symbols;
    handover.NewSymbolFlag = 0;
    handover.CurrentSymbolName = platform::text::fromCp1252(std::string_view(entry->name, sizeof entry->name));
    ShowSymbolEditor();
}

} // namespace symbol_editor_entry

void SymbolLibraryDiagramMenuFileSelect(int32_t index) {
    if (index == 0) {
        symbol_editor_entry::newSymbol();
        return;
    }
    shell::NotePendingCall("SymbolLibraryDiagramMenuFileSelect", index);
}

void SymbolLibraryMenuEditSelect(int32_t index) {
    if (index == 0) {
        symbol_editor_entry::editSymbol();
        return;
    }
    shell::NotePendingCall("SymbolLibraryMenuEditSelect", index);
}

} // namespace symbols
