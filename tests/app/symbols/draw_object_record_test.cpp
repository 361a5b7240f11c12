// Building drawing-object records by kind.

#include "app/symbols/draw_object_record.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// A record with every field set, so that what a kind leaves alone shows.
DrawingObjectShort filledRecord() {
    DrawingObjectShort record{};
    record.status = 33;
    record.lookFlags = 5;
    // No parameter below is -9, so a -9 left in the result marks a slot that the builder did not
    // write.
    for (int16_t& value : record.values) value = -9;
    record.color1 = -9;
    record.color2 = -9;
    return record;
}

// Sets every parameter whatever the kind, so that a builder that takes one its kind should not use
// is caught. The values mostly differ from one another, which shows when a slot is filled from the
// wrong one.
symbols::DrawObjectParameters allParameters(int32_t kind) {
    symbols::DrawObjectParameters p;
    p.kind = kind;
    p.a = 6;
    p.b = 3;
    p.lineStyle = 2;
    p.lineWidth = 1;
    p.corner = 70;
    p.foreColor = 0x0000FF;
    p.fillColor = 0x00FF00;
    p.textColor = 0xFF0000;
    p.fontIndex = 4;
    p.fontSize = 12;
    p.fontFlags = 0x15;
    p.textHeight = 19;
    p.textIndex = 8;
    p.p1 = {10, 20};
    // The negative coordinate checks that the sign survives in the 16-bit slots.
    p.p2 = {-30, 40};
    p.p3 = {50, 60};
    p.p4 = {70, 80};
    return p;
}

struct RecordCase {
    std::string name;
    int32_t kind;
    // Differs from `kind` for the symbol text box only: -10 is stored as 10.
    uint8_t storedKind;
    std::array<int16_t, 10> values;
    int32_t color1;
    int32_t color2;
};

TEST(BuildDrawObjectRecordTest, EachKindTakesItsOwnFieldsAndLeavesTheRest) {
    // The meaning of a slot depends on the kind. The fifth value is the corner 70 for rounded
    // shapes, the font index 4 for text boxes and the third point's x, 50, for the arc. Kind 10
    // keeps the text index 8 among its values, while kind -10 writes zeros for the font flags,
    // text index and text height and puts the 8 into the second colour.
    const std::vector<RecordCase> cases = {
        {"dot", 1, 1, {10, 20, -9, -9, -9, -9, -9, -9, -9, -9}, 0x0000FF, -9},
        {"arc", 7, 7, {10, 20, -30, 40, 50, 60, 70, 80, -9, -9}, 0x0000FF, -9},
        {"rounded rectangle", 8, 8, {10, 20, -30, 40, 70, -9, -9, -9, 2, 1}, 0x0000FF, 0x00FF00},
        {"filled rounded square", 20, 20, {10, 20, -30, 40, 70, -9, -9, -9, 2, 1}, 0x0000FF, 0x00FF00},
        {"text box", 10, 10, {10, 20, -30, 40, 4, 12, 0x15, 8, 19, -9}, 0xFF0000, -9},
        {"symbol text box", -10, 10, {10, 20, -30, 40, 4, 12, 0, 0, 0, -9}, 0xFF0000, 8},
        {"line", 2, 2, {10, 20, -30, 40, -9, -9, -9, 8, 2, 1}, 0x0000FF, 0x00FF00},
        {"filled circle", 18, 18, {10, 20, -30, 40, -9, -9, -9, 8, 2, 1}, 0x0000FF, 0x00FF00},
    };
    for (const RecordCase& row : cases) {
        // A fresh record for each row keeps one kind's slots from showing up in the next.
        DrawingObjectShort record = filledRecord();
        symbols::BuildDrawObjectRecord(record, allParameters(row.kind));
        // These two come from the parameters `a` and `b` for every kind in the table.
        EXPECT_EQ(record.optionBits, 6) << row.name;
        EXPECT_EQ(record.group, 3) << row.name;
        EXPECT_EQ(record.kind, row.storedKind) << row.name;
        EXPECT_EQ(record.status, 33) << row.name << ": status kept";
        EXPECT_EQ(record.lookFlags, 5) << row.name << ": look flags kept";
        for (size_t k = 0; k < row.values.size(); ++k) EXPECT_EQ(record.values[k], row.values[k]) << row.name << " P" << k + 1;
        EXPECT_EQ(record.color1, row.color1) << row.name;
        EXPECT_EQ(record.color2, row.color2) << row.name;
    }
}

} // namespace
