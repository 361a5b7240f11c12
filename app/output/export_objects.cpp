// The drawing layer's objects, the multi-cell symbols' pictures and the legend
// as CAD entities: one kinds table and one text-box routine serve all three.

#include "app/output/diagram_export.h"
#include "app/output/export_legend_bitmaps.h"
#include "app/output/page_tiling.h"
#include "outside/convert/tr10convert.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

namespace output {

namespace export_objects {

constexpr int32_t kDrawingLayerSet = 0;
constexpr int32_t kMultiCellSet = 1;
constexpr int32_t kReferencePane = 2;
constexpr int32_t kPrintedLook = 1 << 2;
constexpr int32_t kLastPictureItem = 25;
// Text-box style bits.
constexpr int kCentreBit = 0, kRightBit = 1, kMiddleBit = 2, kBottomBit = 3;
constexpr int kBoldBit = 4, kItalicBit = 5, kUnderlineBit = 6;
// AddExportTextLines's alignments.
constexpr int32_t kLeft = 0, kCentre = 1, kRight = 2;
constexpr int32_t kTop = 0, kMiddle = 1, kBottom = 2;
constexpr int32_t kBaselineCode = 8;

enum class TextTables { DrawingLayer, MultiCell, Legend };

// What one object set does differently: its layer, its texts and fonts, the
// hidden box's extra width and the text box's x corners by alignment.
struct ObjectSet {
    const char* layer;
    TextTables tables;
    int32_t hiddenBoxExtra;
    // {x1 offset, x2 offset} for left, centre and right.
    std::array<std::pair<int32_t, int32_t>, 3> corners;
    bool bitmaps;
};

constexpr ObjectSet kDrawingLayer{"DrawingObjects", TextTables::DrawingLayer, -1, {{{1, -1}, {2, 1}, {1, -1}}}, false};
constexpr ObjectSet kMultiCell{"Grid", TextTables::MultiCell, -1, {{{1, -1}, {4, 3}, {1, -1}}}, false};
constexpr ObjectSet kLegend{"Legend", TextTables::Legend, 4, {{{-2, -4}, {2, 1}, {1, -1}}}, true};

using BoxPrimitive = void (ExportDrawing::*)(double, double, double, double, const QString&, int32_t, int32_t,
                                             int32_t, double, int32_t, bool);

// The shapes every set draws; a kind not listed draws nothing here.
struct ShapeKind {
    int32_t kind;
    BoxPrimitive primitive;
    bool filled;
};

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

bool bit(int32_t bits, int n) { return (bits >> n & 1) != 0; }

QString engineText(int32_t length, const std::function<void(char*)>& read) {
    if (length <= 0) return {};
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    read(buffer.data());
    return platform::text::fromCp1252(buffer.c_str());
}

QString objectText(TextTables tables, int32_t n) {
    if (tables == TextTables::Legend) {
        return engineText(GETLEGENDTEXTLENGTH(n), [n](char* buffer) { GETLEGENDTEXT(n, buffer); });
    }
    const int32_t set = tables == TextTables::MultiCell ? kMultiCellSet : kDrawingLayerSet;
    return engineText(GETDRAWINGTEXTLENGTH(set, n), [set, n](char* buffer) { GETDRAWINGTEXT(set, n, buffer); });
}

// A legend font index past the legend's font table gives an empty name.
QString fontName(TextTables tables, int32_t n) {
    if (tables != TextTables::Legend) {
        return engineText(GETFONTNAMELENGTH(n), [n](char* buffer) { GETFONTNAME(n, buffer); }).trimmed();
    }
    if (n > GETUBLEGENDFONTTABLE()) return {};
    return engineText(GETLEGENDFONTNAMELENGTH(n), [n](char* buffer) { GETLEGENDFONTNAME(n, buffer); }).trimmed();
}

int32_t horizontalOf(int32_t style) {
    if (bit(style, kCentreBit)) return kCentre;
    return bit(style, kRightBit) ? kRight : kLeft;
}

int32_t verticalOf(int32_t style) {
    if (bit(style, kMiddleBit)) return kMiddle;
    return bit(style, kBottomBit) ? kBottom : kTop;
}

// The text's y corners moved for the baseline its lines stand on.
std::pair<int32_t, int32_t> textRows(int32_t y1, int32_t y2, int32_t vertical, double ascent) {
    if (vertical == kBottom) return {RoundHalfEven(y1 + 1 + 0.05 * ascent), RoundHalfEven(y2 - 1 + 0.05 * ascent)};
    return {RoundHalfEven(y1 + ascent + 1 + 0.2 * ascent), RoundHalfEven(y2 + ascent - 1 + 0.2 * ascent)};
}

// The hidden box's font, given back and deleted however the text ends.
class BoxFont {
public:
    BoxFont(ExportTextBox& box, const QString& name, float size, int32_t style)
        : m_box(box), m_font(box.setFont(name, size, bit(style, kBoldBit), bit(style, kItalicBit),
                                         bit(style, kUnderlineBit))) {}
    ~BoxFont() { m_box.releaseFont(m_font); }
    BoxFont(const BoxFont&) = delete;
    BoxFont& operator=(const BoxFont&) = delete;

private:
    ExportTextBox& m_box;
    platform::Handle m_font;
};

void exportTextBox(ExportBuild& build, const ObjectSet& set, const DrawingObject& object) {
    const int32_t textIndex = object.values[tr10::kValueText];
    if (textIndex <= 0) return;
    const QString text = objectText(set.tables, textIndex);
    if (text.isEmpty()) return;
    const int32_t x1 = object.values[tr10::kValueX1], y1 = object.values[tr10::kValueY1];
    const int32_t x2 = object.values[tr10::kValueX2], y2 = object.values[tr10::kValueY2];
    const int32_t style = object.values[tr10::kValueTextStyle];
    const bool bold = bit(style, kBoldBit), italic = bit(style, kItalicBit), underline = bit(style, kUnderlineBit);
    const QString font = fontName(set.tables, object.values[tr10::kValueFont]);
    const auto size = static_cast<float>(object.values[tr10::kValueFontSize]);
    const platform::gdi::TextMetrics metrics = ExportDrawing::GetExportFontMetrics(font, size, bold, italic, underline);
    build.textBox.resize(std::max(x2 - x1 + set.hiddenBoxExtra, 1), y2 - y1);
    build.textBox.setText(text);
    const BoxFont boxFont(build.textBox, font, size, style);
    const QString styleName = build.drawing.GetExportTextStyle(font, bold, italic, underline);
    const double widthFactor = build.drawing.GetExportWidthFactor(styleName, {}, font, size, bold, italic, underline);
    const int32_t horizontal = horizontalOf(style), vertical = verticalOf(style);
    const auto [dx1, dx2] = set.corners[static_cast<size_t>(horizontal)];
    const auto [top, bottom] = textRows(y1, y2, vertical, metrics.ascent);
    AddExportTextLines(build, text, metrics, widthFactor, x1 + dx1, top, x2 + dx2, bottom, set.layer, styleName,
                       horizontal, vertical, object.color1, 0, kBaselineCode);
}

void exportShape(ExportBuild& build, const ObjectSet& set, const DrawingObject& object, const ShapeKind& shape) {
    const int32_t* v = object.values;
    (build.drawing.*shape.primitive)(v[tr10::kValueX1], v[tr10::kValueY1], v[tr10::kValueX2], v[tr10::kValueY2],
                                     set.layer, object.color1, shape.filled ? object.color2 : 0,
                                     shape.filled ? kFillSolid : 0, 0, v[tr10::kValueLineStyle], true);
}

// One object by the kinds table; points, arcs, legend texts and unknown kinds
// draw nothing.
void exportObject(ExportBuild& build, const ObjectSet& set, const DrawingObject& object) {
    const int32_t* v = object.values;
    if (object.kind == tr10::kObjectLine) {
        build.drawing.AddVDLine(v[tr10::kValueX1], v[tr10::kValueY1], v[tr10::kValueX2], v[tr10::kValueY2],
                                set.layer, object.color1, 0, v[tr10::kValueLineStyle], true);
    } else if (object.kind == tr10::kObjectTextBox) {
        exportTextBox(build, set, object);
    } else if (object.kind == tr10::kObjectBitmap && set.bitmaps && v[tr10::kValueBitmapSlot] > 0) {
        ExportLegendBitmap(build, v[tr10::kValueBitmapSlot], v[tr10::kValueX1], v[tr10::kValueX2], v[tr10::kValueY2]);
    } else {
        const auto* shape = std::find_if(std::begin(kShapeKinds), std::end(kShapeKinds),
                                         [&object](const ShapeKind& row) { return row.kind == object.kind; });
        if (shape != std::end(kShapeKinds)) exportShape(build, set, object, *shape);
    }
}

void shift(DrawingObject& object, int32_t dx, int32_t dy) {
    object.values[tr10::kValueX1] += dx;
    object.values[tr10::kValueY1] += dy;
    object.values[tr10::kValueX2] += dx;
    object.values[tr10::kValueY2] += dy;
}

// A damaged range reaches no further than the object set.
void drawRange(ExportBuild& build, const MultiCellObjectRange& range, int32_t dx, int32_t dy) {
    const int32_t last = std::min(range.last, GETUBDRAWINGOBJECTS(kMultiCellSet));
    for (int32_t object = std::max(range.first, 1); object <= last; ++object) {
        DrawMultiCellSymbolObjectPictureItem(build, object, dx, dy);
    }
}

// The picture item a cell of the block shows, placed from its symbol box and
// its fine offsets.
void exportPictureItem(ExportBuild& build, const MultiCellSymbol& symbol, int32_t rung, int32_t side,
                       int32_t column) {
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    const int32_t item = cell.testPointPointers[0];
    if (item < 1 || item > kLastPictureItem) return;
    const DisplayStructure& display = build.pane.display;
    const SymbolSizeStructure& sizes = build.pane.sizes;
    const int32_t dx = RoundHalfEven(GETSYMBOLLC(&display, &sizes, column, side) + double{cell.property1});
    const int32_t dy = RoundHalfEven(GETSYMBOLUR(&display, &sizes, rung, side) + double{cell.property2});
    drawRange(build, symbol.objectRanges[static_cast<size_t>(item)], dx, dy);
}

void exportMultiCellSymbol(ExportBuild& build, const MultiCellSymbol& symbol) {
    drawRange(build, symbol.objectRanges[0], 0, 0);
    for (int32_t rung = symbol.firstRung; rung <= symbol.firstRung + symbol.height; ++rung) {
        for (int32_t side = rung == symbol.firstRung ? 1 : 0; side <= 1; ++side) {
            for (int32_t column = symbol.firstColumn; column <= symbol.firstColumn + symbol.width - side; ++column) {
                exportPictureItem(build, symbol, rung, side, column);
            }
        }
    }
}

} // namespace export_objects

void ExportDrawingObjects(ExportBuild& build) {
    const int32_t last = GETUBDRAWINGOBJECTS(export_objects::kDrawingLayerSet);
    if (last < 1) return;
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(export_objects::kReferencePane);
    for (int32_t n = 1; n <= last; ++n) {
        DrawingObject object{};
        GETDRAWINGOBJECTSTRUCTURE(export_objects::kDrawingLayerSet, n, &object);
        export_objects::exportObject(build, export_objects::kDrawingLayer, object);
    }
}

void ExportMultiCellSymbols(ExportBuild& build) {
    const int32_t last = GETUBMULTICELLSYMBOLS();
    for (int32_t n = 1; n <= last; ++n) {
        MultiCellSymbol symbol{};
        GETMULTICELLSYMBOLSTRUCTURE(n, &symbol);
        export_objects::exportMultiCellSymbol(build, symbol);
    }
}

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
            SETBOXXYORDER(&v[tr10::kValueX1], &v[tr10::kValueY1], &v[tr10::kValueX2], &v[tr10::kValueY2], nullptr,
                          nullptr);
        }
        export_objects::shift(object, dx, dy);
        export_objects::exportObject(build, export_objects::kLegend, object);
    }
}

} // namespace output
