// A workplace for the library operations' tests: the program's folders in a
// fresh temporary folder, a current library name, the messages recorded, the
// engine started with the class table the build generates.
#pragma once

#include "app/base/program_state.h"
#include "app/base/symbol_library_files.h"
#include "platform/kernel/files.h"
#include "platform/user/message_box.h"
#include "tests/support/other_open.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

namespace library_tests {

// The two literals are joined at compile time, so TRELLISANDE_DATA_FOLDER must be defined as a
// string literal by the build.
inline const std::string kShippedLibraryFolder = TRELLISANDE_DATA_FOLDER "/Library";

// Create it before setting anything in Program(), since the constructor resets that shared state,
// and keep only one at a time, since the destructor resets it again. The temp and modified folders
// are set here only as paths; the constructor does not create them.
class LibraryWorkplace {
public:
    LibraryWorkplace() {
        shell::Program().reset();
        shell::ApplicationFolderPaths& folders = shell::Program().ApplicationFolders;
        folders.ApplicationDataFolder = QString::fromStdString(m_folder.path());
        folders.TempFolder = QString::fromStdString(m_folder.file("temp"));
        folders.ModifiedLibraryFolder = QString::fromStdString(m_folder.file("modified"));
        shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles].extra = "Test Library";
    }
    ~LibraryWorkplace() {
        // This setting lies in platform::kernel and not in Program(), so it needs a call of its
        // own beside the reset below.
        platform::kernel::failWritesAfter(0, 0);
        shell::Program().reset();
    }

    std::string file(const std::string& name) const { return m_folder.file(name); }
    QString path(const std::string& name) const { return QString::fromStdString(file(name)); }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& request : m_messages.requests()) texts.push_back(request.text);
        return texts;
    }
    const std::vector<platform::user::MessageBoxRequest>& requests() const { return m_messages.requests(); }
    void answerNext(int32_t button) { m_messages.answerNext(button); }

private:
    // Members are built before the constructor body and destroyed after the destructor body, so
    // the folder exists for as long as Program() holds its paths.
    testing_support::TemporaryFolder m_folder;
    platform::user::MessageBoxRecorder m_messages;
};

// The engine started afresh with the generated class table.
inline void startEngine() {
    // A failed ASSERT inside a helper returns from the helper only. The arrays below are then not
    // sized and the calling test carries on, unless it checks HasFatalFailure.
    LIBMAIN(0, 1, 0);
    ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
    SIZELADSYMBOLARRAY(0, 0);
    SIZELADDRAWPTRSARRAY(0, 0);
    SIZELADDRAWARRAY(0, 0);
}

using testing_support::OtherOpen;

// The library browser as the operations see it.
class BrowserStandIn : public shell::SymbolLibraryBrowser {
public:
    // Registers itself as the browser, so create it after the LibraryWorkplace, whose constructor
    // resets Program(). The destructor clears the pointer without comparing it, so two of these
    // must not overlap; without that step Program() would keep a pointer to a dead object.
    BrowserStandIn() { shell::Program().windows.LibraryBrowser = this; }
    ~BrowserStandIn() override { shell::Program().windows.LibraryBrowser = nullptr; }
    // Hands out a reference, so an operation can change the current symbol and the test reads the
    // new number from the field.
    int32_t& CurrentSymbolNumber() override { return current; }
    std::optional<shell::LibraryIndexEntry> CurrentLibraryEntry() const override { return std::nullopt; }
    std::optional<shell::LibraryIndexEntry> LoadedLibraryEntry(int32_t) const override { return std::nullopt; }
    std::optional<shell::ShownSymbol> ShownLibrarySymbol(int32_t) const override { return std::nullopt; }
    void ResetCopySelections() override { ++resets; }
    void RepaintLibrary() override { ++repaints; }
    const std::vector<int32_t>& LibrarySelectionList() const override { return selection; }
    const std::vector<int32_t>& DisplayedLibrarySymbols() const override { return displayed; }
    int32_t LoadedLibrarySymbolCount() const override { return 0; }
    void SetLibraryCopyMode(bool) override {}
    void MarkLibrarySymbol(int32_t) override {}
    void ClearLibrary() override {}
    int32_t LoadLibraryInSymbolLibrary(platform::kernel::FileHandle, float, float) override { return 0; }
    void ChooseLibraryByDescription(const QString&) override {}
    void RelistLibraries() override {}
    void FollowLibraryFile() override { ++follows; }

    // Both lists start with one element, so entry 0 can be read before a test fills them.
    std::vector<int32_t> selection{0};
    std::vector<int32_t> displayed{0};
    int32_t current = 0;
    int32_t resets = 0;
    int32_t repaints = 0;
    int32_t follows = 0;
};

} // namespace library_tests
