// Floating pictures anchored down their paragraphs, for the exports' tests:
// a left one and a right one, each in the middle of a paragraph of its own,
// and where the pane draws each.
#pragma once

#include "app/documents/text_control/document_text_control.h"
#include "app/documents/frames/text_frame_format.h"

#include <QImage>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <array>
#include <cstdint>

namespace testing_support {

// The pictures are 40 by 30 pixels; the program's page has a column of this many twips.
inline constexpr int32_t kAnchoredFloatWidthTwips = 600;
inline constexpr int32_t kAnchoredFloatHeightTwips = 450;
inline constexpr int32_t kProgramColumnTwips = 9360;

struct AnchoredFloat {
    int32_t side;  // documents::kLeftAlignment or kRightAlignment
    int32_t topDistance;  // twips
    int position = 0;  // the picture's character
};

// Fills the control, shown at a size of its own, with a paragraph and then one
// paragraph for each float, the float in its third line or so.
inline void addAnchoredFloats(documents::DocumentTextControl& control, const QString& pictureFile,
                              std::array<AnchoredFloat, 2>& floats) {
    control.resize(700, 500);
    control.show();
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(pictureFile));
    floats = {{{documents::kLeftAlignment, 100}, {documents::kRightAlignment, 300}}};
    QTextCursor cursor(control.document());
    cursor.insertText("Panel photos.");
    const QString words = QString("The relay panel as it was wired on site, its contactors in a row. ").repeated(3);
    for (AnchoredFloat& floating : floats) {
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        cursor.insertText(words);
        control.setTextCursor(cursor);
        floating.position = cursor.position();
        documents::ImageSpec spec;
        spec.alignment = floating.side;
        spec.topDistance = floating.topDistance;
        ASSERT_EQ(control.InsertImageFile(pictureFile, spec).number, 0);
        cursor = control.textCursor();
        cursor.insertText(words);
    }
}

// Where a word processor is to draw the float, in twips: its left edge from
// the column's against the column's side, its top from its paragraph's text
// as the pane draws it: the top of the line it is anchored in, below its top distance.
inline QPointF anchoredFloatPlace(const QTextDocument& text, const AnchoredFloat& floating) {
    const QTextBlock block = text.findBlock(floating.position);
    const QTextLine line = block.layout()->lineForTextPosition(floating.position - block.position());
    EXPECT_GT(line.lineNumber(), 0) << "the picture stands in its paragraph's first line";
    const bool right = floating.side == documents::kRightAlignment;
    return {right ? double(kProgramColumnTwips - kAnchoredFloatWidthTwips) : 0.0, line.y() * 15 + floating.topDistance};
}

} // namespace testing_support
