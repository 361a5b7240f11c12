// Test support: the sample diagram and the engine's tables as bytes.

#include "tests/support/sample_diagram.h"

#include "engine/model/multi_cell_symbols.h"
#include "engine/state/crossover_settings.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/geometry_settings.h"
#include "engine/state/label_sheet.h"
#include "engine/state/ladder_index.h"
#include "engine/state/multi_cell_tables.h"
#include "engine/state/pane_tables.h"
#include "engine/state/panel_button_table.h"
#include "engine/state/power_source_tables.h"
#include "engine/state/protection.h"
#include "engine/state/relation_tables.h"
#include "engine/state/symbols.h"
#include "engine/state/text_object_tables.h"
#include "outside/sound/include/tr10se.h"
#include "tr10.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <initializer_list>

namespace testing_support {
namespace {

// Fills the engine's tables with one small ladder diagram, going through its exported setters, and
// reads those tables back as named byte strings. The diagram lives in the engine's global state,
// so the builders pass almost nothing to each other and agree through shared numbers: a cell holds
// an index, and another builder fills the entry at that index. Geometry is built first because it
// sizes the ladder index and the font table that later builders refer to. The temporary documents
// and pictures are written to disk and also kept in the returned sample, so a test can compare
// both. Changing an index in one builder means changing its partner in another.
constexpr int16_t kRungs = 4;
constexpr int16_t kColumns = 5;
constexpr SymbolSizeStructure kSizes{31, 30, 25, 15};

// The field's length N is deduced from the array itself, so no caller passes a size. The result is
// padded with blanks and gets no terminating NUL.
template <size_t N>
void setText(char (&field)[N], const std::string& text) {
    // Blanking the whole field first pads short texts, and an empty text leaves blanks only.
    std::memset(field, ' ', N);
    // A text longer than the field is cut at N characters instead of running into the next member.
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

// The folder must exist already, since opening a stream creates the file but no directories.
std::string writeFile(const std::string& folder, const std::string& name, const std::string& bytes) {
    const std::string path = folder + "/" + name;
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out before the path is returned. Binary mode and the string's own length keep line ends and
    // NUL characters as they are.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Gives each box its own numbers, so that swapped boxes or fields show up in a comparison. With
// firstBox 3 the x offsets are 3, 4, 5, 6, the y offsets -3, -4, -5, -6, the widths 20 to 23 and
// the heights 12 to 15.
FontOptions textStyle(int32_t font, float size, int32_t firstBox) {
    FontOptions style{};
    style.font = font;
    style.size = size;
    style.color = 4;
    style.style = 0x11;
    for (int32_t box = 0; box < 4; ++box) {
        style.xOffsets[box] = firstBox + box;
        style.yOffsets[box] = -firstBox - box;
        style.widths[box] = 20 + box;
        style.heights[box] = 12 + box;
    }
    style.value1 = 6;
    style.value2 = 9;
    style.lineHeight = 13;
    return style;
}

void buildGeometry() {
    const DiagramSize size{kRungs, kColumns};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZELADINDEXARRAY(kRungs, kColumns);
    SIZELADXOVERARRAY(kRungs, kColumns);
    SETLADXOVER(2, 3, 2);
    ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(1, 1);
    // Two entries, because the styles below name fonts 1 and 2, as do the text boxes of the
    // drawing layer and the multi-cell symbol.
    SIZEFONTTABLEARRAY(2);
    SETFONTNAME(1, "Arial");
    SETFONTNAME(2, "Courier New");
    const FontOptions descriptions = textStyle(1, 8.25f, 3);
    const FontOptions wireIds = textStyle(2, 7.0f, -4);
    const FontOptions terminalIds = textStyle(1, 6.5f, 5);
    SETDLLDESCRIPTIONZOOM100STRUCTURE(&descriptions);
    SETDLLWIREIDZOOM100STRUCTURE(&wireIds);
    SETDLLTERMINALIDZOOM100STRUCTURE(&terminalIds);
    // The same three styles go into entry 0 as well as into the 100 % styles above, so the two
    // start out equal.
    SETDLLDESCRIPTIONSTRUCTURE(0, &descriptions);
    SETDLLWIREIDSTRUCTURE(0, &wireIds);
    SETDLLTERMINALIDSTRUCTURE(0, &terminalIds);
    for (int32_t pane = 0; pane <= 2; ++pane) SETDLLSYMBOLSIZESTRUCTURE(&kSizes, pane);
    SETDISPLAYSTRUCTURE(2, 0);
    DisplayStructure display{};
    // Read back only after SETDISPLAYSTRUCTURE has run for entry 2, because this copy is what
    // entries 0 and 1 receive.
    GETDLLDISPLAYSTRUCTURE(&display, 2);
    // The file keeps the 100 % entry only, in all three places.
    SETDLLDISPLAYSTRUCTURE(&display, 0);
    SETDLLDISPLAYSTRUCTURE(&display, 1);
}

// Symbol 7 a motor starter (class type 14), symbol 8 a common point (class 6).
void buildSymbols() {
    SIZELADDRAWARRAY(3, 0);
    for (int32_t n = 1; n <= 3; ++n) {
        SymbolDraw draw{};
        draw.command = n;
        // Gives the three commands the first coordinates 3, 6 and 9, so a command that lands in
        // the wrong entry can be told apart.
        draw.coordinates[0] = 3 * n;
        draw.penColor = 0x800000;
        SETLADDRAWSTRUCTURE(n, &draw);
    }
    SIZELADDRAWPTRSARRAY(2, 0);
    // Each pair is the first and last draw command of one drawing: drawing 1 uses commands 1 and
    // 2, drawing 2 uses command 3 alone.
    const LadDrawPtrs drawings[] = {{1, 2}, {3, 3}};
    for (int32_t n = 1; n <= 2; ++n) SETLADDRAWPTRSSTRUCTURE(n, &drawings[n - 1]);
    // Sized to 8 because the cells refer to symbols 7 and 8; only these two entries are filled
    // here.
    SIZELADSYMBOLARRAY(8, 0);
    for (const auto& [n, classType, symbolClass] : {std::array{7, 14, 12}, std::array{8, 3, 6}}) {
        LadSymbol symbol{};
        setText(symbol.libraryName, "SYS_LIB");
        setText(symbol.name, n == 7 ? "Starter" : "Common");
        setText(symbol.propertyText1, "property");
        setText(symbol.propertyText2, "");
        symbol.classType = classType;
        symbol.symbolClass = symbolClass;
        // Symbol 7 gets drawing 1 and symbol 8 gets drawing 2, the two ranges set above.
        symbol.drawPointer = n - 6;
        symbol.costLow = 1250;
        SETLADSYMBOLSTRUCTURE(n, &symbol);
    }
}

// The arguments are rung, side, column and value. Many of the values are indexes into tables that
// later builders fill: cell (1, 1, 1) names description 1, terminal text 1, assignment range 1 and
// sound channel 5, so those entries must stay in step with the numbers here.
void buildCells() {
    SETLADINDEXSYMBOLPTR(1, 1, 1, 7);
    SETLADINDEXDESCRIPTIONPTR(1, 1, 1, 1);
    SETLADINDEXLTTERMINALPTR(1, 1, 1, 1);
    SETLADINDEXASSIGNMENTPTR(1, 1, 1, 1);
    SETLADINDEXASSIGNMENT2PTR(1, 1, 1, 1);
    SETLADINDEXSOUNDEFFECTINDEX(1, 1, 1, 5);
    SETLADINDEXPROPERTY1(1, 1, 1, 2.5f);
    SETLADINDEXSYMBOLPTR(1, 1, 2, -1);
    SETLADINDEXLTLINE(1, 1, 2, 1);
    SETLADINDEXRBLINE(1, 1, 2, 1);
    SETLADINDEXDESCRIPTIONPTR(1, 1, 2, 2);
    // The common point sits at (2, 1, 1), the very cell that the common-point member in
    // buildRelationsAndSources names.
    SETLADINDEXSYMBOLPTR(2, 1, 1, 8);
    SETLADINDEXASSIGNMENTPTR(2, 1, 1, 1);
    // The assignment record built later names this cell, (2, 1, 2), as its child.
    SETLADINDEXSYMBOLPTR(2, 1, 2, 7);
    SETLADINDEXASSIGNMENTPTR(2, 1, 2, -1);
    // These two cells on side 0 of rung 1 are where the two power points are placed, in columns 1
    // and 2.
    SETLADINDEXSYMBOLPTR(1, 0, 1, 1);
    SETLADINDEXSYMBOLPTR(1, 0, 2, 1);
    // Three neighbouring cells of rung 3; the middle one, in column 2, is the position the
    // transformer record gives, and it holds the same 5 that the record has as its type.
    SETLADINDEXSYMBOLPTR(3, 1, 1, -2);
    SETLADINDEXSYMBOLPTR(3, 1, 2, 5);
    SETLADINDEXSYMBOLPTR(3, 1, 3, -3);
}

// Assignments, common points and switch groups follow one pattern: a table of records, then a
// table of ranges giving the first and last record of a group. Each has a single record here, so
// each range is {1, 1}.
void buildRelationsAndSources() {
    SIZELADASSIGNMENTARRAY(1, 0);
    LadAssignment child{};
    child.rung = 2;
    child.side = 1;
    child.column = 2;
    child.key = 1;
    child.lastShownDelay = 1.5f;
    SETLADASSIGNMENTSTRUCTURE(1, &child);
    SIZELADASSIGNMENTPTRSARRAY(1, 0);
    const LadAssignmentPtrs children{1, 1};
    SETLADASSIGNMENTPTRSSTRUCTURE(1, &children);
    SIZECOMMONPOINTARRAY(1, 0);
    const CommonPoint member{2, 1, 1};
    SETCOMMONPOINTSTRUCTURE(1, &member);
    SIZECOMMONPOINTPTRARRAY(1, 0);
    const CommonPointPtrs group{1, 1};
    SETCOMMONPOINTPTRSTRUCTURE(1, &group);
    SIZELADSWITCHGROUPARRAY(1, 0);
    const LadSwitchGroup switchMember{12, 1, 1, 1};
    SETLADSWITCHGROUPSTRUCTURE(1, &switchMember);
    SIZELADSWITCHGROUPPTRSARRAY(1, 0);
    const LadSwitchGroupPtrs switchGroup{1, 1};
    SETLADSWITCHGROUPPTRSSTRUCTURE(1, &switchGroup);

    SIZEPOWERPOINTARRAY(2);
    // Both points belong to set 1, which is why each carries the count 2 and they differ in
    // position, entry number and column.
    for (int32_t n = 1; n <= 2; ++n) {
        PowerPoint point{};
        point.kind = 1;
        point.setNumber = 1;
        point.position = n;
        point.pointsInSet = 2;
        point.entryNumber = n;
        point.placed = 1;
        point.rung = 1;
        point.column = n;
        SETPOWERPOINTSTRUCTURE(n, &point);
    }
    SIZEXFMRARRAY(1);
    Xfmr transformer{};
    transformer.rung = 3;
    transformer.side = 1;
    transformer.column = 2;
    transformer.type = 5;
    // Copies exactly four characters, blanks included and without the literal's NUL.
    std::memcpy(transformer.terminalLabels[0], "H1  ", 4);
    ACCESSXFMRSTRUCTURE(1, &transformer, 1);

    PanelButtonStructure button{};
    setText(button.label, "Start");
    button.actionCount = 1;
    // The action arrays are filled from index 1, so the single action is in element 1 and element
    // 0 stays zero. It targets cell (1, 1, 1), which holds the starter.
    button.rungs[1] = 1;
    button.sides[1] = 1;
    button.columns[1] = 1;
    button.actionCodes[1] = 2;
    SETPANELBUTTONSTRUCTURE(4, &button);
}

void buildTexts() {
    SIZEDESCRIPTIONTEXTARRAY(2);
    // The outer blanks are part of the sample: an entry that keeps them is dumped with the length
    // 9, one that loses them with 5.
    SETDESCRIPTIONTEXT(1, "  Start  ");
    SETDESCRIPTIONTEXT(2, "101");
    SIZETERMINALIDTEXTARRAY(1);
    SETTERMINALIDTEXT(1, "X1:4");
}

// The corners go into the first four values. Whatever a kind needs beyond them, such as font, text
// or bitmap slot, is set by the caller afterwards; an empty corner list leaves four zeros.
DrawingObject object(int32_t kind, std::array<int32_t, 4> corners, int32_t group = 0) {
    DrawingObject record{};
    record.kind = kind;
    record.group = group;
    record.lookFlags = 7;
    for (size_t i = 0; i < corners.size(); ++i) record.values[i] = corners[i];
    record.color1 = 0x0000FF;
    return record;
}

void buildDrawingLayer() {
    DrawingObject text = object(tr10::kObjectTextBox, {150, 60, 210, 80});
    text.values[tr10::kValueFont] = 2;
    text.values[tr10::kValueFontSize] = 9;
    text.values[tr10::kValueText] = 1;
    DrawingObject picture = object(tr10::kObjectBitmap, {40, 150, 90, 190});
    picture.values[tr10::kValueBitmapSlot] = 1;
    // The ellipse and the line share group 3, while the others keep the default 0. The line's
    // second y, 150, is smaller than its first, 180, so the sample also holds corners that are not
    // in ascending order.
    const DrawingObject objects[] = {object(tr10::kObjectRectangle, {100, 100, 140, 130}), text, picture,
                                     object(tr10::kObjectEllipse, {220, 140, 260, 170}, 3),
                                     object(tr10::kObjectLine, {230, 180, 300, 150}, 3)};
    SIZEDRAWINGOBJECTARRAY(0, 5);
    for (int32_t n = 1; n <= 5; ++n) SETDRAWINGOBJECTSTRUCTURE(0, n, &objects[n - 1]);
    SIZEDRAWINGTEXTARRAY(0, 1, 0);
    SETDRAWINGTEXT(0, 1, "Note");
    // Runs last, when all five objects are in place, so that the references are settled for the
    // complete layer.
    SETALLDRAWINGOBJECTGRIDREFERENCEVALUES(2);
}

void buildLegend(const std::string& folder, SampleDiagram& sample) {
    SIZELEGENDOBJECTARRAY(3);
    for (int32_t slot = 1; slot <= 2; ++slot) {
        // Stacks the pictures in one column: slot 1 spans y 50 to 80, slot 2 spans 90 to 120.
        DrawingObject picture = object(tr10::kObjectBitmap, {10, 10 + 40 * slot, 50, 40 + 40 * slot});
        picture.values[tr10::kValueBitmapSlot] = slot;
        SETLEGENDOBJECTSTRUCTURE(slot, &picture);
    }
    DrawingObject text = object(tr10::kObjectTextBox, {60, 10, 120, 30});
    text.values[tr10::kValueFont] = 1;
    text.values[tr10::kValueText] = 1;
    SETLEGENDOBJECTSTRUCTURE(3, &text);
    SIZELEGENDTEXTARRAY(1);
    SETLEGENDTEXT(1, "Legend");
    SIZELEGENDFONTTABLEARRAY(1);
    SETLEGENDFONTNAME(1, "Arial");
    for (int32_t type = 1; type <= 4; ++type) ACCESSLEGENDSIZE(1, type, 100 * type);
    // The explicit length 17 counts the embedded NUL; without it the string would end after the
    // six characters of "BM-one". The second picture is a plain run of 3000 bytes.
    sample.pictures = {std::string("BM-one\0with a NUL", 17), std::string(3000, 'p')};
    for (size_t slot = 1; slot <= 2; ++slot) {
        writeFile(folder, "bitmap_" + std::to_string(slot) + ".tmp", sample.pictures[slot - 1]);
    }
}

// One symbol one column wide over rung lines 3 and 4 of column 4.
void buildMultiCellSymbol() {
    MultiCellSymbol symbol{};
    setText(symbol.name, "PLC input module");
    symbol.firstRung = 3;
    symbol.firstColumn = 4;
    symbol.width = 1;
    symbol.height = 1;
    // First and last object of each range, in drawing-object table 1: objects 1 and 2, then object
    // 3 alone.
    symbol.objectRanges[0] = {1, 2};
    symbol.objectRanges[1] = {3, 3};
    symbol.kind = 1;
    SIZEMULTICELLSYMBOLARRAY(1, 0);
    SETMULTICELLSYMBOLSTRUCTURE(1, &symbol);
    // Index 1 selects the multi-cell objects, kept apart from the drawing layer, which uses index
    // 0 in the same calls.
    SIZEDRAWINGOBJECTARRAY(1, 3);
    SIZEMULTICELLSYMBOLOBJECTINFOARRAY(3, 0);
    // The corners stay zero here, because the objects' values are settled at the end of this
    // function.
    DrawingObject text = object(tr10::kObjectTextBox, {});
    text.values[tr10::kValueFont] = 1;
    text.values[tr10::kValueText] = 1;
    const DrawingObject objects[] = {object(tr10::kObjectRectangle, {}), text, object(tr10::kObjectLine, {})};
    for (int32_t n = 1; n <= 3; ++n) {
        SETDRAWINGOBJECTSTRUCTURE(1, n, &objects[n - 1]);
        MultiCellSymbolObjectInfo info{};
        info.x1 = {2, 1, 1};
        info.y1 = {3, 1, 1};
        info.x2 = {-2, 1, 2};
        info.y2 = {-3, 1, 2};
        // Set for the line alone, the one object of the second range.
        info.flowColorFlag = n == 3;
        SETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(n, &info);
    }
    SIZEDRAWINGTEXTARRAY(1, 1, 0);
    SETDRAWINGTEXT(1, 1, "PLC");
    // Marks the cells the symbol takes up. With first rung 3, first column 4 and width and height
    // 1, these are side 1 of column 4 on rungs 3 and 4, and side 0 of rung 4 at columns 4 and 5.
    for (int32_t rung = 3; rung <= 4; ++rung) SETLADINDEXSYMBOLPTR(rung, 1, 4, -4);
    for (int32_t column = 4; column <= 5; ++column) SETLADINDEXSYMBOLPTR(4, 0, column, -4);
    // The left column offers item 1 for a wire from the left.
    LadIndexCell cell{};
    // The whole cell is read, changed and written back, so the -4 just stored in it survives;
    // writing a fresh cell would wipe it.
    GETLADINDEX(3, 1, 4, &cell);
    cell.testPointPointers[2] = 1;
    SETLADINDEX(3, 1, 4, &cell);
    // These three work on the tables as a whole, so they come after the symbol, its objects, their
    // placements and the cells have been set.
    tr10::model::setAllMultiCellSymbolObjectValues();
    tr10::model::setAllMultiCellSymbolOutlineRects();
    tr10::model::setAllMultiCellSymbolPictureItemPtrs();
}

void buildLabelsSoundAndProtection() {
    LabelDocument page{};
    setText(page.name, "Avery 5160");
    page.pageWidth = 12240;
    page.orientation = 1;
    ACCESSLABELDOCUMENT(1, &page);
    LabelDocumentFontInfo font{};
    setText(font.fontName, "Arial");
    font.size = 10;
    font.bold = -1;
    ACCESSLABELDOCUMENTFONTINFO(1, &font);
    WireNumberLabelCount label{};
    setText(label.name, "101");
    label.count = 4;
    ACCESSWIRENUMBERLABELCOUNTARRAY(1, 1, &label);

    SoundEffectChannel channel{};
    channel.volume = 80;
    setText(channel.libraryName, "Bells.sel");
    setText(channel.soundName, "Bell");
    channel.recordNumber = 3;
    // Channel 5 is the one that cell (1, 1, 1) names as its sound effect.
    SETSOUNDEFFECTCHANNELSTRUCTURE(5, &channel);

    ACCESSPASSWORD(1, 1, "secret");
    ACCESSPASSWORD(1, 2, "kiln");
    ACCESSPERMISSIONFLAG(1, 4, 2);
    ACCESSOWNERINFORMATION(1, "Plant 7");
}

// Copies the record's memory as it stands, padding included, so two records match only if those
// bytes match too. It suits records that hold their whole value in themselves, not ones that point
// to it elsewhere.
template <class Record>
std::string bytesOf(const Record& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// Preferred over the general template for vectors, whose own memory would show only their
// bookkeeping. The elements are joined in order, and an empty table gives an empty string.
template <class Record>
std::string bytesOf(const std::vector<Record>& table) {
    std::string bytes;
    for (const Record& record : table) bytes += bytesOf(record);
    return bytes;
}

// Strings keep their text outside the object, so this overload writes the characters, each text
// with its length in front: "101" becomes "3:101;". The length keeps {"ab", "c"} and {"a", "bc"}
// distinct.
std::string bytesOf(const std::vector<std::string>& texts) {
    std::string bytes;
    for (const std::string& text : texts) bytes += std::to_string(text.size()) + ":" + text + ";";
    return bytes;
}

std::string ladderBytes(const tr10::state::LadderIndex& index) {
    std::string bytes;
    // Both bounds are inclusive and start at 0, so row and column 0 are dumped too. With upper
    // bounds 4 and 5 that makes 5 x 6 x 2 = 60 cells, both sides of a column next to each other.
    for (int32_t rung = 0; rung <= index.upperBound(1); ++rung) {
        for (int32_t column = 0; column <= index.upperBound(3); ++column) {
            for (int32_t side = 0; side <= 1; ++side) bytes += bytesOf(*index.cell(rung, side, column));
        }
    }
    return bytes;
}

// The channels as the sound library holds them; their state is the library's own.
std::string soundChannelBytes() {
    std::string bytes;
    // Every channel from 1 to 20 is dumped, not just the one the sample fills, so a stray write to
    // another one shows as well.
    for (int32_t n = 1; n <= 20; ++n) {
        SoundEffectChannel channel{};
        GETSOUNDEFFECTCHANNELSTRUCTURE(n, &channel);
        channel.state = 0;
        bytes += bytesOf(channel);
    }
    return bytes;
}

} // namespace

SampleDiagram buildSampleDiagram(const std::string& temporaryFolder) {
    SampleDiagram sample;
    buildGeometry();
    buildSymbols();
    buildCells();
    buildRelationsAndSources();
    buildTexts();
    buildDrawingLayer();
    buildLegend(temporaryFolder, sample);
    buildMultiCellSymbol();
    buildLabelsSoundAndProtection();
    // The middle document is empty on purpose of coverage: it yields a file of length zero, next
    // to a short one and one of 23456 bytes.
    sample.documents = {"{\\rtf1 main document}", "", std::string(23456, 'n')};
    const char* names[] = {"main.tmp", "workbook.tmp", "notes.tmp"};
    for (size_t d = 0; d < 3; ++d) {
        sample.documentPaths[d] = writeFile(temporaryFolder, names[d], sample.documents[d]);
    }
    return sample;
}

// Takes a snapshot: the bytes are copied out of the engine, so a result taken earlier can be
// compared after the diagram has been reset or loaded again. The names label the entries for a
// reader of a difference. Display and symbol sizes are taken from entry 2, the one buildGeometry
// copies its other displays from, and plain numbers are written as decimal text.
DiagramTables diagramTables() {
    const tr10::state::StringTables& texts = tr10::state::textObjects().texts;
    const tr10::state::RelationTables& relations = tr10::state::relations();
    const tr10::state::PaneTables& panes = tr10::state::panes();
    return {
        {"diagram size", bytesOf(tr10::state::settings().diagramSize)},
        {"ladder index", ladderBytes(tr10::state::ladderIndex())},
        {"crossovers", bytesOf(tr10::state::ladXover().entries)},
        {"power points", bytesOf(tr10::state::powerSources().powerPoints)},
        {"transformers", bytesOf(tr10::state::powerSources().transformers)},
        {"symbols", bytesOf(tr10::state::symbols())},
        {"symbol drawings", bytesOf(relations.drawPtrs)},
        {"draw commands", bytesOf(relations.draws)},
        {"assignments", bytesOf(relations.assignments)},
        {"assignment ranges", bytesOf(relations.assignmentPtrs)},
        {"common points", bytesOf(relations.commonPoints)},
        {"common-point ranges", bytesOf(relations.commonPointPtrs)},
        {"switch groups", bytesOf(relations.switchGroups)},
        {"switch-group ranges", bytesOf(relations.switchGroupPtrs)},
        {"panel buttons", bytesOf(tr10::state::panelButtons().buttons)},
        {"descriptions", bytesOf(texts.descriptions)},
        {"terminal ids", bytesOf(texts.terminalIds)},
        {"font names", bytesOf(texts.fontNames)},
        {"drawing objects", bytesOf(tr10::state::textObjects().drawingLayer.objects)},
        {"grid references", bytesOf(tr10::state::textObjects().drawingLayer.gridReferences)},
        {"drawing texts", bytesOf(texts.drawingLayerTexts)},
        {"legend objects", bytesOf(tr10::state::textObjects().legend.objects)},
        {"legend sizes", bytesOf(tr10::state::textObjects().legend.sizes)},
        {"legend texts", bytesOf(texts.legendTexts)},
        {"legend font names", bytesOf(texts.legendFontNames)},
        {"multi-cell symbols", bytesOf(tr10::state::multiCellSymbols())},
        {"multi-cell objects", bytesOf(tr10::state::multiCellObjects())},
        {"multi-cell placements", bytesOf(tr10::state::multiCellObjectInfo())},
        {"multi-cell texts", bytesOf(tr10::state::multiCellDrawingTexts())},
        {"label document", bytesOf(tr10::state::labelSheet().document)},
        {"label font", bytesOf(tr10::state::labelSheet().font)},
        {"label counts", bytesOf(tr10::state::wireNumberLabelCounts())},
        {"security block", bytesOf(tr10::state::protection().security)},
        {"owner text", bytesOf(tr10::state::protection().ownerText)},
        {"description style", bytesOf(panes.descriptionStyle100)},
        {"wire-id style", bytesOf(panes.wireIdStyle100)},
        {"terminal-id style", bytesOf(panes.terminalIdStyle100)},
        {"reference display", bytesOf(panes.displays.at(2))},
        {"reference symbol sizes", bytesOf(panes.symbolSizes.at(2))},
        {"text layout", std::to_string(tr10::state::geometrySettings().textLayoutType)},
        {"crossover options", std::to_string(tr10::state::crossover().connectionFlag) + "," +
                                  std::to_string(tr10::state::crossover().noConnectionFlag)},
        {"sound channels", soundChannelBytes()},
    };
}

} // namespace testing_support
