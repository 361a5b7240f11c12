/*
 * Writes a three-symbol library, notes symbols as a window would have shown them, rewrites the
 * file as another copy might, and checks how the difference is judged. The fixture's shown() gives
 * the remembered side, a trimmed name and a fingerprint of the entry and its data. It reads
 * whatever the file holds at that moment, so it has to run before the rewrite. The tests then look
 * up one symbol, compare the whole library, and try a copy on a symbol that is gone.
 */
#include "app/base/shown_symbols.h"

#include "app/base/symbol_library_files.h"
#include "app/base/symbol_library_index.h"
#include "tests/app/base/library_workplace.h"
#include "tests/support/library_builder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <optional>
#include <string>
#include <vector>

namespace {

using library_tests::BrowserStandIn;
using library_tests::LibraryWorkplace;
using testing_support::SymbolSpec;

// A, B and C, told apart by their objects.
const std::vector<SymbolSpec> kShownLibrary = {{"A", 1}, {"B", 2}, {"C", 3}};

class ShownSymbolsTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::writeLibrary(library(), kShownLibrary); }

    std::string library() const { return m_place.file("lib.slb"); }
    // Symbol n of the library as a window reading it now shows it.
    shell::ShownSymbol shown(int32_t n) const {
        platform::kernel::ScopedFile file;
        // An ASSERT leaves by a plain return, which a function returning a value cannot use, so a
        // failure here is recorded and the reading goes on.
        EXPECT_EQ(file.open(library(), platform::kernel::FileMode::Read), 0);
        shell::LibraryIndexEntry entry{};
        std::string data;
        int32_t error = 0;
        shell::ReadLibrarySymbolData(file.handle(), n, entry, data, error);
        EXPECT_EQ(error, 0);
        return {shell::LibraryEntryName(entry).trimmed(), shell::SymbolFingerprint(entry, data)};
    }

    LibraryWorkplace m_place;
};

// The library another copy left, and the symbol a command names: shown B,
// found wherever it stands now, or named as stale; a number as it stands.
TEST_F(ShownSymbolsTest, ASymbolIsFoundByItsNameAsShownOrNamedStale) {
    struct Case {
        const char* name;
        std::vector<SymbolSpec> now;
        bool byName;
        int32_t number;
        // Empty where the symbol must be found. Otherwise it is the expected stale->removed: true
        // when the name is gone, false when a symbol of that name, even in other capitals, is
        // there but does not match.
        std::optional<bool> staleRemoved;
    };
    // A stale symbol goes with number 0. After the move the file holds A, C, B, so B is found as
    // 3. The last case asks by plain number and gets 2 back, although C now stands there.
    const std::vector<Case> cases = {
        {"unchanged", kShownLibrary, true, 2, std::nullopt},
        {"moved by a removal before it", {{"A", 1}, {"C", 3}, {"B", 2}}, true, 3, std::nullopt},
        {"named in other capitals", {{"A", 1}, {"b", 2}, {"C", 3}}, true, 0, false},
        {"another symbol drawn anew", {{"A", 5}, {"B", 2}, {"C", 3}}, true, 2, std::nullopt},
        {"drawn anew", {{"A", 1}, {"B", 5}, {"C", 3}}, true, 0, false},
        {"removed", {{"A", 1}, {"C", 3}}, true, 0, true},
        {"a number as it stands", {{"A", 1}, {"C", 3}}, false, 2, std::nullopt},
    };
    // Taken once before the loop, since the first case already rewrites the file.
    const shell::ShownSymbol b = shown(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::writeLibrary(library(), c.now);
        const shell::LibrarySymbolRef wanted = c.byName ? shell::LibrarySymbolRef(b) : shell::LibrarySymbolRef(2);
        std::optional<shell::StaleSymbol> stale;
        int32_t error = 0;
        platform::kernel::ScopedFile file;
        ASSERT_EQ(file.open(library(), platform::kernel::FileMode::Read), 0);
        EXPECT_EQ(wanted.numberIn(file.handle(), stale, error), c.number);
        EXPECT_EQ(error, 0);
        // Fatal on a mismatch, because the expected value is dereferenced below whenever stale is
        // set.
        ASSERT_EQ(stale.has_value(), c.staleRemoved.has_value());
        if (stale) {
            EXPECT_EQ(stale->name, "B");
            EXPECT_EQ(stale->removed, *c.staleRemoved);
        }
    }
}

TEST_F(ShownSymbolsTest, ALibraryHoldsAsShownOnlyWithEverySymbolUnchangedAndNoOther) {
    const std::vector<shell::ShownSymbol> every = {shown(1), shown(2), shown(3)};
    struct Case {
        const char* name;
        std::vector<SymbolSpec> now;
        bool asShown;
    };
    // In the case with D added, A, B and C are all unchanged, so only the extra symbol can make
    // the answer false.
    const std::vector<Case> cases = {
        {"unchanged", kShownLibrary, true},
        {"in another order", {{"C", 3}, {"A", 1}, {"B", 2}}, true},
        {"a symbol added", {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 1}}, false},
        {"a symbol removed", {{"A", 1}, {"B", 2}}, false},
        {"a symbol drawn anew", {{"A", 1}, {"B", 2}, {"C", 4}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::writeLibrary(library(), c.now);
        platform::kernel::ScopedFile file;
        ASSERT_EQ(file.open(library(), platform::kernel::FileMode::Read), 0);
        EXPECT_EQ(shell::LibraryHoldsAsShown(file.handle(), every), c.asShown);
    }
}

// An operation on a symbol that is no longer there as shown changes nothing,
// has the window show the library as it is, and says what happened.
TEST_F(ShownSymbolsTest, AnOperationOnAStaleSymbolChangesNothingAndSaysSo) {
    // B is remembered as symbol 2 before the rewrite. Afterwards number 2 is C, so going by
    // position would copy the wrong symbol instead of refusing.
    const shell::LibrarySymbolList list{0, shown(2)};
    testing_support::writeLibrary(library(), {{"A", 1}, {"C", 3}});
    const QString copy = m_place.path("copy.tmp");
    BrowserStandIn browser;
    EXPECT_EQ(shell::CopySymbolsToCopyFile(m_place.path("lib.slb"), copy, list, -1, 0), -1);
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(browser.follows, 1);
    EXPECT_EQ(m_place.messages(),
              std::vector<std::string>{"'B' was removed from the library in another Trellisande window; the library "
                                       "is shown as it is now."});
}

} // namespace
