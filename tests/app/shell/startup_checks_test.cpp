/*
 * Runs the start-up checks and the folder computation one at a time inside the test process,
 * without starting the program. Much of the data passes through the global Program() state: a test
 * puts a folder or a marker value there, calls the function and reads the result back from the
 * same place. The folder tests also steer the code by environment variables, which a guard object
 * points into a temporary folder and sets again when the test ends. Most checks run from tables
 * that change one input per row, so a failing row names the rule that broke.
 */
#include "app/shell/startup_checks.h"

#include "app/base/application_folders.h"
#include "app/base/program_state.h"
#include "app/shell/startup.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>

namespace {

using namespace shell;

// The version is captured by value, so the returned callable stays valid after this function has
// returned. An empty optional plays an engine or helper call that failed.
std::function<std::optional<int32_t>()> answers(std::optional<int32_t> version) {
    return [version] { return version; };
}

// The result tells the culprit: 0 for none, 2 for the engine, 3 for the helper. The stored version
// is what the engine answered, even when it is wrong (1042 gives 2 and keeps 1042), and 0 when the
// engine call failed.
TEST(CheckEngineVersions, TellsWhichLibraryIsWrongAndKeepsTheEngineVersion) {
    const std::optional<int32_t> failed;
    const struct {
        const char* name;
        std::optional<int32_t> engine;
        std::optional<int32_t> helper;
        int32_t expected;
        int32_t engineVersion;
    } cases[] = {
        {"both right", 1043, 1001, 0, 1043},
        {"an older engine", 1042, 1001, 2, 1042},
        {"a failing engine call", failed, 1001, 2, 0},
        {"an older helper", 1043, 1000, 3, 1043},
        {"a failing helper call", 1043, failed, 3, 1043},
    };
    for (const auto& c : cases) {
        // No row expects -1, so a check that leaves the field untouched fails here instead of
        // passing on the value of the row before.
        Program().startUp.EngineVersion = -1;
        EXPECT_EQ(CheckEngineVersions({answers(c.engine), answers(c.helper)}), c.expected) << c.name;
        EXPECT_EQ(Program().startUp.EngineVersion, c.engineVersion) << c.name;
    }
}

TEST(CheckEngineVersions, TheLibrariesTheProgramRunsWithPass) {
    EXPECT_EQ(CheckEngineVersions(), 0);
    EXPECT_EQ(Program().startUp.EngineVersion, 1043);
}

TEST(DataFileVersionMatches, ComparesTheLeadingSingleExactly) {
    testing_support::TemporaryFolder folder;
    Program().ApplicationFolders.ProgramFolder = QString::fromStdString(folder.path());
    // The stream is a temporary that dies at the end of the statement, so the file is flushed and
    // closed before the check reads it.
    const auto write = [&](const std::string& name, const void* bytes, size_t length) {
        std::ofstream(folder.file(name), std::ios::binary).write(static_cast<const char*>(bytes), length);
    };
    const float exact = 1.3f;
    // The next single above 1.3f, about 0.00000012 away. It shows that the comparison has no
    // tolerance.
    const float above = 1.3000001f;
    ASSERT_NE(exact, above);
    write("EXACT.DAT", &exact, sizeof exact);
    write("ABOVE.DAT", &above, sizeof above);
    // Three of the four bytes of a single, so no full version can be read although the bytes
    // present are the right ones.
    write("SHORT.DAT", &exact, 3);
    const struct {
        const char* file;
        int32_t expected;
    } cases[] = {{"EXACT.DAT", 1}, {"exact.dat", 1}, {"ABOVE.DAT", 0}, {"SHORT.DAT", 0}, {"MISSING.DAT", 0}};
    // The row exact.dat finds the file written as EXACT.DAT, so the name is matched without regard
    // to case. A short or absent file counts as a mismatch, 0, and not as an error of its own.
    for (const auto& c : cases) EXPECT_EQ(DataFileVersionMatches(c.file, 1.3f), c.expected) << c.file;
}

// The environment's folders pointed into a temporary folder for a test, and
// back as they were afterwards.
class FolderEnvironment {
public:
    explicit FolderEnvironment(const testing_support::TemporaryFolder& folder) {
        for (const auto& [name, below] : kFolders) {
            // The old value is kept before the line below overwrites it. The names are string
            // literals, so the stored pointers stay valid until the destructor uses them.
            m_saved.append({name, qgetenv(name)});
            qputenv(name, QByteArray::fromStdString(folder.file(below)));
        }
    }
    ~FolderEnvironment() {
        for (const auto& [name, value] : m_saved) qputenv(name, value);
    }
    // A copy would write the saved values back a second time, possibly in the middle of another
    // test.
    FolderEnvironment(const FolderEnvironment&) = delete;
    FolderEnvironment& operator=(const FolderEnvironment&) = delete;

private:
    static constexpr std::pair<const char*, const char*> kFolders[] = {{"XDG_DATA_DIRS", "shared"},
                                                                       {"XDG_DATA_HOME", "mine"},
                                                                       {"XDG_STATE_HOME", "state"},
                                                                       {"XDG_DOCUMENTS_DIR", "documents"}};
    QList<std::pair<const char*, QByteArray>> m_saved;
};

TEST(ComputeApplicationFolders, TakesTheBaseFoldersByTheInstallMode) {
    testing_support::TemporaryFolder folder;
    Program().ApplicationFolders.ProgramFolder = QString::fromStdString(folder.path());
    const FolderEnvironment environment(folder);
    // A list of two entries, to show that the first is split off and used, not the whole text.
    qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(folder.file("shared") + ":/usr/share"));
    const QString root = QString::fromStdString(folder.path());
    const QString mine = root + "/mine/VEK Software/Trellisande";
    const struct {
        const char* installFile;
        QString data;
    } cases[] = {
        {nullptr, root + "/shared/VEK Software/Trellisande"},
        {"[Install]\nName=all users\n", root + "/shared/VEK Software/Trellisande"},
        {"[Install]\nName=Someone\n", mine},
    };
    for (const auto& c : cases) {
        // The row before may have left its file; the first row needs none at all.
        std::remove(folder.file("UserInstall.dat").c_str());
        if (c.installFile != nullptr) std::ofstream(folder.file("UserInstall.dat")) << c.installFile;
        ComputeApplicationFolders();
        SetIniFilePaths();
        const ApplicationFolderPaths& f = Program().ApplicationFolders;
        EXPECT_EQ(f.ApplicationDataFolder, c.data);
        // The same for all three rows: the install mode moves the data that is read, while writes
        // go to the user's folder.
        EXPECT_EQ(f.UserDataFolder, mine) << "the user's own data folder takes the writes";
        EXPECT_EQ(f.TempFolder, root + "/state/VEK Software/Trellisande/Temp") << "in the user's state folder";
        EXPECT_EQ(f.ModifiedLibraryFolder, mine + "/Library/Modified Library");
        EXPECT_EQ(f.VectorSymbolsFolder, c.data + "/Export/Vector Symbols");
        EXPECT_EQ(f.SchemeFile, c.data + "/Program Files/Trellisande Schemes.dat");
        EXPECT_EQ(f.ShippedDocumentsFolder, c.data + "/Shipped Documents");
        EXPECT_EQ(f.MainIniFile, root + "/documents/VEK Software/Trellisande/Program Files/Trellisande.ini");
        EXPECT_EQ(f.WireLabelTemplatesFolder, root + "/documents/VEK Software/Trellisande/Wire Label Templates");
    }
}

// An installed program (prefix/lib/trellisande) finds the data of its
// prefix's share folder when no folder of XDG_DATA_DIRS holds the program's;
// one that does is taken first, whichever place it has in the list.
TEST(ComputeApplicationFolders, FindsTheSharedDataOfTheInstallItRunsFrom) {
    testing_support::TemporaryFolder folder;
    const QString root = QString::fromStdString(folder.path());
    const FolderEnvironment environment(folder);
    Program().ApplicationFolders.ProgramFolder = root + "/prefix/lib/trellisande";
    ASSERT_TRUE(QDir().mkpath(root + "/prefix/share/VEK Software/Trellisande"));
    // XDG_DATA_DIRS names a folder without the program's data at this point, so the search goes on
    // to the share folder beside lib in the prefix.
    ComputeApplicationFolders();
    EXPECT_EQ(Program().ApplicationFolders.ApplicationDataFolder, root + "/prefix/share/VEK Software/Trellisande");
    ASSERT_TRUE(QDir().mkpath(root + "/other/VEK Software/Trellisande"));
    // The first entry has no program folder and the second has one. The second wins over the
    // prefix, although the prefix folder still exists.
    qputenv("XDG_DATA_DIRS", (root + "/shared:" + root + "/other").toUtf8());
    ComputeApplicationFolders();
    EXPECT_EQ(Program().ApplicationFolders.ApplicationDataFolder, root + "/other/VEK Software/Trellisande");
}

// Both limits are inclusive and both must hold: 799x600 fails by its width alone, 800x589 by its
// height alone. An empty size fails too.
TEST(ScreenIsLargeEnough, NeedsEightHundredBy590) {
    EXPECT_TRUE(ScreenIsLargeEnough({800, 590}));
    EXPECT_FALSE(ScreenIsLargeEnough({799, 600}));
    EXPECT_FALSE(ScreenIsLargeEnough({800, 589}));
    EXPECT_FALSE(ScreenIsLargeEnough({}));
}

} // namespace
