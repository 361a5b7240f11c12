/*
 * Checks the byte form of a project template from both sides: where the writer puts each value,
 * and which files the reader accepts. The written bytes are compared with fixed offsets, since a
 * round trip alone would miss a mistake shared by reader and writer. For the reader, files are
 * spliced together from a good one with a chosen channel descriptor, or cut short. A refused file
 * comes back as an empty optional, while the file writer returns an error number, with 0 for
 * success. The simulated write failure is a global switch that has to be turned off again before
 * later writes.
 */
#include "app/projects/project_template_file.h"

#include "platform/kernel/files.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace projects;

// Reads the file form by its documented offsets, independently of the writer's records.
struct TemplateBytes {
    std::string bytes;

    // Copies instead of casting, because offsets such as 30 are unaligned. Nothing checks the
    // range, so the caller must know that the bytes reach offset + sizeof(Value).
    template <typename Value>
    Value at(size_t offset) const {
        Value value{};
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }
    std::string text(size_t offset, size_t length) const { return bytes.substr(offset, length); }
    // Holds only for a file whose lowest index is 0. Channel 1 is at 38 + 372 = 410 and channel 20
    // at 7478, ending at 7850 where the paths begin.
    static size_t channel(int index) { return 38 + 372 * static_cast<size_t>(index); }
    // The eight Int32 of a document's page after its 260-byte path.
    std::vector<int32_t> page(size_t offset) const {
        std::vector<int32_t> values;
        for (size_t i = 0; i < 8; ++i) values.push_back(at<int32_t>(offset + 260 + 4 * i));
        return values;
    }
};

// The text must not be longer than length: the subtraction is unsigned and would wrap to a huge
// count.
std::string padded(const std::string& text, size_t length) { return text + std::string(length - text.size(), ' '); }
const std::string kZeros(256, '\0');

TEST(ProjectTemplateFile, TheDefaultsWrittenHoldEachFieldAtItsOffset) {
    const TemplateBytes file{ProjectTemplateFileBytes(ProjectTemplateDefaults())};
    // Fatal, since the reads below rely on the size. It adds up as 38 + 21 * 372 = 7850, 520 for
    // two paths, 292 for the main document, 112 for the labels and 292 for each of the last two
    // documents.
    ASSERT_EQ(file.bytes.size(), 9358u);
    EXPECT_EQ(file.at<float>(0), 1.0f);
    EXPECT_EQ(file.at<int32_t>(4), 50);
    EXPECT_EQ(file.at<int32_t>(8), 15);
    EXPECT_EQ(file.at<int16_t>(12), 0);
    EXPECT_EQ(file.at<int16_t>(14), 1);
    EXPECT_EQ(file.at<int32_t>(16), 3);
    EXPECT_EQ(file.at<float>(20), 22.0f);
    EXPECT_EQ(file.at<float>(24), 22.0f);
    EXPECT_EQ(file.at<int16_t>(28), 1);
    EXPECT_EQ(file.at<int32_t>(30), 21);
    EXPECT_EQ(file.at<int32_t>(34), 0);

    // The array starts at index 0 but the channels in use are 1 to 20, so the first record is
    // written as zeros.
    EXPECT_EQ(file.text(TemplateBytes::channel(0), 372), std::string(372, '\0')) << "element 0";
    const size_t first = TemplateBytes::channel(1);
    EXPECT_EQ(file.at<int32_t>(first), 0) << "state";
    EXPECT_EQ(file.at<int32_t>(first + 4), 85);
    EXPECT_EQ(file.text(first + 8, 52), padded("Standard Library.sel", 52));
    EXPECT_EQ(file.at<int32_t>(first + 60), 1);
    for (int index = 1; index <= 20; ++index) {
        SCOPED_TRACE(index);
        const size_t channel = TemplateBytes::channel(index);
        EXPECT_EQ(file.text(channel + 64, 52), std::string(52, '\0')) << "the channel's text is never set";
        EXPECT_EQ(file.text(channel + 116, 256), kZeros);
        // Channels 16 to 20 have no default sound: the name is blanks, not zeros, and the record
        // number is 0.
        if (index < 16) continue;
        EXPECT_EQ(file.text(channel + 8, 52), std::string(52, ' '));
        EXPECT_EQ(file.at<int32_t>(channel + 60), 0);
        EXPECT_EQ(file.at<int32_t>(channel + 4), 100);
    }
    EXPECT_EQ(file.at<int32_t>(TemplateBytes::channel(15) + 60), 21);

    EXPECT_EQ(file.text(7850, 520), std::string(520, ' ')) << "template and legend paths";
    // In twips, 1440 to the inch: 12240 by 15840 is 8.5 by 11 inches, and the four 1440s are
    // one-inch margins.
    const std::vector<int32_t> letter = {12240, 15840, 0, 1440, 1440, 1440, 1440};
    for (const auto& [offset, viewMode] : {std::pair{8370u, 2}, {8774u, 3}, {9066u, 3}}) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(file.text(offset, 260), std::string(260, ' '));
        std::vector<int32_t> page = letter;
        page.push_back(viewMode);
        EXPECT_EQ(file.page(offset), page);
    }
    EXPECT_EQ(file.text(8662, 48), padded("Generic Labels", 48));
    std::vector<int32_t> labels;
    for (size_t i = 0; i < 16; ++i) labels.push_back(file.at<int32_t>(8662 + 48 + 4 * i));
    EXPECT_EQ(labels, (std::vector<int32_t>{12240, 15840, 0, 881, 720, 720, 720, 1440, 720, 360, 360, 0, 720, 0, 0, 2}));
}

// A descriptor at offset 28 and as many channels as it says, with the usual fields around them.
std::string templateWithChannels(int16_t dimensions, int32_t count, int32_t lowest, int64_t channelsWritten) {
    // The bytes before 28 and from 7850 on are taken from a good file, so only the descriptor and
    // the channels can cause a refusal.
    const std::string usual = ProjectTemplateFileBytes(ProjectTemplateDefaults());
    std::string bytes = usual.substr(0, 28);
    bytes.append(reinterpret_cast<const char*>(&dimensions), 2);
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    bytes.append(reinterpret_cast<const char*>(&lowest), 4);
    // The number written is separate from the count, so a file can promise more or fewer records
    // than it holds.
    bytes.append(std::string(static_cast<size_t>(channelsWritten) * 372, '\0'));
    return bytes + usual.substr(7850);
}

// To be taken, the array must have one dimension, start at 1 or lower, reach at least 20 and match
// the file's length exactly. A lowest index of -2 with 25 records ends at 22 and passes; 0 with 20
// records ends at 19 and is refused. With 2147483647 as the lowest index, working out the last
// index would overflow 32 bits.
TEST(ProjectTemplateFile, TakesChannelBoundsOnlyWhenTheyCoverTheTwentyChannelsAndFitTheFile) {
    const struct {
        const char* name;
        int16_t dimensions;
        int32_t count;
        int32_t lowest;
        int64_t written;
        bool taken;
    } cases[] = {
        {"the usual 0..20", 1, 21, 0, 21, true},
        {"just 1..20", 1, 20, 1, 20, true},
        {"-2..22", 1, 25, -2, 25, true},
        {"two dimensions", 2, 21, 0, 21, false},
        {"no elements", 1, 0, 0, 0, false},
        {"a negative count", 1, -21, 0, 0, false},
        {"0..19", 1, 20, 0, 20, false},
        {"2..21", 1, 20, 2, 20, false},
        {"a lowest index near the 32-bit limit", 1, 21, 2147483647, 21, false},
        {"more records promised than the file holds", 1, 22, 0, 21, false},
        {"a huge count", 1, 2147483647, 0, 21, false},
        {"fewer records promised than the file holds", 1, 21, 0, 22, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = templateWithChannels(c.dimensions, c.count, c.lowest, c.written);
        const std::optional<ProjectTemplate> read = ReadProjectTemplateBytes(bytes);
        // Fatal, so that a wrongly refused file is never dereferenced below.
        ASSERT_EQ(read.has_value(), c.taken);
        if (!read) continue;
        EXPECT_EQ(read->soundChannels.lowest, c.lowest);
        // The bounds survive the round trip: 25 records stay 25 and aren't cut to the usual 21.
        EXPECT_EQ(ProjectTemplateFileBytes(*read), bytes) << "written back with its own bounds";
    }
}

TEST(ProjectTemplateFile, AFileCutShortIsRefusedAtEveryLength) {
    const std::string intact = ProjectTemplateFileBytes(ProjectTemplateDefaults());
    // The lengths stop one byte before the descriptor, one byte short of the full header, right
    // after the header, right after the last channel, and one byte before the end.
    for (const size_t length : {size_t{0}, size_t{27}, size_t{37}, size_t{38}, size_t{7850}, intact.size() - 1}) {
        EXPECT_FALSE(ReadProjectTemplateBytes(intact.substr(0, length))) << length;
    }
}

TEST(ProjectTemplateFile, AFailedWriteLeavesTheOldFileAsItWas) {
    testing_support::TemporaryFolder folder;
    const std::string path = folder.file("Plant.tpw");
    testing_support::writeBytes(path, "old");
    // A second argument of 1 makes writes fail from the first one on; 0 turns that off. It must be
    // off before the write further down, which has to succeed.
    platform::kernel::failWritesAfter(0, 1);
    EXPECT_EQ(WriteProjectTemplateFile(path, ProjectTemplateDefaults()), 57);
    platform::kernel::failWritesAfter(0, 0);
    EXPECT_EQ(testing_support::readBytes(path), "old");
    EXPECT_EQ(folder.entries(), std::set<std::string>{"Plant.tpw"}) << "no temporary file is left";

    ProjectTemplate record = ProjectTemplateDefaults(1.5f);
    record.grid.rungs = 12;
    // The same path now takes a whole record, so the earlier failure left nothing behind that
    // blocks a later write.
    ASSERT_EQ(WriteProjectTemplateFile(path, record), 0);
    const std::optional<ProjectTemplate> read = ReadProjectTemplateFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(ProjectTemplateFileBytes(*read), ProjectTemplateFileBytes(record));
    EXPECT_FALSE(ReadProjectTemplateFile(folder.file("missing.tpw")));
    EXPECT_FALSE(ReadProjectTemplateFile(folder.path())) << "a folder";
}

} // namespace
