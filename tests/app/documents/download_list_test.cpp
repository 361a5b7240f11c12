// Choosing what the download wizard offers: version and date comparisons,
// selecting entries below a remote folder, the tree of offered files with
// its upgrades, and the entries whose names cannot be local names.

#include "app/documents/downloads/download_compare.h"
#include "app/documents/downloads/download_list.h"
#include "app/documents/downloads/download_log_lines.h"
#include "app/documents/downloads/download_paths.h"
#include "app/documents/downloads/download_selection.h"
#include "app/documents/downloads/download_transfer.h"

#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace download_list_test {
namespace {

using documents::DownloadIndexEntry;

// Stamps one month apart. Most index entries below carry kNew, so a local file stamped kOld is out
// of date and one stamped kNew is current.
constexpr char kOld[] = "2026-01-01 10:00:00";
constexpr char kNew[] = "2026-02-01 10:00:00";

// Creates the parent folders too: everything before the last slash of the path. The file is closed
// before its times are set, as a later write would change them again. A failed ASSERT leaves this
// helper but not the calling test, which goes on with the failure recorded.
void writeFile(const QString& path, int32_t size, const char* stamp) {
    QDir().mkpath(path.section('/', 0, -2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
    file.close();
    ASSERT_EQ(documents::SetFileTimes(path, stamp, stamp).number, 0);
}

// The result tells which side is newer: 1 the other, -1 the local one, 0 neither, with -2 for a
// blank local version and -3 for a blank other one. Parts compare as numbers, so 10.10 is above
// 10.9. Parts that one side lacks do not count, which makes 10.4 equal to 10.4.4.1.
TEST(DownloadVersions, CompareVersionTextCases) {
    struct Case {
        const char* local;
        const char* other;
        int32_t expected;
    };
    const Case cases[] = {
        {"", "1.0", -2},          {"  ", "1.0", -2},       {"1.0", "", -3},        {"10.4.4", "10.4.4", 0},
        {"10.4", "10.4.4.1", 0},  {"10.4.4", "10.4.5", 1}, {"10.4.4", "9.9.9", -1}, {"10.10", "10.9", -1},
        {" 2.0 ", "2.0.0.0", 0},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(documents::CompareVersionText(testCase.local, testCase.other), testCase.expected)
            << testCase.local << " / " << testCase.other;
    }
}

TEST(DownloadComparison, CompareDownloadEntryByDateAndSize) {
    testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("a.txt"));
    // Fields of an entry run name, size, stamp, folder, version, unlike a line of the index, where
    // the folder comes first.
    const DownloadIndexEntry entry{"a.txt", 5, kNew, "A\\Version 10.0", ""};
    EXPECT_EQ(documents::CompareDownloadEntry(entry, path), documents::kNoLocalFile);
    writeFile(path, 5, kOld);
    EXPECT_EQ(documents::CompareDownloadEntry(entry, path), documents::kIndexDateNewer);
    // The two stamps are set apart to show which one is compared. The first is old here and the
    // second newer than the entry's, and the file counts as newer.
    ASSERT_EQ(documents::SetFileTimes(path, kOld, "2026-03-01 10:00:00").number, 0);
    EXPECT_EQ(documents::CompareDownloadEntry(entry, path), documents::kLocalFileNewer);
    // Now the first stamp is the present moment and the second equals the entry's. The file counts
    // as current, so the first has no say.
    ASSERT_EQ(documents::SetFileTimes(path, QDateTime::currentDateTime().toString(documents::kDownloadStampFormat), kNew).number, 0);
    EXPECT_EQ(documents::CompareDownloadEntry(entry, path), documents::kLocalFileCurrent);
    // One byte more than the entry's 5 under the same date: size is what tells the two apart once
    // the dates agree.
    writeFile(path, 6, kNew);
    EXPECT_EQ(documents::CompareDownloadEntry(entry, path), documents::kSameDateOtherSize);
    EXPECT_NE(documents::SetFileTimes(path, kOld, "yesterday").number, 0);
}

std::vector<DownloadIndexEntry> selectionEntries() {
    return {
        {"a.txt", 1, kNew, "Skins\\Version 10.0", ""},
        {"b.dat", 1, kNew, "Skins\\Version 10.0\\Blue", ""},
        {"c.dat", 1, kNew, "Skins\\Version 10.0\\Blue", ""},
        {"d.dat", 1, kNew, "Skins\\Version 10.0\\Red\\Deep", ""},
        {"e.txt", 1, kNew, "skins\\Version 10.0", ""},
        {"Notes.txt", 1, kNew, "Skins\\Version 10.0", ""},
    };
}

// Writes an item as shown name, real name and entry number, such as "a=a.txt#1". A subfolder has
// the number 0, as no single entry stands for it.
QStringList displayNames(const std::vector<documents::DownloadListItem>& items) {
    QStringList names;
    for (const auto& item : items) names << QString("%1=%2#%3").arg(item.DisplayName, item.Name).arg(item.EntryNumber);
    return names;
}

// Mode 0 gives files and subfolders, 1 the files directly in the folder, 2 the subfolders. Blanks
// around the prefix and a backslash at its end make no difference, but its case does, while
// exclusions ignore case. Items keep the order in which the index first names them, and base names
// shorten the shown name alone: "a=a.txt#1".
TEST(DownloadSelection, ModesPrefixCaseExclusionsAndBaseNames) {
    const auto entries = selectionEntries();
    struct Case {
        const char* name;
        const char* prefix;
        int32_t mode;
        bool keepDuplicates;
        int32_t baseNames;
        const char* exclusions;
        QStringList expected;
    };
    const Case cases[] = {
        {"everything", "Skins\\Version 10.0", 0, false, 0, "",
         {"a.txt=a.txt#1", "Blue=Blue#0", "Red=Red#0", "Notes.txt=Notes.txt#6"}},
        {"with duplicates", "Skins\\Version 10.0", 2, true, 0, "", {"Blue=Blue#0", "Blue=Blue#0", "Red=Red#0"}},
        {"direct files, base names", " Skins\\Version 10.0 ", 1, false, -1, "", {"a=a.txt#1", "Notes=Notes.txt#6"}},
        {"subfolders", "Skins\\Version 10.0\\", 2, false, 0, "", {"Blue=Blue#0", "Red=Red#0"}},
        {"exclusions", "Skins\\Version 10.0", 0, false, 0, "red, NOTES.TXT", {"a.txt=a.txt#1", "Blue=Blue#0"}},
        {"other case", "SKINS\\Version 10.0", 0, false, 0, "", {}},
    };
    for (const auto& testCase : cases) {
        // The stale item must be gone afterwards, even in the last row, where nothing matches.
        std::vector<documents::DownloadListItem> items{{"stale", "stale", 9}};
        documents::SelectDownloadEntries(entries, testCase.prefix, items, testCase.mode, testCase.keepDuplicates,
                                         testCase.baseNames, testCase.exclusions);
        EXPECT_EQ(displayNames(items), testCase.expected) << testCase.name;
    }
    // The answer is a position counted from 1, with 0 for not found. The name matches without
    // regard to case or outer blanks and the shown name is ignored, but the entry number has to
    // agree: 1 finds the second item, 2 finds none.
    const std::vector<documents::DownloadListItem> items{{"x", "Blue", 0}, {"y", " a.TXT ", 1}};
    EXPECT_EQ(documents::FindDownloadListItem(items, {"", "a.txt", 1}), 2);
    EXPECT_EQ(documents::FindDownloadListItem(items, {"", "a.txt", 2}), 0);
}

// The four pairs cover a slash on neither side, on one and on both, with stray blanks, and they
// all give the same address.
TEST(DownloadAddresses, JoinUrlPathPutsOneSlashBetween) {
    for (const char* base : {"http://127.0.0.1/T10W", "http://127.0.0.1/T10W/ "}) {
        for (const char* tail : {"Index.dat", " /Index.dat"}) {
            EXPECT_EQ(documents::JoinUrlPath(base, tail), "http://127.0.0.1/T10W/Index.dat") << base << tail;
        }
    }
    // The file address puts T10W between the base and the entry's folder and turns backslashes
    // into slashes. Blanks and the number sign must be escaped; a bare # would start a fragment
    // and cut the name off after "Motor ".
    const DownloadIndexEntry entry{"Motor #1.slb", 1, kNew, "Symbol Libraries\\Version 10.0\\Motors", ""};
    EXPECT_EQ(documents::DownloadFileUrl("http://127.0.0.1:8080/files/", entry),
              "http://127.0.0.1:8080/files/T10W/Symbol%20Libraries/Version%2010.0/Motors/Motor%20%231.slb");
}

// The tree as text: one line a node, indented by level, files with their entry number.
QStringList treeLines(const std::vector<documents::DownloadListNode>& nodes, const QString& indent = QString()) {
    QStringList lines;
    for (const auto& node : nodes) {
        // A group is its text alone. A file adds its entry number, its picture and its check mark,
        // as in "Upgrade_10_4_5 #1 p2 checked". The node's text is joined outside the arg calls,
        // so a percent sign in it is not taken for a marker.
        lines << indent + node.Text + (node.IsGroup() ? QString() : QString(" #%1 p%2%3").arg(node.EntryNumber).arg(node.Picture).arg(node.Checked ? " checked" : ""));
        lines += treeLines(node.Children, indent + "  ");
    }
    return lines;
}

// Sets up three separate roots in a temporary folder: the user's application data, the documents
// and the shipped data. A test fills entries, places local files through the path helpers, then
// calls build(), which returns the tree and may set upgradePath.
class DownloadTree : public ::testing::Test {
protected:
    QString local(const QString& relative) const { return roots.ApplicationData + "/" + relative; }
    QString document(const QString& relative) const { return roots.DocumentsData + "/" + relative; }
    QString shipped(const QString& relative) const { return roots.ShippedData + "/" + relative; }

    documents::DownloadList build() {
        // Upgrades are measured against program version 10.4.4, so 10_4_4 in a file name is not
        // newer and 10_4_5 is.
        return documents::BuildDownloadList(entries, roots, documents::ProgramVersionNumbers{10, 4, 4}, upgradePath);
    }

    // Must come before roots, whose initializers take their paths from it.
    testing_support::TemporaryFolder folder;
    documents::DownloadRoots roots{QString::fromStdString(folder.file("data")),
                                   QString::fromStdString(folder.file("docs")),
                                   QString::fromStdString(folder.file("shipped"))};
    std::vector<DownloadIndexEntry> entries;
    QString upgradePath;
};

TEST_F(DownloadTree, OffersMissingAndNewerFilesByCategoryWithNewerUpgradesOnly) {
    entries = {
        {"Upgrade_10_4_5.exe", 3, kNew, "Upgrade\\Version 10.0", ""},   // 1 newer
        {"Upgrade_9_5_0.exe", 3, kNew, "Upgrade\\Version 10.0", ""},    // 2 older major
        {"Upgrade_10_4_4.exe", 3, kNew, "Upgrade\\Version 10.0", ""},   // 3 the program's own
        {"Upgrade_10_3_9.exe", 3, kNew, "Upgrade\\Version 10.0", ""},   // 4 older
        {"Upgrade_10_5.exe", 3, kNew, "Upgrade\\Version 10.0", ""},     // 5 three parts
        {"Motor.slb", 4, kNew, "Symbol Libraries\\Version 10.0\\Motors", ""},      // 6 missing
        {"Pump.slb", 4, kNew, "Symbol Libraries\\Version 10.0\\Motors", ""},       // 7 current
        {"Deep.slb", 4, kNew, "Symbol Libraries\\Version 10.0\\Motors\\Deep", ""}, // 8 two levels down
        {"Base.slb", 4, kNew, "Symbol Libraries\\Version 10.0", ""},               // 9 older locally
        {"Blue.skn", 4, kNew, "Skins\\Version 10.0", ""},                          // 10 current
        {"Help.txw", 4, kOld, "Active Help\\Version 10.0", ""},                    // 11 newer locally
        {"Sheet.twt", 4, kNew, "Wire Label Templates\\Version 10.0", ""},          // 12 missing
    };
    // The index's "Version 10.0" folder has no counterpart on disk: "Symbol Libraries\Version
    // 10.0\Motors" is looked for in "Symbol Libraries/Motors" below the documents root, while
    // skins and help lie below the application data root.
    writeFile(document("Symbol Libraries/Motors/Pump.slb"), 4, kNew);
    writeFile(document("Symbol Libraries/Base.slb"), 4, kOld);
    writeFile(local("Skins/Blue.skn"), 4, kNew);
    writeFile(local("Active Help/Help.txw"), 4, kNew);

    const auto list = build();
    // Categories do not follow the index, as Wire Label Templates with entry 12 comes before
    // Symbol Libraries with entry 6. Skins and Active Help are missing altogether, since nothing
    // in them is left to offer. Deep.slb is left out for lying two folders down, and the upgrade
    // alone starts out checked.
    EXPECT_EQ(treeLines(list.TopNodes), QStringList({
                                            "Upgrade",
                                            "  Upgrade_10_4_5 #1 p2 checked",
                                            "Wire Label Templates",
                                            "  Sheet #12 p3",
                                            "Symbol Libraries",
                                            "  Motors",
                                            "    Motor #6 p3",
                                            "  Base #9 p3",
                                        }));
    EXPECT_TRUE(list.RefusedLines.isEmpty());
    // An upgrade that still has to be fetched is offered in the tree and leaves the path empty.
    EXPECT_TRUE(upgradePath.isEmpty());
}

// The first check compares addresses, so the lookup has to return the shared category object and
// not a copy. The name is also trimmed. A version folder is no category and gives a null pointer.
TEST(DownloadGroups, FoundByNameWithoutRegardToCase) {
    EXPECT_EQ(documents::FindDownloadCategory(" upgrade "), &documents::kUpgradeCategory);
    const auto* symbols = documents::FindDownloadCategory("SYMBOL LIBRARIES");
    ASSERT_NE(symbols, nullptr);
    EXPECT_EQ(symbols->Root, documents::DownloadRoot::DocumentsData);
    EXPECT_EQ(documents::FindDownloadCategory("Skins")->Root, documents::DownloadRoot::ApplicationData);
    EXPECT_EQ(documents::FindDownloadCategory("Version 10.0"), nullptr);
}

// Version 10.5.0 is above the program's 10.4.4, but its file is already there with the right date
// and size. It is therefore not offered, and its local path is handed back instead.
TEST_F(DownloadTree, ACurrentUpgradeSetsTheUpgradePath) {
    entries = {{"Upgrade_10_5_0.exe", 3, kNew, "Upgrade\\Version 10.0", ""}};
    writeFile(local("Upgrade/Upgrade_10_5_0.exe"), 3, kNew);
    EXPECT_TRUE(build().TopNodes.empty());
    EXPECT_EQ(upgradePath, local("Upgrade/Upgrade_10_5_0.exe"));
}

// The shipped data folder's copy counts as present until the user's data
// folder holds one, which is then the one compared; the documents root never
// looks there.
TEST_F(DownloadTree, AShippedCopyCountsAsPresentUntilTheUsersFolderHoldsOne) {
    entries = {
        {"Blue.skn", 4, kNew, "Skins\\Version 10.0", ""},              // 1 shipped current
        {"Red.skn", 4, kNew, "Skins\\Version 10.0", ""},               // 2 shipped older
        {"Green.skn", 4, kNew, "Skins\\Version 10.0", ""},             // 3 the user's current, shipped older
        {"Gold.skn", 4, kNew, "Skins\\Version 10.0", ""},              // 4 the user's older, shipped current
        {"Motor.slb", 4, kNew, "Symbol Libraries\\Version 10.0", ""},  // 5 a document the shipped folder has
        {"Upgrade_10_5_0.exe", 3, kNew, "Upgrade\\Version 10.0", ""},  // 6 shipped current
    };
    // Green and Gold each have two copies that disagree, one current and one older, so the outcome
    // shows which copy was compared.
    writeFile(shipped("Skins/Blue.skn"), 4, kNew);
    writeFile(shipped("Skins/Red.skn"), 4, kOld);
    writeFile(shipped("Skins/Green.skn"), 4, kOld);
    writeFile(local("Skins/Green.skn"), 4, kNew);
    writeFile(shipped("Skins/Gold.skn"), 4, kNew);
    writeFile(local("Skins/Gold.skn"), 4, kOld);
    writeFile(shipped("Symbol Libraries/Motor.slb"), 4, kNew);
    writeFile(shipped("Upgrade/Upgrade_10_5_0.exe"), 3, kNew);

    // Blue is current in the shipped folder and Green in the user's, so neither is offered. Gold
    // is, because the user's older copy hides the current shipped one. Motor is offered although
    // the shipped folder has it, as its category belongs to the documents root.
    EXPECT_EQ(treeLines(build().TopNodes), QStringList({
                                               "Skins",
                                               "  Red #2 p3",
                                               "  Gold #4 p3",
                                               "Symbol Libraries",
                                               "  Motor #5 p3",
                                           }));
    // With no copy in the user's folder, the path points at the shipped upgrade.
    EXPECT_EQ(upgradePath, shipped("Upgrade/Upgrade_10_5_0.exe"));
}

TEST_F(DownloadTree, EntriesWithUnsafeNamePartsAreNotOfferedAndLoggedOnce) {
    // Each name fails as a single local name: dot names, both kinds of slash, a colon, control
    // characters including U+0085, and a blank.
    const char* badNames[] = {"..", ".", "a/b.txt", "a\\b", "c:x.txt", "tab\t.txt", "next\u0085line.txt", " "};
    for (const char* name : badNames) entries.push_back({name, 1, kNew, "Skins\\Version 10.0", ""});
    // The file name is good here, so the refusal can come only from the folder part after the
    // version.
    for (const char* sub : {"..", "c:", "x\x01"}) entries.push_back({"ok.txt", 1, kNew, QString("Skins\\Version 10.0\\") + sub, ""});
    entries.push_back({"fine.txt", 1, kNew, "Skins\\Version 10.0", ""});

    const auto list = build();
    // Eight bad names and three bad folders come first, so the one good entry has number 12, and
    // the refused lines number 11, one for each bad entry.
    EXPECT_EQ(treeLines(list.TopNodes), QStringList({"Skins", QString("  fine #%1 p3").arg(entries.size())}));
    EXPECT_EQ(list.RefusedLines.size(), 11) << list.RefusedLines.join('\n').toStdString();
}

// A folder is made from the root, the category and an optional subfolder, and the last argument
// receives its path. A link at either level is refused, since files would otherwise land outside
// the root.
TEST(DownloadFolders, PartsAndLinksBelowTheRoot) {
    testing_support::TemporaryFolder folder;
    const QString root = QString::fromStdString(folder.file("root"));
    const QString outside = QString::fromStdString(folder.file("outside"));
    QDir().mkpath(root);
    QDir().mkpath(outside);
    QString made;
    ASSERT_EQ(documents::PrepareDownloadFolder(root, "Symbol Libraries", "Motors", made).number, 0);
    EXPECT_EQ(made, root + "/Symbol Libraries/Motors");
    EXPECT_TRUE(QDir(made).exists());

    ASSERT_TRUE(QFile::link(outside, root + "/Skins"));
    EXPECT_EQ(documents::PrepareDownloadFolder(root, "Skins", "", made).number, documents::kDownloadLinkRefused);
    // The path from the earlier success must not survive a refusal, or a caller could go on to use
    // the wrong folder.
    EXPECT_TRUE(made.isEmpty());
    ASSERT_TRUE(QFile::link(outside, root + "/Symbol Libraries/Pumps"));
    EXPECT_EQ(documents::PrepareDownloadFolder(root, "Symbol Libraries", "Pumps", made).number,
              documents::kDownloadLinkRefused);
    EXPECT_EQ(documents::PrepareDownloadFolder(root, "Symbol Libraries", "..", made).number,
              documents::kDownloadUnsafeName);
    // Checks that no refused call created anything through the links.
    EXPECT_TRUE(QDir(outside).isEmpty());
}

// A log line holds name, size and stamp, parted by the character with code 1. Comparison gives -1
// for a missing stamp or blank name, -2 for another size, -3 for a logged stamp older than the
// entry's, -4 for a newer one and 0 for a match, which the line built by DownloadLogLine has to
// reach.
TEST(DownloadLogLines, StampComparisonAndTheLatestLineOfAFile) {
    const QChar one(1);
    const DownloadIndexEntry entry{"Motor.slb", 4, kNew, "", ""};
    struct Case {
        QString line;
        int32_t expected;
    };
    const Case cases[] = {
        {QString("Motor.slb") + one + "4", -1},
        {QString(" ") + one + "4" + one + kNew, -1},
        {QString("Motor.slb") + one + "5" + one + kNew, -2},
        {QString("Motor.slb") + one + "4" + one + kOld, -3},
        {QString("Motor.slb") + one + "4" + one + "2026-03-01 10:00:00", -4},
        {documents::DownloadLogLine(entry), 0},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(documents::CompareDownloadLogStamp(entry, testCase.line), testCase.expected) << testCase.expected;
    }
    // Three lines are for the same file in different case and spacing. The Pump line has the
    // latest stamp of all, so a search that overlooked the name would pick it.
    const QStringList lines = {
        QString("motor.slb ") + one + "3" + one + kOld,
        QString("Motor.slb") + one + "4" + one + kNew + one + "extra",
        QString("MOTOR.SLB") + one + " 4 " + one + kNew,
        QString("Pump.slb") + one + "1" + one + "2026-03-01 10:00:00",
    };
    // The line comes back with its fields trimmed, " 4 " as "4", but with the name's own case
    // kept.
    EXPECT_EQ(documents::FindDownloadLogEntry(lines, " Motor.slb"), QString("MOTOR.SLB") + one + "4" + one + kNew);
    EXPECT_EQ(documents::FindDownloadLogEntry(lines, "Fan.slb"), "");

    testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("Download Log.txt"));
    // The first append has to create the file, as nothing has written it yet.
    ASSERT_EQ(documents::AppendTextLine(path, lines[0]).number, 0);
    ASSERT_EQ(documents::AppendTextLine(path, lines[3]).number, 0);
    // Lines read are added after those already in the list, so a caller who wants the file's lines
    // alone must pass an empty one.
    QStringList read{"kept"};
    ASSERT_EQ(documents::ReadTextLines(path, read).number, 0);
    EXPECT_EQ(read, QStringList({"kept", lines[0], lines[3]}));
    EXPECT_NE(documents::ReadTextLines(path + ".missing", read).number, 0);
}

} // namespace
} // namespace download_list_test
