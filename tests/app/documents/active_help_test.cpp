// The help pane's topics and the help folder's upkeep: the index's names,
// unused topic files reported or removed one by one, the user's help folder
// before the shipped one, topics shown once per name with their leading
// bytes skipped, the debug line and the layout.

#include "app/documents/help/active_help.h"

#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "platform/user/message_box.h"
#include "tests/support/help_topics.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QFile>
#include <QLabel>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using shell::Program;
using testing_support::TemporaryFolder;

// Runs each test against a temporary help folder. The folder paths and the pane's topic state live
// in the global Program(), so both ends of a test reset them, and message boxes land in a recorder
// whose texts the tests compare.
class ActiveHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        Program().ApplicationFolders.ActiveHelpFolder = QString::fromStdString(m_folder.path());
        Program().activeHelp = {};
    }
    // Program() outlives the test, so the paths, the topic state and the printer hook that a test
    // body may set are put back here; the next test would otherwise start with them.
    void TearDown() override {
        LOADACTIVEHELPINDEXFILE("");
        Program().ApplicationFolders.ActiveHelpFolder.clear();
        Program().ApplicationFolders.ApplicationDataFolder.clear();
        Program().ApplicationFolders.UserDataFolder.clear();
        Program().activeHelp = {};
        Program().seams.DefaultPrinterName = nullptr;
    }

    // The name may hold subfolders, which are created first because QFile does not make them. An
    // existing file is replaced, so a test can rewrite its index. A failed open ends only this
    // helper, not the calling test.
    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(m_folder.file(name)).parent_path());
        QFile file(QString::fromStdString(m_folder.file(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    void writeIndex(const std::string& lines) const { write("Active Help Index.dat", lines); }
    QString path(const std::string& name) const { return QString::fromStdString(m_folder.file(name)); }
    void writeTopic(const std::string& name, const QString& text) const {
        testing_support::WriteHelpTopic(path(name + ".txw"), text);
    }
    void loadIndex() const { LOADACTIVEHELPINDEXFILE(m_folder.file("Active Help Index.dat").c_str()); }
    // The texts come in the order the boxes were asked for, and nothing here clears them, so a
    // second call also returns the earlier ones.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& request : m_messages.requests()) texts.push_back(request.text);
        return texts;
    }

    TemporaryFolder m_folder;
    platform::user::MessageBoxRecorder m_messages;
};

TEST_F(ActiveHelpTest, TheIndexGivesTheNamesOfItsWholeLines) {
    EXPECT_EQ(documents::ReadActiveHelpIndex(), -1) << "no index file";
    // Four lines are dropped: id 0, a blank name, no comma and an id that is no number. Of " 12 ,
    // name ,x" the name is trimmed and the third field ignored, which leaves "name" and "c".
    writeIndex("0,a\r\n5,  \r\n7\r\nx,b\r\n 12 , name ,x\r\n13,c\r\n");
    EXPECT_EQ(documents::ReadActiveHelpIndex(), 2);
    EXPECT_EQ(documents::ReadActiveHelpIndexNames().names, (QStringList{"name", "c"}));
}

TEST_F(ActiveHelpTest, UnusedTopicFilesAreReportedOrRemovedEachByItsOwnName) {
    writeIndex("1,a\r\n2,b\r\n");
    // B.TXW belongs to the entry "b" despite its letter case, and d.txt has another extension.
    // "*.txw" is a real file name: taken as a pattern when deleting, it would sweep away a.txw
    // too.
    const std::set<std::string> files = {"a.txw", "B.TXW", "c.txw", "*.txw", "d.txt"};
    for (const std::string& name : files) write(name, "TW");
    write("sub/e.txw", "TW");

    // With 1 the unused files are only reported, with 0 they are deleted, so the report has to run
    // while they still exist.
    documents::RemoveUnusedActiveHelpFiles(1);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Unused File: *.txw", "Unused File: c.txw"}));
    EXPECT_EQ(m_folder.entries(), (std::set<std::string>{"Active Help Index.dat", "a.txw", "B.TXW", "c.txw", "*.txw",
                                                          "d.txt", "sub"}))
        << "a report deletes nothing";

    documents::RemoveUnusedActiveHelpFiles(0);
    EXPECT_EQ(m_folder.entries(),
              (std::set<std::string>{"Active Help Index.dat", "a.txw", "B.TXW", "d.txt", "sub"}));
    EXPECT_TRUE(std::filesystem::exists(m_folder.file("sub/e.txw"))) << "only the help folder itself is looked at";

    // Neither an empty index nor one whose only line has id 0 yields a name. Judged by such a
    // list, each topic would count as unused and the folder would be emptied. c.txw is written
    // anew because the removal above took it.
    for (const char* index : {"", "0,a\r\n"}) {
        write("c.txw", "TW");
        writeIndex(index);
        documents::RemoveUnusedActiveHelpFiles(0);
        EXPECT_TRUE(std::filesystem::exists(m_folder.file("c.txw"))) << "an index without names deletes nothing";
    }
    std::filesystem::remove(m_folder.file("Active Help Index.dat"));
    documents::RemoveUnusedActiveHelpFiles(0);
    EXPECT_TRUE(std::filesystem::exists(m_folder.file("c.txw"))) << "a missing index deletes nothing";
}

TEST_F(ActiveHelpTest, ALinkIsRemovedAsALinkAndItsTargetKept) {
    writeIndex("1,a\r\n");
    write("a.txw", "TW");
    // The link's own name is not in the index but its target's is. Deleting through the resolved
    // path would take a.txw, a topic in use, and leave the link dangling.
    std::filesystem::create_symlink(m_folder.file("a.txw"), m_folder.file("old.txw"));
    documents::RemoveUnusedActiveHelpFiles(0);
    EXPECT_FALSE(std::filesystem::is_symlink(m_folder.file("old.txw")));
    EXPECT_TRUE(std::filesystem::exists(m_folder.file("a.txw")));
}

TEST_F(ActiveHelpTest, EntriesWithoutATopicFileAreListed) {
    writeIndex("1,a\r\n2,Bee\r\n3,gone\r\n");
    write("a.txw", "TW");
    write("bee.TXW", "TW");
    // The hook answers with an empty printer name, so the listing does not depend on the printers
    // of the machine; TearDown sets it back to null.
    Program().seams.DefaultPrinterName = [] { return QString(); };
    documents::ListUnresolvedActiveHelpEntries();
    EXPECT_EQ(messages(), std::vector<std::string>{"Unresolved: gone"}) << "a name is found ignoring letter case";
}

// A downloaded index and its topics in the user's help folder come before
// the shipped ones; only the user's topics are ever removed.
TEST_F(ActiveHelpTest, TheUsersHelpFolderIsReadFirstAndOnlyItLosesUnusedTopics) {
    // The two data folders hold their topics in an "Active Help" subfolder, while ActiveHelpFolder
    // names the shipped help folder itself.
    Program().ApplicationFolders.ApplicationDataFolder = path("shared");
    Program().ApplicationFolders.UserDataFolder = path("user");
    Program().ApplicationFolders.ActiveHelpFolder = path("shared/Active Help");
    write("shared/Active Help/Active Help Index.dat", "1,a\r\n");
    write("shared/Active Help/a.txw", "TW");
    write("shared/Active Help/old.txw", "TW");
    write("user/Active Help/Active Help Index.dat", "1,a\r\n2,Bee\r\n3,gone\r\n");
    write("user/Active Help/bee.TXW", "TW");
    write("user/Active Help/stale.txw", "TW");

    // Three names can only come from the user's index, as the shipped one lists just "a". Of
    // these, "a" resolves in the shipped folder and "Bee" in the user's.
    EXPECT_EQ(documents::ReadActiveHelpIndexNames().names, (QStringList{"a", "Bee", "gone"}));
    Program().seams.DefaultPrinterName = [] { return QString(); };
    documents::ListUnresolvedActiveHelpEntries();
    EXPECT_EQ(messages(), std::vector<std::string>{"Unresolved: gone"}) << "a topic of either folder resolves";
    documents::RemoveUnusedActiveHelpFiles(0);
    EXPECT_FALSE(std::filesystem::exists(m_folder.file("user/Active Help/stale.txw")));
    EXPECT_TRUE(std::filesystem::exists(m_folder.file("user/Active Help/bee.TXW")));
    EXPECT_TRUE(std::filesystem::exists(m_folder.file("shared/Active Help/old.txw")))
        << "the shipped folder is only read";
}

// Adds the document controls with the help pane and an index already loaded. The window is
// declared before the controls that are built on it, so it is destroyed after them.
class ActiveHelpPaneTest : public ActiveHelpTest {
protected:
    void SetUp() override {
        ActiveHelpTest::SetUp();
        m_window.resize(400, 300);
        m_pane.emplace(&m_window, &m_window);
        // A marker text: while it still shows, no topic has been loaded into the pane.
        help().setText("before");
        // Ids 10 and 11 share one name, 12 and 14 differ only in letter case, 13 has no file and
        // 15 has a file that does not load.
        writeIndex("10,first\r\n11,first\r\n12,Second\r\n13,missing\r\n14,second\r\n15,Damaged\r\n");
        writeTopic("first", "The first topic");
        writeTopic("SECOND", "The second topic");
        write("Damaged.txw", std::string("TW\xff\xfe<p>not a page", 16));
        loadIndex();
    }
    void TearDown() override {
        // The controls go first, while the program state they were set up with is still in place.
        m_pane.reset();
        ActiveHelpTest::TearDown();
    }
    // Valid only between SetUp and TearDown, since the optional is dereferenced unchecked.
    documents::DocumentTextControl& help() const { return *m_pane->txActiveHelp; }
    QString shown() const { return help().toPlainText(); }

    QWidget m_window;
    std::optional<documents::DocumentControls> m_pane;
};

TEST_F(ActiveHelpPaneTest, ATopicLoadsOncePerNameAndAFailureKeepsThePane) {
    using documents::ShowActiveHelpTopic;
    ShowActiveHelpTopic(99);
    EXPECT_EQ(shown(), "before") << "an id without entry changes nothing";

    ShowActiveHelpTopic(10);
    EXPECT_EQ(shown(), "The first topic") << "the two leading bytes are skipped";
    EXPECT_EQ(help().ViewMode(), 3);
    EXPECT_EQ(help().textCursor().position(), 0);
    EXPECT_TRUE(help().isReadOnly());

    // The file changes while the name stays, so the old text under id 11 shows that the name was
    // compared and the file not read again.
    writeTopic("first", "Changed on disk");
    ShowActiveHelpTopic(11);
    EXPECT_EQ(shown(), "The first topic") << "the same name is not loaded again";

    ShowActiveHelpTopic(12);
    EXPECT_EQ(shown(), "The second topic") << "a file is found ignoring letter case";
    ShowActiveHelpTopic(14);
    EXPECT_EQ(Program().activeHelp.LastTopicName, "second") << "names compare with letter case";

    // The order matters: 13 comes last, so "missing" is the remembered name when its file appears
    // below and the same id is asked for again.
    for (const int32_t broken : {15, 13}) {
        ShowActiveHelpTopic(broken);
        EXPECT_EQ(shown(), "The second topic") << broken;
    }
    writeTopic("missing", "Came later");
    ShowActiveHelpTopic(13);
    EXPECT_EQ(shown(), "The second topic") << "a missing topic is remembered, not tried again";
    EXPECT_EQ(Program().activeHelp.LastTopicName, "missing");

    ShowActiveHelpTopic(documents::kClearHelpTopic);
    EXPECT_EQ(shown(), "");
    // The window is never shown here, so isVisible would be false in any case; isVisibleTo tells
    // whether the label itself is hidden.
    EXPECT_FALSE(m_pane->lblDebugActiveHelpInfo->isVisibleTo(m_pane->picActiveHelp));
}

TEST_F(ActiveHelpPaneTest, TheDebugSwitchShowsTheNameAndIdOfEveryTopicAsked) {
    Program().activeHelp.DebugSwitch = 1;
    // The line is the name, a comma and the id. Id 99 has no entry, so its name is empty and ",
    // 99" remains.
    for (const auto& [id, line] : {std::pair<int32_t, const char*>{12, "Second, 12"}, {14, "second, 14"}, {99, ", 99"}}) {
        documents::ShowActiveHelpTopic(id);
        EXPECT_EQ(m_pane->lblDebugActiveHelpInfo->text(), line);
        EXPECT_TRUE(m_pane->lblDebugActiveHelpInfo->isVisibleTo(m_pane->picActiveHelp));
    }
}

TEST_F(ActiveHelpPaneTest, TheTextLies180TwipsInFromThePanesLeftEdgeOverItsHeight) {
    // Qt holds back the resize events of hidden widgets, so the window is shown before the pane's
    // size is changed.
    m_window.show();
    m_pane->picActiveHelp->setGeometry(0, 0, 300, 200);
    // At 15 twips to a pixel, 180 twips are 12 pixels, and the text gets the rest of the width:
    // 300 - 12 = 288, later 150 - 12 = 138.
    EXPECT_EQ(help().geometry(), QRect(12, 0, 288, 200));
    m_pane->picActiveHelp->resize(150, 90);
    EXPECT_EQ(help().geometry(), QRect(12, 0, 138, 90));
}

} // namespace
