// The drawing layer's objects, the multi-cell symbols' pictures and the legend
// as CAD entities: one kinds table and one text-box routine serve all three.

#include "app/output/diagram_export.h"

#include "app/base/engine_text.h"
#include "app/output/export_legend_bitmaps.h"
#include "app/output/export_text_setup.h"
#include "app/output/page_tiling.h"
#include "outside/convert/tr10convert.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace output {

namespace export_objects {

// Turns stored objects into entities of build.drawing. ExportDrawingObjects,
// ExportMultiCellSymbols and ExportLegend each walk an engine table from index 1, copy an object
// into a local DrawingObject and hand it to exportObject with the ObjectSet describing that
// source. Multi-cell symbols take a longer path: the cells of a symbol's block choose picture
// items, drawRange walks each item's object range, and DrawMultiCellSymbolObjectPictureItem moves
// and draws the copies. For the drawing layer and the symbols, the engine must compute an object's
// values for the reference pane before the object is read, so those calls cannot be reordered.
constexpr int32_t kDrawingLayerSet = 0;
constexpr int32_t kMultiCellSet = 1;
constexpr int32_t kReferencePane = 2;
// A mask (value 4) to be tested with &, unlike the text-box style bits below, which are shift
// counts for bit().
constexpr int32_t kPrintedLook = 1 << 2;
// The item number indexes objectRanges in drawRange, which does not check it, so exportPictureItem
// must reject larger numbers first.
constexpr int32_t kLastPictureItem = 25;
// Text-box style bits.
constexpr int kCentreBit = 0, kRightBit = 1, kMiddleBit = 2, kBottomBit = 3;
// AddExportTextLines's alignments.
constexpr int32_t kLeft = 0, kCentre = 1, kRight = 2;
constexpr int32_t kTop = 0, kMiddle = 1, kBottom = 2;
constexpr auto kBaselineCode = static_cast<int32_t>(CadVertical::Baseline);

// What one object set does differently: its layer, its text and font
// tables, the hidden box's extra width and the text box's x corners by
// alignment. Only the legend's font table is checked against its bound.
struct ObjectSet {
    QStringView layer;
    shell::EngineTextLength textLength;
    shell::EngineTextRead text;
    shell::EngineTextLength fontLength;
    shell::EngineTextRead font;
    // Null means the font index is passed on unchecked.
    int32_t (*fontTableBound)();
    // Added to x2 - x1 for the width of build.textBox: a box from 10 to 110 gives 99 with -1 and
    // 104 with the legend's 4.
    int32_t hiddenBoxExtra;
    // {x1 offset, x2 offset} for left, centre and right.
    std::array<std::pair<int32_t, int32_t>, 3> corners;
    // When false, a bitmap object falls through to the shape table, which has no row for it, so
    // nothing is drawn.
    bool bitmaps;
};

// The lambdas bind the set number that the engine's drawing-text calls expect first. That gives
// them the same signature as the legend's calls, so both fit one table.
constexpr ObjectSet kDrawingLayer{kExportDrawingObjectsLayer,
                                  [](int32_t n) { return GETDRAWINGTEXTLENGTH(kDrawingLayerSet, n); },
                                  [](int32_t n, char* buffer) { GETDRAWINGTEXT(kDrawingLayerSet, n, buffer); },
                                  GETFONTNAMELENGTH,
                                  GETFONTNAME,
                                  nullptr,
                                  -1,
                                  {{{1, -1}, {2, 1}, {1, -1}}},
                                  false};
// Differs from the drawing layer in its layer, its text set and its centred corners: a box from
// 100 to 200 becomes 104 to 203 here, but 102 to 201 there.
constexpr ObjectSet kMultiCell{kExportGridLayer,
                               [](int32_t n) { return GETDRAWINGTEXTLENGTH(kMultiCellSet, n); },
                               [](int32_t n, char* buffer) { GETDRAWINGTEXT(kMultiCellSet, n, buffer); },
                               GETFONTNAMELENGTH,
                               GETFONTNAME,
                               nullptr,
                               -1,
                               {{{1, -1}, {4, 3}, {1, -1}}},
                               false};
constexpr ObjectSet kLegend{kExportLegendLayer,
                            GETLEGENDTEXTLENGTH,
                            GETLEGENDTEXT,
                            GETLEGENDFONTNAMELENGTH,
                            GETLEGENDFONTNAME,
                            GETUBLEGENDFONTTABLE,
                            4,
                            {{{-2, -4}, {2, 1}, {1, -1}}},
                            true};

using BoxPrimitive = void (ExportDrawing::*)(double, double, double, double, const QString&, int32_t, int32_t,
                                             int32_t, double, int32_t, bool);

// The shapes every set draws; a kind not listed draws nothing here.
struct ShapeKind {
    int32_t kind;
    BoxPrimitive primitive;
    bool filled;
};

// Square and round variants share the primitive of their general shape, because the stored box
// already carries the proportions. A new shape kind needs only a row here if its primitive has the
// BoxPrimitive signature.
constexpr ShapeKind kShapeKinds[] = {
    {tr10::kObjectRectangle, &ExportDrawing::AddExportRectFromBox, false},
    {tr10::kObjectSquareBox, &ExportDrawing::AddExportRectFromBox, false},
    {tr10::kObjectFilledRectangle, &ExportDrawing::AddExportRectFromBox, true},
    {tr10::kObjectFilledSquareBox, &ExportDrawing::AddExportRectFromBox, true},
    {tr10::kObjectEllipse, &ExportDrawing::AddExportEllipseFromBox, false},
    {tr10::kObjectCircle, &ExportDrawing::AddExportEllipseFromBox, false},
    {tr10::kObjectFilledEllipse, &ExportDrawing::AddExportEllipseFromBox, true},
    {tr10::kObjectFilledCircle, &ExportDrawing::AddExportEllipseFromBox, true},
    {tr10::kObjectRoundedRectangle, &ExportDrawing::AddExportRoundRectFromBox, false},
    {tr10::kObjectRoundedSquareBox, &ExportDrawing::AddExportRoundRectFromBox, false},
    {tr10::kObjectFilledRoundedRectangle, &ExportDrawing::AddExportRoundRectFromBox, true},
    {tr10::kObjectFilledRoundedSquareBox, &ExportDrawing::AddExportRoundRectFromBox, true},
};

constexpr int32_t kFillSolid = 1;

// The shift binds tighter than the &, so this isolates bit n: for bits 6, n = 1 gives true and n =
// 0 gives false.
bool bit(int32_t bits, int n) { return (bits >> n & 1) != 0; }

// A font index past a checked table gives an empty name.
QString fontName(const ObjectSet& set, int32_t n) {
    // The bound itself is still a valid index; only numbers above it are refused.
    if (set.fontTableBound != nullptr && n > set.fontTableBound()) return {};
    return shell::EngineText(set.fontLength, set.font, n).trimmed();
}

// The centre bit wins when both bits are set: style 3 gives centre, 2 gives right, and 0 gives
// left.
int32_t horizontalOf(int32_t style) {
    if (bit(style, kCentreBit)) return kCentre;
    return bit(style, kRightBit) ? kRight : kLeft;
}

// Same precedence as horizontally: style 12 has both bits and gives middle, 8 gives bottom, and 0
// gives top.
int32_t verticalOf(int32_t style) {
    if (bit(style, kMiddleBit)) return kMiddle;
    return bit(style, kBottomBit) ? kBottom : kTop;
}

// The text's y corners moved for the baseline its lines stand on.
std::pair<int32_t, int32_t> textRows(int32_t y1, int32_t y2, int32_t vertical, double ascent) {
    // With y1 = 100, y2 = 140 and an ascent of 20, bottom text gets rows 102 and 140.
    if (vertical == kBottom) return {RoundHalfEven(y1 + 1 + 0.05 * ascent), RoundHalfEven(y2 - 1 + 0.05 * ascent)};
    // Top and middle text also moves down by a full ascent: the same box and ascent give rows 125
    // and 163.
    return {RoundHalfEven(y1 + ascent + 1 + 0.2 * ascent), RoundHalfEven(y2 + ascent - 1 + 0.2 * ascent)};
}

void exportTextBox(ExportBuild& build, const ObjectSet& set, const DrawingObject& object) {
    const int32_t textIndex = object.values[tr10::kValueText];
    // Text numbers start at 1; zero or less means the box has no text. A text box draws only its
    // text here, never a frame.
    if (textIndex <= 0) return;
    const QString text = shell::EngineText(set.textLength, set.text, textIndex);
    if (text.isEmpty()) return;
    const int32_t x1 = object.values[tr10::kValueX1], y1 = object.values[tr10::kValueY1];
    const int32_t x2 = object.values[tr10::kValueX2], y2 = object.values[tr10::kValueY2];
    const int32_t style = object.values[tr10::kValueTextStyle];
    // The width is held at 1 or more, since a narrow box with an extra of -1 would otherwise reach
    // zero or below.
    build.textBox.resize(std::max(x2 - x1 + set.hiddenBoxExtra, 1), y2 - y1);
    build.textBox.setText(text);
    const ExportPassFont font(build, fontName(set, object.values[tr10::kValueFont]),
                              static_cast<float>(object.values[tr10::kValueFontSize]), style);
    const int32_t horizontal = horizontalOf(style), vertical = verticalOf(style);
    // The alignment code doubles as the index into corners, so the order left, centre, right must
    // match in both places.
    const auto [dx1, dx2] = set.corners[static_cast<size_t>(horizontal)];
    const auto [top, bottom] = textRows(y1, y2, vertical, font.metrics.ascent);
    AddExportTextLines(build, text, font.metrics, font.widthFactor, x1 + dx1, top, x2 + dx2, bottom,
                       set.layer.toString(), font.style, horizontal, vertical, object.color1, 0, kBaselineCode);
}

// An outlined shape passes zero for both fill colour and fill style; only filled kinds use color2.
void exportShape(ExportBuild& build, const ObjectSet& set, const DrawingObject& object, const ShapeKind& shape) {
    const int32_t* v = object.values;
    (build.drawing.*shape.primitive)(v[tr10::kValueX1], v[tr10::kValueY1], v[tr10::kValueX2], v[tr10::kValueY2],
                                     set.layer.toString(), object.color1, shape.filled ? object.color2 : 0,
                                     shape.filled ? kFillSolid : 0, 0, v[tr10::kValueLineStyle], true);
}

// One object by the kinds table; points, arcs, legend texts and unknown kinds
// draw nothing.
void exportObject(ExportBuild& build, const ObjectSet& set, const DrawingObject& object) {
    const int32_t* v = object.values;
    if (object.kind == tr10::kObjectLine) {
        build.drawing.AddVDLine(v[tr10::kValueX1], v[tr10::kValueY1], v[tr10::kValueX2], v[tr10::kValueY2],
                                set.layer.toString(), object.color1, 0, v[tr10::kValueLineStyle], true);
    } else if (object.kind == tr10::kObjectTextBox) {
        exportTextBox(build, set, object);
    } else if (object.kind == tr10::kObjectBitmap && set.bitmaps && v[tr10::kValueBitmapSlot] > 0) {
        // The top edge y1 is not passed, because the bitmap's height follows from its width and
        // aspect: a 200 by 100 picture in a box 50 wide becomes 25 high.
        ExportLegendBitmap(build, v[tr10::kValueBitmapSlot], v[tr10::kValueX1], v[tr10::kValueX2], v[tr10::kValueY2]);
    } else {
        const auto* shape = std::find_if(std::begin(kShapeKinds), std::end(kShapeKinds),
                                         [&object](const ShapeKind& row) { return row.kind == object.kind; });
        if (shape != std::end(kShapeKinds)) exportShape(build, set, object, *shape);
    }
}

// Callers pass a local copy, so the engine's own object keeps its place and can be drawn again
// with another offset.
void shift(DrawingObject& object, int32_t dx, int32_t dy) {
    object.values[tr10::kValueX1] += dx;
    object.values[tr10::kValueY1] += dy;
    object.values[tr10::kValueX2] += dx;
    object.values[tr10::kValueY2] += dy;
}

// The symbol's objects of one range, their points first computed at 100 %
// as the page's drawing computes them (the set holds those of whichever pane
// drew last). A damaged range reaches no further than the object set.
void drawRange(ExportBuild& build, int32_t symbol, int32_t item, int32_t dx, int32_t dy) {
    MultiCellSymbol record{};
    GETMULTICELLSYMBOLSTRUCTURE(symbol, &record);
    const MultiCellObjectRange range = record.objectRanges[static_cast<size_t>(item)];
    const int32_t last = std::min(range.last, GETUBDRAWINGOBJECTS(kMultiCellSet));
    // Object numbers start at 1, so an empty range of 0 to 0 runs no pass, and a range of -3 to
    // 500 in a set ending at 40 is cut to 1 to 40.
    for (int32_t object = std::max(range.first, 1); object <= last; ++object) {
        // Must come directly before the draw call, which reads the same object back from the
        // engine's set.
        SETMULTICELLSYMBOLOBJECTVALUES(kReferencePane, symbol, object, item);
        DrawMultiCellSymbolObjectPictureItem(build, object, dx, dy);
    }
}

// The picture item a cell of the block shows, placed from its symbol box and
// its fine offsets.
void exportPictureItem(ExportBuild& build, int32_t symbol, int32_t rung, int32_t side, int32_t column) {
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    // Only the block's own cells name picture items; elsewhere the field means
    // something else, and the screen draws none there either.
    if (cell.symbolPointer != tr10::kCellMultiCellSymbol) return;
    // In a block's own cell this field holds the picture item number. Item 0 is excluded because
    // exportMultiCellSymbol draws that range itself.
    const int32_t item = cell.testPointPointers[0];
    if (item < 1 || item > kLastPictureItem) return;
    const DisplayStructure& display = build.pane.display;
    const SymbolSizeStructure& sizes = build.pane.sizes;
    // The fine offset is added before rounding, so its fraction counts: a box edge at 100 with an
    // offset of 2.6 gives 103.
    const int32_t dx = RoundHalfEven(GETSYMBOLLC(&display, &sizes, column, side) + double{cell.property1});
    const int32_t dy = RoundHalfEven(GETSYMBOLUR(&display, &sizes, rung, side) + double{cell.property2});
    drawRange(build, symbol, item, dx, dy);
}

void exportMultiCellSymbol(ExportBuild& build, int32_t symbol) {
    MultiCellSymbol record{};
    GETMULTICELLSYMBOLSTRUCTURE(symbol, &record);
    // Range 0 belongs to the symbol as a whole and is drawn once, without an offset, before the
    // items its cells choose.
    drawRange(build, symbol, 0, 0, 0);
    // The last rung is included: a first rung of 5 with height 2 visits 5, 6 and 7.
    for (int32_t rung = record.firstRung; rung <= record.firstRung + record.height; ++rung) {
        // The first rung has only side 1 in the block; every later rung has both sides.
        for (int32_t side = rung == record.firstRung ? 1 : 0; side <= 1; ++side) {
            // Side 0 spans one column more than side 1: from column 4 with width 3, side 0 covers
            // 4 to 7 and side 1 covers 4 to 6.
            for (int32_t column = record.firstColumn; column <= record.firstColumn + record.width - side; ++column) {
                exportPictureItem(build, symbol, rung, side, column);
            }
        }
    }
}

} // namespace export_objects

void ExportDrawingObjects(ExportBuild& build) {
    const int32_t last = GETUBDRAWINGOBJECTS(export_objects::kDrawingLayerSet);
    if (last < 1) return;
    // Sets the values of all objects for the reference pane in one call, so it has to stay ahead
    // of the loop that reads them.
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(export_objects::kReferencePane);
    for (int32_t n = 1; n <= last; ++n) {
        DrawingObject object{};
        GETDRAWINGOBJECTSTRUCTURE(export_objects::kDrawingLayerSet, n, &object);
        export_objects::exportObject(build, export_objects::kDrawingLayer, object);
    }
}

void ExportMultiCellSymbols(ExportBuild& build) {
    const int32_t last = GETUBMULTICELLSYMBOLS();
    for (int32_t n = 1; n <= last; ++n) export_objects::exportMultiCellSymbol(build, n);
}

// Takes the object's points as the engine's set holds them now, so the caller must have computed
// them for this object first, as drawRange does. Objects without the printed look are skipped.
void DrawMultiCellSymbolObjectPictureItem(ExportBuild& build, int32_t object, int32_t dx, int32_t dy) {
    DrawingObject record{};
    GETDRAWINGOBJECTSTRUCTURE(export_objects::kMultiCellSet, object, &record);
    if ((record.lookFlags & export_objects::kPrintedLook) == 0) return;
    export_objects::shift(record, dx, dy);
    export_objects::exportObject(build, export_objects::kMultiCell, record);
}

// A line keeps its direction, as the drawing-object editing keeps it; every
// other kind has its corners put in order.
void ExportLegend(ExportBuild& build, int32_t dx, int32_t dy) {
    const int32_t last = GETUBLEGENDOBJECTS();
    for (int32_t n = 1; n <= last; ++n) {
        DrawingObject object{};
        GETLEGENDOBJECTSTRUCTURE(n, &object);
        int32_t* v = object.values;
        if (object.kind != tr10::kObjectLine) {
            // Text boxes and bitmaps take their width as x2 - x1, so corners left at 80 and 30
            // would give -50 instead of 50.
            SETBOXXYORDER(&v[tr10::kValueX1], &v[tr10::kValueY1], &v[tr10::kValueX2], &v[tr10::kValueY2], nullptr,
                          nullptr);
        }
        // Both corners move by the same amount, so the order set above still holds.
        export_objects::shift(object, dx, dy);
        export_objects::exportObject(build, export_objects::kLegend, object);
    }
}

} // namespace output
