// Finding shown symbols again in a held library, and saying what became of
// one that is not there as it was shown.

#include "app/base/shown_symbols.h"

#include "app/base/locked_files.h"
#include "app/base/program_state.h"
#include "app/base/symbol_library_files.h"
#include "app/base/symbol_library_index.h"
#include "app/base/symbol_library_messages.h"

#include <functional>
#include <string>
#include <utility>

namespace shell {
namespace {

// Without a symbol the report is about the library as a whole, under its current name; with one,
// the removed flag picks between gone and changed.
QString staleMessage(const std::optional<StaleSymbol>& symbol) {
    QString happened;
    if (!symbol) {
        happened = "The library '" + CurrentLibraryName().trimmed() + "' was changed";
    } else {
        happened = "'" + symbol->name + (symbol->removed ? "' was removed from the library" : "' was changed");
    }
    return happened + " in another Trellisande window; the library is shown as it is now.";
}

} // namespace

// Hashes the raw bytes of the entry and then the data block, with the offset zeroed in a copy so
// that a block which only moved keeps its fingerprint. std::hash promises equal results only
// within one run of the program, so a fingerprint is not for storing.
uint64_t SymbolFingerprint(const LibraryIndexEntry& entry, std::string_view data) {
    LibraryIndexEntry placeless = entry;
    placeless.dataOffset = 0;
    std::string bytes(reinterpret_cast<const char*>(&placeless), sizeof placeless);
    bytes.append(data);
    return std::hash<std::string>{}(bytes);
}

int32_t LibrarySymbolRef::numberIn(platform::kernel::FileHandle library, std::optional<StaleSymbol>& stale,
                                   int32_t& error) const {
    if (!m_shown) return m_number;
    // The name is looked up afresh, so the result may differ from the place on show: a symbol read
    // as number 5 and now found at 4 gives 4, provided its fingerprint still matches.
    const int32_t number = FindLibrarySymbolNumber(error, library, m_shown->name);
    if (error != 0) return 0;
    if (number <= 0) {
        stale = StaleSymbol{m_shown->name, true};
        return 0;
    }
    LibraryIndexEntry entry{};
    std::string data;
    ReadLibrarySymbolData(library, number, entry, data, error);
    if (error != 0) return 0;
    if (SymbolFingerprint(entry, data) == m_shown->fingerprint) return number;
    stale = StaleSymbol{m_shown->name, false};
    return 0;
}

std::vector<int32_t> FindListedSymbols(platform::kernel::FileHandle library, const LibrarySymbolList& list,
                                       std::optional<StaleSymbol>& stale, int32_t& error) {
    // The placeholder keeps numbers[n] in step with list[n]. Even an empty list gives {0}, so an
    // empty result means failure.
    std::vector<int32_t> numbers{0};
    for (size_t n = 1; n < list.size(); ++n) {
        numbers.push_back(list[n].numberIn(library, stale, error));
        if (stale || error != 0) return {};
    }
    return numbers;
}

bool LibraryHoldsAsShown(platform::kernel::FileHandle library, const std::vector<ShownSymbol>& shown) {
    int32_t error = 0;
    // The count catches symbols added meanwhile, which looking up the shown names alone would
    // miss.
    if (GetLibrarySymbolCount(library, error) != static_cast<int32_t>(shown.size()) || error != 0) return false;
    std::optional<StaleSymbol> stale;
    for (const ShownSymbol& symbol : shown) {
        if (LibrarySymbolRef(symbol).numberIn(library, stale, error) == 0) return false;
    }
    return true;
}

std::optional<ShownSymbol> CurrentShownSymbol() {
    const SymbolLibraryBrowser* browser = Program().windows.LibraryBrowser;
    if (browser == nullptr) return std::nullopt;
    return browser->ShownLibrarySymbol(browser->LibrarySelectionList().front());
}

bool StillAsShown(const QString& libraryPath, const ShownSymbol& symbol) {
    return ReportingStaleSymbol([&](std::optional<StaleSymbol>& stale) {
        using platform::kernel::FileLock;
        using platform::kernel::FileMode;
        platform::kernel::ScopedFile library;
        if (OpenLockedFile(library, libraryPath, FileMode::Read, FileLock::Shared) != 0) return true;
        int32_t error = 0;
        // The number is dropped, as only stale decides. A failed read leaves stale unset and so
        // passes, like a library that cannot be opened.
        LibrarySymbolRef(symbol).numberIn(library.handle(), stale, error);
        return !stale;
    });
}

// The message names the library as it was shown, before the window follows a rename.
void ReportStaleSymbol(const std::optional<StaleSymbol>& symbol) {
    StaleReportHold& hold = Program().staleReports;
    if (hold.holders > 0) {
        // The flag is separate from the symbol because a held report may have none. It is tested
        // before it is set, so a later report does not replace the first.
        if (!hold.pending) hold.symbol = symbol;
        hold.pending = true;
        return;
    }
    const QString message = staleMessage(symbol);
    if (SymbolLibraryBrowser* browser = Program().windows.LibraryBrowser) browser->FollowLibraryFile();
    ShowLibraryWarning(message);
}

HeldStaleReport::HeldStaleReport() { ++Program().staleReports.holders; }

HeldStaleReport::~HeldStaleReport() {
    StaleReportHold& hold = Program().staleReports;
    if (--hold.holders > 0 || !hold.pending) return;
    // Flag and symbol are both emptied before the report is made, so a holder that comes and goes
    // while the warning shows does not repeat it.
    hold.pending = false;
    ReportStaleSymbol(std::exchange(hold.symbol, std::nullopt));
}

} // namespace shell
