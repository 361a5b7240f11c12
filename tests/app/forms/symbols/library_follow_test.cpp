// The library window beside another running copy of the program, played by a
// process that changes the library files: the window shows each change at
// once, keeping its selection by the symbols' names, and its commands act on
// the symbols they name, or on none, also while the window has not caught up
// with a change yet.

#include "app/base/progress_window.h"
#include "app/base/symbol_library_index.h"
#include "app/symbols/symbols_window_port.h"
#include "tests/app/forms/symbols/library_window_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/library_builder.h"
#include "tests/support/other_copy.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/recorded_progress.h"
#include "tests/support/scripted_input.h"
#include "tests/support/wait_until.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using library_window_tests::LibraryWindowTest;
using platform::user::IDYES;
using testing_support::otherCopyChanges;

const QString kTest = QStringLiteral("Test Library");
const QStringList kFour = {"S1", "S2", "S3", "S4"};
const QStringList kBothListed = {"Other Library", kTest};

// A symbols port that notes whether the symbol editor was asked for.
class EditorOpenings : public symbols::SymbolsWindowPort {
public:
    void ShowClassColorDescriptions() override {}
    void ShowClassPicker() override {}
    void ShowSymbolEditor() override { ++openings; }
    symbols::SymbolSaveAsAnswer ShowSymbolSaveAs() override { return {}; }
    void ShowSymbolProperties() override {}
    void ShowCreateLibrary(int32_t, const QString&, const QString&) override {}
    int openings = 0;
};

class LibraryFollow : public LibraryWindowTest {
protected:
    void SetUp() override {
        LibraryWindowTest::SetUp();
        QDir().mkpath(shell::Program().ApplicationFolders.TempFolder);
        showFreshLibraries();
    }

    // The test library S1 to S4 shown with S2 current, beside another library.
    void showFreshLibraries() {
        QFile::remove(path("TRASH_CA.SLB"));
        writeLibrary("lib.slb", contacts(4));
        writeLibrary("other.slb", {{"O1"}}, "Other Library");
        m_window->ClearLibrary();
        load("Test Library");
        click(2);
    }

    QString path(const std::string& name) const { return m_place.path(name); }
    void click(int32_t position, std::vector<int32_t> keys = {}) {
        testing_support::ScriptedInput input;
        input.play({{1, std::move(keys), m_window->Picture1, cellPoint(position), 2}});
    }
    void mark(int32_t position) { click(position, {platform::user::VK_SHIFT}); }

    // The names of the shown cells, in display order.
    QStringList shown() const {
        QStringList names;
        for (int32_t position = 1; position <= m_window->LibraryDisplayCount; ++position) {
            const int32_t entry = m_window->LibraryDisplayList[static_cast<size_t>(position)];
            names << shell::LibraryEntryName(m_window->LibraryIndexEntries[static_cast<size_t>(entry)]).trimmed();
        }
        return names;
    }
    QString selection() const { return m_window->lblSymbolName->text().trimmed(); }
    // The objects of the current symbol's picture; -1 without one.
    int32_t currentObjects() const {
        const int32_t entry = m_window->LibrarySelection[0];
        if (entry < 1 || entry > static_cast<int32_t>(m_window->LibraryPictureRanges.size())) return -1;
        const symbols::PictureRange range = m_window->LibraryPictureRanges[static_cast<size_t>(entry - 1)];
        return range.last - range.first + 1;
    }
    QStringList listed() const {
        const QComboBox* list = m_window->lstLibraries;
        QStringList items;
        for (int n = 0; n < list->count(); ++n) items << list->itemText(n).trimmed();
        return items;
    }
    // The symbol names a library or copy-data file holds; "<none>" without the file.
    QStringList namesIn(const std::string& name) const {
        platform::kernel::ScopedFile file;
        if (file.open(m_place.file(name), platform::kernel::FileMode::Read) != 0) return {"<none>"};
        std::vector<shell::LibraryIndexEntry> entries;
        int32_t count = 0;
        int32_t error = 0;
        if (name.ends_with(".TMP")) {
            const QByteArray bytes = testing_support::fileBytes(path(name));
            const int16_t items = *reinterpret_cast<const int16_t*>(bytes.constData() + shell::kCopyDataCountPosition);
            qsizetype at = shell::kFirstCopyDataItemPosition;
            for (int16_t n = 0; n < items; ++n) {
                shell::LibraryIndexEntry entry{};
                std::memcpy(&entry, bytes.constData() + at, sizeof entry);
                entries.push_back(entry);
                at += static_cast<qsizetype>(sizeof entry) + entry.dataLength;
            }
        } else {
            shell::ReadLibraryIndex(file.handle(), entries, count, error);
            entries.erase(entries.begin());
        }
        QStringList names;
        for (const shell::LibraryIndexEntry& entry : entries) names << shell::LibraryEntryName(entry).trimmed();
        return names;
    }
    std::string lastMessage() const { return messages().empty() ? std::string() : messages().back(); }
};

// Each change shows without any command here: the cells, the current symbol
// kept by its name or let go with its name where it went, and the list of
// the folder's libraries.
TEST_F(LibraryFollow, AnotherCopysChangeShowsAtOnceKeepingTheSelectionByName) {
    struct Case {
        const char* name;
        const char* change;
        const char* file;
        const char* argument;
        QStringList shown;
        QString selection;
        int32_t currentObjects;
        QStringList listed;
        QString library;
    };
    const std::vector<Case> cases = {
        {"the current symbol removed", "remove", "lib.slb", "S2", {"S1", "S3", "S4"}, "", -1, kBothListed, kTest},
        {"a symbol before it removed", "remove", "lib.slb", "S1", {"S2", "S3", "S4"}, "S2", 1, kBothListed, kTest},
        {"a symbol added", "add", "lib.slb", "S9", kFour + QStringList{"S9"}, "S2", 1, kBothListed, kTest},
        {"the current symbol drawn anew", "change", "lib.slb", "S2", kFour, "S2", 5, kBothListed, kTest},
        {"the library emptied", "empty", "lib.slb", "Test Library", {}, "", -1, kBothListed, kTest},
        {"the library renamed", "describe", "lib.slb", "Motoren neu", kFour, "S2", 1,
         {"Motoren neu", "Other Library"}, "Motoren neu"},
        {"another library renamed", "describe", "other.slb", "Antriebe", kFour, "S2", 1, {"Antriebe", kTest}, kTest},
        {"a trash made", "empty", "TRASH_CA.SLB", "TRASH CAN", kFour, "S2", 1,
         {"Other Library", "TRASH CAN", kTest}, kTest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showFreshLibraries();
        ASSERT_EQ(selection(), "S2");
        ASSERT_TRUE(otherCopyChanges(c.change, path(c.file), c.argument));
        EXPECT_TRUE(testing_support::waitUntil([&] {
            return shown() == c.shown && selection() == c.selection && currentObjects() == c.currentObjects &&
                   listed() == c.listed;
        })) << "shown " << shown().join(',').toStdString() << ", selection '" << selection().toStdString()
            << "' of " << currentObjects() << " objects, listed " << listed().join(',').toStdString();
        EXPECT_EQ(m_window->lstLibraries->currentText().trimmed(), c.library) << "the list names the shown library";
        EXPECT_EQ(m_window->windowTitle().section(',', 0, 0), "Symbol Library - " + c.library);
        EXPECT_TRUE(messages().empty()) << lastMessage();
    }
}

// The library's file went: the window says so and shows no library, rather
// than a library that is not there.
TEST_F(LibraryFollow, AShownLibraryDeletedElsewhereIsReportedAndLetGo) {
    ASSERT_TRUE(otherCopyChanges("delete", path("lib.slb"), "-"));
    EXPECT_TRUE(testing_support::waitUntil([&] { return listed() == QStringList{"Other Library"}; }));
    EXPECT_EQ(m_window->windowTitle(), "Symbol Library (No Library Loaded)");
    EXPECT_EQ(selection(), "");
    EXPECT_EQ(lastMessage(), "The library 'Test Library' is no longer in the library folder: another Trellisande "
                             "window or another program deleted or moved it.");
}

// The other copy changed the library just before the command, so the window
// still shows the library as it was: the command finds its symbols by name,
// and one that went or was drawn anew is left alone with a message saying so.
TEST_F(LibraryFollow, ACommandOnAViewBehindTheFileActsOnTheSymbolItNamesOrOnNone) {
    const std::string removedS2 = "'S2' was removed from the library in another Trellisande window; the library is "
                                  "shown as it is now.";
    const std::string changedS2 = "'S2' was changed in another Trellisande window; the library is shown as it is now.";
    const QStringList none = {"<none>"};
    struct Case {
        const char* name;
        int32_t marked;  // the position marked, 0 for none
        int32_t current;
        const char* change;
        const char* argument;
        int32_t command;
        QStringList library;
        QStringList trash;
        QStringList clipboard;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"delete, another symbol removed", 2, 1, "remove", "S1", 24, {"S3", "S4"}, {"S2"}, none, ""},
        {"delete, the symbol removed", 2, 1, "remove", "S2", 24, {"S1", "S3", "S4"}, none, none, removedS2},
        {"delete, the symbol drawn anew", 2, 1, "change", "S2", 24, kFour, none, none, changedS2},
        {"cut, another symbol removed", 2, 1, "remove", "S1", 21, {"S3", "S4"}, none, {"S2"}, ""},
        {"copy, another symbol removed", 3, 1, "remove", "S1", 22, {"S2", "S3", "S4"}, none, {"S3"}, ""},
        {"copy, the symbol removed", 2, 1, "remove", "S2", 22, {"S1", "S3", "S4"}, none, none, removedS2},
        {"paste, another symbol removed", 0, 2, "remove", "S1", 23, {"P1", "S2", "S3", "S4"}, none, {"P1"}, ""},
        {"paste, the symbol removed", 0, 2, "remove", "S2", 23, {"S1", "S3", "S4"}, none, {"P1"}, removedS2},
        {"edit, the symbol drawn anew", 0, 2, "change", "S2", 20, kFour, none, none, changedS2},
    };
    auto editor = std::make_shared<EditorOpenings>();
    shell::Program().windows.SymbolsWindows = editor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showFreshLibraries();
        QFile::remove(path("temp/SL_Copy.TMP"));
        if (c.command == 23) {
            testing_support::writeNewFile(m_place.file("temp/SL_Copy.TMP"), testing_support::copyDataBytes({{"P1"}}));
        }
        click(c.current);
        if (c.marked > 0) mark(c.marked);
        editor->openings = 0;
        if (c.command == 24) m_place.answerNext(IDYES);
        const size_t asked = messages().size();
        ASSERT_TRUE(otherCopyChanges(c.change, path("lib.slb"), c.argument));
        fire(c.command);
        EXPECT_EQ(namesIn("lib.slb"), c.library);
        EXPECT_EQ(namesIn("TRASH_CA.SLB"), c.trash);
        EXPECT_EQ(namesIn("temp/SL_Copy.TMP"), c.clipboard);
        const bool questioned = c.command == 24;
        EXPECT_EQ(messages().size(), asked + (questioned ? 1 : 0) + (c.message.empty() ? 0 : 1));
        if (!c.message.empty()) {
            EXPECT_EQ(lastMessage(), c.message);
        }
        EXPECT_EQ(editor->openings, c.command == 20 && c.message.empty() ? 1 : 0);
        EXPECT_TRUE(testing_support::waitUntil([&] { return shown() == c.library; }))
            << "shown " << shown().join(',').toStdString();
    }
}

// Progress windows that note, as each is dropped, how many messages had been shown.
class EndNotingProgress : public shell::ProgressWindowLoader {
public:
    explicit EndNotingProgress(std::function<size_t()> shown) : m_shown(std::move(shown)) {}
    std::unique_ptr<shell::ProgressWindow> LoadProgressWindow() override {
        return std::make_unique<Window>(m_values, [this] { shownAtEnd.push_back(m_shown()); });
    }
    std::vector<size_t> shownAtEnd;

private:
    class Window : public testing_support::RecordedProgress {
    public:
        Window(std::vector<float>& values, std::function<void()> dropped)
            : RecordedProgress(values), m_dropped(std::move(dropped)) {}
        ~Window() override { m_dropped(); }

    private:
        std::function<void()> m_dropped;
    };
    std::function<size_t()> m_shown;
    std::vector<float> m_values;
};

// A delete whose symbol another copy removed meanwhile is refused once its
// progress window is gone, not beside it.
TEST_F(LibraryFollow, ADeleteRaceIsRefusedOnceItsProgressWindowIsGone) {
    auto progress = std::make_shared<EndNotingProgress>([this] { return messages().size(); });
    shell::Program().windows.ProgressWindows = progress;
    click(1);
    mark(2);
    m_place.answerNext(IDYES);
    const size_t asked = messages().size();
    ASSERT_TRUE(otherCopyChanges("remove", path("lib.slb"), "S2"));
    fire(24);
    ASSERT_EQ(messages().size(), asked + 2) << "the question, then the refusal";
    const std::vector<size_t>& ends = progress->shownAtEnd;
    EXPECT_FALSE(ends.empty());
    EXPECT_TRUE(std::all_of(ends.begin(), ends.end(), [asked](size_t shown) { return shown == asked + 1; }))
        << "every progress window went before the refusal: " << ::testing::PrintToString(ends);
}

// Deleting a library or emptying the trash acts on the whole library as the
// window shows it: a library another copy changed meanwhile stays as it is.
TEST_F(LibraryFollow, DeletingALibraryOrEmptyingTheTrashBehindTheFileChangesNothing) {
    const std::string changed = "The library 'Test Library' was changed in another Trellisande window; the library "
                                "is shown as it is now.";
    struct Case {
        const char* name;
        const char* file;
        const char* change;
        const char* argument;
        QStringList after;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a symbol added", "lib.slb", "add", "S9", kFour + QStringList{"S9"}, changed},
        {"a symbol removed", "lib.slb", "remove", "S4", {"S1", "S2", "S3"}, changed},
        {"a symbol sent to the trash", "TRASH_CA.SLB", "add", "S7", {"Old1", "S7"},
         "The library 'TRASH CAN' was changed in another Trellisande window; the library is shown as it is now."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showFreshLibraries();
        const bool trash = std::string(c.file) == "TRASH_CA.SLB";
        if (trash) {
            writeLibrary("TRASH_CA.SLB", {{"Old1"}}, "TRASH CAN");
            m_window->ChooseLibraryByDescription("TRASH CAN");
        }
        ASSERT_TRUE(otherCopyChanges(c.change, path(c.file), c.argument));
        m_place.answerNext(IDYES);
        fire(13);
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(namesIn(c.file), c.after);
        if (!trash) {
            EXPECT_EQ(namesIn("TRASH_CA.SLB"), QStringList{"<none>"});
        }
        EXPECT_TRUE(testing_support::waitUntil([&] { return shown() == c.after; }))
            << "shown " << shown().join(',').toStdString();
    }
}

// The list still names a library the other copy renamed: choosing it says
// what happened and keeps the library shown.
TEST_F(LibraryFollow, ChoosingALibraryRenamedElsewhereKeepsTheShownOne) {
    ASSERT_TRUE(otherCopyChanges("describe", path("other.slb"), "Antriebe"));
    emit m_window->lstLibraries->textActivated("Other Library");
    EXPECT_EQ(lastMessage(), "The library 'Other Library' is no longer in the library folder: another Trellisande "
                             "window renamed or deleted it. The list shows the libraries there now.");
    EXPECT_EQ(m_window->windowTitle().section(',', 0, 0), "Symbol Library - Test Library");
    EXPECT_EQ(shown(), kFour);
    EXPECT_EQ(selection(), "S2");
    EXPECT_EQ(listed(), (QStringList{"Antriebe", "Test Library"}));
    EXPECT_EQ(m_window->lstLibraries->currentText().trimmed(), "Test Library");
}

} // namespace
