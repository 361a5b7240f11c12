// Symbols as the library window showed them, which the library operations
// find again under their own lock: another running copy of the program may
// have removed, added or changed symbols since the window read the library,
// so a command names its symbols by name and by what the library held under
// that name, never by their place in the library.
#pragma once

#include "app/base/symbol_library_format.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace shell {

// A symbol as the window read it: its name (trimmed) and the fingerprint of
// its entry and data block.
struct ShownSymbol {
    QString name;
    uint64_t fingerprint = 0;
};

// The fingerprint of a symbol: its entry but for the place of its block,
// which moves when other symbols go, and its data block.
uint64_t SymbolFingerprint(const LibraryIndexEntry& entry, std::string_view data);

// A shown symbol the library no longer holds as it was shown.
struct StaleSymbol {
    QString name;
    bool removed = false;  // no symbol of that name; else it was drawn anew
};

// A symbol an operation acts on: an entry number as it stands (0 for none),
// or a symbol as the window showed it, whose number is found when the
// operation holds the library.
class LibrarySymbolRef {
public:
    LibrarySymbolRef(int32_t number) : m_number(number) {}  // NOLINT(google-explicit-constructor)
    LibrarySymbolRef(ShownSymbol shown) : m_shown(std::move(shown)) {}  // NOLINT(google-explicit-constructor)

    // The symbol's number in the open library now: a number as it stands; a
    // shown symbol's when the library holds it unchanged, else 0 with stale
    // set. A failed read gives 0 with the index routines' error.
    int32_t numberIn(platform::kernel::FileHandle library, std::optional<StaleSymbol>& stale, int32_t& error) const;

private:
    int32_t m_number = 0;
    std::optional<ShownSymbol> m_shown;
};

// A list of symbols: elements 1 and up; element 0 is not part of it.
using LibrarySymbolList = std::vector<LibrarySymbolRef>;

// The list's numbers in the open library now (element 0 kept as 0); empty,
// with stale set or the error of a failed read, when one cannot be found.
std::vector<int32_t> FindListedSymbols(platform::kernel::FileHandle library, const LibrarySymbolList& list,
                                       std::optional<StaleSymbol>& stale, int32_t& error);

// Whether the open library holds exactly the shown symbols, each unchanged;
// a library that cannot be read is not.
bool LibraryHoldsAsShown(platform::kernel::FileHandle library, const std::vector<ShownSymbol>& shown);

// The library window's current symbol as it shows it; none without one.
std::optional<ShownSymbol> CurrentShownSymbol();

// Whether the library at the path still holds the symbol as shown, looked
// up under a shared lock; one that is gone or changed is reported. A library
// that cannot be opened now passes, for the reader that follows to say why.
bool StillAsShown(const QString& libraryPath, const ShownSymbol& symbol);

// Has the library window show the library as it is now, then says what
// became of the symbol (or, without one, of the current library); while a
// HeldStaleReport lives, only once the last one ends.
void ReportStaleSymbol(const std::optional<StaleSymbol>& symbol);

// The report of a stale symbol held back while one lives (the first, should
// there be several).
struct StaleReportHold {
    int32_t holders = 0;
    bool pending = false;
    std::optional<StaleSymbol> symbol;
};

// Holds back the reports of stale symbols while it lives and makes the one
// held when it ends: a command declares it before the progress window it
// shows, which is then gone by the time the report shows.
class HeldStaleReport {
public:
    HeldStaleReport();
    ~HeldStaleReport();
    HeldStaleReport(const HeldStaleReport&) = delete;
    HeldStaleReport& operator=(const HeldStaleReport&) = delete;
};

// Runs an operation that holds its files only while it runs, given where to
// note a stale symbol, and reports one it noted once the files are closed.
template <class Operation>
auto ReportingStaleSymbol(Operation operation) {
    std::optional<StaleSymbol> stale;
    const auto result = operation(stale);
    if (stale) ReportStaleSymbol(stale);
    return result;
}

} // namespace shell
