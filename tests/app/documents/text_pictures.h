// A text's pictures as the tests read them back: each picture's format in the
// order of the text, and where each stands (in its line or floating).
#pragma once

#include "app/documents/pictures/picture_placement.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrameFormat>
#include <vector>

namespace testing_support {

inline std::vector<QTextImageFormat> PicturesOf(const QTextDocument& text) {
    std::vector<QTextImageFormat> pictures;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) pictures.push_back(format.toImageFormat());
        }
    }
    return pictures;
}

inline std::vector<QTextFrameFormat::Position> PlacementsOf(const QTextDocument& text) {
    std::vector<QTextFrameFormat::Position> placements;
    for (const QTextImageFormat& picture : PicturesOf(text)) {
        placements.push_back(documents::PlacementOfPicture(text, picture));
    }
    return placements;
}

} // namespace testing_support
