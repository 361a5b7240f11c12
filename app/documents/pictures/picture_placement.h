// Where a picture of a text stands: in its line, or floating at the left or
// right of the text, as Qt keeps a float in the frame it lays the picture in;
// how far it keeps from the text round it; where the layout draws a float;
// and which one a point shows.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <algorithm>
#include <array>
#include <cstdint>

namespace documents {

// A picture's distances from the text round it in twips, kept in properties
// of its format of their own (Qt has no room for them): left, top, right, bottom.
inline constexpr std::array<int, 4> kPictureDistanceProperties{
    QTextFormat::UserProperty + 25, QTextFormat::UserProperty + 26, QTextFormat::UserProperty + 27,
    QTextFormat::UserProperty + 28};
// A picture inserted in the program keeps this far from the text on each side.
inline constexpr int32_t kDefaultPictureDistance = 100;
inline constexpr std::array<int32_t, 4> kDefaultPictureDistances{kDefaultPictureDistance, kDefaultPictureDistance,
                                                                 kDefaultPictureDistance, kDefaultPictureDistance};
// Word and RTF give the distances in English metric units, 635 to the twip;
// we take none farther than an inch.
inline constexpr int64_t kEnglishUnitsPerTwip = 635;
inline constexpr int32_t kMostPictureDistance = 1440;

inline int32_t PictureDistanceOfUnits(int64_t units) {
    return static_cast<int32_t>(std::clamp<int64_t>(units / kEnglishUnitsPerTwip, 0, kMostPictureDistance));
}

inline std::array<int32_t, 4> PictureDistances(const QTextFormat& format) {
    std::array<int32_t, 4> distances{};
    for (size_t side = 0; side < distances.size(); ++side) {
        const int property = kPictureDistanceProperties[side];
        distances[side] = format.hasProperty(property) ? format.intProperty(property) : kDefaultPictureDistance;
    }
    return distances;
}

inline QTextFrameFormat::Position PlacementOfPicture(const QTextDocument& text, const QTextImageFormat& format) {
    const auto* frame = qobject_cast<const QTextFrame*>(text.objectForFormat(format));
    return frame == nullptr ? QTextFrameFormat::InFlow : frame->frameFormat().position();
}

// The format of the character at the position as the text holds it (a
// cursor's format leaves out the float); not valid where it is no picture.
QTextImageFormat PictureFormatAt(const QTextDocument& text, int position);

// Where the text's layout draws a floating picture, its room left out, in
// layout pixels from the text's top left; empty for a picture that does not float.
QRectF FloatingPictureBox(const QTextDocument& text, const QTextImageFormat& format);

// How far below the top of its paragraph's text the layout draws the
// floating picture at the position, in layout pixels (Qt floats a picture
// from the line its character stands in); 0 for a picture that does not float.
double FloatingPictureDrop(const QTextDocument& text, const QTextImageFormat& format, int position);

// How far from the left edge of a column a floating picture of the width
// stands, in the unit of both: against the left edge, or the right one.
double FloatingPictureColumnOffset(QTextFrameFormat::Position placement, double width, double column);

// The floating picture drawn over a point of the text's layout: its
// position, -1 for none. Qt's hit on a float is its character's position,
// which a hit on the right half of the character before it gives too: the
// picture's own frame tells them apart.
int FloatingPictureAt(const QTextDocument& text, QPointF point);

} // namespace documents
