// How well the marks and letters of a drawn picture stand out from what lies
// under them, read from its pixels: the contrast ratio of two colours, and
// the colours of an area told apart into the fill and the marks over it.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace testing_support {

// How far apart two colours stand in lightness: the ratio of their
// relative luminances, each plus 0.05 (1 the same, 21 black and white).
inline double contrastRatio(QRgb a, QRgb b) {
    const auto luminance = [](QRgb colour) {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
    };
    const double p = luminance(a), q = luminance(b);
    return (std::max(p, q) + 0.05) / (std::min(p, q) + 0.05);
}

inline std::string hexOf(QRgb colour) { return "#" + QString::number(colour & 0xFFFFFF, 16).toStdString(); }

// What an area of a picture shows over its fill: the fill is the colour most
// of its pixels have, the marks every other colour, with its pixel count.
struct MarksOverFill {
    QRgb fill = 0;
    std::map<QRgb, int> marks;
};

// The fill and the marks of pixels counted by colour.
inline MarksOverFill marksOf(std::map<QRgb, int> counts) {
    MarksOverFill found;
    if (counts.empty()) return found;
    found.fill = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                     return a.second < b.second;
                 })->first;
    counts.erase(found.fill);
    found.marks = std::move(counts);
    return found;
}

inline MarksOverFill marksIn(const QImage& picture, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[picture.pixel(x, y) | 0xFF000000u];
    }
    return marksOf(std::move(counts));
}

// Every mark stands at least `least` from the fill (3:1, as large letters
// must); the count of mark pixels found.
inline int expectMarksStandOut(const std::string& what, const MarksOverFill& found, double least = 3.0) {
    int markPixels = 0;
    for (const auto& [colour, pixels] : found.marks) {
        markPixels += pixels;
        EXPECT_GE(contrastRatio(colour, found.fill), least)
            << what << ": " << pixels << " pixels of " << hexOf(colour) << " on " << hexOf(found.fill);
    }
    return markPixels;
}

} // namespace testing_support
