// The diagram writer: tidying before a save, the checks that refuse a file
// that could not be read back, and the blocks of the file in their order.

#include "engine/file/diagram_writer.h"

#include "engine/file/diagram_file_layout.h"
#include "engine/file/diagram_protection.h"
#include "engine/file/file_copy.h"
#include "engine/geometry/diagram_grid.h"
#include "engine/model/crossovers.h"
#include "engine/model/drawing_layer.h"
#include "engine/model/drawing_objects.h"
#include "engine/model/font_table.h"
#include "engine/model/grid_services.h"
#include "engine/model/legend.h"
#include "engine/model/record_forms.h"
#include "engine/model/temporary_files.h"
#include "engine/model/text_tables.h"
#include "engine/state/engine_state.h"
#include "engine/state/label_sheet.h"
#include "engine/state/pane_tables.h"
#include "engine/state/panel_button_table.h"
#include "engine/state/relation_tables.h"
#include "engine/state/startup.h"
#include "engine/state/text_object_tables.h"
#include "engine/state/vocabulary.h"
#include "outside/sound/include/tr10se.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"
#include "tr10/constants.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace tr10::file {

using state::recordAt;
using state::upperBoundOf;
using state::engineState;
using state::EngineState;

namespace {

namespace kernel = platform::kernel;

// ---- Checks before anything is written -----------------------------------------

struct DocumentFile {
    // Refers to the caller's string instead of copying it, so an entry is good only while the
    // TemporaryDocuments it was built from exists.
    const std::string& path;
    int32_t missingStatus;
    std::string_view missingMessage;
};

// The order here is the order of the check: with the labels and the notes both gone, the save
// reports -2. deleteDocuments walks the same list, which is how the labels file is removed
// although writeDocuments never embeds it.
std::array<DocumentFile, 4> documentFiles(const TemporaryDocuments& documents) {
    return {{
        {documents.mainDocument, -1, "The temporary main document file could not be found."},
        {documents.labels, -2, "The temporary labels document file could not be found."},
        {documents.workbook, -3, "The temporary workbook document file could not be found."},
        {documents.notes, -4, "The temporary note document file could not be found."},
    }};
}

// The check, the embedding and the deletion all take their paths through this, so a path of
// nothing but blanks counts as an absent document in each of them.
std::string documentPath(const std::string& path) { return std::string(platform::text::trimBlanks(path)); }

// An empty result lets the save go on. saveDiagram asks before it tidies anything, so a save
// refused here has not touched the engine's tables.
std::optional<SaveOutcome> missingDocument(const TemporaryDocuments& documents) {
    for (const DocumentFile& document : documentFiles(documents)) {
        const std::string path = documentPath(document.path);
        if (!path.empty() && !kernel::fileExists(path)) {
            return SaveOutcome{document.missingStatus, std::string(document.missingMessage)};
        }
    }
    return std::nullopt;
}

// Fonts, drawing objects, drawing texts and object coordinates, as every
// save leaves them: the coordinates are those of the 100 % geometry.
void tidyTables() {
    // These calls change the engine's own tables, not a copy, so the tidying remains even when the
    // save is refused or fails later. The removals can change table sizes, so counts may be taken
    // only afterwards.
    model::updateFontTable();
    model::removeInvalidDrawingObjects();
    model::removeInvalidDrawingTexts(0);
    model::setAllDrawingObjectValuesFromGridReference(kPaneReference);
}

template <class Record>
int64_t countOf(const std::vector<Record>& table) {
    // Records are numbered from 1, so the upper bound is also the number of records to write; a
    // negative bound counts as none.
    return std::max<int64_t>(upperBoundOf(table), 0);
}

struct TableCount {
    CountSlot slot;
    std::string_view what;
    // Wider than the 16-bit field of the file, so that planDiagram can compare the true size with
    // the limit before narrowing it.
    int64_t count;
};

// Pairs each count slot with the table behind it and the words for an overflow message. Two
// entries need care: the multi-cell object count also governs multiCellObjectInfo in writeExtras,
// and the legend picture count is no table size but a number of objects, of which writeLegend only
// asks whether it is zero.
std::vector<TableCount> tableCounts(const EngineState& state) {
    const state::StringTables& texts = state.textObjects.texts;
    const state::RelationTables& relations = state.relations;
    return {
        {CountSlot::PowerPoints, "power points", countOf(state.powerSources.powerPoints)},
        {CountSlot::Transformers, "transformers", countOf(state.powerSources.transformers)},
        {CountSlot::DrawPtrs, "symbol drawings", countOf(relations.drawPtrs)},
        {CountSlot::SymbolDraws, "symbol draw commands", countOf(relations.draws)},
        {CountSlot::Symbols, "symbols", countOf(state.symbols)},
        {CountSlot::Assignments, "assignments", countOf(relations.assignments)},
        {CountSlot::AssignmentPtrs, "assignment ranges", countOf(relations.assignmentPtrs)},
        {CountSlot::CommonPoints, "common points", countOf(relations.commonPoints)},
        {CountSlot::CommonPointPtrs, "common-point ranges", countOf(relations.commonPointPtrs)},
        {CountSlot::SwitchGroups, "switch-group members", countOf(relations.switchGroups)},
        {CountSlot::SwitchGroupPtrs, "switch-group ranges", countOf(relations.switchGroupPtrs)},
        {CountSlot::Descriptions, "descriptions", countOf(texts.descriptions)},
        {CountSlot::LabelCounts, "wire-number label counts", countOf(state.wireNumberLabelCounts)},
        {CountSlot::DrawingObjects, "drawing objects", countOf(state.textObjects.drawingLayer.objects)},
        {CountSlot::DrawingTexts, "drawing texts", countOf(texts.drawingLayerTexts)},
        {CountSlot::FontNames, "font names", countOf(texts.fontNames)},
        {CountSlot::MultiCellSymbols, "multi-cell symbols", countOf(state.multiCellSymbols)},
        {CountSlot::MultiCellObjects, "multi-cell symbol objects", countOf(state.multiCellObjects)},
        {CountSlot::MultiCellTexts, "multi-cell symbol texts", countOf(state.multiCellDrawingTexts)},
        {CountSlot::LegendObjects, "legend objects", countOf(state.textObjects.legend.objects)},
        {CountSlot::LegendTexts, "legend texts", countOf(texts.legendTexts)},
        {CountSlot::LegendFontNames, "legend font names", countOf(texts.legendFontNames)},
        {CountSlot::LegendPictureObjects, "legend pictures", model::legendBitmapObjectsWithPictures()},
        {CountSlot::TerminalIds, "terminal ids", countOf(texts.terminalIds)},
    };
}

struct TextTableName {
    const state::Texts& texts;
    std::string_view what;
};

// Every table that goes through BlockWriter::countedTexts must be listed here, because that method
// narrows each text's length to 16 bits without a test of its own.
std::vector<TextTableName> countedTextTables(const EngineState& state) {
    const state::StringTables& texts = state.textObjects.texts;
    return {
        {texts.descriptions, "descriptions"},
        {texts.drawingLayerTexts, "drawing texts"},
        {texts.fontNames, "font names"},
        {texts.legendTexts, "legend texts"},
        {texts.legendFontNames, "legend font names"},
        {state.multiCellDrawingTexts, "multi-cell symbol texts"},
        {texts.terminalIds, "terminal ids"},
    };
}

// Gives the run-time text of the overflow error, a colon and the particular cause, under the
// error's own number as status.
SaveOutcome overflow(std::string_view what) {
    return {kernel::kOverflow, std::string(kernel::runtimeErrorText(kernel::kOverflow)) + ": " + std::string(what)};
}

// What the writer decides before it opens the file.
struct DiagramPlan {
    // The same numbers go into the head and drive the loops that write the blocks, so the two
    // cannot disagree. A block writer should take its count from here and not measure the table
    // again.
    DiagramFileCounts counts{};
    std::vector<CellAddress> usedCells;
    // Indexed by the slot number itself; element 0 stays false because slots start at 1.
    std::array<bool, kLastLegendBitmapSlot + 1> legendSlotShown{};
};

// Rung by rung, column by column, side 0 before side 1.
std::vector<CellAddress> usedCells(const EngineState& state) {
    const DiagramSize size = state.settings.diagramSize;
    std::vector<CellAddress> cells;
    for (int32_t rung = 1; rung <= size.rungs; ++rung) {
        for (int32_t column = 1; column <= size.columns; ++column) {
            for (int32_t side = 0; side <= 1; ++side) {
                const LadIndexCellShort* cell = state.ladderIndex.cell(rung, side, column);
                // A position without a cell is passed over just like an unused one, so
                // writeUsedCells can dereference every address collected here without testing it
                // again.
                if (cell && geometry::isUsedCell(*cell)) {
                    cells.push_back(
                        {static_cast<int16_t>(rung), static_cast<uint8_t>(side), static_cast<int16_t>(column)});
                }
            }
        }
    }
    return cells;
}

// The plan, or the overflow that refuses the save.
std::variant<DiagramPlan, SaveOutcome> planDiagram(const EngineState& state) {
    DiagramPlan plan;
    for (const TableCount& table : tableCounts(state)) {
        // The test must come before the cast below: 40000 records narrowed to a signed 16-bit
        // field would be stored as -25536.
        if (table.count > kLargestFileCount) return overflow("the diagram holds too many " + std::string(table.what));
        plan.counts.set(table.slot, static_cast<int16_t>(table.count));
    }
    for (const TextTableName& table : countedTextTables(state)) {
        for (const std::string& text : table.texts) {
            // The length is measured in bytes, as countedTexts writes it, not in characters.
            if (static_cast<int64_t>(text.size()) > kLargestFileCount) {
                return overflow("a text of the " + std::string(table.what) + " is too long");
            }
        }
    }
    plan.usedCells = usedCells(state);
    // This count has no slot in the head. It is written in front of the cell addresses, also in 16
    // bits, and so needs its own check.
    if (static_cast<int64_t>(plan.usedCells.size()) > kLargestFileCount) {
        return overflow("the diagram has too many used cells");
    }
    // These two slots carry a setting and a font number rather than a number of records, so no
    // loop may use them as a count.
    plan.counts.set(CountSlot::TextLayoutType, static_cast<int16_t>(state.geometry.textLayoutType));
    plan.counts.set(CountSlot::TerminalIdStyleFont, static_cast<int16_t>(state.panes.terminalIdStyle100.font));
    const state::DrawingObjects& legendObjects = state.textObjects.legend.objects;
    for (int32_t slot = 1; slot <= kLastLegendBitmapSlot; ++slot) {
        // One object showing the slot is enough. Slots that no legend object shows keep an empty
        // table entry, and their picture files are not read.
        plan.legendSlotShown[static_cast<size_t>(slot)] = model::countBitmapObjects(&legendObjects, slot) > 0;
    }
    return plan;
}

// ---- Writing ---------------------------------------------------------------------

// Appends to the file through a buffer. The first error sticks: every later
// call does nothing, and error() reports it.
class BlockWriter {
public:
    // Only borrows the handle: writeDiagramFile's ReplacingFile opens it, must outlive the writer
    // and decides whether the result is kept.
    explicit BlockWriter(kernel::FileHandle file) : m_file(file) {}

    int32_t error() const { return m_error; }
    // Counts buffered bytes as already in the file, so a position can be taken without flushing:
    // 65540 bytes flushed and 10 waiting give 65550.
    int64_t offset() const { return m_flushed + static_cast<int64_t>(m_buffer.size()); }

    void bytes(const void* data, size_t size) {
        if (m_error != kernel::kNoError) return;
        const auto* first = static_cast<const char*>(data);
        m_buffer.insert(m_buffer.end(), first, first + size);
        // Tested after the insertion, so a block is never split, and the buffer may grow past the
        // flush size by the length of the last block.
        if (m_buffer.size() >= kFlushSize) flush();
    }

    template <class Record>
    void record(const Record& value) {
        // Writes the bytes of the object as they lie in memory, so the type's layout is the file's
        // layout. A type whose engine form differs has to pass through shortForm first.
        bytes(&value, sizeof value);
    }

    // Records 1..count; a record the table lacks is written as zeros.
    template <class Record>
    void records(const std::vector<Record>& table, int32_t count) {
        // Starts at 1, so element 0 of a table never reaches the file. The count comes from the
        // plan, and a shorter table is filled up with zero records so that the following blocks
        // stay where the counts put them.
        for (int32_t n = 1; n <= count; ++n) {
            const Record* stored = recordAt(table, n);
            record(stored ? *stored : Record{});
        }
    }

    void countedTexts(const state::Texts& table, int32_t count) {
        for (int32_t n = 1; n <= count; ++n) {
            const std::string& text = model::textEntry(table, n);
            // planDiagram has refused any text longer than this field can hold, so the cast keeps
            // the length. No terminator is written; an empty text is just two zero bytes.
            record(static_cast<int16_t>(text.size()));
            bytes(text.data(), text.size());
        }
    }

    // The I4 that names the current end as a 1-based position.
    int32_t positionHere() {
        const int64_t position = oneBasedPosition(offset());
        // The narrowed value returned after this failure is never stored, because a recorded error
        // turns the following patch or write into nothing.
        if (position > std::numeric_limits<int32_t>::max()) fail(kernel::kOverflow);
        return static_cast<int32_t>(position);
    }

    // Writes over bytes already written; writing then goes on at the end.
    void patch(int64_t at, const void* data, size_t size) {
        // The bytes to be replaced may still be in the buffer, so they must reach the file before
        // the seek. Flushing also makes m_flushed the true end, to which the last seek returns;
        // the patched bytes are not added to it.
        flush();
        attempt([&] { return kernel::seekFile(m_file, at); });
        attempt([&] { return kernel::writeFile(m_file, data, static_cast<int64_t>(size)); });
        attempt([&] { return kernel::seekFile(m_file, m_flushed); });
    }

    // Appends length bytes from the source's current position, in pieces.
    void copyFrom(kernel::FileHandle source, int64_t length) {
        // Bytes already buffered belong in front of the copied ones, and the copy goes straight to
        // the file handle.
        flush();
        // copyFileData takes a length below 1 as "the rest of the source", so an empty file has to
        // end here.
        if (length < 1) return;
        // No message box from the copy: its error is kept here and reaches the user's program
        // through the outcome of saveDiagram.
        attempt([&] { return copyFileData(source, m_file, length, false); });
        if (m_error == kernel::kNoError) m_flushed += length;
    }

    void flush() {
        if (m_buffer.empty()) return;
        attempt([&] { return kernel::writeFile(m_file, m_buffer.data(), static_cast<int64_t>(m_buffer.size())); });
        if (m_error == kernel::kNoError) m_flushed += static_cast<int64_t>(m_buffer.size());
        // Cleared after a failed write too; with the error recorded, nothing will be written any
        // more.
        m_buffer.clear();
    }

    void fail(int32_t error) {
        // Later errors are dropped, so the outcome names the cause and not its consequences.
        // Passing kNoError changes nothing, which lets attempt hand on every result untested.
        if (m_error == kernel::kNoError) m_error = error;
    }

private:
    static constexpr size_t kFlushSize = size_t{1} << 16;

    template <class Operation>
    void attempt(Operation operation) {
        // The operation is not even started once an error is recorded, so in patch a failed seek
        // keeps the following write from landing at the wrong place.
        if (m_error == kernel::kNoError) fail(operation());
    }

    kernel::FileHandle m_file;
    std::vector<char> m_buffer;
    // Starts at 0, so the writer must be given a file positioned at its beginning; every position
    // stored in the file is derived from this.
    int64_t m_flushed = 0;
    int32_t m_error = kernel::kNoError;
};

template <class Short, class Long>
Short shortForm(const Long& record) {
    // Cleared first, so that a field longToShort does not set is stored as zero rather than as
    // chance memory.
    Short stored{};
    model::longToShort(record, stored);
    return stored;
}

template <class Record>
Record entryOrZero(const std::vector<Record>& table, int32_t n) {
    const Record* record = recordAt(table, n);
    return record ? *record : Record{};
}

// Blocks 1 to 14; the two end positions are filled in later.
void writeHead(BlockWriter& out, const EngineState& state, const DiagramPlan& plan) {
    const state::PaneTables& panes = state.panes;
    // The head is the first thing written and starts at offset 0, which is why patchPosition can
    // use a field's offset in this structure as its offset in the file. Both end positions stay
    // zero until then.
    DiagramFileHead head{};
    head.header = state.fixed.diagramFileHeader;
    head.security = state.protection.security;
    // Takes the full length of the file's field, so the owner text in the protection state must be
    // at least that long.
    std::memcpy(head.ownerText, state.protection.ownerText.data(), sizeof head.ownerText);
    std::memset(head.reserved, ' ', sizeof head.reserved);
    head.counts = plan.counts;
    head.descriptionStyle = shortForm<FontOptionsShort>(panes.descriptionStyle100);
    head.wireIdStyle = shortForm<FontOptionsShort>(panes.wireIdStyle100);
    head.diagramSize = state.settings.diagramSize;
    // The current writer keeps only the 100 % geometry, in all three entries.
    for (int32_t entry = 0; entry < kStoredDisplayEntries; ++entry) {
        head.displays[entry] = shortForm<DisplayStructureShort>(entryOrZero(panes.displays, kPaneReference));
        head.symbolSizes[entry] =
            shortForm<SymbolSizeStructureShort>(entryOrZero(panes.symbolSizes, kPaneReference));
    }
    head.connectionFlag = state.crossover.connectionFlag;
    head.noConnectionFlag = state.crossover.noConnectionFlag;
    out.record(head);
}

void patchPosition(BlockWriter& out, size_t headField) {
    // Must be called as soon as the block is complete, since it records the current end. With 5000
    // bytes written it stores 5001, the 1-based position of the next byte.
    const int32_t position = out.positionHere();
    out.patch(static_cast<int64_t>(headField), &position, sizeof position);
}

void writePowerSources(BlockWriter& out, const EngineState& state, const DiagramPlan& plan) {
    // Power points have a shorter form in the file and are converted one by one; transformers are
    // held in their file form already and go out as they are.
    for (int32_t n = 1; n <= plan.counts[CountSlot::PowerPoints]; ++n) {
        out.record(shortForm<PowerPointShort>(entryOrZero(state.powerSources.powerPoints, n)));
    }
    out.records(state.powerSources.transformers, plan.counts[CountSlot::Transformers]);
}

void writeUsedCells(BlockWriter& out, const EngineState& state, const DiagramPlan& plan) {
    out.record(static_cast<int16_t>(plan.usedCells.size()));
    // All addresses come first and then all cells in the same order, so the nth cell belongs to
    // the nth address. Both loops must walk the same list.
    for (const CellAddress& address : plan.usedCells) out.record(address);
    for (const CellAddress& address : plan.usedCells) {
        out.record(*state.ladderIndex.cell(address.rung, address.side, address.column));
    }
}

void writeCrossovers(BlockWriter& out, const EngineState& state) {
    const DiagramSize size = state.settings.diagramSize;
    // One byte for each rung and column, without a count: the diagram size in the head gives the
    // number. With 100 rungs and 10 columns that is 1000 bytes, so a missing entry must still be
    // written, as 0.
    for (int32_t rung = 1; rung <= size.rungs; ++rung) {
        for (int32_t column = 1; column <= size.columns; ++column) {
            const uint8_t* entry = model::ladXoverEntry(rung, column);
            out.record(entry ? *entry : uint8_t{0});
        }
    }
}

// Buttons 0..19 whatever the table's size, a missing one as an empty button.
void writePanelButtons(BlockWriter& out, const EngineState& state) {
    PanelButtonStructureShort empty{};
    std::memset(empty.label, ' ', sizeof empty.label);
    // Unlike the other tables this one is used from index 0, and its fixed number of buttons needs
    // no count in the head.
    for (int32_t n = 0; n < state::kPanelButtons; ++n) {
        const PanelButtonStructureShort* button = recordAt(state.panelButtons.buttons, n);
        out.record(button ? *button : empty);
    }
}

// Blocks 15 to 22 and the position after them.
void writeGrid(BlockWriter& out, const EngineState& state, const DiagramPlan& plan) {
    const state::RelationTables& relations = state.relations;
    const DiagramFileCounts& counts = plan.counts;
    writePowerSources(out, state, plan);
    writeUsedCells(out, state, plan);
    out.records(relations.drawPtrs, counts[CountSlot::DrawPtrs]);
    out.records(relations.draws, counts[CountSlot::SymbolDraws]);
    out.records(state.symbols, counts[CountSlot::Symbols]);
    writeCrossovers(out, state);
    out.records(relations.assignments, counts[CountSlot::Assignments]);
    out.records(relations.assignmentPtrs, counts[CountSlot::AssignmentPtrs]);
    out.records(relations.commonPoints, counts[CountSlot::CommonPoints]);
    out.records(relations.commonPointPtrs, counts[CountSlot::CommonPointPtrs]);
    writePanelButtons(out, state);
    out.countedTexts(state.textObjects.texts.descriptions, counts[CountSlot::Descriptions]);
    // Has to follow the descriptions directly; any block moved in between would be counted into
    // descriptionsEnd.
    patchPosition(out, offsetof(DiagramFileHead, descriptionsEnd));
}

// Blocks 23 and 24 and the position after them.
void writeDrawingLayer(BlockWriter& out, const EngineState& state, const DiagramPlan& plan) {
    const state::DrawingLayer& layer = state.textObjects.drawingLayer;
    for (int32_t n = 1; n <= plan.counts[CountSlot::DrawingObjects]; ++n) {
        // Object and grid reference alternate instead of forming two blocks. The object count
        // governs both, so an object without a reference gets a zero one and the pairs stay in
        // step.
        out.record(entryOrZero(layer.objects, n));
        out.record(entryOrZero(layer.gridReferences, n));
    }
    out.countedTexts(state.textObjects.texts.drawingLayerTexts, plan.counts[CountSlot::DrawingTexts]);
    out.countedTexts(state.textObjects.texts.fontNames, plan.counts[CountSlot::FontNames]);
    patchPosition(out, offsetof(DiagramFileHead, fontNamesEnd));
}

// Appends the whole file and gives its length.
int64_t appendFile(BlockWriter& out, const std::string& path) {
    kernel::ScopedFile source;
    if (const int32_t error = source.open(path, kernel::FileMode::Read)) {
        // The failure is recorded in the writer, which stops all further writing; the 0 returned
        // then is no real length.
        out.fail(error);
        return 0;
    }
    const int64_t length = kernel::fileLength(source.handle());
    out.copyFrom(source.handle(), length);
    return length;
}

// Block 27: the table, then the picture of every slot that a legend picture
// object shows, in slot order.
void writeLegendPictures(BlockWriter& out, const DiagramPlan& plan) {
    LegendBitmapTable table{};
    const int64_t tableOffset = out.offset();
    // Written empty to hold its place, because positions and lengths are known only after the
    // pictures have been appended. The filled table goes over it at the end.
    out.record(table);
    for (int32_t slot = 1; slot <= kLastLegendBitmapSlot; ++slot) {
        if (!plan.legendSlotShown[static_cast<size_t>(slot)]) continue;
        // Slots are numbered from 1 but the table starts at 0, so slot 1 is entry 0. Entries of
        // slots not shown keep position 0 and length 0.
        LegendBitmapTable::Slot& entry = table.slots[slot - 1];
        // Taken before the picture is appended, so it names the picture's first byte.
        entry.position = out.positionHere();
        // A slot whose picture file is missing is stored without bytes.
        const std::string picture = model::legendPictureFilePath(slot);
        const int64_t length = kernel::fileExists(picture) ? appendFile(out, picture) : 0;
        if (length > std::numeric_limits<int32_t>::max()) out.fail(kernel::kOverflow);
        entry.length = static_cast<int32_t>(length);
    }
    out.patch(tableOffset, &table, sizeof table);
}

// Blocks 25 to 27.
void writeLegend(BlockWriter& out, const EngineState& state, const DiagramPlan& plan) {
    const state::LegendTables& legend = state.textObjects.legend;
    for (const int32_t size : legend.sizes) out.record(static_cast<int16_t>(size));
    out.records(legend.objects, plan.counts[CountSlot::LegendObjects]);
    out.countedTexts(state.textObjects.texts.legendTexts, plan.counts[CountSlot::LegendTexts]);
    out.countedTexts(state.textObjects.texts.legendFontNames, plan.counts[CountSlot::LegendFontNames]);
    // Without a legend picture the whole block is left out, its table included; the count in the
    // head shows whether it is there.
    if (plan.counts[CountSlot::LegendPictureObjects] != 0) writeLegendPictures(out, plan);
}

void writeSoundChannels(BlockWriter& out) {
    for (int32_t channel = 1; channel <= kLastSoundChannel; ++channel) {
        SoundEffectChannel record{};
        // The channel settings come from the sound component and not from EngineState, so the file
        // gets whatever is set there at the moment of the save.
        GETSOUNDEFFECTCHANNELSTRUCTURE(channel, &record);
        out.record(record);
    }
}

// Blocks 28 to 32.
void writeExtras(BlockWriter& out, const EngineState& state, const DiagramPlan& plan) {
    const DiagramFileCounts& counts = plan.counts;
    out.records(state.multiCellSymbols, counts[CountSlot::MultiCellSymbols]);
    out.records(state.multiCellObjects, counts[CountSlot::MultiCellObjects]);
    // Written with the count of the objects, not its own, so that every object has an info record;
    // a missing one becomes zeros.
    out.records(state.multiCellObjectInfo, counts[CountSlot::MultiCellObjects]);
    out.countedTexts(state.multiCellDrawingTexts, counts[CountSlot::MultiCellTexts]);
    out.records(state.relations.switchGroups, counts[CountSlot::SwitchGroups]);
    out.records(state.relations.switchGroupPtrs, counts[CountSlot::SwitchGroupPtrs]);
    writeSoundChannels(out);
    out.record(state.labelSheet.document);
    out.record(state.labelSheet.font);
    out.records(state.wireNumberLabelCounts, counts[CountSlot::LabelCounts]);
}

// Block 33: each embedded document as an I8 length and its bytes.
void writeDocuments(BlockWriter& out, const TemporaryDocuments& documents) {
    // The order in the file is main document, workbook, notes, which is not that of the status
    // numbers, and the labels are left out.
    for (const std::string* document : {&documents.mainDocument, &documents.workbook, &documents.notes}) {
        const int64_t lengthOffset = out.offset();
        // Holds the place of the length, and for an absent document is already the final value.
        // For 300 bytes with the length field at offset 9000, the document fills 9008 to 9307 and
        // the patch then writes 300 at 9000.
        out.record(int64_t{0});
        const std::string path = documentPath(*document);
        if (path.empty()) continue;
        const int64_t length = appendFile(out, path);
        out.patch(lengthOffset, &length, sizeof length);
    }
}

void writeTerminalIds(BlockWriter& out, const EngineState& state, const DiagramPlan& plan) {
    // The style's font number also stands in the head, in the slot TerminalIdStyleFont that
    // planDiagram fills.
    out.record(shortForm<FontOptionsShort>(state.panes.terminalIdStyle100));
    out.countedTexts(state.textObjects.texts.terminalIds, plan.counts[CountSlot::TerminalIds]);
}

// The blocks carry no marks of their own, so order, counts and stored positions are all there is
// to find them by. Moving a call here or in the functions below it changes the file format.
void writeBlocks(BlockWriter& out, const EngineState& state, const DiagramPlan& plan,
                 const TemporaryDocuments& documents) {
    writeHead(out, state, plan);
    writeGrid(out, state, plan);
    writeDrawingLayer(out, state, plan);
    writeLegend(out, state, plan);
    writeExtras(out, state, plan);
    writeDocuments(out, documents);
    writeTerminalIds(out, state, plan);
    // The last bytes are still in the buffer. They must go out before the caller looks at error(),
    // or a failure of this write would be missed and an incomplete file committed.
    out.flush();
}

// An existing target that may not be written is refused, as opening it for
// writing would be, rather than replaced.
int32_t writeDiagramFile(const std::string& path, const EngineState& state, const DiagramPlan& plan,
                         const TemporaryDocuments& documents) {
    if (path.empty()) return kernel::kBadFileName;
    // Replacing a file needs no write permission on the file itself, so without this test a
    // write-protected diagram would be overwritten.
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) return kernel::kPermissionDenied;
    kernel::ReplacingFile file(path);
    if (const int32_t error = file.open()) return error;
    BlockWriter out(file.handle());
    writeBlocks(out, state, plan, documents);
    // Leaving without commit keeps the earlier file at the target, so commit is reached only when
    // every write has succeeded.
    return out.error() != kernel::kNoError ? out.error() : file.commit();
}

void deleteDocuments(const TemporaryDocuments& documents) {
    for (const DocumentFile& document : documentFiles(documents)) {
        const std::string path = documentPath(document.path);
        // The result is ignored: the diagram is already saved, and a temporary file that cannot be
        // deleted does not turn that into a failure.
        if (!path.empty()) ::unlink(path.c_str());
    }
}

} // namespace

SaveOutcome saveDiagram(const std::string& path, const TemporaryDocuments& documents) {
    if (std::optional<SaveOutcome> missing = missingDocument(documents)) return *missing;
    EngineState& state = engineState();
    tidyTables();
    // Must come before writeHead, which copies the owner text and the security data from the
    // protection state into the file.
    settleOwnerText(state.protection);
    // Planned after the tidying, so that the counts describe the tables as they will be written.
    std::variant<DiagramPlan, SaveOutcome> plan = planDiagram(state);
    if (const SaveOutcome* refused = std::get_if<SaveOutcome>(&plan)) return *refused;
    const int32_t error = writeDiagramFile(path, state, std::get<DiagramPlan>(plan), documents);
    if (error != kernel::kNoError) return {error, std::string(kernel::runtimeErrorText(error))};
    // Only now, after the commit, are the temporary files expendable; after a failed save they are
    // still needed for another attempt.
    deleteDocuments(documents);
    return {};
}

} // namespace tr10::file
