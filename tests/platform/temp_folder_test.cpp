/*
 * Follows the private temporary folder through its life: it is made on first request below TMPDIR,
 * the same path is returned until it is removed, and the next request makes one again. The folder
 * outlives a single call, so the fixture removes it before TMPDIR changes and again before the
 * base folder is deleted.
 */
#include "platform/kernel/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;
namespace kernel = platform::kernel;

// Points TMPDIR at a fresh folder for each test and restores it after.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* previous = std::getenv("TMPDIR")) m_previousTmpdir = previous;
        // mkdtemp replaces the six X characters in place, so it needs a writable string, which
        // then holds the real path.
        std::string pattern = ::testing::TempDir() + "temp_folder_test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_base = pattern;
        kernel::removePrivateTempFolder();
        ::setenv("TMPDIR", m_base.c_str(), 1);
    }

    void TearDown() override {
        kernel::removePrivateTempFolder();
        if (m_previousTmpdir) ::setenv("TMPDIR", m_previousTmpdir->c_str(), 1);
        else ::unsetenv("TMPDIR");
        fs::remove_all(m_base);
    }

    std::string m_base;

private:
    // Empty when TMPDIR was not set, which TearDown must tell from a variable set to an empty
    // text.
    std::optional<std::string> m_previousTmpdir;
};

TEST_F(TempFolderTest, CreatedPrivateUnderTmpdirAndKept) {
    const std::string folder = kernel::privateTempFolder();
    ASSERT_FALSE(folder.empty());
    // Searching backwards from position 0 can match only there, so this tests for a prefix.
    EXPECT_EQ(folder.rfind(m_base + "/trellisande-", 0), 0u) << folder;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(kernel::privateTempFolder(), folder);
}

TEST_F(TempFolderTest, RemovedWithItsContentsThenMadeAgain) {
    const std::string folder = kernel::privateTempFolder();
    ASSERT_FALSE(folder.empty());
    fs::create_directory(folder + "/documents");
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // folder is removed.
    std::ofstream(folder + "/documents/main.tmp") << "text";
    std::ofstream(folder + "/autosave.tmp") << "text";

    kernel::removePrivateTempFolder();
    EXPECT_FALSE(fs::exists(folder));

    const std::string next = kernel::privateTempFolder();
    ASSERT_FALSE(next.empty());
    EXPECT_TRUE(fs::is_directory(next));
}

TEST_F(TempFolderTest, EmptyWhileItCannotBeMadeAndMadeOnceItCan) {
    ::setenv("TMPDIR", (m_base + "/missing").c_str(), 1);
    // The failure must not be remembered: the next request succeeds once TMPDIR names a folder
    // that exists. Its trailing slash must not be doubled in the result.
    EXPECT_EQ(kernel::privateTempFolder(), "");

    ::setenv("TMPDIR", (m_base + "/").c_str(), 1);
    const std::string folder = kernel::privateTempFolder();
    EXPECT_EQ(folder.rfind(m_base + "/trellisande-", 0), 0u) << folder;
}

} // namespace
