/*
 * Exercises ClaimWindowCascadeStep, which answers how many diagonal steps away from a base place a
 * new window opens, so that it does not land on a place claimed by a copy still running. Each copy
 * is a folder under one shared folder, with a window.place note that tells its place and an
 * instance.lock file whose lock tells that it runs. The tests write such folders by hand or let
 * CreateInstanceTempFolder make them. A copy needs its own folder before it can claim for others
 * to see.
 */
#include "app/base/window_place_claims.h"

#include "app/base/instance_temp_folder.h"
#include "app/base/program_state.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace shell;

constexpr QPoint kBase(100, 80);
constexpr int32_t kStep = 30;
constexpr int32_t kMostSteps = 3;

// Another copy's folder with its claim note; a live copy holds its lock.
struct OtherCopy {
    std::string note;
    bool live;
};

// The note holds the pixel place, not the step: step 2 gives 100 + 2 * 30 and 80 + 2 * 30, so "160
// 140" and a newline.
std::string placeNote(int32_t step) {
    const QPoint place = kBase + QPoint(step, step) * kStep;
    return std::to_string(place.x()) + " " + std::to_string(place.y()) + "\n";
}

class WindowPlaceClaimsTest : public ::testing::Test {
protected:
    void TearDown() override { releaseAll(); }

    // The shared folder of the copies of one case.
    QString shared(const std::string& name) const {
        std::filesystem::create_directories(m_root.file(name));
        return QString::fromStdString(m_root.file(name));
    }
    void addOther(const QString& shared, const std::string& name, const OtherCopy& copy) {
        const std::string folder = shared.toStdString() + "/" + name;
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/window.place") << copy.note;
        // flock belongs to the open file description, so this lock stands against a separate open
        // of the same file even within this one process.
        const int lock = ::open((folder + "/instance.lock").c_str(), O_CREAT | O_RDWR, 0600);
        if (copy.live) {
            ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
        }
        // The descriptor stays open until releaseAll, as closing it would drop the lock and end
        // the copy.
        m_locks.push_back(lock);
    }
    void releaseAll() {
        for (const int lock : m_locks) ::close(lock);
        m_locks.clear();
        ReleaseInstanceTempFolder();
    }

    testing_support::TemporaryFolder m_root;
    std::vector<int> m_locks;
};

// A copy opens at the first step no running copy claimed: a claim of a copy
// that has ended, and a note that is no place, take none.
TEST_F(WindowPlaceClaimsTest, ACopyTakesTheFirstStepNoRunningCopyClaimed) {
    // In the gap case steps 0 and 2 are held and the note for step 1 has no lock behind it, so 1
    // is free. With 0 to 3 all held the answer stops at kMostSteps, and that last place is shared.
    const struct {
        const char* name;
        std::vector<OtherCopy> others;
        int32_t step;
    } cases[] = {
        {"alone", {}, 0},
        {"a copy at the settings place", {{placeNote(0), true}}, 1},
        {"the gap a copy that ended left", {{placeNote(0), true}, {placeNote(1), false}, {placeNote(2), true}}, 1},
        {"a note that is no place", {{"100 eighty", true}, {"", true}}, 0},
        {"every step taken", {{placeNote(0), true}, {placeNote(1), true}, {placeNote(2), true}, {placeNote(3), true}},
         kMostSteps},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = shared("case" + std::to_string(++number));
        for (size_t i = 0; i < c.others.size(); ++i) {
            addOther(folder, "instance-other" + std::to_string(i), c.others[i]);
        }
        QString error;
        ASSERT_FALSE(CreateInstanceTempFolder(folder, error).isEmpty()) << error.toStdString();
        EXPECT_EQ(ClaimWindowCascadeStep(kBase, kStep, kMostSteps), c.step);
        releaseAll();
    }
}

// Copies starting one after another, as at the same moment, take a step each.
TEST_F(WindowPlaceClaimsTest, EachCopyClaimsItsStepForTheNext) {
    QString error;
    EXPECT_EQ(ClaimWindowCascadeStep(kBase, kStep, kMostSteps), 0) << "without a folder of its own";
    std::vector<InstanceLock> copies;
    const QString folder = shared("copies");
    for (const int32_t expected : {0, 1, 2}) {
        ASSERT_FALSE(CreateInstanceTempFolder(folder, error).isEmpty()) << error.toStdString();
        EXPECT_EQ(ClaimWindowCascadeStep(kBase, kStep, kMostSteps), expected);
        // Moving the lock out keeps this copy running while the program state takes on the next
        // one.
        copies.push_back(std::move(Program().instanceLock));
    }
}

} // namespace
