/*
 * Runs the reading of SYMEDIT.DAT from a temporary program folder and checks both the texts
 * returned and the messages shown. A good file, damaged ones, a missing one and one locked by
 * another open are tried. The result tells two failures apart: bad or missing content still gives
 * a texts object with whatever was kept, while Cancel on a locked file gives none.
 */
#include "app/symbols/symbol_editor_texts.h"

#include "tests/app/base/library_workplace.h"
#include "tests/app/symbols/symbol_editor_texts_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using platform::user::IDCANCEL;
using platform::user::IDRETRY;
using symbols::SymbolEditorTexts;
using symbol_editor_texts_tests::fileBytes;
using symbol_editor_texts_tests::numberedTexts;

const char kReadError[] = "Error reading file 'SYMEDIT.DAT'.";
const char kInUse[] = "The file 'SYMEDIT.DAT' is in use by another user or is locked.";

class SymbolEditorTextsRead : public ::testing::Test {
protected:
    SymbolEditorTextsRead() {
        // The reader takes no path, so the program's folder is what leads it to this test's file.
        shell::Program().ApplicationFolders.ProgramFilesFolder = QString::fromStdString(m_place.file(""));
    }
    std::string path() const { return m_place.file("SYMEDIT.DAT"); }
    // The stream is a temporary that closes at the end of the statement, so the reader finds the
    // bytes complete and the file free.
    void write(const std::string& bytes) const { std::ofstream(path(), std::ios::binary) << bytes; }

    library_tests::LibraryWorkplace m_place;
};

TEST_F(SymbolEditorTextsRead, AGoodFileGivesItsTextsWithoutAMessage) {
    const std::vector<std::string> texts = numberedTexts();
    write(fileBytes(texts, symbols::kSymbolEditorCheckValue));
    const std::optional<SymbolEditorTexts> read = symbols::ReadSymbolEditorTexts();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->frameCaption(7, 3), "t136");
    EXPECT_EQ(read->pointTip(7, 6), "t851");
    EXPECT_TRUE(m_place.messages().empty());
}

// Each damage gives the one message, every caption blank and the tips read
// before the damage.
TEST_F(SymbolEditorTextsRead, ADamagedFileKeepsOnlyTheTipsReadSoFar) {
    const std::string whole = fileBytes(numberedTexts(), symbols::kSymbolEditorCheckValue);
    // The 386 tips from the fifth on take 386 * 6 = 2316 bytes, so this is the first byte of the
    // fifth tip's length.
    const size_t tip5At = whole.size() - 4 - (390 - 4) * 6;  // the fifth tip "t524" and all after it are 6 bytes
    struct Case {
        const char* name;
        std::function<std::string()> bytes;
        int tipsKept;
    };
    // The check value comes last, so a fault there costs no tip. Cutting at tip5At + 3 leaves the
    // length and one letter; the bytes FF 7F make a length of 32,767. The first 300 bytes hold
    // captions t0 to t59 whole, and still no caption is kept.
    const Case cases[] = {
        {"wrong check value", [] { return fileBytes(numberedTexts(), 12345.0f); }, 390},
        {"cut before the check value", [&] { return whole.substr(0, whole.size() - 2); }, 390},
        {"cut inside the fifth tip", [&] { return whole.substr(0, tip5At + 3); }, 4},
        {"a length past the end",
         [&] { std::string bytes = whole; bytes[tip5At] = '\xFF'; bytes[tip5At + 1] = '\x7F'; return bytes; }, 4},
        {"cut inside the captions", [&] { return whole.substr(0, 300); }, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        write(test.bytes());
        // The workplace keeps the messages of earlier cases, so the count is compared rather than
        // the whole list.
        const size_t messagesBefore = m_place.messages().size();
        const std::optional<SymbolEditorTexts> read = symbols::ReadSymbolEditorTexts();
        ASSERT_TRUE(read);
        ASSERT_EQ(m_place.messages().size(), messagesBefore + 1);
        EXPECT_EQ(m_place.messages().back(), kReadError);
        EXPECT_EQ(m_place.requests().back().caption, "The Trellisande");
        EXPECT_EQ(*read, [&] {
            SymbolEditorTexts expected;
            for (int n = 0; n < test.tipsKept; ++n) expected.pointTips[static_cast<size_t>(n)] = QString("t%1").arg(520 + n);
            return expected;
        }());
    }
}

TEST_F(SymbolEditorTextsRead, AMissingFileReadsAsEmptyAndIsNotCreated) {
    const std::optional<SymbolEditorTexts> read = symbols::ReadSymbolEditorTexts();
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, SymbolEditorTexts{});
    EXPECT_EQ(m_place.messages(), std::vector<std::string>{kReadError});
    EXPECT_FALSE(std::filesystem::exists(path()));
}

TEST_F(SymbolEditorTextsRead, AFileHeldElsewhereAsksCancelFailsAndRetryReadsItOnceReleased) {
    write(fileBytes(numberedTexts(), symbols::kSymbolEditorCheckValue));
    library_tests::OtherOpen other(path(), platform::kernel::FileLock::Exclusive);
    m_place.answerNext(IDCANCEL);
    EXPECT_FALSE(symbols::ReadSymbolEditorTexts());
    ASSERT_EQ(m_place.messages(), std::vector<std::string>{kInUse});
    EXPECT_EQ(m_place.requests()[0].style, platform::user::MB_RETRYCANCEL | platform::user::MB_ICONEXCLAMATION);

    std::vector<std::string> asked;
    // The lock goes while the question is open, so the retry succeeds and the question comes once.
    platform::user::setMessageBoxPresenter([&](const platform::user::MessageBoxRequest& request) {
        asked.push_back(request.text);
        other.close();
        return platform::user::MessageBoxAnswer{IDRETRY, std::nullopt};
    });
    const std::optional<SymbolEditorTexts> read = symbols::ReadSymbolEditorTexts();
    // The presenter refers to local variables, so it must be removed before they go out of scope.
    platform::user::setMessageBoxPresenter({});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->frameCaption(1, 1), "t0");
    EXPECT_EQ(asked, std::vector<std::string>{kInUse});
}

} // namespace
