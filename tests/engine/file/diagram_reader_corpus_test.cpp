// A replay of damaged diagram files, made here from intact ones rather than
// stored: files of every format cut short at every block boundary and at
// every byte of the header, the empty file, and counts and indexes set
// beyond their tables. No file may crash the reader, read outside a table
// (the sanitizer build checks), load, or change the diagram already loaded.

#include "tr10.h"

#include "engine/file/diagram_file_layout.h"
#include "outside/sound/include/tr10se.h"
#include "tests/engine/file/diagram_file_blocks.h"
#include "tests/support/legacy_diagram_writer.h"
#include "tests/support/sample_diagram.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::DiagramFileImage;
using tr10::file::CountSlot;
using tr10::file::DiagramBlock;

struct Damaged {
    std::string what;
    std::string bytes;
    // What the load must say, when the test knows: a run-time error with this description.
    std::string errorText = {};
};

struct LoadResult {
    int32_t status = 0;
    std::string errorText;
};

class DamagedFileCorpus : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        CLEARALLSOUNDEFFECTCHANNELS(2);
        SETDLLPATHS(m_folder.path().c_str(), m_temp.path().c_str());
    }
    void TearDown() override { CLEARALLSOUNDEFFECTCHANNELS(2); }

    // The status of loading the bytes as a diagram, and its error text trimmed.
    LoadResult loaded(const std::string& bytes) const {
        const std::string path = m_folder.file("damaged.lad");
        testing_support::writeBytes(path, bytes);
        std::string pathArgument = path;
        std::string document(300, ' ');
        std::string errorText(255, ' ');
        int32_t kind = 0;
        int32_t status = 0;
        LOADDIAGRAM(pathArgument.data(), &kind, 0, document.data(), document.data(), document.data(),
                    document.data(), &status, errorText.data());
        std::string text = errorText.c_str();
        text.erase(text.find_last_not_of(' ') + 1);
        return {status, text};
    }
    int32_t statusOf(const std::string& bytes) const { return loaded(bytes).status; }

    // Loads each file in turn; none may load or touch the loaded diagram.
    void replay(const std::vector<Damaged>& corpus) const {
        const auto before = testing_support::diagramTables();
        const std::set<std::string> temporaryFiles = m_temp.entries();
        for (const Damaged& file : corpus) {
            const LoadResult result = loaded(file.bytes);
            EXPECT_NE(result.status, 0) << file.what;
            if (file.errorText.empty()) continue;
            EXPECT_EQ(result.status, 1) << file.what;
            EXPECT_EQ(result.errorText, file.errorText) << file.what;
        }
        EXPECT_EQ(testing_support::tableDifference(before, testing_support::diagramTables()), "")
            << "the loaded diagram changed";
        EXPECT_EQ(m_temp.entries(), temporaryFiles);
    }

    // The sample diagram saved, and where its blocks lie.
    std::string savedSample(DiagramFileImage& image) const {
        const testing_support::SampleDiagram sample = testing_support::buildSampleDiagram(m_temp.path());
        const std::string path = m_folder.file("sample.lad");
        int32_t status = 0;
        std::string errorText(250, ' ');
        SAVEDIAGRAM(path.c_str(), sample.documentPaths[0].c_str(), "", sample.documentPaths[1].c_str(),
                    sample.documentPaths[2].c_str(), 0, &status, errorText.data());
        EXPECT_EQ(status, 0) << errorText;
        const std::string bytes = testing_support::readBytes(path);
        image = testing_support::inspectDiagramFile(bytes).value_or(DiagramFileImage{});
        return bytes;
    }

    testing_support::TemporaryFolder m_folder;
    testing_support::TemporaryFolder m_temp;
};

template <class Value>
std::string patched(std::string bytes, size_t offset, Value value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

TEST_F(DamagedFileCorpus, NoFileCutShortLoads) {
    DiagramFileImage image;
    const std::string intact = savedSample(image);
    ASSERT_EQ(image.end, intact.size());
    std::vector<Damaged> corpus;
    for (const auto& [block, offset] : image.offsets) {
        for (const size_t cut : {offset, offset + 1}) {
            if (cut < intact.size()) corpus.push_back({"cut at " + std::to_string(cut), intact.substr(0, cut)});
        }
    }
    for (const float version : {1.03f, 1.04f, 1.05f, 1.06f, 1.07f}) {
        std::vector<size_t> blockStarts;
        const std::string older = legacyDiagramBytes(testing_support::referencingLegacyDiagram(version), &blockStarts);
        ASSERT_EQ(statusOf(older), 0) << version << " intact";
        for (const size_t start : blockStarts) {
            for (const size_t cut : {start, start + 1}) {
                if (cut >= older.size()) continue;
                corpus.push_back({std::to_string(version) + " cut at " + std::to_string(cut), older.substr(0, cut)});
            }
        }
    }
    ASSERT_EQ(statusOf(intact), 0) << "the intact file loads";

    replay(corpus);
}

// However much of the header is there, its title included, the file is a
// damaged one, never a file of the DOS version nor one that is not there.
TEST_F(DamagedFileCorpus, AFileEndingInsideItsHeaderIsDamaged) {
    DiagramFileImage image;
    const std::string intact = savedSample(image);
    std::vector<Damaged> corpus = {{"empty", "", "Input past end: the file is empty"}};
    for (size_t cut = 1; cut < sizeof(FileKindHeader); ++cut) {
        corpus.push_back({"cut at " + std::to_string(cut), intact.substr(0, cut),
                          "Input past end: the file ends in the header"});
    }
    replay(corpus);
}

TEST_F(DamagedFileCorpus, NoCountOrIndexBeyondItsTableLoads) {
    DiagramFileImage image;
    const std::string intact = savedSample(image);
    ASSERT_EQ(statusOf(intact), 0) << "the intact file loads";
    const auto at = [&image](DiagramBlock block, size_t offset) { return image.offsets.at(block) + offset; };
    std::vector<Damaged> corpus;

    // Every table count negative (but those of the switch groups, where it
    // means none), and larger than the file could hold.
    constexpr size_t kCounts = offsetof(tr10::file::DiagramFileHead, counts);
    for (int slot = 0; slot <= static_cast<int>(CountSlot::TerminalIds); ++slot) {
        const auto which = static_cast<CountSlot>(slot);
        if (which == CountSlot::TextLayoutType || which == CountSlot::LegendPictureObjects) continue;
        const bool switchGroups = which == CountSlot::SwitchGroups || which == CountSlot::SwitchGroupPtrs;
        for (const int16_t count : {int16_t{-1}, int16_t{32767}}) {
            if (switchGroups && count < 0) continue;
            corpus.push_back({"count " + std::to_string(slot) + " = " + std::to_string(count),
                              patched(intact, kCounts + 2 * static_cast<size_t>(slot), count)});
        }
    }

    // The first used cell, its address and its fields.
    const size_t addresses = at(DiagramBlock::UsedCells, 2);
    const size_t firstCell = addresses + image.cellAddresses.size() * sizeof(CellAddress);
    corpus.push_back({"cell count", patched(intact, at(DiagramBlock::UsedCells, 0), int16_t{-3})});
    corpus.push_back({"cell rung", patched(intact, addresses, int16_t{99})});
    corpus.push_back({"cell side", patched(intact, addresses + 2, uint8_t{2})});
    corpus.push_back({"cell column", patched(intact, addresses + 3, int16_t{-1})});
    for (const size_t field : {offsetof(LadIndexCellShort, symbolPointer), offsetof(LadIndexCellShort, descriptionText),
                               offsetof(LadIndexCellShort, leftTopTerminalIdText),
                               offsetof(LadIndexCellShort, rightBottomTerminalIdText),
                               offsetof(LadIndexCellShort, assignmentPointer),
                               offsetof(LadIndexCellShort, secondAssignmentPointer)}) {
        corpus.push_back({"cell field " + std::to_string(field), patched(intact, firstCell + field, int16_t{999})});
    }
    corpus.push_back({"sound channel",
                      patched(intact, firstCell + offsetof(LadIndexCellShort, soundChannel), uint8_t{21})});

    // Records that point into other tables or at cells.
    const size_t symbols = at(DiagramBlock::Symbols, image.drawPtrs.size() * 4 + image.symbolDraws.size() * 26);
    corpus.push_back({"drawing range", patched(intact, at(DiagramBlock::Symbols, 2), int16_t{99})});
    corpus.push_back({"draw pointer", patched(intact, symbols + offsetof(LadSymbolShort, drawPointer), int16_t{99})});
    corpus.push_back({"power point", patched(intact, at(DiagramBlock::PowerPoints, offsetof(PowerPointShort, side)),
                                             uint8_t{5})});
    corpus.push_back({"transformer", patched(intact, at(DiagramBlock::Transformers, 0), int16_t{99})});
    corpus.push_back({"child cell", patched(intact, at(DiagramBlock::Relations, 0), int16_t{99})});
    corpus.push_back({"panel button", patched(intact, at(DiagramBlock::PanelButtons, 152), uint8_t{11})});
    const size_t textBox = at(DiagramBlock::DrawingLayer, sizeof(DrawingObjectShort) + sizeof(GridReference));
    const size_t textIndex = textBox + offsetof(DrawingObjectShort, values) + 14;
    corpus.push_back({"drawing text", patched(intact, textIndex, int16_t{9})});
    const size_t legendObjects = at(DiagramBlock::Legend, 0);
    corpus.push_back({"legend slot",
                      patched(intact, legendObjects + offsetof(DrawingObjectShort, values) + 14, int16_t{12})});
    const size_t multiCell = at(DiagramBlock::MultiCellSymbols, 0);
    corpus.push_back({"block rung", patched(intact, multiCell + offsetof(MultiCellSymbol, firstRung), 99)});
    corpus.push_back({"block body", patched(intact, multiCell + offsetof(MultiCellSymbol, objectRanges) + 4, 99)});

    // Lengths that run past the end or backwards.
    corpus.push_back({"text length", patched(intact, at(DiagramBlock::Descriptions, 0), int16_t{-2})});
    corpus.push_back({"picture length", patched(intact, at(DiagramBlock::LegendPictures, 4), -5)});
    corpus.push_back({"long picture", patched(intact, at(DiagramBlock::LegendPictures, 4), 1 << 30)});
    corpus.push_back({"document length", patched(intact, at(DiagramBlock::Documents, 0), int64_t{-1})});
    corpus.push_back({"long document", patched(intact, at(DiagramBlock::Documents, 0), int64_t{1} << 40)});
    corpus.push_back({"huge diagram", patched(intact, offsetof(tr10::file::DiagramFileHead, diagramSize),
                                              DiagramSize{32767, 32767})});

    replay(corpus);
}

} // namespace
