// The help topics' sources split into topics by their headings, and the
// topic folder the build writes from them: each file two leading bytes and
// a document of format 3, the same bytes every time, and no file left over
// from earlier sources.

#include "tools/help_topics/topic_files.h"
#include "tools/help_topics/topic_sources.h"

#include "app/documents/text_control/document_parts.h"
#include "app/documents/own_format/own_document.h"
#include "tests/support/temporary_folder.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace help_topics_test {

using help_topics::TopicSources;
using testing_support::TemporaryFolder;

// Checks the path from Markdown sources to topic files in temporary folders. The source tests
// write small files and compare the topics or the error that ReadTopicSources returns. The file
// tests convert topics with TopicFileBytes or WriteTopicFolder and look at the result, once by
// reading it back as a document. Those call ensureGuiApplication first, because the conversion
// needs fonts.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Binary mode, here as in writeText, keeps line ends and other bytes as they are, so contents can
// be compared byte for byte.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writing documents lays out text with fonts, which takes the GUI side of Qt.
void ensureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    // Has to come before the application is constructed, which is when Qt picks its platform;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "tools_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives until the program ends
}

TEST(HelpTopicSources, EachFirstLevelHeadingStartsATopicOfItsName) {
    TemporaryFolder folder;
    writeText(folder.file("b.md"), "Notes for authors.\n# Fuse\nA fuse.\n## Power On\nIt blows.\n# Exit\nLeaves.\n");
    writeText(folder.file("a.md"), "#  Paste  \nPastes.\n");
    // Has a first-level heading but not the .md ending, so it must add no topic.
    writeText(folder.file("c.txt"), "# Not A Topic\n");
    const help_topics::SourcesRead read = help_topics::ReadTopicSources(folder.path());
    EXPECT_EQ(read.error, "");
    // The text before the first heading belongs to no topic, and "## Power On" stays inside Fuse.
    // For Paste the name is trimmed while the heading line keeps its blanks.
    EXPECT_EQ(read.topics, (TopicSources{{"Fuse", "# Fuse\nA fuse.\n## Power On\nIt blows.\n"},
                                         {"Exit", "# Exit\nLeaves.\n"},
                                         {"Paste", "#  Paste  \nPastes.\n"}}));
}

TEST(HelpTopicSources, ATopicWrittenTwiceIsAnError) {
    TemporaryFolder folder;
    writeText(folder.file("a.md"), "# Fuse\nOne.\n");
    writeText(folder.file("b.md"), "# Fuse\nTwo.\n");
    EXPECT_NE(help_topics::ReadTopicSources(folder.path()).error.find("'Fuse' is written twice"), std::string::npos);
    // A folder that doesn't exist is reported through the same error text, not as an empty set of
    // topics.
    EXPECT_NE(help_topics::ReadTopicSources(folder.file("missing")).error, "");
}

TEST(HelpTopicFiles, HoldTwoLeadingBytesAndTheTopicAsADocumentOfFormat3) {
    ensureGuiApplication();
    TemporaryFolder folder;
    const QByteArray bytes = help_topics::TopicFileBytes("# Fuse\nProtects a *circuit*.\n");
    ASSERT_TRUE(bytes.startsWith("TW"));
    // The reader gets the document without its two leading bytes, so they are cut off here.
    writeText(folder.file("topic.html"), bytes.mid(2).toStdString());
    // Declared before parts, so it is destroyed after them.
    QObject owner;
    documents::DocumentParts parts(&owner);
    ASSERT_EQ(documents::ReadOwnDocument(parts, QString::fromStdString(folder.file("topic.html"))).number, 0);
    EXPECT_EQ(parts.mainText().toPlainText(), "Fuse\nProtects a circuit.");
    EXPECT_EQ(parts.viewMode, 3);
    const QTextBlock title = parts.mainText().begin();
    EXPECT_EQ(title.blockFormat().headingLevel(), 0) << "no heading sized for a page in the narrow pane";
    EXPECT_EQ(title.begin().fragment().charFormat().fontPointSize(), 11);
    EXPECT_EQ(help_topics::TopicFileBytes("# Fuse\nProtects a *circuit*.\n"), bytes) << "the same bytes every time";
}

TEST(HelpTopicFiles, TheFolderKeepsOnlyTheTopicsAmongItsTopicFiles) {
    ensureGuiApplication();
    TemporaryFolder folder;
    // A topic file that no current source names; it must be gone after the write.
    writeText(folder.file("Old Topic.txw"), "TW");
    writeText(folder.file("Notes.txt"), "kept");
    // A folder with the topic files' ending, which the clearing must leave alone just like
    // Notes.txt.
    std::filesystem::create_directory(folder.file("Folder.txw"));
    const TopicSources topics{{"Fuse", "# Fuse\nA fuse.\n"}, {"Exit", "# Exit\nLeaves.\n"}};
    ASSERT_EQ(help_topics::WriteTopicFolder(folder.path(), topics), "");
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"Exit.txw", "Folder.txw", "Fuse.txw", "Notes.txt"}));
    // The written file, leading bytes included, must equal what TopicFileBytes gives for the same
    // source.
    EXPECT_EQ(readText(folder.file("Fuse.txw")), help_topics::TopicFileBytes("# Fuse\nA fuse.\n").toStdString());
}

} // namespace help_topics_test
