// A replay of damaged global data files, made from an intact one: cut short
// at every byte, and with every name length set negative or past the bytes
// left. None may be taken: each ends loading with the file's message.

#include "app/base/global_tables.h"

#include "platform/user/message_box.h"
#include "tests/support/global_data_sample.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace shell;

struct Damaged {
    std::string what;
    std::string bytes;
};

// The positions of the 43 name lengths of a file written from the contents.
std::vector<size_t> nameLengthPositions(const GlobalDataFileContents& contents) {
    std::vector<size_t> positions;
    size_t at = 12;
    for (const ClassTypeRecord& type : contents.classTypes) {
        positions.push_back(at);
        at += 2 + static_cast<size_t>(type.name.size()) + 4;
    }
    at += 12 * 30 + 5 * 2;
    for (const QString& name : contents.objectTypeNames) {
        positions.push_back(at);
        at += 2 + static_cast<size_t>(name.size());
    }
    return positions;
}

TEST(DamagedGlobalDataCorpus, NoDamagedFileIsTaken) {
    testing_support::TemporaryFolder folder;
    const std::string path = folder.file("TLXGLB.DAT");
    const GlobalDataFileContents sample = testing_support::sampleGlobalData();
    ASSERT_EQ(WriteGlobalDataFile(QString::fromStdString(path), sample), 0);
    const std::string intact = testing_support::readBytes(path);
    ACCESSDIAGRAMWIRESTYLEARRAY(1, 21);
    ASSERT_TRUE(InitializeGlobals(QString::fromStdString(folder.path())));

    std::vector<Damaged> corpus;
    for (size_t cut = 0; cut < intact.size(); ++cut) {
        corpus.push_back({"cut at " + std::to_string(cut), intact.substr(0, cut)});
    }
    for (const size_t at : nameLengthPositions(sample)) {
        const int16_t left = static_cast<int16_t>(intact.size() - at - 2);
        for (const int16_t length : {int16_t{-1}, int16_t(left + 1), int16_t{32767}}) {
            std::string bytes = intact;
            std::memcpy(bytes.data() + at, &length, sizeof length);
            corpus.push_back({"length " + std::to_string(length) + " at " + std::to_string(at), bytes});
        }
    }
    const std::string message = "Error reading file '" + path + "'. Unable to continue without this file.";
    for (const Damaged& file : corpus) {
        SCOPED_TRACE(file.what);
        testing_support::writeNewFile(path, file.bytes);
        platform::user::MessageBoxRecorder messages;
        EXPECT_FALSE(InitializeGlobals(QString::fromStdString(folder.path())));
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].text, message);
    }
}

} // namespace
