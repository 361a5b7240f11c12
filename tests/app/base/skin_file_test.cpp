// The skin file's reader and writer: a written skin reads back whole, and
// every kind of damage is refused with a reason.

#include "app/base/skin_file.h"

#include "tests/support/temporary_folder.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <functional>

namespace {

using shell::ReadSkinFile;
using shell::SealSkinBody;
using shell::SkinFile;
using testing_support::readBytes;
using testing_support::TemporaryFolder;
using testing_support::writeNewFile;

// Builds an equal skin on each call, so a test can compare what it read with a fresh one. The
// Control sheet is empty on purpose: an empty sheet is accepted, a missing one is not.
SkinFile sampleSkin() {
    QImage row(3, 1, QImage::Format_RGB32);
    row.setPixel(0, 0, qRgb(10, 20, 30));
    row.setPixel(1, 0, qRgb(200, 100, 50));
    row.setPixel(2, 0, qRgb(255, 255, 255));
    return {"Sample", {{"Form", "QWidget[skin=\"Form\"] { background: #102030; }"}, {"Control", ""}}, row};
}

std::string base64Png(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png.toBase64().toStdString();
}

// A sealed file around a JSON body, so that the checksum holds and the body is what is judged.
std::string sealed(const std::string& body) { return SealSkinBody(QByteArray::fromStdString(body)).toStdString(); }

// The sheets go in as raw JSON and the picture as the inside of a quoted text, so a case can spoil
// one of them and leave the rest of the body valid.
std::string validBody(const std::string& sheets, const std::string& colorRef) {
    return R"({"name": "Sample", "sheets": )" + sheets + R"(, "ColorRef": ")" + colorRef + "\"}";
}

const std::string kSheets = R"({"Form": "", "Control": ""})";

TEST(SkinFileTest, WrittenSkinReadsBackWholeAndLeavesNoOtherFile) {
    TemporaryFolder folder;
    const std::string path = folder.file("sample.skn");
    ASSERT_EQ(shell::WriteSkinFile(path, sampleSkin()), 0);
    const shell::SkinFileResult read = ReadSkinFile(path);
    ASSERT_TRUE(read.skin) << read.error.toStdString();
    EXPECT_EQ(read.skin->name, "Sample");
    EXPECT_EQ(read.skin->sheets, sampleSkin().sheets);
    // Comparing two QImages takes their format into account, and a picture decoded from PNG may
    // have another one, so it is converted first.
    EXPECT_EQ(read.skin->colorRef.convertToFormat(QImage::Format_RGB32), sampleSkin().colorRef);
    EXPECT_EQ(folder.entries(), std::set<std::string>{"sample.skn"});
}

TEST(SkinFileTest, WriterRefusesASkinTheReaderWouldRefuse) {
    TemporaryFolder folder;
    SkinFile withoutControls = sampleSkin();
    withoutControls.sheets.erase("Control");
    EXPECT_NE(shell::WriteSkinFile(folder.file("bad.skn"), withoutControls), 0);
    // The refusal must leave nothing behind, not even a partly written file.
    EXPECT_TRUE(folder.entries().empty());
}

TEST(SkinFileTest, DamagedFilesAreRefusedWithAReason) {
    TemporaryFolder folder;
    const std::string good = folder.file("good.skn");
    ASSERT_EQ(shell::WriteSkinFile(good, sampleSkin()), 0);
    const std::string bytes = readBytes(good);
    const std::string onePixel = base64Png(QImage(1, 1, QImage::Format_RGB32));
    // The first cases damage the file around the body; "altered", for one, flips the lowest bit of
    // the fifth byte from the end. The sealed ones carry a matching checksum, so only their body
    // can be refused. "unknown part" drops the valid body's opening brace with substr(1) and puts
    // a new one with an extra member in front. "ColorRef not a picture" is proper base 64, so the
    // decoding succeeds and the picture is what fails.
    const struct {
        const char* name;
        std::string contents;
    } cases[] = {
        {"empty", ""},
        {"another kind of file", "P6\n" + bytes},
        {"cut", bytes.substr(0, bytes.size() - 10)},
        {"altered", [&] { std::string altered = bytes; altered[altered.size() - 5] ^= 1; return altered; }()},
        {"no checksum line", "TRELLISANDE SKIN 1\n" + validBody(kSheets, onePixel)},
        {"not JSON", sealed("{\"name\": ")},
        {"no name", sealed(R"({"sheets": {"Form": "", "Control": ""}, "ColorRef": ")" + onePixel + "\"}")},
        {"unknown part", sealed(R"({"x": 1, )" + validBody(kSheets, onePixel).substr(1))},
        {"no Control sheet", sealed(validBody(R"({"Form": ""})", onePixel))},
        {"bad element name", sealed(validBody(R"({"Form": "", "Control": "", "2x": ""})", onePixel))},
        {"sheet not a text", sealed(validBody(R"({"Form": 5, "Control": ""})", onePixel))},
        {"ColorRef not base 64", sealed(validBody(kSheets, "!!!"))},
        {"ColorRef not a picture", sealed(validBody(kSheets, QByteArray("text").toBase64().toStdString()))},
        {"ColorRef empty", sealed(validBody(kSheets, ""))},
        {"ColorRef too wide", sealed(validBody(kSheets, base64Png(QImage(1025, 1, QImage::Format_RGB32))))},
    };
    for (const auto& c : cases) {
        const std::string path = folder.file("damaged.skn");
        writeNewFile(path, c.contents);
        const shell::SkinFileResult read = ReadSkinFile(path);
        EXPECT_FALSE(read.skin) << c.name;
        // Only the presence of a reason is checked, not its wording.
        EXPECT_FALSE(read.error.isEmpty()) << c.name;
    }
    // Has to come before the next write, which creates a file of this very name.
    EXPECT_TRUE(ReadSkinFile(folder.file("sealed.skn")).error.contains("cannot be opened")) << "a missing file";
    // Shows that the helpers build an acceptable file, so the refusals above come from the damage
    // in each case.
    writeNewFile(folder.file("sealed.skn"), sealed(validBody(kSheets, onePixel)));
    EXPECT_TRUE(ReadSkinFile(folder.file("sealed.skn")).skin) << "the fixture's own body is sound";
}

} // namespace
