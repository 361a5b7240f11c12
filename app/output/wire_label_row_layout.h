// Where the apply dialog's rows stand in their panel, in twips: groups of a
// caption, a text box and a count field placed in lines from the top left,
// as many as the panel holds.
#pragma once

#include <cstdint>
#include <vector>

namespace output {

// A group's parts; the caption stands lower than the others.
inline constexpr int32_t kRowCaptionWidth = 870;
inline constexpr int32_t kRowTextWidth = 2400;
inline constexpr int32_t kRowCountWidth = 585;
inline constexpr int32_t kRowPartGap = 45;
inline constexpr int32_t kRowHeight = 285;
inline constexpr int32_t kRowCaptionDrop = 45;

struct VisibleRows {
    // Groups on one line, lines shown; at least 1 each.
    int32_t perLine = 1;
    int32_t lines = 1;
};

// The groups of one line and the lines the panel shows of all the rows.
VisibleRows CountVisibleRows(int32_t panelWidth, int32_t panelHeight, int32_t rowCount);

// The lines all the rows need.
int32_t CountRowLines(const VisibleRows& visible, int32_t rowCount);

struct RowPlace {
    int32_t row = 0;  // 1-based
    int32_t left = 0;
    int32_t top = 0;
};

// The rows from the first on, until the panel is full or the rows end.
std::vector<RowPlace> PlaceWireNumberRows(int32_t first, int32_t panelWidth, int32_t panelHeight, int32_t rowCount);

} // namespace output
