// The chunked copy: how a count splits into chunks, and that a failed read
// or write is repeated while the handler asks for it.

#include "platform/kernel/chunked_copy.h"

#include "platform/kernel/errors.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform::kernel;

TEST(ChunkedCopy, SplitsCountsIntoDecimalUnits) {
    // The five numbers count chunks of 10000, 1000, 100, 10 and 1 bytes, so 12345 needs one, two,
    // three, four and five of them. Zero and negative counts need none.
    EXPECT_EQ(copyUnitRepetitions(12345), (std::array<int64_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(copyUnitRepetitions(23456), (std::array<int64_t, 5>{2, 3, 4, 5, 6}));
    EXPECT_EQ(copyUnitRepetitions(10000), (std::array<int64_t, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(copyUnitRepetitions(0), (std::array<int64_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(copyUnitRepetitions(-7), (std::array<int64_t, 5>{0, 0, 0, 0, 0}));
}

TEST(ChunkedCopy, RepeatsAFailedWriteWhileAsked) {
    testing_support::TemporaryFolder folder;
    std::string content(2345, 'x');
    // Varied bytes instead of one repeated letter, so that a chunk written twice or out of place
    // shows in the comparison.
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 13 % 256);
    testing_support::writeBytes(folder.file("source"), content);
    ScopedFile source;
    ScopedFile target;
    ASSERT_EQ(source.open(folder.file("source"), FileMode::Read), 0);
    ASSERT_EQ(target.open(folder.file("target"), FileMode::Replace), 0);

    failWritesAfter(3, 2);
    int32_t errorsSeen = 0;
    // Returning true asks for the write again. The two failures are answered with true, so the
    // copy goes on to the end and reports no error; the limit of five keeps a failure that never
    // clears from looping forever.
    const int32_t error = copyInChunks(source.handle(), target.handle(), 0, [&](int32_t failure) {
        EXPECT_EQ(failure, kDeviceIoError);
        return ++errorsSeen < 5;
    });
    // The write failures are switched off again for whatever writes later in this process.
    failWritesAfter(0, 0);
    EXPECT_EQ(error, kNoError);
    EXPECT_EQ(errorsSeen, 2);
    // Closed before the file is read back; release gives up the handle, so the ScopedFile doesn't
    // close it a second time.
    closeFile(target.release());
    EXPECT_EQ(testing_support::readBytes(folder.file("target")), content);
}

} // namespace
