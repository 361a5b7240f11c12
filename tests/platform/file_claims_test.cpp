/*
 * Checks the claims by which running copies of the program agree on who may show or rename a file.
 * Shared claims go together, while an exclusive one tolerates no other. Two FileClaim objects in
 * one process act as the two claimants, so no second process is started. Claims are also kept
 * apart from the locks that reads and writes take on the same file.
 */
#include "platform/kernel/errors.h"
#include "platform/kernel/file_claims.h"
#include "platform/kernel/files.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using namespace platform::kernel;

class FileClaimsTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::writeBytes(m_path, "library"); }

    // Declared before the path, which is built from it: members are initialised in the order of
    // their declaration.
    testing_support::TemporaryFolder m_folder;
    std::string m_path = m_folder.file("Motoren.SLB");
};

TEST_F(FileClaimsTest, AnExclusiveClaimIsRefusedWhileAnotherClaimantHoldsOne) {
    struct Case {
        const char* name;
        ClaimKind held;
        ClaimKind asked;
        ClaimResult result;
    };
    const Case cases[] = {
        {"two copies show it", ClaimKind::Shared, ClaimKind::Shared, ClaimResult::Claimed},
        {"a rename while another copy shows it", ClaimKind::Shared, ClaimKind::Exclusive,
         ClaimResult::ClaimedElsewhere},
        {"showing it while another copy renames it", ClaimKind::Exclusive, ClaimKind::Shared,
         ClaimResult::ClaimedElsewhere},
        {"two renames", ClaimKind::Exclusive, ClaimKind::Exclusive, ClaimResult::ClaimedElsewhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileClaim held;
        ASSERT_EQ(held.take(m_path, c.held), ClaimResult::Claimed);
        FileClaim asked;
        EXPECT_EQ(asked.take(m_path, c.asked), c.result);
        EXPECT_EQ(asked.held(), c.result == ClaimResult::Claimed);
        held.release();
        // In the first case this object already holds its shared claim, so taking the same kind
        // again must succeed as well.
        EXPECT_EQ(asked.take(m_path, c.asked), ClaimResult::Claimed) << "free once the other lets go";
    }
}

TEST_F(FileClaimsTest, ClaimsAndTheLocksOfReadsAndWritesLeaveEachOtherAlone) {
    FileClaim shown;
    ASSERT_EQ(shown.take(m_path, ClaimKind::Shared), ClaimResult::Claimed);
    ScopedFile write;
    // The exclusive lock is granted although a shared claim is held on the same file.
    EXPECT_EQ(write.open(m_path, FileMode::ReadWrite, FileLock::Exclusive), kNoError) << "a copy showing it writes it";
    // The claim goes first, so that the write's lock is all that is left when the exclusive claim
    // is tried.
    shown.release();
    FileClaim renaming;
    EXPECT_EQ(renaming.take(m_path, ClaimKind::Exclusive), ClaimResult::Claimed) << "a write's lock is no claim";
}

TEST_F(FileClaimsTest, AMovedClaimStaysHeldAndAMissingFileIsNotClaimed) {
    FileClaim first;
    ASSERT_EQ(first.take(m_path, ClaimKind::Shared), ClaimResult::Claimed);
    FileClaim moved = std::move(first);
    EXPECT_FALSE(first.held());
    FileClaim renaming;
    // Still refused: the move handed the claim on without letting go of it in between.
    EXPECT_EQ(renaming.take(m_path, ClaimKind::Exclusive), ClaimResult::ClaimedElsewhere);
    // Assigning an empty claim releases the one held before, which frees the file for the
    // exclusive claim.
    moved = FileClaim();
    EXPECT_EQ(renaming.take(m_path, ClaimKind::Exclusive), ClaimResult::Claimed);
    FileClaim missing;
    // A file that can't be opened has its own result, so a caller can tell it from one that is
    // claimed elsewhere.
    EXPECT_EQ(missing.take(m_folder.file("gone.SLB"), ClaimKind::Shared), ClaimResult::Unopened);
    EXPECT_FALSE(missing.held());
}

} // namespace
