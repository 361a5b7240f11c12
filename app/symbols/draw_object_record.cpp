// Building a drawing-object record by kind.

#include "app/symbols/draw_object_record.h"

#include <cstdlib>

namespace symbols {

namespace draw_object_record {

// Fills a drawing-object record whose value slots change meaning with the kind. The shared fields
// are written first, then a branch on the signed kind picks what goes into the slots and colours.
// Kinds 10 and -10 are stored alike but take different branches, so the sign must be tested on the
// parameters, not on the record.
constexpr int32_t kTextBox = 10;
constexpr int32_t kSymbolTextBox = -10;

// Keeps the low 16 bits without clamping: 40000 becomes -25536.
int16_t shortValue(int32_t value) { return static_cast<int16_t>(value); }

void setCorners(DrawingObjectShort& record, const DrawObjectParameters& p) {
    record.values[0] = shortValue(p.p1.x);
    record.values[1] = shortValue(p.p1.y);
    record.values[2] = shortValue(p.p2.x);
    record.values[3] = shortValue(p.p2.y);
}

void setPen(DrawingObjectShort& record, const DrawObjectParameters& p) {
    // Slot 8 is the line style here but the text height in a text box, so text boxes must not go
    // through this function.
    record.values[8] = shortValue(p.lineStyle);
    record.values[9] = shortValue(p.lineWidth);
    record.color1 = p.foreColor;
    record.color2 = p.fillColor;
}

bool roundedBox(int32_t kind) { return kind == 8 || kind == 9 || kind == 19 || kind == 20; }

} // namespace draw_object_record

void BuildDrawObjectRecord(DrawingObjectShort& record, const DrawObjectParameters& p) {
    using namespace draw_object_record;
    record.optionBits = shortValue(p.a);
    record.group = shortValue(p.b);
    record.kind = static_cast<uint8_t>(std::abs(p.kind));
    // A dot leaves before the corners are set, so values 2 and 3 keep what the record held.
    if (p.kind == kDotObject) {
        record.values[0] = shortValue(p.p1.x);
        record.values[1] = shortValue(p.p1.y);
        record.color1 = p.foreColor;
        return;
    }
    setCorners(record, p);
    if (p.kind == kArcObject) {
        record.values[4] = shortValue(p.p3.x);
        record.values[5] = shortValue(p.p3.y);
        record.values[6] = shortValue(p.p4.x);
        record.values[7] = shortValue(p.p4.y);
        record.color1 = p.foreColor;
    } else if (roundedBox(p.kind)) {
        record.values[4] = shortValue(p.corner);
        setPen(record, p);
    } else if (p.kind == kTextBox) {
        record.values[4] = shortValue(p.fontIndex);
        record.values[5] = shortValue(p.fontSize);
        record.values[6] = shortValue(p.fontFlags);
        record.values[7] = shortValue(p.textIndex);
        record.values[8] = shortValue(p.textHeight);
        record.color1 = p.textColor;
    } else if (p.kind == kSymbolTextBox) {
        record.values[4] = shortValue(p.fontIndex);
        record.values[5] = shortValue(p.fontSize);
        // These slots are cleared because a reused record could still hold another text box's
        // flags, text index and height.
        record.values[6] = 0;
        record.values[7] = 0;
        record.values[8] = 0;
        record.color1 = p.textColor;
        // The packed text skips shortValue, which would cut off everything above its low 16 bits.
        record.color2 = p.textIndex;
    } else {
        record.values[7] = shortValue(p.textIndex);
        setPen(record, p);
    }
}

} // namespace symbols
