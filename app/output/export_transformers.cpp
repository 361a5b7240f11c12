// Jumper brackets, terminal labels and connection leads of the diagram's
// transformers, each as a table by kind, side and rotation.

#include "app/output/export_transformers.h"

#include "app/output/diagram_export.h"
#include "platform/text/cp1252.h"

#include <array>
#include <string_view>

namespace output {

namespace export_transformers {

// Draws into the CAD drawing what surrounds each transformer's box. ExportTransformers reads the
// records one by one, gets each box from the pane and hands it to the bracket, label and lead
// functions in turn. These scan constant tables and draw the rows that match the side and the
// other keys, so the geometry sits in the tables and the functions only turn it into coordinates.
// Table points are offsets from the box's edges, which lets one row serve every box position.
// Nothing is kept between calls except what the drawing itself collects.
const QString kGridLayer = QStringLiteral("Grid");

// A coordinate as a corner of the box (x1/y1 or x2/y2) plus an offset.
struct Offset {
    // False measures from the left or top edge, true from the right or bottom edge. The offset is
    // added with its sign, so a negative one moves left of or above that edge.
    bool far = false;
    double by = 0;
};

// Each axis picks its edge on its own, so a point can hang on the right and top edges together, as
// {x2(2.5), y1(4)} does.
struct BoxPoint {
    Offset x;
    Offset y;
};

// x1 and y1 build the same value, as do x2 and y2. The axis comes only from the BoxPoint member
// the value is put in, so a swapped pair would compile and land on the wrong edge.
constexpr Offset x1(double by) { return {false, by}; }
constexpr Offset x2(double by) { return {true, by}; }
constexpr Offset y1(double by) { return {false, by}; }
constexpr Offset y2(double by) { return {true, by}; }

// With left 100 and right 130, x2(2.5) gives 132.5 and x1(-2.5) gives 97.5.
double xOf(const PaneRect& box, const Offset& at) { return (at.far ? box.right : box.left) + at.by; }
double yOf(const PaneRect& box, const Offset& at) { return (at.far ? box.bottom : box.top) + at.by; }

// ---- Jumper brackets -------------------------------------------------------

using Bracket = std::array<BoxPoint, 4>;

// One bracket of a jumper kind on a side; kind 1 has two.
struct BracketRow {
    int32_t kind;
    int32_t side;
    bool rotated;
    Bracket points;
};

// Points are listed in drawing order: out from the box, along it and back. For a box with right
// 130 and top 50 the first row gives (132.5, 54), (136, 54), (136, 76), (132.5, 76). The declared
// size must equal the number of rows, because a surplus row would be all zero and match kind 0 on
// side 0 without rotation.
constexpr std::array<BracketRow, 12> kBrackets{{
    {2, 1, true,  {{{x2(2.5), y1(4)}, {x2(6), y1(4)}, {x2(6), y1(26)}, {x2(2.5), y1(26)}}}},
    {2, 1, false, {{{x1(-2.5), y1(4)}, {x1(-6), y1(4)}, {x1(-6), y1(26)}, {x1(-2.5), y1(26)}}}},
    {2, 0, true,  {{{x1(4), y2(2.5)}, {x1(4), y2(5)}, {x1(26), y2(5)}, {x1(26), y2(2.5)}}}},
    {2, 0, false, {{{x1(4), y1(-2.5)}, {x1(4), y1(-5)}, {x1(26), y1(-5)}, {x1(26), y1(-2.5)}}}},
    {1, 1, true,  {{{x2(2.5), y1(4)}, {x2(6), y1(4)}, {x2(6), y1(-27.5)}, {x2(2.5), y1(-27.5)}}}},
    {1, 1, true,  {{{x2(2.5), y2(-4)}, {x2(6), y2(-4)}, {x2(6), y2(27.5)}, {x2(2.5), y2(27.5)}}}},
    {1, 1, false, {{{x1(-2.5), y1(4)}, {x1(-6), y1(4)}, {x1(-6), y1(-27.5)}, {x1(-2.5), y1(-27.5)}}}},
    {1, 1, false, {{{x1(-2.5), y2(-4)}, {x1(-6), y2(-4)}, {x1(-6), y2(27.5)}, {x1(-2.5), y2(27.5)}}}},
    {1, 0, true,  {{{x1(4), y2(2.5)}, {x1(4), y2(5)}, {x1(-27.5), y2(5)}, {x1(-27.5), y2(2.5)}}}},
    {1, 0, true,  {{{x2(-4), y2(2.5)}, {x2(-4), y2(5)}, {x2(27.5), y2(5)}, {x2(27.5), y2(2.5)}}}},
    {1, 0, false, {{{x1(4), y1(-2.5)}, {x1(4), y1(-5)}, {x1(-27.5), y1(-5)}, {x1(-27.5), y1(-2.5)}}}},
    {1, 0, false, {{{x2(-4), y1(-2.5)}, {x2(-4), y1(-5)}, {x2(27.5), y1(-5)}, {x2(27.5), y1(-2.5)}}}},
}};

// The polyline takes its points as one flat list of texts, x before y, so a bracket becomes eight
// strings. QString::number writes a decimal point whatever the locale.
void addBracket(ExportDrawing& drawing, const PaneRect& box, const Bracket& bracket, int32_t penColour,
                double penWidth) {
    QStringList coordinates;
    for (const BoxPoint& point : bracket) {
        coordinates << QString::number(xOf(box, point.x)) << QString::number(yOf(box, point.y));
    }
    drawing.AddExportPolyline(coordinates, kGridLayer, penColour, 0, 0, penWidth);
}

// ---- Terminal labels -------------------------------------------------------

enum class LabelShown { Always, Type6, NotType6JumperKind2, NotType6JumperKind1, NotType6Jumpered, NotType4 };

// This type shows label 2 under its own rows and never label 3, whatever its jumper kind.
constexpr int32_t kTypeWithOwnSecondLabel = 6;
constexpr int32_t kTypeWithoutMiddleLabel = 4;

// The type is tested before the jumper kind, so jumpers change the labels only of types other than
// 6. Such a type without jumpers shows neither label 2 nor label 3.
bool isShown(LabelShown shown, const Xfmr& record) {
    const bool type6 = record.type == kTypeWithOwnSecondLabel;
    switch (shown) {
    case LabelShown::Always: return true;
    case LabelShown::Type6: return type6;
    case LabelShown::NotType6JumperKind2: return !type6 && record.labelled == 2;
    case LabelShown::NotType6JumperKind1: return !type6 && record.labelled == 1;
    // On side 0 both jumper kinds put labels 2 and 3 at the same places, so a single condition
    // covers them. On side 1 the places differ and each kind has its own rows.
    case LabelShown::NotType6Jumpered: return !type6 && record.labelled != 0;
    case LabelShown::NotType4: return record.type != kTypeWithoutMiddleLabel;
    }
    return false;
}

struct LabelRow {
    int32_t side;
    int32_t label; // 1..7
    LabelShown shown;
    BoxPoint rotated;
    BoxPoint plain;
};

// A label may have several rows on one side, but their conditions exclude each other, so it is
// drawn at most once. For side 1, jumper kind 2, no rotation, a type other than 6 and a box at
// left 100, top 50, label 2 lands at (86, 41) and label 3 at (86, 83). A surplus zero row would
// count as label 0, which labelText cannot index.
constexpr std::array<LabelRow, 18> kLabels{{
    // The middle cell on a rung: the rotation flag swaps the labels' sides.
    {1, 1, LabelShown::Always, {x2(3), y1(-38)}, {x1(-14), y1(-38)}},
    {1, 2, LabelShown::Type6, {x2(3), y1(4)}, {x1(-14), y1(4)}},
    {1, 2, LabelShown::NotType6JumperKind1, {x2(3), y1(6)}, {x1(-14), y1(6)}},
    {1, 3, LabelShown::NotType6JumperKind1, {x2(3), y1(15)}, {x1(-14), y1(15)}},
    {1, 2, LabelShown::NotType6JumperKind2, {x2(2), y1(-9)}, {x1(-14), y1(-9)}},
    {1, 3, LabelShown::NotType6JumperKind2, {x2(2), y1(33)}, {x1(-14), y1(33)}},
    {1, 4, LabelShown::Always, {x2(3), y1(62)}, {x1(-14), y1(62)}},
    {1, 5, LabelShown::Always, {x1(-13), y1(-38)}, {x2(4), y1(-38)}},
    {1, 6, LabelShown::NotType4, {x1(-13), y1(4)}, {x2(2), y1(4)}},
    {1, 7, LabelShown::Always, {x1(-13), y1(62)}, {x2(4), y1(62)}},
    // The middle cell between rungs: the rotation flag swaps above and below.
    {0, 1, LabelShown::Always, {x1(-35), y2(6)}, {x1(-35), y1(-15)}},
    {0, 2, LabelShown::Type6, {x1(2), y2(6)}, {x1(2), y1(-16)}},
    {0, 2, LabelShown::NotType6Jumpered, {x1(-2), y2(6)}, {x1(-2), y1(-15)}},
    {0, 3, LabelShown::NotType6Jumpered, {x1(20), y2(6)}, {x1(20), y1(-15)}},
    {0, 4, LabelShown::Always, {x1(54), y2(6)}, {x1(54), y1(-15)}},
    {0, 5, LabelShown::Always, {x1(-35), y1(-15)}, {x1(-35), y2(5)}},
    {0, 6, LabelShown::NotType4, {x1(2), y1(-15)}, {x1(2), y2(5)}},
    {0, 7, LabelShown::Always, {x1(54), y1(-15)}, {x1(54), y2(5)}},
}};

// Labels count from 1, the stored array from 0. The reference keeps the field's array type, so
// sizeof gives its full length; a decayed pointer would give the pointer's size instead.
QString labelText(const Xfmr& record, int32_t label) {
    const auto& stored = record.terminalLabels[label - 1];
    return platform::text::fromCp1252(std::string_view(stored, sizeof stored));
}

// ---- Connection leads ------------------------------------------------------

// On a rung the leads run up and down from the box, between rungs left and
// right; each reaches from 15 beyond the wire offset to twice the line length.
struct LeadRow {
    int32_t side;
    bool vertical;
    // A pointer to member lets the constant table name the length to use, while the value is read
    // from the sizes passed to each call.
    int32_t SymbolSizeStructure::*length;
};

constexpr std::array<LeadRow, 2> kLeads{{
    {1, true, &SymbolSizeStructure::verticalLineLength},
    {0, false, &SymbolSizeStructure::horizontalLineLength},
}};

// The coordinate that stays fixed is across: x for a vertical lead, y for a horizontal one.
void addLead(ExportDrawing& drawing, bool vertical, double across, double from, double to) {
    if (vertical) {
        drawing.AddVDLine(across, from, across, to, kGridLayer, 0, 0, 0, true);
    } else {
        drawing.AddVDLine(from, across, to, across, kGridLayer, 0, 0, 0, true);
    }
}

// Each side has one row, so a call draws two leads along one edge, one before the box and one
// after it. With wire offset 5, line length 20, top 50 and bottom 80, the vertical leads run from
// 30 to 5 and from 100 to 125.
void exportLeads(ExportDrawing& drawing, const SymbolSizeStructure& sizes, int32_t side, const PaneRect& box,
                 bool rightBottom) {
    for (const LeadRow& row : kLeads) {
        if (row.side != side) continue;
        const double nearEnd = sizes.wireOffset + 15.0;
        const double farEnd = sizes.wireOffset + 2.0 * (sizes.*row.length);
        const double start = row.vertical ? box.top : box.left;
        const double finish = row.vertical ? box.bottom : box.right;
        const double across =
            row.vertical ? (rightBottom ? box.right : box.left) : (rightBottom ? box.bottom : box.top);
        addLead(drawing, row.vertical, across, start - nearEnd, start - farEnd);
        addLead(drawing, row.vertical, across, finish + nearEnd, finish + farEnd);
    }
}

} // namespace export_transformers

void ExportTransformerJumpers(ExportDrawing& drawing, int32_t side, const PaneRect& box, int32_t jumperKind,
                              int32_t rotated, int32_t penColour, double penWidth) {
    for (const export_transformers::BracketRow& row : export_transformers::kBrackets) {
        // The scan goes on after a match because kind 1 has two brackets under the same key. Any
        // rotation value other than 0 selects the rotated rows, and kind 0 matches no row.
        if (row.kind != jumperKind || row.side != side || row.rotated != (rotated != 0)) continue;
        export_transformers::addBracket(drawing, box, row.points, penColour, penWidth);
    }
}

void ExportTransformerLabels(ExportDrawing& drawing, const PaneRect& box, const Xfmr& record) {
    const QString style = drawing.GetExportTextStyle(QStringLiteral("Arial"), false, false, false);
    // The text height is the ascent of the 6 point font, measured once for all labels.
    const double height = ExportDrawing::GetExportFontMetrics(QStringLiteral("Arial"), 6, false, false, false).ascent;
    for (const export_transformers::LabelRow& row : export_transformers::kLabels) {
        if (row.side != record.side || !export_transformers::isShown(row.shown, record)) continue;
        const export_transformers::BoxPoint& at = record.rotated != 0 ? row.rotated : row.plain;
        CadBox written;
        drawing.AddVDText(export_transformers::xOf(box, at.x), export_transformers::yOf(box, at.y),
                          export_transformers::labelText(record, row.label), height, 1, style, 0,
                          export_transformers::kGridLayer, 0, 0, written, 8);
    }
}

// The flag false picks the left edge on side 1 and the top edge on side 0; the RB function takes
// the opposite edge, and the two together give the four leads.
void ExportTransformerLeadsLT(ExportDrawing& drawing, const SymbolSizeStructure& sizes, int32_t side,
                              const PaneRect& box) {
    export_transformers::exportLeads(drawing, sizes, side, box, false);
}

void ExportTransformerLeadsRB(ExportDrawing& drawing, const SymbolSizeStructure& sizes, int32_t side,
                              const PaneRect& box) {
    export_transformers::exportLeads(drawing, sizes, side, box, true);
}

void ExportTransformers(ExportBuild& build) {
    for (int32_t n = 1; n <= GETUBXFMR(); ++n) {
        Xfmr record{};
        ACCESSXFMRSTRUCTURE(n, &record, 0);
        const PaneRect box = build.pane.symbolBox(record.rung, record.side, record.column);
        // The field labelled is the jumper kind here and in isShown, which keeps brackets and
        // labels in step.
        ExportTransformerJumpers(build.drawing, record.side, box, record.labelled, record.rotated, 0, 0);
        ExportTransformerLabels(build.drawing, box, record);
        ExportTransformerLeadsLT(build.drawing, build.pane.sizes, record.side, box);
        ExportTransformerLeadsRB(build.drawing, build.pane.sizes, record.side, box);
    }
}

} // namespace output
