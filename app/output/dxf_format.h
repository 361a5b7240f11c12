// What the DXF writer and reader share: the versions by their codes and what
// each knows, the CP1252 text with \U+XXXX escapes, numbers without locale,
// line weights, line types and the application name of our extended data.
#pragma once

#include "app/output/cad_entities.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace output {

struct DxfVersion {
    int32_t code;
    const char* acadVersion;  // $ACADVER
    const char* caption;
    bool handles;         // handles, BLOCK_RECORD, CLASSES, OBJECTS, subclass markers
    bool ellipses;        // ELLIPSE; before, ellipses are polylines
    bool lightPolylines;  // LWPOLYLINE, solid HATCH, IMAGE
    bool lineWeights;
    bool trueColour;
};

// The version of a version code (0, 4, 5, 6, 7, 8), or none.
const DxfVersion* FindDxfVersion(int32_t code);
// The version of an $ACADVER text, or none.
const DxfVersion* FindDxfVersionByName(std::string_view acadVersion);

// The application name of the extended data holding an entity's marker and
// caption (and what the file's entities cannot say of our kinds).
inline constexpr const char* kDxfApplication = "TRELLISANDE";
// After marker and caption, the extended data may hold a kind: the entity
// kind a polyline was written for (rectangle, ellipse, with the ellipse's
// values), or this one: the HATCH fills the entity after it.
inline constexpr int32_t kDxfKindFillOfNext = -1;

// Text as CP1252 bytes; other characters, control characters and the
// backslash as \U+XXXX; cut before the character that would pass the limit.
std::string EncodeDxfText(const QString& text, size_t maxBytes = std::string::npos);
// Extended data strings hold at most this many bytes.
inline constexpr size_t kDxfExtendedTextBytes = 255;
QString DecodeDxfText(std::string_view bytes);

// A number as the shortest text that reads back the same, without locale;
// NaN and infinities as 0.
std::string FormatDxfNumber(double value);
// A whole text as a finite number, or none.
std::optional<double> ParseDxfNumber(std::string_view text);
std::optional<int64_t> ParseDxfInteger(std::string_view text);

// A pen width in drawing units (screen pixels) as the nearest DXF line weight
// (hundredths of a millimetre at 96 pixels an inch), and back.
int32_t DxfLineWeight(double penWidth);
double PenWidthOfDxfLineWeight(int32_t lineWeight);
// The line weights a file may give: the negative ones say by layer, by block
// or by default, and none is heavier than 2.11 mm.
inline constexpr int32_t kDxfLineWeightByDefault = -3;
inline constexpr int32_t kDxfLineWeightMost = 211;

// Line type names: "CONTINUOUS", "DOT"; ByLayer writes none.
const char* DxfLineTypeName(CadLineType type);
CadLineType CadLineTypeOfDxf(std::string_view name);

// Text justification: ours to DXF's 72 (0 left, 1 centre, 2 right) and 73
// (0 baseline, 3 top), and back.
int32_t DxfHorizontal(CadHorizontal horizontal);
int32_t DxfVertical(CadVertical vertical);
CadHorizontal CadHorizontalOfDxf(int64_t code);
CadVertical CadVerticalOfDxf(int64_t code);

} // namespace output
