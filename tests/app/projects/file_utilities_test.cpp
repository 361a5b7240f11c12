// The chunked copy between open files, the picture-file copy and the
// export-symbol file names.

#include "app/projects/file_utilities.h"

#include "platform/kernel/errors.h"
#include "platform/user/message_box.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace file_utilities_test {
namespace {

using namespace platform::kernel;
using platform::user::MessageBoxRecorder;

// Provides a source file of 12,345 bytes and a way to make chosen writes fail. Its length needs
// every chunk size: 1 x 10,000, 2 x 1,000, 3 x 100, 4 x 10 and 5 x 1, which makes fifteen writes.
class CopyFileBytesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pattern repeats only after 253 bytes, and no chunk size is a multiple of that, so a
        // chunk that is skipped or written twice shifts the bytes after it visibly.
        for (size_t i = 0; i < 12345; ++i) m_content += static_cast<char>(i * 31 % 253);
        testing_support::writeBytes(m_folder.file("source"), m_content);
    }
    // Disarms the write failure even if a test ends early, as it is not tied to the fixture's
    // lifetime.
    void TearDown() override { failWritesAfter(0, 0); }

    // Copies all 12,345 bytes while writes skip + 1 onwards fail once; the bytes that arrived.
    std::string copyFailingAfter(int64_t skip, bool showErrors, int32_t& error) {
        ScopedFile source;
        ScopedFile target;
        EXPECT_EQ(source.open(m_folder.file("source"), FileMode::Read), 0);
        EXPECT_EQ(target.open(m_folder.file("target"), FileMode::Replace), 0);
        // Armed only after both files are open and disarmed straight after the copy, so the
        // failure hits nothing but the copy's own writes.
        failWritesAfter(skip, 1);
        projects::CopyFileBytes(error, source.handle(), target.handle(), 12345, showErrors);
        failWritesAfter(0, 0);
        // Closed before the file is read back. release() hands over the handle, so the ScopedFile
        // does not close it a second time.
        closeFile(target.release());
        return testing_support::readBytes(m_folder.file("target"));
    }

    testing_support::TemporaryFolder m_folder;
    std::string m_content;
};

TEST_F(CopyFileBytesTest, CopiesOneTenThousandTwoThousandsThreeHundredsFourTensAndFiveBytesInThatOrder) {
    // The copy stopped at the write after `chunks` chunks has copied exactly so much.
    const struct {
        int64_t chunks;
        size_t copied;
    } stops[] = {{0, 0}, {1, 10000}, {3, 12000}, {6, 12300}, {10, 12340}, {14, 12344}};
    for (const auto& stop : stops) {
        int32_t error = 0;
        EXPECT_EQ(copyFailingAfter(stop.chunks, false, error), m_content.substr(0, stop.copied)) << stop.chunks;
        EXPECT_EQ(error, kDeviceIoError);
    }
    int32_t error = 0;
    // The failure is set for a sixteenth write, which never comes.
    EXPECT_EQ(copyFailingAfter(15, false, error), m_content) << "fifteen chunks in all";
    EXPECT_EQ(error, 0) << "left as the caller set it";
}

TEST_F(CopyFileBytesTest, AFailedWriteWithErrorsShownIsRetriedOrEnded) {
    MessageBoxRecorder messages;
    messages.answerNext(platform::user::IDRETRY);
    int32_t error = 0;
    // Four chunks arrive, the fifth write fails once, and the retry writes that same chunk.
    // Equality with the whole content shows that nothing is lost or doubled.
    EXPECT_EQ(copyFailingAfter(4, true, error), m_content);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, "Device I/O error");
    EXPECT_EQ(messages.requests()[0].caption, "The Trellisande");
    EXPECT_EQ(messages.requests()[0].style, platform::user::MB_RETRYCANCEL | platform::user::MB_ICONEXCLAMATION);

    messages.answerNext(platform::user::IDCANCEL);
    // After Cancel the four finished chunks remain: 10,000 + 2 x 1,000 + 100 = 12,100 bytes.
    EXPECT_EQ(copyFailingAfter(4, true, error), m_content.substr(0, 12100));
    EXPECT_EQ(error, kDeviceIoError);
}

TEST_F(CopyFileBytesTest, AReadPastTheEndOffersRetryAndCancelEndsWithItsError) {
    ScopedFile source;
    ScopedFile target;
    ASSERT_EQ(source.open(m_folder.file("source"), FileMode::Read), 0);
    ASSERT_EQ(target.open(m_folder.file("target"), FileMode::Replace), 0);
    MessageBoxRecorder messages;
    messages.answerNext(platform::user::IDRETRY);
    messages.answerNext(platform::user::IDCANCEL);
    int32_t error = 0;
    // The source is 7,655 bytes short. The first chunk of 10,000 is copied, and the second finds
    // only 2,345 bytes left.
    projects::CopyFileBytes(error, source.handle(), target.handle(), 20000, true);
    EXPECT_EQ(error, kInputPastEnd);
    ASSERT_EQ(messages.requests().size(), 2u) << "the read was tried again once";
    EXPECT_EQ(messages.requests()[1].text, "Input past end");
    // The incomplete second chunk is not written, not even the bytes that could be read.
    EXPECT_EQ(fileLength(target.handle()), 10000);
}

TEST_F(CopyFileBytesTest, ABitmapFileIsCopiedWholeOrTheTargetKeepsWhatItHeld) {
    int32_t error = 0;
    const QString target = QString::fromStdString(m_folder.file("copy.bmp"));
    // The blanks around the source path must be ignored, or the file would not be found.
    projects::CopyBitmapFile(error, QString::fromStdString(" " + m_folder.file("source") + " "), target, true);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(testing_support::readBytes(target.toStdString()), m_content);

    MessageBoxRecorder messages;
    testing_support::writeBytes(target.toStdString(), "kept");
    // The missing source must be noticed before the target is emptied, which the old content
    // "kept" proves below.
    projects::CopyBitmapFile(error, QString::fromStdString(m_folder.file("missing")), target, true);
    EXPECT_EQ(error, -1);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, "An unknown error has occured while copying the bitmap file.");
    EXPECT_EQ(messages.requests()[0].style, platform::user::MB_ICONEXCLAMATION);
    EXPECT_EQ(testing_support::readBytes(target.toStdString()), "kept");
}

// Folder and letter case do not matter, and text after the number is ignored, as in
// "EXPORT_3_old.vdf". A fraction is rounded, so 2.6 gives 3. Zero, negative or missing numbers and
// another prefix give 0, for which GetExportFileName in turn returns an empty name.
TEST(ExportFileNames, AreExportUnderscoreAPositiveNumber) {
    const struct {
        const char* path;
        int32_t number;
    } cases[] = {
        {"/x/export_12.vdf", 12}, {"Export_0.vdf", 0},      {"Export.vdf", 0},      {"EXPORT_3_old.vdf", 3},
        {"Export_2.6.vdf", 3},     {"Exports_4.vdf", 0},     {"Export_x.vdf", 0},    {"Export_-2.vdf", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(projects::ParseExportFileNumber(c.path), c.number) << c.path;
    EXPECT_EQ(projects::GetExportFileName(7), "Export_7.vdf");
    EXPECT_EQ(projects::GetExportFileName(0), "");
}

} // namespace
} // namespace file_utilities_test
