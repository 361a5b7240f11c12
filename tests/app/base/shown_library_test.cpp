#include "app/base/shown_library.h"

#include "app/base/program_state.h"
#include "platform/kernel/file_claims.h"
#include "tests/support/library_builder.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QIODevice>
#include <QString>
#include <string>

namespace {

using platform::kernel::ClaimKind;
using platform::kernel::ClaimResult;

const QString kKnown = QString::fromUtf8("Motoren \u00fcbersicht");

class ShownLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { knowLibrary(); }
    void TearDown() override { shell::Program().reset(); }

    // The library written anew and known to this copy as its current one.
    void knowLibrary() {
        testing_support::writeLibrary(m_path, {{"K1"}}, kKnown.toStdString());
        shell::RecentFile& library = slot();
        library.folder = QString::fromStdString(m_folder.path());
        library.name = "MOTOREN.SLB";
        library.extra = kKnown;
    }

    static shell::RecentFile& slot() { return shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles]; }
    // Another copy's claim on the library.
    ClaimResult otherCopyClaims(ClaimKind kind) const {
        platform::kernel::FileClaim other;
        return other.take(m_path, kind);
    }

    testing_support::TemporaryFolder m_folder;
    std::string m_path = m_folder.file("MOTOREN.SLB");
};

// What the exit writes to the settings names the library as its file now
// holds it: another copy renamed it, or removed it, under this one.
TEST_F(ShownLibraryTest, TheExitLearnsWhatTheCurrentLibraryIsNowCalled) {
    const struct {
        const char* name;
        const char* change;
        QString learnt;
        QString file;
    } cases[] = {
        {"unchanged", "", kKnown, "MOTOREN.SLB"},
        {"renamed under it", "Antriebe 2", "Antriebe 2", "MOTOREN.SLB"},
        {"removed under it", nullptr, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        knowLibrary();
        if (c.change == nullptr) {
            ASSERT_TRUE(QFile::remove(QString::fromStdString(m_path)));
        } else if (*c.change != '\0') {
            QFile library(QString::fromStdString(m_path));
            ASSERT_TRUE(library.open(QIODevice::ReadWrite));
            library.seek(133);
            library.write(QByteArray(c.change).leftJustified(50, ' '));
        }
        shell::LearnCurrentLibraryName();
        EXPECT_EQ(slot().extra, c.learnt);
        EXPECT_EQ(slot().name, c.file);
    }
}

// This copy's own claim, held while its window is on the screen, never
// stands in the way of its own change, and is held again after it; another
// copy's claim refuses the change.
TEST_F(ShownLibraryTest, AChangeIsRefusedOnlyWhileAnotherCopyShowsTheLibrary) {
    const QString path = QString::fromStdString(m_path);
    shell::ClaimShownLibrary(path);
    EXPECT_EQ(otherCopyClaims(ClaimKind::Exclusive), ClaimResult::Claimed) << "the window is hidden";
    shell::SetLibraryWindowShown(true);
    EXPECT_EQ(otherCopyClaims(ClaimKind::Exclusive), ClaimResult::ClaimedElsewhere) << "shown here";
    {
        const shell::LibraryChangeClaim change(path);
        EXPECT_FALSE(change.shownElsewhere());
        EXPECT_EQ(otherCopyClaims(ClaimKind::Shared), ClaimResult::ClaimedElsewhere) << "changed here";
    }
    EXPECT_EQ(otherCopyClaims(ClaimKind::Exclusive), ClaimResult::ClaimedElsewhere) << "shown here again";
    platform::kernel::FileClaim otherCopy;
    ASSERT_EQ(otherCopy.take(m_path, ClaimKind::Shared), ClaimResult::Claimed);
    EXPECT_TRUE(shell::LibraryChangeClaim(path).shownElsewhere());
    shell::SetLibraryWindowShown(false);
    otherCopy.release();
    EXPECT_EQ(otherCopyClaims(ClaimKind::Exclusive), ClaimResult::Claimed) << "hidden again";
    shell::SetLibraryWindowShown(true);
    shell::ReleaseShownLibrary();
    EXPECT_EQ(otherCopyClaims(ClaimKind::Exclusive), ClaimResult::Claimed) << "shown nowhere";
}

} // namespace
