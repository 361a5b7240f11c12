/*
 * Checks the 133 byte header that marks each kind of file, both as a filled table and as bytes
 * passed through a file handle. The table is indexed by kind, with 1 to 7 in use and entry 0 left
 * as zeros. The last test lets the engine save a diagram and compares the start of that file with
 * the header built here, so the two layouts cannot drift apart unnoticed.
 */
#include "app/base/file_kind_headers.h"

#include "app/base/symbol_library_index.h"
#include "outside/sound/include/tr10se.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace shell;
using namespace platform::kernel;

std::string bytesOf(const FileKindHeader& header) {
    return std::string(reinterpret_cast<const char*>(&header), sizeof header);
}

// The title is padded with blanks, so it is read by its fixed size and then cut. For a title of
// blanks only, npos + 1 wraps to 0 and the result is empty.
std::string trimmedTitle(const FileKindHeader& header) {
    const std::string title(header.title, sizeof header.title);
    return title.substr(0, title.find_last_not_of(' ') + 1);
}

TEST(FileKindHeaders, EveryKindHasItsTitleVersionAndFixedBytes) {
    FileKindHeaderTable headers{};
    FillFileKindHeaders(headers);
    struct Case {
        int16_t kind;
        const char* title;
        float version;
    };
    const Case cases[] = {
        {1, "The Trellisande Ladder Diagram File, by VEK Software", 1.08f},
        {2, "The Trellisande Diagram Format File, by VEK Software", 1.0f},
        {3, "The Trellisande Symbol Library, by VEK Software", 1.0f},
        {4, "The Trellisande Symbol Library Copy Data, by VEK Software", 1.0f},
        {5, "The Trellisande Diagram Copy Data, by VEK Software", 1.5f},
        {6, "The Trellisande Legend File, by VEK Software", 1.0f},
        {7, "The Trellisande Template File, by VEK Software", 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const FileKindHeader& header = headers[static_cast<size_t>(c.kind)];
        const std::string bytes = bytesOf(header);
        ASSERT_EQ(bytes.size(), 133u);
        EXPECT_EQ(trimmedTitle(header), c.title);
        // The checks follow the layout: 70 bytes of title, 3 fixed bytes, 6 for kind and version
        // up to 79, 8 zeros up to 87, 42 blanks up to 129, and 4 last bytes up to 133.
        EXPECT_EQ(bytes.substr(70, 3), "\r\n\x1a");
        const int16_t kind = header.kind;  // packed fields are compared as copies
        const float version = header.version;
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(version, c.version);
        EXPECT_EQ(bytes.substr(79, 8), std::string(8, '\0'));
        EXPECT_EQ(bytes.substr(87, 42), std::string(42, ' '));
        EXPECT_EQ(bytes.substr(129), "\x2c\xe6\x40\x46");
    }
    EXPECT_EQ(bytesOf(headers[0]), bytesOf(FileKindHeader{}));
    // Kind 8 lies past the last one and gives an empty header.
    EXPECT_EQ(bytesOf(FileKindHeaderOf(8)), bytesOf(FileKindHeader{}));
}

TEST(FileKindHeaders, ReadAndWriteKeepTheBytesAtTheCurrentPosition) {
    testing_support::TemporaryFolder folder;
    ScopedFile file;
    ASSERT_EQ(file.open(folder.file("header.dat"), FileMode::ReadWrite), 0);
    // Two bytes go first so that the header does not start at 0: 2 + 133 = 135.
    ASSERT_EQ(writeFile(file.handle(), "xy", 2), 0);
    EXPECT_EQ(WriteFileKindHeader(file.handle(), FileKindHeaderOf(kLegendFile)), 0);
    EXPECT_EQ(filePosition(file.handle()), 135);
    ASSERT_EQ(seekFile(file.handle(), 2), 0);
    FileKindHeader read{};
    EXPECT_EQ(ReadFileKindHeader(file.handle(), read), 0);
    EXPECT_EQ(bytesOf(read), bytesOf(FileKindHeaderOf(kLegendFile)));
    // The position is now the end of the file, so no header is left to read.
    EXPECT_EQ(ReadFileKindHeader(file.handle(), read), 1);
}

// The engine writes diagram files with the same head.
TEST(FileKindHeaders, DiagramHeaderIsTheHeadOfASavedDiagram) {
    testing_support::TemporaryFolder folder;
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    CLEARALLSOUNDEFFECTCHANNELS(2);
    SETDLLPATHS(folder.path().c_str(), folder.path().c_str());
    const DiagramSize size{3, 3};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZELADSYMBOLARRAY(6, 0);
    const std::string path = folder.file("saved.lad");
    int32_t status = 0;
    // The engine writes its message through a bare pointer, so the buffer needs its full size
    // beforehand.
    std::string errorText(250, ' ');
    SAVEDIAGRAM(path.c_str(), "", "", "", "", 1, &status, errorText.data());
    ASSERT_EQ(status, 0) << errorText;
    EXPECT_EQ(testing_support::readBytes(path).substr(0, 133), bytesOf(FileKindHeaderOf(kDiagramFile)));
    CLEARALLSOUNDEFFECTCHANNELS(2);
}

} // namespace
