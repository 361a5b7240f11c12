// Where a word processor's file places a shape on the program's page: at an
// offset from, or aligned in, a stretch of the page across (the column, the
// page, a margin) or down (the page, its margins, or the paragraph the shape
// is anchored in). A file's own page is not read: shapes are placed on the
// program's page, as the text they stand in is laid out on it.
#pragma once

#include <QString>
#include <optional>

namespace documents {

// The stretches of the page a file measures a shape's place from.
enum class AcrossFrom { Column, Page, LeftMargin, RightMargin };
enum class DownFrom { Paragraph, Page, Margin, TopMargin, BottomMargin };

// A shape's place in pixels: its left edge from the column's left edge, and
// its top below the top edge of its page, or, placed from its paragraph,
// below the top of the paragraph.
struct ShapePlace {
    double offset = 0;
    double drop = 0;
    std::optional<double> pageTop;
};

// How a file places a shape along one side of the page: from what, and at an
// offset in pixels or aligned ("left", "right", "center", "inside",
// "outside"; "top" and "bottom" down the page); an alignment the reader does
// not know, or none, is the stretch's start.
template <typename From>
struct PlaceAlong {
    From from{};
    std::optional<double> offset;
    QString align;
};

// Where a shape of the size in pixels stands as placed across and down.
ShapePlace PlaceShape(const PlaceAlong<AcrossFrom>& across, const PlaceAlong<DownFrom>& down, double width,
                      double height);

} // namespace documents
