// The data folder in two layers: where a path of the shared folder lies in
// the user's folder, which copy is read, and the listing of both layers.

#include "app/base/data_folders.h"

#include "app/base/program_state.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace data_folders_test {
namespace {

using shell::Program;

// A fresh tree for the shared and the user's data folder, named relative to it.
class DataTree {
public:
    // Names the two data folders in the shared program state but creates neither, so a test
    // decides which of them exists. An empty user name stays an empty path, since path("") would
    // give the tree's own folder instead of none.
    DataTree(const QString& shared, const QString& user) {
        Program().ApplicationFolders.ApplicationDataFolder = path(shared);
        Program().ApplicationFolders.UserDataFolder = user.isEmpty() ? QString() : path(user);
    }
    // Clears the program state, so later tests do not see folders of a deleted tree.
    ~DataTree() { Program().reset(); }
    // A copy's destructor would reset the program state while the first tree is still in use.
    DataTree(const DataTree&) = delete;
    DataTree& operator=(const DataTree&) = delete;

    // Joins the names without tidying them, so a case spelled with ".." reaches the tested
    // functions that way.
    QString path(const QString& relative) const {
        return QDir(QString::fromStdString(m_folder.path())).filePath(relative);
    }
    void write(const QString& relative) const {
        // Creates the parent folders first, so a case can name a file in a folder that is not
        // there yet.
        QDir().mkpath(QFileInfo(path(relative)).path());
        testing_support::writeBytes(path(relative).toStdString(), "x");
    }
    QStringList paths(const QStringList& relative) const {
        QStringList all;
        for (const QString& each : relative) all << path(each);
        return all;
    }

private:
    testing_support::TemporaryFolder m_folder;
};

// Each case asks for one path and checks two answers. For shared/Skins/Blue.skn the part after the
// shared folder is put under the user's folder, giving user/Skins/Blue.skn for writing; reading
// takes that path when something is there and the shared one otherwise.
TEST(DataFolders, APathOfTheSharedFolderIsWrittenInTheUsersAndReadFromTheUsersCopy) {
    struct Case {
        const char* name;
        const char* user;      // the user's data folder; "" for none (the shared one is "shared")
        const char* userCopy;  // a file the user's folder holds; "" for none
        const char* asked;
        const char* written;   // where UserDataPath puts it
        const char* read;      // what ReadableDataPath reads
    };
    // "shared-old" guards against comparing just the beginnings of the names. The shared folder
    // itself is read from "shared" because no user's folder has been created in that case. The
    // trailing slash in "shared/" still has to count as the same folder.
    const Case cases[] = {
        {"a file the user has no copy of", "user", "", "shared/Skins/Blue.skn", "user/Skins/Blue.skn",
         "shared/Skins/Blue.skn"},
        {"a file the user has a copy of", "user", "user/Skins/Blue.skn", "shared/Skins/Blue.skn",
         "user/Skins/Blue.skn", "user/Skins/Blue.skn"},
        {"a folder the user has", "user", "user/Skins/Blue.skn", "shared/Skins", "user/Skins", "user/Skins"},
        {"the shared folder itself", "user", "", "shared", "user", "shared"},
        {"a path spelled with dots", "user", "user/Skins/Blue.skn", "shared/Tips/../Skins/Blue.skn",
         "user/Skins/Blue.skn", "user/Skins/Blue.skn"},
        {"a path outside the shared folder", "user", "user/Plant.lad", "documents/Plant.lad", "documents/Plant.lad",
         "documents/Plant.lad"},
        {"a folder whose name only begins as the shared one's", "user", "user/Blue.skn", "shared-old/Blue.skn",
         "shared-old/Blue.skn", "shared-old/Blue.skn"},
        {"a per-user install: one folder for both", "shared/", "", "shared/Skins/Blue.skn", "shared/Skins/Blue.skn",
         "shared/Skins/Blue.skn"},
        {"no user's folder", "", "", "shared/Skins/Blue.skn", "shared/Skins/Blue.skn", "shared/Skins/Blue.skn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case keeps a user's copy written for one from being found by the
        // next.
        const DataTree tree("shared", c.user);
        if (*c.userCopy != '\0') tree.write(c.userCopy);
        // UserDataPath has to return a tidy path by itself, as its result is compared unchanged;
        // the readable path is tidied before comparing.
        EXPECT_EQ(shell::UserDataPath(tree.path(c.asked)), QDir::cleanPath(tree.path(c.written)));
        EXPECT_EQ(QDir::cleanPath(shell::ReadableDataPath(tree.path(c.asked))), QDir::cleanPath(tree.path(c.read)));
    }
}

TEST(DataFolders, TheUsersLayerIsSearchedFirstOnceItIsThere) {
    const DataTree tree("shared", "user");
    const QString folder = tree.path("shared/Export/Vector Symbols");
    EXPECT_EQ(shell::DataFolderLayers(folder), QStringList{folder}) << "no user's folder yet";
    QDir().mkpath(tree.path("user/Export/Vector Symbols"));
    EXPECT_EQ(shell::DataFolderLayers(folder),
              tree.paths({"user/Export/Vector Symbols", "shared/Export/Vector Symbols"}));

    // From here on the program state names this tree's folders, so the first tree can no longer be
    // asked about its layers.
    const DataTree perUser("shared", "shared");
    QDir().mkpath(perUser.path("shared/Skins"));
    EXPECT_EQ(shell::DataFolderLayers(perUser.path("shared/Skins")), QStringList{perUser.path("shared/Skins")})
        << "one folder is one layer";
}

TEST(DataFolders, AListingNamesEachFileOnceFromTheLayerThatHidesTheOther) {
    const DataTree tree("shared", "user");
    for (const char* file : {"shared/Vector/Export_1.vdf", "shared/Vector/Export_2.vdf", "shared/Vector/Notes.txt",
                             "user/Vector/EXPORT_2.VDF", "user/Vector/Export_3.vdf", "user/Vector/Read Me.txt"}) {
        tree.write(file);
    }
    QStringList listed = shell::DataFolderFiles(tree.path("shared/Vector"), {"*.vdf"});
    // Both lists are sorted because the order of the listing is not part of the check.
    listed.sort();
    QStringList expected =
        tree.paths({"user/Vector/EXPORT_2.VDF", "user/Vector/Export_3.vdf", "shared/Vector/Export_1.vdf"});
    expected.sort();
    EXPECT_EQ(listed, expected) << "a name in both layers, in any letter case, is the user's";
}

} // namespace
} // namespace data_folders_test
