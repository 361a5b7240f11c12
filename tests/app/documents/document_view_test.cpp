/*
 * Checks how the control shows a document: where lines wrap in each view mode, how zoom and fonts
 * combine, which character lies under a point, and when control characters and the page painter
 * appear. The wrap width depends on view mode, zoom and the page of the caret's section together,
 * so the tests change one of these and read the width again. Page counts are compared as well,
 * since the view must not alter the pages.
 */
#include "tests/app/documents/text_control_fixture.h"

#include <QPainter>
#include <QTextCursor>

namespace {

using namespace documents;
using ViewTest = testing_support::TextControlTest;

TEST_F(ViewTest, ViewModesWrapAtTheTextWidthThePageOrTheWindow) {
    // The document's own margin lies on both sides of the text and is part of the wrap width, so
    // it is added to each expected width.
    const int margin = 2 * static_cast<int>(control->document()->documentMargin());
    struct Case {
        const char* name;
        int32_t mode;
        QTextEdit::LineWrapMode wrap;
        int viewportLeft;
    };
    const Case cases[] = {
        {"text width", 0, QTextEdit::FixedPixelWidth, 0},
        {"pages with margins", 2, QTextEdit::FixedPixelWidth, 96},
        {"window width", 3, QTextEdit::WidgetWidth, 0},
    };
    for (const Case& row : cases) {
        control->SetViewMode(row.mode);
        EXPECT_EQ(control->ViewMode(), row.mode) << row.name;
        EXPECT_EQ(control->lineWrapMode(), row.wrap) << row.name;
        // The frame's border also shifts the viewport, so it is taken off to leave the page margin
        // alone: 96 pixels, an inch at this scale.
        EXPECT_EQ(control->viewport()->geometry().left() - control->frameWidth(), row.viewportLeft) << row.name;
    }
    control->SetViewMode(0);
    EXPECT_EQ(control->lineWrapColumnOrWidth(), 624 + margin) << "6.5 inches between Letter's margins";
    control->SetViewMode(1);
    EXPECT_EQ(control->ViewMode(), 0) << "an unknown mode is ignored";

    control->SetZoom(200);
    EXPECT_EQ(control->Zoom(), 200);
    // Zoom doubles the text width from 624 to 1248, but the document's margin is added unscaled.
    EXPECT_EQ(control->lineWrapColumnOrWidth(), 1248 + margin);
    // A zoom of 0 is refused and the earlier value of 200 stays.
    control->SetZoom(0);
    EXPECT_EQ(control->Zoom(), 200);
}

TEST_F(ViewTest, TheViewTakesThePageOfTheCaretsSection) {
    type("letter");
    control->InsertSectionBreak();
    type("a4 landscape");
    // The sizes are in twentieths of a point and given upright, with the landscape flag set. The
    // long side therefore becomes the width: 16838 less two margins of 1440 is 13958, and at 15 to
    // a pixel that makes 930.
    control->SetSectionPage(2, SectionPage{11906, 16838, 1, 1440, 1440, 1440, 1440});
    control->SetViewMode(2);
    const int margin = 2 * static_cast<int>(control->document()->documentMargin());
    EXPECT_EQ(control->lineWrapColumnOrWidth(), (16838 - 2880) / 15 + margin);
    // Moving the caret alone has to bring back the first section's width; no view mode is set
    // again.
    QTest::keyClick(control.get(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(control->CurrentSection(), 1);
    EXPECT_EQ(control->lineWrapColumnOrWidth(), 624 + margin);
}

TEST_F(ViewTest, ZoomScalesEveryPartButNotThePages) {
    control->setPlainText(QString("x\n").repeated(60));
    // The count is taken before zooming, to compare it with the count at 50 %.
    const int32_t pages = control->PageCount();
    const qreal full = control->document()->defaultFont().pointSizeF();
    control->SetHeaderFooterFlags(kHeadersAndFootersFlags);
    control->SetZoom(50);
    EXPECT_DOUBLE_EQ(control->parts().mainText().defaultFont().pointSizeF(), full / 2);
    EXPECT_DOUBLE_EQ(control->parts().part(kFooterPart)->defaultFont().pointSizeF(), full / 2);
    EXPECT_EQ(control->PageCount(), pages) << "pages are laid out at 100 %";

    QFont larger = control->font();
    larger.setPointSizeF(full * 2);
    control->setFont(larger);
    // The new font is twice the old size and the zoom is still 50 %, so the size in use comes to
    // the old full size again.
    EXPECT_DOUBLE_EQ(control->document()->defaultFont().pointSizeF(), full) << "a new font keeps the zoom";
    EXPECT_DOUBLE_EQ(control->parts().part(kFooterPart)->defaultFont().pointSizeF(), full);
}

TEST_F(ViewTest, TheCharacterAtAPointIsTheLayoutsExactHit) {
    control->SetViewMode(3);
    type("relay coil");
    QTextCursor cursor = control->textCursor();
    cursor.setPosition(6);
    const QRect caret = control->cursorRect(cursor);
    // Position 6 is the "c" of "coil". Two pixels right of its caret is inside that letter, while
    // the points below miss the text and must give -1, not the nearest character.
    EXPECT_EQ(control->CharacterAtPoint(caret.center() + QPoint(2, 0)), 6);
    EXPECT_EQ(control->CharacterAtPoint(QPoint(caret.left() + 2, caret.bottom() + 200)), -1) << "below the text";
    EXPECT_EQ(control->CharacterAtPoint(QPoint(700, caret.center().y())), -1) << "right of the line's end";
}

TEST_F(ViewTest, ControlCharactersShowInEveryPart) {
    control->SetHeaderFooterFlags(kHeadersAndFootersFlags);
    control->SetControlCharacters(true);
    EXPECT_TRUE(control->ControlCharacters());
    EXPECT_TRUE(control->parts().part(kHeaderPart)->defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces);
    control->SetControlCharacters(false);
    EXPECT_FALSE(control->ControlCharacters());
}

TEST_F(ViewTest, ThePagePainterPaintsPageLayoutOnly) {
    int painted = 0;
    control->setPagePainter([&painted](QPainter& painter, const DocumentTextControl&, const QRect& exposed) {
        painter.fillRect(exposed, Qt::green);
        ++painted;
        return true;
    });
    // Grabbing renders the widget at once, so a painter used in this view would have been counted
    // by the next line.
    control->grab();
    EXPECT_EQ(painted, 0);
    control->SetViewMode(kPageLayoutView);
    const QImage image = control->viewport()->grab().toImage();
    EXPECT_GT(painted, 0);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::green));
}

} // namespace
