// The version upgrades of a read diagram: grid anchoring, default sound
// channels, old wire ids and the terminal-id style.

#include "engine/file/diagram_upgrades.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/display_geometry.h"
#include "engine/model/drawing_layer.h"
#include "engine/model/text_tables.h"
#include "engine/state/vocabulary.h"
#include "platform/kernel/errors.h"
#include "tr10/constants.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string_view>

namespace tr10::file {

using state::recordAt;
using state::upperBoundOf;
using state::kLargestUpperBound;

namespace {

// The 100 % geometry of the image; the reference is always drawn at zoom 1.
geometry::GridGeometry referenceGrid(const DiagramImage& image) {
    // Everything comes from the image's own tables: while the upgrades run, the engine still holds
    // the previous diagram, whose sizes must not leak into the new one.
    return {image.displays[kPaneReference], image.symbolSizes[kPaneReference], 1.0f, image.size.rungs,
            image.size.columns};
}

// Visits rung by rung, then column, then side 0 before side 1, so texts and objects appended by a
// visitor follow that order. The cell pointer is dereferenced unchecked, so the ladder index must
// cover the whole of image.size.
template <class Visit>
void forEachGridCell(DiagramImage& image, Visit visit) {
    for (int32_t rung = 1; rung <= image.size.rungs; ++rung) {
        for (int32_t column = 1; column <= image.size.columns; ++column) {
            for (int32_t side = 0; side <= 1; ++side) {
                visit(*image.ladderIndex.cell(rung, side, column), rung, side, column);
            }
        }
    }
}

// The field has a fixed width and gets no ending zero: a shorter text is padded with blanks, a
// longer one is cut, and an empty one leaves only blanks.
void fillBlanks(char* field, size_t size, std::string_view text) {
    std::memset(field, ' ', size);
    text.copy(field, std::min(size, text.size()));
}

// ---- Default sound channels -----------------------------------------------------------

constexpr std::string_view kStandardSoundLibrary = "Standard Library.sel";
constexpr int32_t kDefaultVolume = 100;
// Channels 1 to 12 and the record each plays from the standard library.
constexpr std::array<int32_t, 12> kDefaultChannelRecords{1, 2, 7, 15, 16, 13, 14, 8, 9, 17, 18, 21};

// Ties a symbol's class type to the channel its cells get. A class missing from the table leaves
// the cell's channel as it was, while class 4 is listed with 0 and so has its channel overwritten.
struct ClassChannel {
    int32_t classType;
    uint8_t channel;
};
constexpr ClassChannel kClassChannels[] = {{2, 3},  {3, 8},   {4, 0},   {7, 6},   {8, 6},  {9, 6},
                                           {14, 4}, {18, 11}, {19, 5},  {20, 12}, {21, 6}};

// Fills the channel table first, then points the cells at it by symbol class. For example, a cell
// whose symbol has class type 2 gets channel 3, which plays record 7 of the standard library.
void setDefaultSoundChannels(DiagramImage& image) {
    image.soundChannels = {};
    for (size_t n = 0; n < kDefaultChannelRecords.size(); ++n) {
        SoundEffectChannel& channel = image.soundChannels[n];
        channel.volume = kDefaultVolume;
        fillBlanks(channel.libraryName, sizeof channel.libraryName, kStandardSoundLibrary);
        channel.recordNumber = kDefaultChannelRecords[n];
        fillBlanks(channel.soundName, sizeof channel.soundName, {});
    }
    forEachGridCell(image, [&image](LadIndexCellShort& cell, int32_t, int32_t, int32_t) {
        // Only a positive pointer is looked up as a symbol record; the other values mark cells
        // without one, and those keep their channel.
        const LadSymbolShort* symbol =
            cell.symbolPointer > 0 ? recordAt(image.symbols, cell.symbolPointer) : nullptr;
        if (symbol == nullptr) return;
        for (const ClassChannel& rule : kClassChannels) {
            if (rule.classType == symbol->classType) cell.soundChannel = rule.channel;
        }
    });
}

// ---- Old wire ids ----------------------------------------------------------------------

// A drawing-layer text box keeps its line height where shapes keep their line style.
constexpr size_t kValueLineHeight = kValueLineStyle;

// Saturates instead of wrapping, so a coordinate of 40000 is stored as 32767 and does not turn
// negative.
int16_t heldTo16Bits(int32_t value) {
    return static_cast<int16_t>(
        std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// Holds the box by reference, so a place must not outlive the box it was made from; upgradeCell
// builds it just for the call.
struct WireIdPlace {
    int32_t side;
    int32_t end;  // render::kLeftTopEnd or kRightBottomEnd
    const PaneRect& symbolBox;
};

// Appends a drawing-layer text box holding the text in the cell's wire-id
// box, and anchors it to the grid.
std::optional<LoadFailure> addWireIdTextBox(DiagramImage& image, const WireIdPlace& place, const std::string& text) {
    state::DrawingLayer& layer = image.drawingLayer;
    // Both tables are checked before either grows, so a failure here leaves no text without its
    // object.
    if (upperBoundOf(layer.objects) >= kMaxDrawingObjects ||
        upperBoundOf(image.drawingTexts) >= kLargestUpperBound) {
        return LoadFailure{kRuntimeError, platform::kernel::kOverflow, "the old wire ids do not fit the drawing layer"};
    }
    const FontOptions& style = image.wireIdStyle;
    // Only the box depends on the side: on a side that is not vertical it is taken from
    // thirdStyle, while font, size, colour and line height still come from the wire-id style.
    const FontOptions& boxStyle = geometry::isVerticalSide(place.side) ? style : image.thirdStyle;
    const PaneRect box = geometry::identifierBox(boxStyle, place.side, place.end, place.symbolBox);
    image.drawingTexts.push_back(text);
    DrawingObjectShort object{};
    object.kind = kObjectTextBox;
    object.optionBits = 1 << kLockToGridBit;  // without kAutoSizeBit: it keeps its size
    object.values[kValueX1] = heldTo16Bits(box.left);
    object.values[kValueY1] = heldTo16Bits(box.top);
    object.values[kValueX2] = heldTo16Bits(box.right);
    object.values[kValueY2] = heldTo16Bits(box.bottom);
    object.values[kValueFont] = static_cast<int16_t>(style.font);
    object.values[kValueFontSize] = heldTo16Bits(geometry::roundHalfEven(style.size));
    // The style's own alignment bits are replaced, not combined: a left or top end gets bottom or
    // right alignment, and the other end gets 0.
    int16_t alignment = 0;
    if (place.end == geometry::kLeftTopEnd)
        alignment = geometry::isVerticalSide(place.side) ? kAlignBottom : kAlignRight;
    object.values[kValueTextStyle] = static_cast<int16_t>((style.style & ~kAlignmentBits) | alignment);
    // The text was appended above, so the table's upper bound is now its index.
    object.values[kValueText] = static_cast<int16_t>(upperBoundOf(image.drawingTexts));
    object.values[kValueLineHeight] = static_cast<int16_t>(style.lineHeight);
    object.color1 = style.color;
    layer.objects.push_back(object);
    // Grid references run parallel to the objects, so both tables must grow together. The new
    // object is anchored here because upgradeImage anchored the existing ones before the cells
    // were upgraded.
    layer.gridReferences.emplace_back();
    model::anchorObject(referenceGrid(image), layer.objects.back(), layer.gridReferences.back());
    return std::nullopt;
}

// A wire cell without a description takes its first old wire id as one.
std::optional<LoadFailure> describeWireByItsId(DiagramImage& image, LadIndexCellShort& cell) {
    if (cell.symbolPointer != kCellWire) return std::nullopt;
    // A stored -1 also means no description and is settled to 0, even when the cell has no wire id
    // to take over.
    if (cell.descriptionText == -1) cell.descriptionText = 0;
    // The left or top id wins. With ids 4 and 9 and no description, text 4 becomes the description
    // and both fields are cleared, so upgradeCell adds no text box for either. A wire that already
    // has a description keeps its ids, which then become text boxes.
    const int16_t id = cell.leftTopWireIdText > 0 ? cell.leftTopWireIdText : cell.rightBottomWireIdText;
    if (cell.descriptionText != 0 || id <= 0) return std::nullopt;
    if (upperBoundOf(image.descriptions) >= kLargestUpperBound) {
        return LoadFailure{kRuntimeError, platform::kernel::kOverflow, "the old wire ids do not fit the descriptions"};
    }
    image.descriptions.push_back(model::textEntry(image.oldWireIds, id));
    cell.descriptionText = static_cast<int16_t>(upperBoundOf(image.descriptions));
    cell.leftTopWireIdText = 0;
    cell.rightBottomWireIdText = 0;
    return std::nullopt;
}

std::optional<LoadFailure> upgradeCell(DiagramImage& image, LadIndexCellShort& cell, int32_t rung, int32_t side,
                                       int32_t column) {
    // Done before the early returns, so multi-cell-symbol cells get these wire styles too.
    std::fill(std::begin(cell.wireStyles), std::end(cell.wireStyles), uint8_t{1});
    if (std::optional<LoadFailure> failure = describeWireByItsId(image, cell)) return failure;
    // The wire-id fields of a multi-cell-symbol cell hold its flow reference.
    if (cell.symbolPointer == kCellMultiCellSymbol) return std::nullopt;
    // Uses the same display and symbol sizes as referenceGrid, so the boxes are placed in the
    // geometry they are then anchored in.
    const PaneRect box = geometry::symbolBox(image.displays[kPaneReference], image.symbolSizes[kPaneReference], rung,
                                           side, column, 0, 0);
    if (cell.leftTopWireIdText > 0) {
        const std::string& text = model::textEntry(image.oldWireIds, cell.leftTopWireIdText);
        if (auto failure = addWireIdTextBox(image, {side, geometry::kLeftTopEnd, box}, text)) return failure;
        cell.leftTopWireIdText = 0;
    }
    if (cell.rightBottomWireIdText > 0) {
        const std::string& text = model::textEntry(image.oldWireIds, cell.rightBottomWireIdText);
        if (auto failure = addWireIdTextBox(image, {side, geometry::kRightBottomEnd, box}, text)) return failure;
        cell.rightBottomWireIdText = 0;
    }
    return std::nullopt;
}

std::optional<LoadFailure> upgradeCells(DiagramImage& image) {
    std::optional<LoadFailure> failure;
    forEachGridCell(image, [&](LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
        // The walk cannot be stopped, so after the first failure the remaining visits do nothing
        // and that failure is the one returned. Cells already upgraded stay changed; loadDiagram
        // then drops the whole image.
        if (!failure) failure = upgradeCell(image, cell, rung, side, column);
    });
    return failure;
}

// ---- Terminal-id style -------------------------------------------------------------------

constexpr float kSmallestTerminalIdSize = 6.0f;
constexpr float kDefaultTerminalIdSize = 8.0f;
constexpr int32_t kTerminalIdHeight = 15;

// The style a file without one gets: the base record's colour, style,
// further values and line height, font 1, and boxes around the wire ends of
// the symbol sizes of pane entry 0.
FontOptions defaultTerminalIdStyle(const FontOptions& base, const SymbolSizeStructure& sizes) {
    FontOptions style = base;
    style.font = 1;
    // A base size of 5 gives 8, while 6 is kept.
    style.size = base.size >= kSmallestTerminalIdSize ? base.size : kDefaultTerminalIdSize;
    // With a symbol size of 40, a line length of 30 and a wire offset of 18, across is 25. The
    // third box then starts at -26 and ends at -1, left of the symbol, and the fourth runs from 41
    // to 66, right of it; both start at 20 vertically.
    const int32_t symbol = sizes.symbolSize, across = sizes.horizontalLineLength - 5, wire = sizes.wireOffset;
    const std::array<std::array<int32_t, 4>, 4> boxes{{
        {-2, -kTerminalIdHeight, 16, kTerminalIdHeight},
        {-2, symbol + 1, 16, kTerminalIdHeight},
        {-across - 1, wire + 2, across, kTerminalIdHeight},
        {symbol + 1, wire + 2, across, kTerminalIdHeight},
    }};
    for (size_t box = 0; box < boxes.size(); ++box) {
        style.xOffsets[box] = boxes[box][0];
        style.yOffsets[box] = boxes[box][1];
        style.widths[box] = boxes[box][2];
        style.heights[box] = boxes[box][3];
    }
    return style;
}

} // namespace

// Runs on an image whose references readImage has already checked. Objects from the file are
// anchored in every format, default channels depend on the layout holding none, and the cells are
// upgraded only below the current format.
std::optional<LoadFailure> upgradeImage(DiagramImage& image) {
    const bool current = image.version >= kCurrentDiagramFormat;
    state::DrawingLayer& layer = image.drawingLayer;
    model::anchorAllObjects(referenceGrid(image), layer.objects, layer.gridReferences);
    if (!image.layout->soundChannels) setDefaultSoundChannels(image);
    if (!current) {
        if (std::optional<LoadFailure> failure = upgradeCells(image)) return failure;
    }
    // A count of 0 means the file brought no terminal-id style. Setting one here matters because
    // replaceSettings leaves the engine's previous style in place when the image has none.
    if (image.counts[CountSlot::TerminalIdStyleFont] == 0) {
        image.terminalIdStyle =
            defaultTerminalIdStyle(current ? FontOptions{} : image.thirdStyle, image.symbolSizes[kPaneFirst]);
    }
    return std::nullopt;
}

} // namespace tr10::file
