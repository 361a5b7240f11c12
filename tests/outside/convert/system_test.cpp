// The library's version beside the engine's, special folders and error texts.

#include "outside/convert/tr10convert.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// The engine exports a version routine of the same name; with both libraries
// in one process each must still answer its own number.
TEST(System, VersionIsAskedOfThisLibraryEvenWithTheEngineLoaded) {
    // RTLD_GLOBAL offers the engine's symbols to libraries loaded later as well, which is the
    // situation where two routines of one name could be confused.
    void* engine = dlopen(TRELLISANDE_ENGINE_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    ASSERT_NE(engine, nullptr) << dlerror();
    // dlsym returns an untyped pointer, so this cast is the only statement of the routine's
    // signature and must match the engine's export.
    auto engineVersion = reinterpret_cast<int32_t (*)()>(dlsym(engine, "GETDLLVERSION"));
    ASSERT_NE(engineVersion, nullptr);
    EXPECT_EQ(engineVersion(), 1043);
    EXPECT_EQ(tr10convert::libraryVersion(), 1001);
    // The engine is closed last because engineVersion points into it and cannot be called
    // afterwards.
    dlclose(engine);
}

// Only the pointer is passed on, so the blanks up to the string's closing zero mark the room the
// message may fill.
std::string errorText(int32_t number, size_t capacity) {
    std::string text(capacity, ' ');
    GETERRMESSAGE(number, text.data());
    return text;
}

TEST(System, GetErrMessageFillsTheCallersBlanks) {
    struct Case {
        int32_t number;
        size_t capacity;
        std::string expected;
    };
    // A short text keeps the remaining blanks, a long one is cut to the room, and no room means
    // nothing is written. "File not found" has 14 characters, so six of the 20 blanks remain. A
    // number without a text of its own gets the general message.
    const Case cases[] = {
        {53, 20, "File not found      "},
        {62, 14, "Input past end"},
        {76, 4, "Path"},
        {70, 0, ""},
        {12345, 50, "Application-defined or object-defined error       "},
    };
    for (const Case& c : cases) EXPECT_EQ(errorText(c.number, c.capacity), c.expected) << "error " << c.number;
}

// Points every XDG variable into a temporary tree and restores them after.
class SpecialFolders : public ::testing::Test {
protected:
    // The old values are saved before the first setenv; saving later would record the temporary
    // paths as the ones to restore.
    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // The text is copied because a later setenv may invalidate what getenv returned. An
            // empty optional marks a variable that was unset, which differs from one set to an
            // empty text.
            m_saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("HOME", m_root.file("home").c_str(), 1);
        setenv("XDG_DATA_HOME", m_root.file("user-data").c_str(), 1);
        // This variable is a colon-separated list; the tests expect its first entry as the common
        // data folder.
        setenv("XDG_DATA_DIRS", (m_root.file("common-data") + ":/usr/share").c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", m_root.file("documents").c_str(), 1);
        // The desktop's own names are read from the home's settings.
        unsetenv("XDG_CONFIG_HOME");
    }

    void TearDown() override {
        // Saved values are matched to names by position, so m_saved must have been filled in the
        // order of kVariables.
        for (size_t i = 0; i < kVariables.size(); ++i) {
            if (m_saved[i]) {
                setenv(kVariables[i], m_saved[i]->c_str(), 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
    }

    // A variable changed by SetUp or by a test must be listed here, or its changed value stays in
    // the process for the tests that follow.
    static constexpr std::array<const char*, 5> kVariables{"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                                           "XDG_DOCUMENTS_DIR", "XDG_CONFIG_HOME"};
    testing_support::TemporaryFolder m_root;
    std::vector<std::optional<std::string>> m_saved;
};

TEST_F(SpecialFolders, IdentifiersMapToTheXdgFolders) {
    struct Case {
        int32_t folderId;
        std::string expected;
    };
    // 0x8000 is a flag added to the folder number, so 0x8000 | 26 names the same folder as 26.
    // Numbers 5 and 46 share the documents folder, and an unknown number gives an empty text.
    const Case cases[] = {
        {26, m_root.file("user-data")},
        {35, m_root.file("common-data")},
        {5, m_root.file("documents")},
        {46, m_root.file("documents")},
        {0x8000 | 26, m_root.file("user-data")},
        {99, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GETSPECIALFOLDERLOCATION(c.folderId), c.expected) << "folder " << c.folderId;
}

TEST_F(SpecialFolders, TheCreateFlagCreatesAMissingFolder) {
    EXPECT_FALSE(std::filesystem::exists(m_root.file("documents")));
    // Without the flag the path is returned although the folder does not exist, and asking for it
    // creates nothing.
    EXPECT_EQ(GETSPECIALFOLDERLOCATION(5), m_root.file("documents"));
    EXPECT_FALSE(std::filesystem::exists(m_root.file("documents")));
    EXPECT_EQ(GETSPECIALFOLDERLOCATION(0x8000 | 5), m_root.file("documents"));
    EXPECT_TRUE(std::filesystem::is_directory(m_root.file("documents")));
}

TEST_F(SpecialFolders, UnsetVariablesFallBackToTheUsualFolders) {
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_DATA_DIRS");
    unsetenv("XDG_DOCUMENTS_DIR");
    // The home here is the temporary one from SetUp, with no settings file in it, so the documents
    // folder falls through to the plain "Documents" name.
    EXPECT_EQ(GETSPECIALFOLDERLOCATION(26), m_root.file("home") + "/.local/share");
    EXPECT_EQ(GETSPECIALFOLDERLOCATION(35), std::string("/usr/local/share"));
    EXPECT_EQ(GETSPECIALFOLDERLOCATION(5), m_root.file("home") + "/Documents");
}

TEST_F(SpecialFolders, WithoutItsVariableTheDocumentsFolderIsTheOneTheDesktopNames) {
    std::filesystem::create_directories(m_root.file("home/.config"));
    testing_support::writeBytes(m_root.file("home/.config/user-dirs.dirs"),
                                "XDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\nXDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n");
    // The settings file already names another folder at this point, so this shows that the
    // variable takes precedence over it.
    EXPECT_EQ(GETSPECIALFOLDERLOCATION(0x8000 | 5), m_root.file("documents")) << "the variable first";
    unsetenv("XDG_DOCUMENTS_DIR");
    // $HOME in the settings file is replaced by the temporary home, and the name after it keeps
    // its UTF-8 letters.
    EXPECT_EQ(GETSPECIALFOLDERLOCATION(0x8000 | 5), m_root.file("home") + "/Документы");
    EXPECT_TRUE(std::filesystem::is_directory(m_root.file("home") + "/Документы"));
    EXPECT_EQ(GETSPECIALFOLDERLOCATION(46), m_root.file("home") + "/Документы");
}

TEST_F(SpecialFolders, AFolderThatCannotBeCreatedGivesAnEmptyText) {
    // A plain file stands where a parent folder is needed, so creation fails whatever rights the
    // test runs with.
    testing_support::writeBytes(m_root.file("blocker"), "x");
    setenv("XDG_DATA_HOME", (m_root.file("blocker") + "/data").c_str(), 1);
    EXPECT_EQ(GETSPECIALFOLDERLOCATION(0x8000 | 26), std::string());
}

} // namespace
