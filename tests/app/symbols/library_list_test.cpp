/*
 * Checks how a folder's symbol libraries are listed in a combo box or a list box. The fixture
 * writes five files, three of which belong in the list, and each test loads them through
 * LoadSymbolLibraryList and compares the sorted texts. Message boxes go to a recorder, so a
 * duplicate-name warning becomes a count and a text.
 */
#include "app/symbols/library_list.h"

#include "app/base/program_state.h"
#include "platform/user/message_box.h"
#include "tests/support/library_builder.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QComboBox>
#include <QListWidget>
#include <fstream>
#include <memory>
#include <gtest/gtest.h>

namespace {

class SymbolLibraryList : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        testing_support::writeLibrary(m_folder.file("one.slb"), {{"A"}}, "Single");
        testing_support::writeLibrary(m_folder.file("twin.slb"), {}, "Twin");
        // The upper-case extension must still match, and the repeated title Twin is what sets off
        // the duplicate warning.
        testing_support::writeLibrary(m_folder.file("TWIN2.SLB"), {}, "Twin");
        // Right extension but no valid content, so only reading the file can rule it out;
        // other.lib is the reverse case.
        std::ofstream(m_folder.file("bad.slb")) << std::string(300, 'x');
        testing_support::writeLibrary(m_folder.file("other.lib"), {}, "Not Listed");
        m_list = std::make_unique<QComboBox>();
        m_list->resize(400, 20);
    }
    QStringList items() const {
        QStringList texts;
        for (int n = 0; n < m_list->count(); ++n) texts << m_list->itemText(n);
        // Sorting makes the comparisons independent of listing order; capitals sort first, hence
        // TWIN2.SLB before one.slb.
        texts.sort();
        return texts;
    }
    QString folder() const { return QString::fromStdString(m_folder.path()); }

    testing_support::TemporaryFolder m_folder;
    platform::user::MessageBoxRecorder m_messages;
    std::unique_ptr<QComboBox> m_list;
};

TEST_F(SymbolLibraryList, ListsTheLibrariesOfTheFolderInEachDisplayMode) {
    QString path = folder();
    symbols::LoadSymbolLibraryList(m_list.get(), path, 2, true);
    EXPECT_EQ(items(), (QStringList{"Single", "Twin", "Twin"})) << "the invalid file is left out";
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text,
              "There are two or more libraries being loaded that have the same name of TWIN. Having the same name "
              "may cause the symbols to be displayed incorrectly. Use the RENAME LIBRARY feature in the FILE menu of "
              "the symbol library to rename one or more of the libraries.");
    symbols::LoadSymbolLibraryList(m_list.get(), path, 1, false);
    EXPECT_EQ(items(), (QStringList{"TWIN2.SLB", "one.slb", "twin.slb"}));
    // The recorder keeps its requests for the whole test, so an unchanged count of 1 means this
    // load added none.
    EXPECT_EQ(m_messages.requests().size(), 1u) << "no warning when it is off";
    symbols::LoadSymbolLibraryList(m_list.get(), path, 0, false);
    EXPECT_EQ(items(), (QStringList{"TWIN2.SLB [Twin]", "one.slb [Single]", "twin.slb [Twin]"}));
}

TEST_F(SymbolLibraryList, AListBoxListsTheSameLibraries) {
    QString path = folder();
    symbols::LoadSymbolLibraryList(m_list.get(), path, 3, false);
    QListWidget box;
    box.resize(m_list->size());
    // A stale entry that loading has to remove, or the texts would differ from the combo box's.
    box.addItem("left over");
    symbols::LoadSymbolLibraryList(&box, path, 3, true);
    QStringList texts;
    for (int n = 0; n < box.count(); ++n) texts << box.item(n)->text();
    texts.sort();
    EXPECT_EQ(texts, items());
    EXPECT_EQ(m_messages.requests().size(), 1u) << "the same duplicate warning";
}

TEST_F(SymbolLibraryList, AnEmptyFolderIsTheSymbolLibrariesFolder) {
    shell::Program().ApplicationFolders.SymbolLibrariesFolder = folder();
    QString path;
    symbols::LoadSymbolLibraryList(m_list.get(), path, 2, false);
    EXPECT_EQ(path, folder());
    EXPECT_EQ(m_list->count(), 3);
    // The program state outlives the test, so the folder is cleared for the tests that follow.
    shell::Program().ApplicationFolders.SymbolLibrariesFolder.clear();
}

} // namespace
