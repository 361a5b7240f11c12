// The legend file's byte layout: one parser that fills a staging copy of a
// legend without touching the engine or any window, and the writer of a
// staging copy's bytes. Both readers of legend files share the parser.
#pragma once

#include "tr10.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace projects {

inline constexpr int32_t kLegendPictureSlots = 9;

// The drawing-object kinds that legends give a meaning of their own.
inline constexpr int32_t kLegendTextBox = 10;
inline constexpr int32_t kLegendPicture = 13;
inline constexpr int32_t kLegendPageCount = 14;

// The legend's four sizes in pixels at 100 %; in the file in this order.
struct LegendSizes {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// A legend as it is on disk. Texts and font names are single-byte; a
// picture is a Windows bitmap file's bytes, slot k at index k - 1.
struct LegendContents {
    std::vector<DrawingObject> objects;
    std::vector<std::string> texts;
    std::vector<std::string> fontNames;
    LegendSizes sizes;
    std::array<std::optional<std::string>, kLegendPictureSlots> pictures;
};

enum class LegendParseStatus {
    Read,
    NotALegendFile,  // wrong kind or check value
    NewerVersion,    // a version above 1.0
    Damaged,         // error tells why
};

struct LegendParse {
    LegendParseStatus status = LegendParseStatus::Damaged;
    // Damaged: 62 when the file ends inside a field or picture, 9 when a
    // count, length or reference lies outside what the file holds.
    int32_t error = 0;
    LegendContents contents;
    // Where the first picture's bytes start: right behind the picture table.
    int64_t picturesOffset = 0;
};

// Reads a whole legend file. Every count, length and reference is checked
// before it is used: object font indexes against the font names, text
// indexes against the texts, picture slots against 0..9, the number of texts
// against the number of text boxes. The pictures are taken one after the
// other behind the table, in slot order, by their stored lengths; the
// stored positions only mark which slots have one.
LegendParse ParseLegendFile(std::string_view bytes);

// The file's bytes, picture positions counted from 1; none when a count, a
// text or an object does not fit its stored width (run-time error 6).
std::optional<std::string> LegendFileBytes(const LegendContents& contents);

} // namespace projects
