// Export-symbol pictures: their captions and markers, the id list that names
// pictures for symbols, and the symbol blocks built from a picture's frames.

#include "app/output/dxf_writer.h"
#include "app/output/export_drawing.h"
#include "app/output/export_pictures.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <variant>

namespace {

// Takes the geometry by value and moves it in, so callers can pass a temporary. Marker and caption
// keep their defaults, which lets a test tell these entities from marker entities.
output::CadEntity pictureEntity(output::CadGeometry geometry, const QString& layer) {
    output::CadEntity entity;
    entity.geometry = std::move(geometry);
    entity.layer = layer;
    return entity;
}

// The layer is a parameter so that a test can put a well-formed marker on another layer, where it
// must not count.
output::CadEntity markerEntity(const QString& marker, const QString& caption,
                               const QString& layer = QStringLiteral("PROPERTIES")) {
    output::CadEntity entity = pictureEntity(output::CadRectangle{{0, 0}, {5, 0}, {0, 5}}, layer);
    entity.marker = marker;
    entity.caption = caption;
    return entity;
}

// A 30 by 30 symbol: alignment square, frame 1 a line across its lower half,
// frame 2 a circle, and the marker.
output::CadDocument samplePicture(const QString& marker, bool withFrame2 = true) {
    output::CadDocument picture;
    // The square's middle, (15, 15), becomes the base point of every block built from this
    // picture, so the expected positions below are the insertion point plus or minus 15.
    picture.add(pictureEntity(output::CadRectangle{{0, 0}, {30, 0}, {0, 30}}, "ALIGNMENT"));
    picture.add(pictureEntity(output::CadLine{{5, 5}, {25, 10}}, "FRAME1"));
    if (withFrame2) picture.add(pictureEntity(output::CadCircle{{15, 15}, 5}, "FRAME2"));
    // Reaches far outside the square on a layer that is neither ALIGNMENT nor a frame. If it got
    // into a block, both the entity counts and the inserted boxes below would change.
    picture.add(pictureEntity(output::CadLine{{0, 0}, {100, 100}}, "NOTES"));
    // The blanks around the caption are deliberate: the caption test expects them trimmed away.
    picture.add(markerEntity(marker, " Stop Button "));
    return picture;
}

// A failed write is recorded by EXPECT_EQ but the path is still returned, so the calling test goes
// on. Version code 7 is the one the save tests find as AC1015 in the file's header.
QString writePicture(const testing_support::TemporaryFolder& folder, const std::string& name,
                     const output::CadDocument& picture) {
    const QString path = QString::fromStdString(folder.file(name));
    EXPECT_EQ(output::WriteDxfFile(picture, 7, path), 0) << name;
    return path;
}

TEST(ExportPictures, CaptionsNeedTheMarkerOfTheFirstPropertiesEntity) {
    struct Case {
        const char* marker;
        const char* caption;
    };
    // Versions from 1.0 up to 1.99 give the caption, even with more text after a comma. 0.9 and 2,
    // lower-case letters, and a missing version or value give an empty one.
    const Case cases[] = {
        {"TLXEXPORT,VER=1.0", "Stop Button"}, {"TLXEXPORT,VER=1.99", "Stop Button"},
        {"TLXEXPORT,VER=1.0,X", "Stop Button"}, {"TLXEXPORT,VER=2", ""},
        {"tlxexport,ver=1", ""},               {"TLXEXPORT", ""},
        {"TLXEXPORT,VER", ""},                 {"TLXEXPORT,VER=0.9", ""},
    };
    for (const Case& c : cases) {
        output::CadDocument picture = samplePicture(c.marker);
        // This second marker is valid in each case. "TLXEXPORT,VER=2" must still give an empty
        // caption and not "later", which shows that the first entity decides and that no search
        // for a better one follows.
        picture.add(markerEntity("TLXEXPORT,VER=1.0", "later"));
        EXPECT_EQ(output::ExportPictureCaption(picture), c.caption) << c.marker;
    }
}

TEST(ExportPictures, BlocksNeedExactlyTheMarkerOfTheLastPropertiesEntity) {
    // Each case follows a valid marker, which only an entity on PROPERTIES
    // holding "TLXEXPORT" in capitals overrides.
    struct Case {
        const char* marker;
        const char* layer;
        bool valid;
    };
    // "xTLXEXPORT,VER=1.0" holds the capitals, so it overrides the first marker, and it then fails
    // because it is not exactly a marker. "tlxexport,ver=1" and the entity on FRAME1 override
    // nothing, so the first marker keeps the picture valid.
    const Case cases[] = {
        {"TLXEXPORT,VER=1.0", "PROPERTIES", true},    {"TLXEXPORT,VER=1.99", "properties", true},
        {"TLXEXPORT,VER=1.0,X", "PROPERTIES", false}, {"TLXEXPORT,VER=0.9", "PROPERTIES", false},
        {"TLXEXPORT,VER=1=2", "PROPERTIES", false},   {"xTLXEXPORT,VER=1.0", "PROPERTIES", false},
        {"tlxexport,ver=1", "PROPERTIES", true},      {"TLXEXPORT,VER=0", "FRAME1", true},
    };
    for (const Case& c : cases) {
        output::CadDocument picture;
        picture.add(markerEntity("TLXEXPORT,VER=1.0", "first"));
        picture.add(markerEntity(c.marker, "last", c.layer));
        EXPECT_EQ(output::HasExportBlockMarker(picture), c.valid) << c.marker << " on " << c.layer;
    }
    // The same two kinds of ignored marker, now with no valid one before them. Both give false, so
    // the true results above came from the first marker and not from these.
    for (const char* layer : {"FRAME1", "PROPERTIES"}) {
        output::CadDocument alone;
        // One side of the comparison is a std::string so that the text is compared and not two
        // pointers.
        alone.add(markerEntity(layer == std::string("FRAME1") ? "TLXEXPORT,VER=1.0" : "tlxexport,ver=1", "", layer));
        EXPECT_FALSE(output::HasExportBlockMarker(alone)) << layer;
    }
}

TEST(ExportSymbolIds, LinesGiveEntriesInUpperCase) {
    // Lines one and two are good in spite of the "\r", the text before the first tag and the
    // blanks. The others are dropped in turn for a zero id, a negative id, no id tag, a blank name
    // and no name tag.
    const QString text = "<ID>12001<NAME>Stop Button\r\n"
                         "x<ID> 12002 <NAME> Lamp <LIBRARY> my lib \n"
                         "<ID>0<NAME>Zero\n"
                         "<ID>-3<NAME>Negative\n"
                         "12004<NAME>No id\n"
                         "<ID>12005<NAME>   \n"
                         "<ID>12006 Lost name\n";
    const std::vector<output::ExportSymbolId> expected = {{12001, "STOP BUTTON", ""}, {12002, "LAMP", "MY LIB"}};
    EXPECT_EQ(output::ParseExportSymbolIdList(text), expected);
}

TEST(ExportSymbolIds, LookupMatchesByNameAndLibraryFirstMatchWinning) {
    testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("Export Symbol ID List.txt"));
    output::ExportDrawing drawing;
    // The file does not exist yet: loading it gives a count of 0, and a lookup then answers 0, the
    // value for no match.
    EXPECT_EQ(drawing.LoadExportSymbolIdList(path), 0);
    EXPECT_EQ(drawing.LookupExportSymbolId("Stop Button", ""), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The two Stop Button lines differ in id alone, so the lookup shows which one wins. Lamp
    // appears once with a library and once without.
    file.write("<ID>12003<NAME>Lamp<LIBRARY>Other\n<ID>12001<NAME>Stop Button\n<ID>12002<NAME>Stop Button\n"
               "<ID>12004<NAME>Lamp\n");
    file.close();
    // The count includes the duplicate name; it is the lookup that picks the first match.
    EXPECT_EQ(drawing.LoadExportSymbolIdList(path), 4);
    // An entry without a library matches whatever library is asked for.
    EXPECT_EQ(drawing.LookupExportSymbolId(" stop button ", "Any Library"), 12001);
    EXPECT_EQ(drawing.LookupExportSymbolId("lamp", " other "), 12003);
    // The first Lamp line belongs to the library Other and is passed over, so the later entry
    // without a library answers.
    EXPECT_EQ(drawing.LookupExportSymbolId("Lamp", "Default"), 12004);
    EXPECT_EQ(drawing.LookupExportSymbolId("Coil", ""), 0);
}

TEST(ExportPictures, TheMainPropertyObjectIsFoundByItsCaption) {
    output::CadDocument picture = samplePicture("TLXEXPORT,VER=1.0");
    // The empty marker shows that the search goes by the caption and asks for no valid marker. It
    // also has to get past the sample's own entity, captioned Stop Button.
    picture.add(markerEntity("", "Other"));
    const auto found = output::ExportDrawing::GetMainPropertyObject(picture, " other ");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->caption, "Other");
    EXPECT_FALSE(output::ExportDrawing::GetMainPropertyObject(picture, "none").has_value());
}

class ExportBlocks : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        // With a height of 1000, a y of 200 that is counted from the top lands at 1000 - 200 = 800
        // in the drawing.
        drawing.setTotalHeight(1000);
    }
    QString picture(const std::string& name, const QString& marker, bool withFrame2 = true) {
        return writePicture(folder, name, samplePicture(marker, withFrame2));
    }
    // The index is a position in VDPro1, so the first insertion of a test is 0.
    output::CadBox insertedBox(int32_t i) const { return drawing.VDPro1.boundingBox(i); }

    testing_support::TemporaryFolder folder;
    output::ExportDrawing drawing;
};

TEST_F(ExportBlocks, OneBlockPerPictureAndFrameCentredOnItsAlignment) {
    const QString path = picture("Export_12001.vdf", "TLXEXPORT,VER=1.0");
    // The first two calls ask for the same frame and must share one block; the third needs a block
    // of its own. The last argument decides whether y is turned over by the total height.
    drawing.AddVDBlock(path, 100, 200, 1, 1, 0, "Symbols", true);
    drawing.AddVDBlock(path, 300, 200, 1, 1, 0, "Symbols", true);
    drawing.AddVDBlock(path, 500, 200, 1, 2, 0, "Symbols", false);
    ASSERT_EQ(drawing.VDPro1.blocks().size(), 2u);
    // A block's name is the file's base name in capitals followed by the frame number.
    const output::CadBlock* first = drawing.VDPro1.findBlock("EXPORT_12001_1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->basePoint, (output::CadPoint{15, 15}));
    ASSERT_EQ(first->entities.size(), 2u);  // the alignment square and frame 1's line
    EXPECT_EQ(first->entities[0].layer, "ALIGNMENT");
    // The frame's entities move to the layer Grid inside the block, while the layer passed in goes
    // to the insertion itself.
    EXPECT_EQ(first->entities[1].layer, "Grid");
    const output::CadBlock* second = drawing.VDPro1.findBlock("EXPORT_12001_2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->entities.back().kind(), output::CadKind::Circle);
    ASSERT_EQ(drawing.VDPro1.count(), 3);
    EXPECT_EQ(drawing.VDPro1.at(0).layer, "Symbols");
    // The square reaches 15 to each side of its centre: 100 - 15 = 85 across, and 1000 - 200 - 15
    // = 785 up.
    const output::CadBox box = insertedBox(0);
    EXPECT_NEAR(box.x1, 85, 1e-9);
    EXPECT_NEAR(box.y1, 785, 1e-9);
    EXPECT_NEAR(insertedBox(2).x1, 485, 1e-9);
    // This insertion was made without turning y over, so its top is 200 + 15 = 215.
    EXPECT_NEAR(insertedBox(2).y2, 215, 1e-9);
    EXPECT_EQ(drawing.vdScratch.count(), 0);
}

// Frame 1's line runs from (-10, -10) to (10, -5) about the centre; where it
// lands shows each turn.
TEST_F(ExportBlocks, CellsTurnAndMirrorTheirSymbols) {
    const QString path = picture("Export_12001.vdf", "TLXEXPORT,VER=1.0", false);
    struct Case {
        const char* name;
        int32_t side;
        int32_t rotation;
        output::CadPoint lineStart;
    };
    // The line starts at (5, 5), which is (-10, -10) from the centre. Inserted at (100, 100) it
    // starts at (90, 90) when plain, at (110, 110) after a half turn, and with one coordinate
    // changed when mirrored. Side 0 mirrors it up and down just as rotation 4 does, and rotation 2
    // changes nothing.
    const Case cases[] = {
        {"plain", 1, 0, {90, 90}},       {"between rungs", 0, 0, {90, 110}},
        {"half turn", 1, 1, {110, 110}}, {"upside down", 1, 4, {90, 110}},
        {"mirrored", 1, 8, {110, 90}},   {"other byte", 1, 2, {90, 90}},
    };
    for (const Case& c : cases) {
        drawing.AddVDBlock(path, 100, 100, c.side, 1, c.rotation, "0", false);
        const int32_t inserted = drawing.VDPro1.count() - 1;
        const output::CadBox box = insertedBox(inserted);
        // 4 and 8 keep the box's first corner; the square is symmetric.
        EXPECT_NEAR(box.x1, 85, 1e-9) << c.name;
        EXPECT_NEAR(box.y1, 85, 1e-9) << c.name;
        // A copy is exploded so that the insertions of the real drawing, and with them the index
        // for the next case, stay as they are.
        output::CadDocument copy = drawing.VDPro1;
        copy.explode(inserted);
        // The exploded parts stand where the insertion was, in the block's order: the alignment
        // square at its index and the frame's line right after it. std::get throws if the order
        // changes.
        const auto& line = std::get<output::CadLine>(copy.at(inserted + 1).geometry);
        EXPECT_NEAR(line.start.x, c.lineStart.x, 1e-9) << c.name;
        EXPECT_NEAR(line.start.y, c.lineStart.y, 1e-9) << c.name;
    }
}

TEST_F(ExportBlocks, InvalidPicturesDrawNothing) {
    const QString paths[] = {
        picture("Export_12002.vdf", "TLXEXPORT,VER=1.0,X"),
        picture("Export_12003.vdf", "TLXEXPORT,VER=0.9"),
        writePicture(folder, "Export_12004.vdf", [] {
            output::CadDocument offLayer;
            // The marker text itself is valid; the layer alone makes this picture invalid.
            offLayer.add(markerEntity("TLXEXPORT,VER=1.0", "Lamp", "FRAME1"));
            return offLayer;
        }()),
        QString::fromStdString(folder.file("Export_12005.vdf")),
    };
    QFile damaged(paths[3]);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The file breaks off after group code 8, before its value, so reading it has to fail.
    damaged.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n");
    damaged.close();
    for (const QString& path : paths) drawing.AddVDBlock(path, 100, 100, 1, 1, 0, "0", false);
    EXPECT_EQ(drawing.VDPro1.count(), 0);
    // A refused picture must not leave an empty block behind either.
    EXPECT_TRUE(drawing.VDPro1.blocks().empty());
}

TEST_F(ExportBlocks, AMissingFrameGivesTheAlignmentOnly) {
    const QString path = picture("Export_12001.vdf", "TLXEXPORT,VER=1.0", false);
    // Asks for frame 2 of a picture that holds frame 1 alone. The block is still made under the
    // name for frame 2.
    drawing.AddVDBlock(path, 100, 100, 1, 2, 0, "0", false);
    const output::CadBlock* block = drawing.VDPro1.findBlock("EXPORT_12001_2");
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->entities.size(), 1u);
    EXPECT_EQ(block->entities[0].layer, "ALIGNMENT");
}

TEST_F(ExportBlocks, EachFileIsReadOncePerBuild) {
    // The lower-case name and capital extension must still lead to the block name EXPORT_12001_2.
    const QString path = picture("export_12001.VDF", "TLXEXPORT,VER=1.0");
    drawing.AddVDBlock(path, 100, 100, 1, 1, 0, "0", false);
    // With the file gone, frame 2 can come only from the picture kept since the first call. Asking
    // for frame 1 again would prove less, since its block exists already.
    std::filesystem::remove(path.toStdString());
    drawing.AddVDBlock(path, 200, 100, 1, 2, 0, "0", false);
    EXPECT_EQ(drawing.VDPro1.count(), 2);
    EXPECT_NE(drawing.VDPro1.findBlock("EXPORT_12001_2"), nullptr);
}

} // namespace
