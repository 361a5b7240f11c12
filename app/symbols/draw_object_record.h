// The builder of drawing-object records, shared by the symbol editor and the
// diagram's drawing layer.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace symbols {

// The kinds whose points are not two corners alone: a dot has one point, an
// arc a start and an end besides its box.
inline constexpr int32_t kDotObject = 1;
inline constexpr int32_t kArcObject = 7;

// What a drawing object is built from; each kind takes the fields it uses.
struct DrawObjectParameters {
    // The kind; -10 a symbol text box (stored as 10) that keeps its text in colour 2.
    int32_t kind = 0;
    // The record's first two fields: picture list and frame in a symbol,
    // flags and group on the diagram's drawing layer.
    int32_t a = 0;
    int32_t b = 0;
    int32_t lineStyle = 0;
    int32_t lineWidth = 0;
    int32_t corner = 0; // corner size of a rounded box
    int32_t foreColor = 0;
    int32_t fillColor = 0;
    int32_t textColor = 0;
    int32_t fontIndex = 0;
    int32_t fontSize = 0;
    int32_t fontFlags = 0;
    int32_t textHeight = 0;
    int32_t textIndex = 0; // for kind -10 the packed text
    // p1 and p2 the corners (a dot takes p1 only); p3 and p4 an arc's start and end.
    PanePoint p1{};
    PanePoint p2{};
    PanePoint p3{};
    PanePoint p4{};
};

// Fills the record by kind: the first two fields, the kind's absolute value
// and the values and colours the kind uses; status, look flags and every
// value the kind does not use stay as they were.
void BuildDrawObjectRecord(DrawingObjectShort& record, const DrawObjectParameters& parameters);

} // namespace symbols
