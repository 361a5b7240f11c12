// Opening the symbol editor from the library browser: the handover set for a
// new symbol or for the current one, then the class picker and the editor.

#include "app/symbols/symbol_editor_entry.h"

#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/shown_symbols.h"
#include "app/base/symbol_library_files.h"
#include "app/symbols/symbol_editor_symbol.h"
#include "app/symbols/symbols_window_port.h"
#include "platform/text/cp1252.h"

#include <optional>
#include <string_view>

namespace symbols {

namespace symbol_editor_entry {

std::optional<shell::LibraryIndexEntry> currentEntry() {
    const shell::SymbolLibraryBrowser* browser = shell::Program().windows.LibraryBrowser;
    return browser != nullptr ? browser->CurrentLibraryEntry() : std::nullopt;
}

} // namespace symbol_editor_entry

void OpenEditorForNewSymbol() {
    shell::SymbolHandover& handover = shell::Program().symbols;
    handover.NewSymbolFlag = 1;
    handover.CurrentSymbolName.clear();
    ShowClassPicker();
    if (handover.ClassPickerCancelled) return;
    // Saving has the browser show the library again.
    ShowSymbolEditor();
}

// The editor's symbol is named with all 25 characters of its entry. A
// symbol another running copy removed or changed since the browser showed it
// is not opened: the editor would show another one under its name.
void OpenEditorForCurrentSymbol() {
    const std::optional<shell::LibraryIndexEntry> entry = symbol_editor_entry::currentEntry();
    if (!entry || CheckSymbolEditable(entry->classType) == 0) return;
    const shell::RecentFile& library = shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles];
    const std::optional<shell::ShownSymbol> shown = shell::CurrentShownSymbol();
    if (!shown || !shell::StillAsShown(shell::CombinePath(library.folder, library.name), *shown)) return;
    shell::SymbolHandover& handover = shell::Program().symbols;
    handover.NewSymbolFlag = 0;
    handover.CurrentSymbolName = platform::text::fromCp1252(std::string_view(entry->name, sizeof entry->name));
    ShowSymbolEditor();
}

} // namespace symbols
