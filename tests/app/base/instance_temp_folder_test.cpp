/*
 * Exercises the per-instance temporary folders with real files and real flock locks inside a
 * shared folder made for each test. A folder counts as live while an open descriptor holds the
 * lock on its instance.lock, so the tests play other instances by locking such files through
 * descriptors of their own. CreateInstanceTempFolder comes first in each test that works on
 * leftovers, because the search for orphaned copies, their adoption and the removal of cut saves
 * are all given the path of the program's own folder.
 */
#include "app/base/instance_temp_folder.h"

#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/file.h>
#include <vector>
#include <unistd.h>

namespace {

using namespace shell;
namespace fs = std::filesystem;

class InstanceTempFolderTest : public ::testing::Test {
protected:
    // The lock and folder are held beyond a single call, so they must be let go here or the next
    // test would not start without a folder of its own. TearDown runs before the fixture's members
    // are destroyed, so m_shared still exists at this point.
    void TearDown() override { ReleaseInstanceTempFolder(); }

    QString shared() const { return QString::fromStdString(m_shared.path()); }
    // A folder another instance left, with or without its lock file and copy.
    std::string leftFolder(const std::string& name, bool lockFile, bool copy) const {
        const std::string folder = m_shared.file(name);
        fs::create_directories(folder);
        // The unnamed stream creates the file and closes it at the end of the statement. The lock
        // file then exists with nobody holding its lock, which is how a gone instance leaves it.
        if (lockFile) std::ofstream(folder + "/instance.lock");
        if (copy) std::ofstream(folder + "/autosave.tmp") << "diagram";
        return folder;
    }

    testing_support::TemporaryFolder m_shared;
};

TEST_F(InstanceTempFolderTest, EachInstanceGetsItsOwnLockedFolder) {
    QString error;
    const QString first = CreateInstanceTempFolder(shared(), error);
    ASSERT_FALSE(first.isEmpty()) << error.toStdString();
    EXPECT_TRUE(QDir(first).exists());
    EXPECT_EQ(QFileInfo(first).path(), shared());
    // A flock lock belongs to the open file description, so a second open competes with the
    // program's lock even within the same process. LOCK_NB makes the refused attempt return at
    // once instead of blocking the test.
    const int lock = ::open((first + "/instance.lock").toLocal8Bit().constData(), O_RDWR);
    ASSERT_GE(lock, 0);
    EXPECT_NE(::flock(lock, LOCK_EX | LOCK_NB), 0) << "the live instance holds its lock";
    ::close(lock);

    // The parent folder must already exist. Failure is told by an empty path together with a text
    // in error.
    EXPECT_TRUE(CreateInstanceTempFolder(shared() + "/missing", error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(InstanceTempFolderTest, OffersOnlyCopiesOfGoneInstancesAndRemovesTheirEmptyFolders) {
    QString error;
    const QString own = CreateInstanceTempFolder(shared(), error);
    std::ofstream((own + "/autosave.tmp").toStdString()) << "own";
    const std::string live = leftFolder("instance-live", true, true);
    const int liveLock = ::open((live + "/instance.lock").c_str(), O_RDWR);
    ASSERT_EQ(::flock(liveLock, LOCK_EX | LOCK_NB), 0);
    const std::string emptyGone = leftFolder("instance-empty", true, false);
    const std::string unlocked = leftFolder("instance-nolock", false, false);
    const std::string crashed = leftFolder("instance-crashed", true, true);

    // Of the five folders only instance-crashed is both unlocked and holds a copy. The same call
    // also cleans up: unlocked folders without a copy go, even the one that has no lock file.
    const QString copy = FindOrphanedAutosaveCopy(shared(), own);
    EXPECT_EQ(copy.toStdString(), crashed + "/autosave.tmp");
    EXPECT_FALSE(fs::exists(emptyGone));
    EXPECT_FALSE(fs::exists(unlocked));
    EXPECT_TRUE(fs::exists(live + "/autosave.tmp")) << "a live instance's copy is never touched";

    // The target already holds the text "own", so reading "diagram" back proves that adoption
    // replaces an existing file. The crashed folder goes with it, which is why the second search
    // finds nothing.
    ASSERT_TRUE(AdoptAutosaveCopy(copy, own, "autosave.tmp"));
    EXPECT_FALSE(fs::exists(crashed));
    std::string content;
    std::ifstream((own + "/autosave.tmp").toStdString()) >> content;
    EXPECT_EQ(content, "diagram");
    EXPECT_TRUE(FindOrphanedAutosaveCopy(shared(), own).isEmpty());
    ::close(liveLock);
}

// The instances running beside this one are those whose folders' locks are held.
TEST_F(InstanceTempFolderTest, CountsTheOtherInstancesThatLive) {
    QString error;
    EXPECT_EQ(OtherLiveInstanceFolders().size(), 0) << "none without a folder of its own";
    ASSERT_FALSE(CreateInstanceTempFolder(shared(), error).isEmpty()) << error.toStdString();
    EXPECT_EQ(OtherLiveInstanceFolders().size(), 0);
    std::vector<int> locks;
    for (const char* name : {"instance-one", "instance-two"}) {
        locks.push_back(::open((leftFolder(name, true, false) + "/instance.lock").c_str(), O_RDWR));
        ASSERT_EQ(::flock(locks.back(), LOCK_EX | LOCK_NB), 0);
    }
    leftFolder("instance-gone", true, false);
    leftFolder("instance-nolock", false, false);
    // Four folders were added, but only the two with held locks count. An unlocked lock file, a
    // folder without one and the program's own folder add nothing.
    EXPECT_EQ(OtherLiveInstanceFolders().size(), 2);
    ::close(locks[0]);
    // Closing the only descriptor drops the lock while the folder stays as it was, so the count
    // follows the locks and not the folders.
    EXPECT_EQ(OtherLiveInstanceFolders().size(), 1) << "an instance that ended";
    ::close(locks[1]);
}

// A start removes the temporary file a gone instance's cut save left beside
// the file its note names; a live instance's save is left to finish.
TEST_F(InstanceTempFolderTest, AStartRemovesWhatTheCutSavesOfGoneInstancesLeft) {
    QString error;
    const QString own = CreateInstanceTempFolder(shared(), error);
    testing_support::TemporaryFolder diagrams;
    // Plays an instance stopped in the middle of a save: saving.txt holds the full path of the
    // diagram, and the half-written file lies beside that path. For big.lad it is named
    // .big.lad.trellisande-Ab12Cd; big.lad itself is not created.
    const auto savedBy = [&](const std::string& instance, const std::string& diagram) {
        const std::string folder = leftFolder(instance, true, false);
        std::ofstream(folder + "/saving.txt") << diagrams.file(diagram);
        std::ofstream(diagrams.file("." + diagram + ".trellisande-Ab12Cd")) << "half";
        return folder;
    };
    const std::string crashed = savedBy("instance-crashed", "big.lad");
    const std::string live = savedBy("instance-live", "other.lad");
    const int liveLock = ::open((live + "/instance.lock").c_str(), O_RDWR);
    ASSERT_EQ(::flock(liveLock, LOCK_EX | LOCK_NB), 0);

    RemoveCutSavesLeftovers(shared(), own);
    // Comparing the whole set of entries shows both that the crashed instance's half file went and
    // that the live one's stayed.
    EXPECT_EQ(diagrams.entries(), std::set<std::string>{".other.lad.trellisande-Ab12Cd"});
    EXPECT_FALSE(fs::exists(crashed + "/saving.txt"));
    EXPECT_TRUE(fs::exists(live + "/saving.txt"));
    ::close(liveLock);
}

} // namespace
