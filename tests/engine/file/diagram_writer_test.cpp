// Saving a diagram through SAVEDIAGRAM: the file's size and fixed offsets,
// what each block holds, the temporary documents and legend pictures, the
// failures, and replacing an earlier file only when the new one is complete.

#include "tr10.h"

#include "outside/sound/include/tr10se.h"
#include "tests/engine/file/diagram_file_blocks.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::DiagramFileImage;
using testing_support::inspectDiagramFile;
using testing_support::readBytes;
using testing_support::writeBytes;
using tr10::file::CountSlot;
using tr10::file::DiagramBlock;

// Lets a test check the status and the message of one save together. A status of 0 means the save
// succeeded, -1 to -4 name a missing temporary document, and the positive values checked below (6,
// 61, 70, 76) are run-time errors.
struct Saved {
    int32_t status;
    std::string errorText;  // the caller's buffer up to its NUL
};

// The four temporary document paths in the order SAVEDIAGRAM takes them. A member left empty means
// there is no such document, so the default value saves a diagram without documents.
struct Documents {
    std::string main;
    std::string labels;
    std::string workbook;
    std::string notes;
};

// Base for all the tests here: it prepares the engine, offers ways to save, and reads the result
// back through inspectDiagramFile. The engine is reached through plain functions that keep their
// tables between calls, so a test fills those tables first and saves last.
class DiagramWriter : public ::testing::Test {
protected:
    // Leaves a 2 by 3 diagram and cleared sound channels, which is the state the tests build on.
    // If LIBMAIN does not return 1, the ASSERT ends the set-up and the test body is not run.
    void SetUp() override {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        CLEARALLSOUNDEFFECTCHANNELS(2);
        // The second path is where the engine looks for the bitmap_N.tmp legend pictures, so it
        // has to be the folder that temporaryFile writes to.
        SETDLLPATHS(m_folder.path().c_str(), m_temp.path().c_str());
        makeDiagram(2, 3);
    }
    void TearDown() override { CLEARALLSOUNDEFFECTCHANNELS(2); }

    // Gives the diagram size, the cell index and the crossover table the same dimensions. They are
    // set by separate calls, so a test that wants another grid should come through here and not
    // change one of them alone.
    static void makeDiagram(int16_t rungs, int16_t columns) {
        const DiagramSize size{rungs, columns};
        SETDLLDIAGRAMSIZESTRUCTURE(&size);
        SIZELADINDEXARRAY(rungs, columns);
        SIZELADXOVERARRAY(rungs, columns);
    }

    // The folder is new for each test, so no file exists at this path until a save succeeds.
    std::string diagramPath() const { return m_folder.file("diagram.lad"); }

    // A temporary file in the temporary folder holding the bytes.
    std::string temporaryFile(const std::string& name, const std::string& bytes) const {
        writeBytes(m_temp.file(name), bytes);
        return m_temp.file(name);
    }

    // Runs one save and returns its outcome without checking it, so that tests of failures can use
    // it too. errorRoom is the number of characters the caller's message buffer offers.
    static Saved save(const std::string& path, const Documents& documents = {}, size_t errorRoom = 250) {
        int32_t status = 0;
        // SAVEDIAGRAM is given no buffer length, so the run of blanks up to the string's own NUL
        // is what marks the room. With errorRoom 4, "Path not found" comes back as "Path".
        std::string errorText(errorRoom, ' ');
        SAVEDIAGRAM(path.c_str(), documents.main.c_str(), documents.labels.c_str(), documents.workbook.c_str(),
                    documents.notes.c_str(), 0, &status, errorText.data());
        return {status, errorText.c_str()};
    }

    // For saves that must succeed. It uses EXPECT because ASSERT cannot be used in a function that
    // returns a value; after a failure the test goes on with an empty image. That is why the tests
    // check a block's size with ASSERT before they index into it.
    DiagramFileImage saveAndInspect(const Documents& documents = {}) {
        const Saved saved = save(diagramPath(), documents);
        EXPECT_EQ(saved.status, 0) << saved.errorText;
        m_bytes = readBytes(diagramPath());
        std::optional<DiagramFileImage> image = inspectDiagramFile(m_bytes);
        EXPECT_TRUE(image.has_value()) << "the file ends before its last block";
        // Reaching the last block is not enough: the parsed end must also equal the file size,
        // which catches stray bytes that the block checks would not see.
        EXPECT_EQ(image ? image->end : 0, m_bytes.size()) << "bytes after the last block";
        return image.value_or(DiagramFileImage{});
    }

    testing_support::TemporaryFolder m_folder;
    testing_support::TemporaryFolder m_temp;
    // Kept beside the parsed image so that a test can also compare raw bytes at fixed offsets.
    std::string m_bytes;  // the file saveAndInspect read
};

// ---- Size and fixed offsets of an empty diagram ------------------------------------------

struct GridCase {
    int16_t rungs;
    int16_t columns;
};

// Runs after the fixture's own set-up, so the 2 by 3 diagram made there is replaced by the grid of
// the parameter.
class EmptyDiagram : public DiagramWriter, public ::testing::WithParamInterface<GridCase> {};

TEST_P(EmptyDiagram, HasTheSizeAndOffsetsOfTheFormat) {
    const auto [rungs, columns] = GetParam();
    makeDiagram(rungs, columns);
    const DiagramFileImage image = saveAndInspect();
    // The product of the two 16-bit values is computed as int; the largest case gives 30 * 12 =
    // 360.
    const int32_t gridPoints = rungs * columns;

    // An empty diagram has a constant part of 11857 bytes plus one crossover byte per grid point:
    // 11858 bytes for 1x1, 11863 for 2x3 and 12217 for 30x12.
    EXPECT_EQ(m_bytes.size(), static_cast<size_t>(11857 + gridPoints));
    // The unary plus passes a copy of the value. EXPECT_EQ takes its arguments by reference, and a
    // field of the file image may not be aligned for that.
    EXPECT_EQ(+image.head.descriptionsEnd, 4010 + gridPoints);
    // Equal to descriptionsEnd because nothing lies between the two positions when there are no
    // drawing objects and no fonts.
    EXPECT_EQ(+image.head.fontNamesEnd, 4010 + gridPoints);
    EXPECT_EQ(image.offsets.at(DiagramBlock::PowerPoints), 947u);
    // The same offset as the power points, since an empty power point table takes no bytes at all.
    // The used cells differ: they always start with a two-byte count.
    EXPECT_EQ(image.offsets.at(DiagramBlock::UsedCells), 947u);
    EXPECT_EQ(m_bytes.substr(947, 2), std::string(2, '\0')) << "no used cells: the count alone";
    EXPECT_EQ(image.crossovers.size(), static_cast<size_t>(gridPoints));
    // With no picture shown by the legend the whole block is left out, its slot table included.
    EXPECT_EQ(image.offsets.count(DiagramBlock::LegendPictures), 0u);
    EXPECT_EQ(+image.head.diagramSize.rungs, rungs);
    EXPECT_EQ(+image.head.diagramSize.columns, columns);
    // Comparing the whole structure with a zeroed one covers every count at once, including any
    // that is added later.
    const tr10::file::DiagramFileCounts noCounts{};
    EXPECT_EQ(std::memcmp(&image.head.counts, &noCounts, sizeof noCounts), 0);
    EXPECT_EQ(std::string(image.head.ownerText, 320), std::string(320, ' ')) << "an owner text never set";
    EXPECT_EQ(std::string(&image.head.reserved[0][0], sizeof image.head.reserved), std::string(150, ' '));
    EXPECT_EQ(image.soundChannels.size(), 20u);
    EXPECT_EQ(image.panelButtons.size(), 20u);
}

// The generator turns a grid into a name such as 30x12, so a failing case can be recognised from
// the test name.
INSTANTIATE_TEST_SUITE_P(Grids, EmptyDiagram, ::testing::Values(GridCase{1, 1}, GridCase{2, 3}, GridCase{30, 12}),
                         [](const auto& info) {
                             return std::to_string(info.param.rungs) + "x" + std::to_string(info.param.columns);
                         });

// Checks the first 133 bytes piece by piece without a gap: 70 + 5 + 4 + 8 + 42 + 4. A change in
// the length of one piece moves all the later ones.
TEST_F(DiagramWriter, HeaderIsTheDiagramFileKindOfFormat108) {
    saveAndInspect();
    std::string title = "The Trellisande Ladder Diagram File, by VEK Software";
    title.resize(70, ' ');
    EXPECT_EQ(m_bytes.substr(0, 70), title);
    // The length 5 is needed because the last byte is NUL; without it the expected string would
    // end one byte early.
    EXPECT_EQ(m_bytes.substr(70, 5), std::string("\r\n\x1a\x01\x00", 5));
    EXPECT_EQ(m_bytes.substr(75, 4), "\x71\x3d\x8a\x3f");
    EXPECT_EQ(m_bytes.substr(79, 8), std::string(8, '\0'));
    EXPECT_EQ(m_bytes.substr(87, 42), std::string(42, ' '));
    EXPECT_EQ(m_bytes.substr(129, 4), "\x2c\xe6\x40\x46");
}

// ---- What the blocks hold ----------------------------------------------------------------

TEST_F(DiagramWriter, UsedCellsAreListedByRungColumnAndSide) {
    makeDiagram(3, 3);
    // Set out of order; (3, 1, 3) holds only a flag and is not used.
    SETLADINDEXSYMBOLPTR(2, 1, 1, 9);
    // The setters take rung, side, column and value, in that order. A line alone, without a
    // symbol, is enough to make a cell used.
    SETLADINDEXRBLINE(1, 1, 3, 1);
    SETLADINDEXLTLINE(1, 0, 3, 1);
    // A negative symbol pointer counts as used as well; only zero means that there is no symbol.
    SETLADINDEXSYMBOLPTR(1, 1, 2, -1);
    SETLADINDEXENABLED(3, 1, 3, 1);
    SETLADINDEXDESCRIPTIONPTR(2, 1, 1, 4);

    const DiagramFileImage image = saveAndInspect();

    // Each entry is rung, side, column, but the sort order is rung, column, side. So column 2
    // comes before both sides of column 3, although its side is 1.
    const std::vector<std::array<int32_t, 3>> expected{{1, 1, 2}, {1, 0, 3}, {1, 1, 3}, {2, 1, 1}};
    ASSERT_EQ(image.cellAddresses.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const CellAddress& address = image.cellAddresses[i];
        EXPECT_EQ((std::array<int32_t, 3>{address.rung, address.side, address.column}), expected[i]) << i;
    }
    // The cells run parallel to the addresses, so entry 3 is the cell at rung 2, side 1, column 1,
    // which was set first but is listed last.
    EXPECT_EQ(+image.cells[3].symbolPointer, 9);
    EXPECT_EQ(+image.cells[3].descriptionText, 4);
    EXPECT_EQ(+image.cells[2].rightBottomLine, 1);
}

TEST_F(DiagramWriter, TablesLandInTheirBlocksWithTheirCounts) {
    SIZEPOWERPOINTARRAY(2);
    PowerPoint point{};
    point.kind = 3;
    point.setNumber = 1;
    // 300 does not fit in one byte, so a rung stored too narrowly would come back changed.
    point.rung = 300;
    SETPOWERPOINTSTRUCTURE(2, &point);
    SIZELADSYMBOLARRAY(7, 0);
    SETLADSYMBOLCLASS(7, 12);
    SIZEDESCRIPTIONTEXTARRAY(2);
    SETDESCRIPTIONTEXT(2, "  M1 start  ");
    SIZEFONTTABLEARRAY(3);
    // Entries 1 and 3 have the same name and entry 2 has no user. Saving merges the first two and
    // drops the other, which leaves one font.
    SETFONTNAME(1, "Arial");
    SETFONTNAME(2, "Courier New");  // held by nothing
    SETFONTNAME(3, "Arial");
    FontOptions style{};
    // The style points at the duplicate. After the merge it must point at entry 1, which the
    // TerminalIdStyleFont count shows below.
    style.font = 3;
    style.size = 9.5f;
    SETDLLTERMINALIDZOOM100STRUCTURE(&style);
    SETDLLTERMINALIDSTRUCTURE(0, &style);  // the font table counts a style's holders by pane 0
    SIZETERMINALIDTEXTARRAY(1);
    SETTERMINALIDTEXT(1, "X1:4");
    SETLADXOVER(2, 3, 2);
    ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(1, 1);
    SIZELADSWITCHGROUPARRAY(1, 0);
    LadSwitchGroup member{5, 1, 1, 2};
    SETLADSWITCHGROUPSTRUCTURE(1, &member);

    const DiagramFileImage image = saveAndInspect();
    const tr10::file::DiagramFileCounts& counts = image.head.counts;

    EXPECT_EQ(counts[CountSlot::PowerPoints], 2);
    ASSERT_EQ(image.powerPoints.size(), 2u);
    EXPECT_EQ(+image.powerPoints[1].kind, 3);
    EXPECT_EQ(+image.powerPoints[1].rung, 300);
    EXPECT_EQ(counts[CountSlot::Symbols], 7);
    EXPECT_EQ(+image.symbols[6].symbolClass, 12);
    EXPECT_EQ(image.descriptions, (std::vector<std::string>{"", "  M1 start  "})) << "texts keep their blanks";
    // Positions kept in the head count from 1 while the image's offsets count from 0, hence the +
    // 1.
    EXPECT_EQ(+image.head.descriptionsEnd, static_cast<int32_t>(image.offsets.at(DiagramBlock::DrawingLayer) + 1));
    EXPECT_EQ(+image.head.fontNamesEnd, static_cast<int32_t>(image.offsets.at(DiagramBlock::LegendSize) + 1));
    EXPECT_EQ(image.fontNames, std::vector<std::string>{"Arial"}) << "the font table is tidied first";
    EXPECT_EQ(counts[CountSlot::TerminalIdStyleFont], 1);
    EXPECT_FLOAT_EQ(+image.terminalIdStyle.size, 9.5f);
    EXPECT_EQ(image.terminalIds, std::vector<std::string>{"X1:4"});
    // Crossovers are stored rung by rung, so the index is (rung - 1) * columns + (column - 1) = 1
    // * 3 + 2 = 5, the last of the six.
    EXPECT_EQ(image.crossovers[1 * 3 + 2], 2) << "rung 2, column 3";
    EXPECT_EQ(counts[CountSlot::TextLayoutType], 1);
    ASSERT_EQ(image.switchGroups.size(), 1u);
    EXPECT_EQ(image.switchGroups[0].symbolClass, 5);
}

TEST_F(DiagramWriter, RelationsTransformersMultiCellSymbolsAndLabelsLandInTheirBlocks) {
    SIZEXFMRARRAY(1);
    Xfmr transformer{};
    transformer.type = 5;
    std::memcpy(transformer.terminalLabels[6], "H2  ", 4);
    ACCESSXFMRSTRUCTURE(1, &transformer, 1);
    // Only the second of the two assignments is filled, so a block that lost or shifted an entry
    // would show 7 in the wrong place.
    SIZELADASSIGNMENTARRAY(2, 0);
    LadAssignment child{};
    child.column = 7;
    SETLADASSIGNMENTSTRUCTURE(2, &child);
    SIZECOMMONPOINTPTRARRAY(1, 0);
    const CommonPointPtrs range{3, 4};
    SETCOMMONPOINTPTRSTRUCTURE(1, &range);
    ASSERT_EQ(SIZEMULTICELLSYMBOLARRAY(1, 0), 1);
    MultiCellSymbol block{};
    block.kind = 2;
    SETMULTICELLSYMBOLSTRUCTURE(1, &block);
    // The first argument picks the table: 1 is the one belonging to multi-cell symbols, while 0 is
    // the drawing layer used in a later test.
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(1, 2), 1);
    ASSERT_EQ(SIZEMULTICELLSYMBOLOBJECTINFOARRAY(1, 0), 1);  // fewer placements than objects
    LabelDocument page{};
    page.pageWidth = 12240;
    ACCESSLABELDOCUMENT(1, &page);
    WireNumberLabelCount label{};
    label.count = 4;
    ACCESSWIRENUMBERLABELCOUNTARRAY(1, 1, &label);

    const DiagramFileImage image = saveAndInspect();

    ASSERT_EQ(image.transformers.size(), 1u);
    EXPECT_EQ(+image.transformers[0].type, 5);
    EXPECT_EQ(std::string(image.transformers[0].terminalLabels[6], 2), "H2");
    ASSERT_EQ(image.assignments.size(), 2u);
    EXPECT_EQ(+image.assignments[1].column, 7);
    ASSERT_EQ(image.commonPointPtrs.size(), 1u);
    EXPECT_EQ(+image.commonPointPtrs[0].last, 4);
    ASSERT_EQ(image.multiCellSymbols.size(), 1u);
    EXPECT_EQ(image.multiCellSymbols[0].kind, 2);
    // The number of placements in the file follows the two drawing objects and not the single
    // placement held, so a reader can pair them by index.
    EXPECT_EQ(image.multiCellObjectInfo.size(), 2u) << "one placement per object, a missing one as zeros";
    EXPECT_EQ(image.labelDocument.pageWidth, 12240);
    ASSERT_EQ(image.labelCounts.size(), 1u);
    EXPECT_EQ(image.labelCounts[0].count, 4);
}

// The button table may be shorter than the file's block. The writer fills the block up to twenty,
// so its length does not depend on the table.
TEST_F(DiagramWriter, ThePanelButtonsAreAlwaysTwenty) {
    PanelButtonStructure button{};
    button.actionCount = 1;
    button.rungs[1] = 4;
    std::memset(button.label, ' ', sizeof button.label);
    std::memcpy(button.label, "Start", 5);
    // Panel buttons count from 0, so a size of 4 makes button 4, the fifth one, the last that can
    // be set.
    ASSERT_EQ(SIZEPANELBUTTONASSIGNMENTARRAY(4), 1);
    SETPANELBUTTONSTRUCTURE(4, &button);

    const DiagramFileImage image = saveAndInspect();

    ASSERT_EQ(image.panelButtons.size(), 20u);
    EXPECT_EQ(+image.panelButtons[4].rungs[1], 4);
    EXPECT_EQ(std::string(image.panelButtons[4].label, 5), "Start");
    EXPECT_EQ(std::string(image.panelButtons[19].label, 60), std::string(60, ' ')) << "a button the table lacks";
    // 3060 bytes are 20 buttons of 153 bytes each.
    EXPECT_EQ(image.offsets.at(DiagramBlock::Descriptions) - image.offsets.at(DiagramBlock::PanelButtons), 3060u);
}

// Channels count from 1 in the call and from 0 in the image, so channel 5 is found at index 4.
// Index 5 was never set and must read as cleared, which relies on the clearing done in SetUp.
TEST_F(DiagramWriter, SoundChannelsComeFromTheSoundLibrary) {
    SoundEffectChannel channel{};
    channel.volume = 80;
    std::memset(channel.libraryName, ' ', sizeof channel.libraryName);
    std::memcpy(channel.libraryName, "Bells.sel", 9);
    channel.recordNumber = 3;
    ASSERT_EQ(SETSOUNDEFFECTCHANNELSTRUCTURE(5, &channel), 1);

    const DiagramFileImage image = saveAndInspect();

    EXPECT_EQ(image.soundChannels[4].volume, 80);
    EXPECT_EQ(image.soundChannels[4].recordNumber, 3);
    EXPECT_EQ(std::string(image.soundChannels[4].libraryName, 9), "Bells.sel");
    EXPECT_EQ(image.soundChannels[5].recordNumber, 0);
}

TEST_F(DiagramWriter, ProtectionAndOwnerTextAreStoredAsHeld) {
    ACCESSPERMISSIONFLAG(1, 4, 2);
    ACCESSPASSWORD(1, 2, "kiln");
    ACCESSOWNERINFORMATION(1, "Plant 7");

    const DiagramFileImage image = saveAndInspect();

    EXPECT_EQ(+image.head.security.permissionFlags, 1 << 6);
    // The first letter is stored shifted: 'k' is 107, and 107 + 129 = 236, which still fits in an
    // unsigned byte.
    EXPECT_EQ(+image.head.security.hint[0], static_cast<uint8_t>('k' + 129));
    EXPECT_EQ(std::string(image.head.ownerText, 7), "Plant 7");
    // The owner text has a fixed width of 320, so the 7 letters are followed by 313 blanks.
    EXPECT_EQ(std::string(image.head.ownerText + 7, 313), std::string(313, ' '));
}

// ---- Drawing layer and legend ----------------------------------------------------------

TEST_F(DiagramWriter, SavingTidiesTheDrawingLayerAndStoresReferenceCoordinates) {
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, 3), 1);
    DrawingObject box{};
    box.kind = tr10::kObjectRectangle;
    SETDRAWINGOBJECTSTRUCTURE(0, 1, &box);  // object 2 keeps kind 0
    DrawingObject text{};
    text.kind = tr10::kObjectTextBox;
    text.values[tr10::kValueText] = 1;
    SETDRAWINGOBJECTSTRUCTURE(0, 3, &text);
    ASSERT_EQ(SIZEDRAWINGTEXTARRAY(0, 1, 0), 1);
    SETDRAWINGTEXT(0, 1, "\r\n");
    GridReference reference{};
    reference.xOffsets[0] = 7;
    reference.xOffsets[1] = 7;  // a box that would have no width
    SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(1, &reference);

    const DiagramFileImage image = saveAndInspect();

    ASSERT_EQ(image.drawingObjects.size(), 2u);
    EXPECT_EQ(+image.drawingObjects[0].kind, tr10::kObjectRectangle);
    EXPECT_EQ(image.gridReferences[0].xOffsets[0], 7) << "references move with their objects";
    // Both x offsets are 7, so the two edges would coincide; the right edge is moved one unit
    // beyond the left one.
    EXPECT_EQ(+image.drawingObjects[0].values[2], image.drawingObjects[0].values[0] + 1);
    // The text box itself stays, but its pointer is cleared because text 1 no longer exists. A
    // pointer left at 1 would refer to an entry that is not in the file.
    EXPECT_EQ(+image.drawingObjects[1].values[tr10::kValueText], 0);
    EXPECT_TRUE(image.drawingTexts.empty());
    EXPECT_EQ(GETUBDRAWINGOBJECTS(0), 2) << "the tidying stays in the engine";
}

// Objects 1 and 3 share slot 3 and object 2 shows no slot. The count is of objects, so it is 2,
// while the picture itself is stored once.
TEST_F(DiagramWriter, LegendStoresOnePicturePerSlotShown) {
    ASSERT_EQ(SIZELEGENDOBJECTARRAY(3), 1);
    DrawingObject picture{};
    picture.kind = tr10::kObjectBitmap;
    picture.values[tr10::kValueBitmapSlot] = 3;
    SETLEGENDOBJECTSTRUCTURE(1, &picture);
    SETLEGENDOBJECTSTRUCTURE(3, &picture);
    picture.values[tr10::kValueBitmapSlot] = 0;
    SETLEGENDOBJECTSTRUCTURE(2, &picture);
    ACCESSLEGENDSIZE(1, 2, -40);
    temporaryFile("bitmap_3.tmp", "BM-three");
    temporaryFile("bitmap_4.tmp", "BM-four, shown by no object");

    const DiagramFileImage image = saveAndInspect();

    EXPECT_EQ(image.head.counts[CountSlot::LegendPictureObjects], 2);
    EXPECT_EQ(image.legendSizes[1], -40);
    ASSERT_TRUE(image.legendPictureTable.has_value());
    for (int32_t slot = 1; slot <= 9; ++slot) {
        const auto& entry = image.legendPictureTable->slots[slot - 1];
        if (slot == 3) continue;
        // An unused slot has position 0, which cannot be a real place in the file because
        // positions count from 1. Slot 4 belongs here although its file exists.
        EXPECT_EQ(+entry.position, 0) << slot;
        EXPECT_EQ(+entry.length, 0) << slot;
    }
    const auto& third = image.legendPictureTable->slots[2];
    // The table of nine slots with 8 bytes each takes 72 bytes, and the first picture follows it
    // directly; the 1 turns the offset into a position.
    EXPECT_EQ(+third.position, static_cast<int32_t>(image.offsets.at(DiagramBlock::LegendPictures) + 72 + 1));
    EXPECT_EQ(testing_support::bytesAt(m_bytes, third.position, third.length), "BM-three");
}

TEST_F(DiagramWriter, ALegendPictureWithoutItsFileIsStoredEmpty) {
    ASSERT_EQ(SIZELEGENDOBJECTARRAY(1), 1);
    DrawingObject picture{};
    picture.kind = tr10::kObjectBitmap;
    picture.values[tr10::kValueBitmapSlot] = 2;
    SETLEGENDOBJECTSTRUCTURE(1, &picture);

    const DiagramFileImage image = saveAndInspect();

    ASSERT_TRUE(image.legendPictureTable.has_value());
    // A slot that is shown but has no file keeps a real position with length 0, which sets it
    // apart from a slot that no object shows.
    EXPECT_GT(+image.legendPictureTable->slots[1].position, 0);
    EXPECT_EQ(+image.legendPictureTable->slots[1].length, 0);
    EXPECT_TRUE(m_temp.entries().empty()) << "no picture file is made up";
}

// ---- Temporary documents ---------------------------------------------------------------

TEST_F(DiagramWriter, BlankDocumentPathsWriteThreeEmptyDocuments) {
    // An unrelated file in the same folder shows that a save removes only documents it was given,
    // not whatever lies there.
    temporaryFile("stray.tmp", "kept");
    const DiagramFileImage image = saveAndInspect({" ", "", "  ", ""});

    EXPECT_EQ(image.documents, (std::array<std::string, 3>{}));
    // Each of the three embedded documents takes 8 zero bytes when there is none, so the block is
    // 24 bytes long and never absent.
    EXPECT_EQ(m_bytes.substr(image.offsets.at(DiagramBlock::Documents), 24), std::string(24, '\0'));
    EXPECT_EQ(m_temp.entries(), std::set<std::string>{"stray.tmp"}) << "nothing is deleted";
}

// Four files go in and three come out: main, workbook and notes, in that order. The labels
// document is not stored but is deleted with the others once the save has succeeded. The blank
// before the workbook path checks that paths are trimmed.
TEST_F(DiagramWriter, DocumentsAreEmbeddedAndTheirFilesDeleted) {
    const Documents documents{temporaryFile("main.tmp", "main text"), temporaryFile("labels.tmp", "LABELS-ONLY"),
                              " " + temporaryFile("work.tmp", ""), temporaryFile("notes.tmp", std::string(23456, 'n'))};

    const DiagramFileImage image = saveAndInspect(documents);

    EXPECT_EQ(image.documents[0], "main text");
    EXPECT_EQ(image.documents[1], "") << "an empty document is its length alone";
    EXPECT_EQ(image.documents[2], std::string(23456, 'n'));
    EXPECT_EQ(m_bytes.find("LABELS-ONLY"), std::string::npos) << "the wire-label document is never embedded";
    EXPECT_TRUE(m_temp.entries().empty());
}

struct MissingDocument {
    const char* name;
    // A pointer to member lets one test body remove a different document in each case.
    std::string Documents::*missing;  // the temporary file that does not exist
    int32_t status;
    const char* message;
};

class MissingDocuments : public DiagramWriter, public ::testing::WithParamInterface<MissingDocument> {};

// All four files are created and then one is removed. The documents have to be checked before
// anything is written or deleted, otherwise a diagram file would appear or fewer than three
// temporary files would remain.
TEST_P(MissingDocuments, RefuseTheSaveAndTouchNothing) {
    const MissingDocument& expected = GetParam();
    const Documents documents{temporaryFile("main.tmp", "m"), temporaryFile("labels.tmp", "l"),
                              temporaryFile("work.tmp", "w"), temporaryFile("notes.tmp", "n")};
    ::unlink((documents.*expected.missing).c_str());

    const Saved saved = save(diagramPath(), documents);

    EXPECT_EQ(saved.status, expected.status);
    EXPECT_EQ(saved.errorText, expected.message);
    EXPECT_FALSE(std::filesystem::exists(diagramPath()));
    EXPECT_EQ(m_temp.entries().size(), 3u) << "the other temporary documents stay";
}

// The labels case is included although that document is never embedded: a path that is given must
// exist.
INSTANTIATE_TEST_SUITE_P(
    EachDocument, MissingDocuments,
    ::testing::Values(
        MissingDocument{"Main", &Documents::main, -1, "The temporary main document file could not be found."},
        MissingDocument{"Labels", &Documents::labels, -2, "The temporary labels document file could not be found."},
        MissingDocument{"Workbook", &Documents::workbook, -3,
                        "The temporary workbook document file could not be found."},
        MissingDocument{"Notes", &Documents::notes, -4, "The temporary note document file could not be found."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Failures and replacing an earlier file ------------------------------------------------

TEST_F(DiagramWriter, AMissingFolderGivesItsErrorCutToTheCallersRoom) {
    const std::string document = temporaryFile("main.tmp", "m");
    const std::string path = m_folder.file("no such folder/diagram.lad");

    EXPECT_EQ(save(path, {document, "", "", ""}).errorText, "Path not found");
    // The same failure with room for four characters: the message is cut, while the status keeps
    // its full value.
    const Saved saved = save(path, {document, "", "", ""}, 4);

    EXPECT_EQ(saved.status, 76);
    EXPECT_EQ(saved.errorText, "Path");
    // Temporary documents are deleted only after a successful save, so the caller can try again
    // with the same ones.
    EXPECT_TRUE(std::filesystem::exists(document));
}

// Tests both sides of the limit: 128 * 128 * 2 = 32768 used cells are one too many, and clearing a
// single cell gives 32767, which is accepted.
TEST_F(DiagramWriter, TooManyUsedCellsRefuseTheSaveBeforeWriting) {
    makeDiagram(128, 128);  // 32768 cells
    for (int32_t rung = 1; rung <= 128; ++rung) {
        for (int32_t column = 1; column <= 128; ++column) {
            SETLADINDEXSYMBOLPTR(rung, 0, column, -1);
            SETLADINDEXSYMBOLPTR(rung, 1, column, -1);
        }
    }
    const Saved refused = save(diagramPath());
    EXPECT_EQ(refused.status, 6);
    // rfind with position 0 tests only the beginning, so the message may continue after the word.
    EXPECT_EQ(refused.errorText.rfind("Overflow", 0), 0u) << refused.errorText;
    EXPECT_FALSE(std::filesystem::exists(diagramPath()));

    SETLADINDEXSYMBOLPTR(128, 1, 128, 0);
    EXPECT_EQ(save(diagramPath()).status, 0) << "32767 cells fit";
}

// The first file is longer by at least the 5000 bytes of its document. Overwriting it in place
// without cutting it would leave old bytes behind the new last block.
TEST_F(DiagramWriter, AShorterDiagramReplacesALongerOneWithoutItsTail) {
    const std::string bigDocument = temporaryFile("main.tmp", std::string(5000, 'd'));
    ASSERT_EQ(save(diagramPath(), {bigDocument, "", "", ""}).status, 0);
    const size_t longer = readBytes(diagramPath()).size();

    const DiagramFileImage image = saveAndInspect();

    EXPECT_LT(m_bytes.size(), longer);
    EXPECT_EQ(m_bytes.size(), image.end);
    // Also shows that a finished save leaves no helper file next to the diagram.
    EXPECT_EQ(m_folder.entries(), std::set<std::string>{"diagram.lad"});
}

TEST_F(DiagramWriter, AFullDiskLeavesTheEarlierFileAsItWas) {
    ASSERT_EQ(save(diagramPath()).status, 0);
    const std::string earlier = readBytes(diagramPath());
    // 256 KiB is four times the limit set below, so the write must fail inside this document,
    // after part of the file has gone out.
    const std::string document = temporaryFile("main.tmp", std::string(256 * 1024, 'd'));

    // The child may write no file beyond 64 KiB, so the save runs out of room
    // part-way; with the signal ignored the write fails with "file too large".
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The limit is set in a child process because it would otherwise stay in force for the
    // remaining tests. The child leaves through _exit, so it runs no destructors and does not
    // remove the folders the parent still needs. The status 61 fits in the eight bits of an exit
    // code.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(save(diagramPath(), {document, "", "", ""}).status);
    }
    int wait = 0;
    ASSERT_EQ(::waitpid(child, &wait, 0), child);
    // Fails if a signal ended the child, in which case the exit status read below would mean
    // nothing.
    ASSERT_TRUE(WIFEXITED(wait));

    EXPECT_EQ(WEXITSTATUS(wait), 61) << "disk full";
    EXPECT_EQ(readBytes(diagramPath()), earlier);
    EXPECT_EQ(m_folder.entries(), std::set<std::string>{"diagram.lad"}) << "no partial file is left";
    EXPECT_TRUE(std::filesystem::exists(document));
}

// On a POSIX system, renaming a file over this one needs write permission on the folder only,
// which is still granted. The refusal therefore has to come from the mode of the earlier file
// itself.
TEST_F(DiagramWriter, AReadOnlyDiagramIsNotReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    ASSERT_EQ(save(diagramPath()).status, 0);
    const std::string earlier = readBytes(diagramPath());
    ::chmod(diagramPath().c_str(), 0444);
    // Makes the new diagram differ from the saved one. Without this change a wrongly replaced file
    // would hold the same bytes and the last check would pass.
    SETLADINDEXSYMBOLPTR(1, 1, 1, -1);

    const Saved saved = save(diagramPath());

    EXPECT_EQ(saved.status, 70);
    EXPECT_EQ(saved.errorText, "Permission denied");
    EXPECT_EQ(readBytes(diagramPath()), earlier);
}

} // namespace
