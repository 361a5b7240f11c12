/*
 * Checks through the text control how form feeds, page breaks, long text and section breaks divide
 * a document into pages and sections. The control numbers pages and sections from 1, while the
 * sections vector of its parts counts from 0. Section starts are text positions that move with
 * edits, and a rejected call reports an error code and leaves the pages as they were.
 */
#include "app/documents/text_control/document_errors.h"
#include "tests/app/documents/text_control_fixture.h"

#include <QTextCursor>

namespace {

using namespace documents;
using SectionsTest = testing_support::TextControlTest;

const SectionPage kA4Landscape{11906, 16838, 1, 1134, 1134, 1134, 1134};

TEST_F(SectionsTest, FormFeedsBreakPagesAndKeepEveryPosition) {
    // Each form feed takes one position: "one" is 0 to 2, the first feed 3, "two" 4 to 6, the
    // second 7, so "three" starts at 8.
    control->insertPlainText(QString("one\ftwo\fthree\ffour"));
    EXPECT_EQ(control->PageCount(), 4) << "three form feeds give 4 pages";
    EXPECT_EQ(text().count(QChar(12)), 3) << "the text keeps its form feeds";
    control->GoToPage(3);
    EXPECT_EQ(control->textCursor().position(), 8) << "page 3 starts with \"three\"";
    EXPECT_EQ(control->CurrentPage(), 3);
    control->undo();
    EXPECT_TRUE(text().isEmpty());
    EXPECT_EQ(control->PageCount(), 1);
}

TEST_F(SectionsTest, PageBreaksAndLongTextMakePages) {
    type("a");
    control->InsertPageBreak();
    type("b");
    // A break at the very end still opens a page, empty and with the caret on it.
    control->InsertPageBreak();
    EXPECT_EQ(control->PageCount(), 3);
    EXPECT_EQ(control->CurrentPage(), 3);

    control->clear();
    for (int line = 0; line < 200; ++line) control->append(QString("line %1").arg(line));
    const int32_t letterPages = control->PageCount();
    EXPECT_GT(letterPages, 1);
    // Turned, the page is 11906 twips high against Letter's 15840.
    control->SetSectionPage(1, kA4Landscape);
    EXPECT_GT(control->PageCount(), letterPages) << "a landscape page holds fewer lines";
}

TEST_F(SectionsTest, ASectionBreakStartsASectionWithItsOwnPageThatFollowsTheText) {
    type("first second");
    QTextCursor cursor = control->textCursor();
    // Position 6 is just before "second". The break takes that position and pushes the word, and
    // so the new section, to 7.
    cursor.setPosition(6);
    control->setTextCursor(cursor);
    control->InsertSectionBreak();
    ASSERT_EQ(control->SectionCount(), 2);
    EXPECT_EQ(control->CurrentSection(), 2);
    EXPECT_EQ(control->parts().sections[1].start, 7);
    EXPECT_EQ(control->SectionPageOf(2), SectionPage{}) << "the new section takes the page of the caret's";
    control->SetSectionPage(2, kA4Landscape);
    EXPECT_EQ(control->SectionPageOf(2), kA4Landscape);
    EXPECT_EQ(control->SectionPageOf(1), SectionPage{});
    EXPECT_EQ(control->PageCount(), 2) << "each section starts on a page of its own";

    // This cursor is a copy, so the edits reach the document without the control's own methods.
    // Four characters move the start from 7 to 11.
    cursor.setPosition(0);
    cursor.insertText("the ");
    EXPECT_EQ(control->parts().sections[1].start, 11) << "the section start follows the text before it";
    // The range 9 to 12 covers the space, the break at 10 and the "s" after it.
    cursor.setPosition(9);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    EXPECT_EQ(control->SectionCount(), 1) << "removing the break joins the sections";
}

TEST_F(SectionsTest, BadSectionsAndPagesRaiseErrorsAndChangeNothing) {
    control->SetSectionPage(2, kA4Landscape);
    SectionPage noRoom;
    // 7000 + 7000 is more than Letter's width of 12240.
    noRoom.leftMargin = noRoom.rightMargin = 7000;
    control->SetSectionPage(1, noRoom);
    control->GoToPage(2);
    control->GoToPage(0);
    // Codes are compared in call order; the last two come from pages 2 and 0 of a one-page
    // document.
    EXPECT_EQ(errors, (std::vector<int32_t>{kDocumentNoSuchSection, kDocumentBadPage, kDocumentNoSuchPage,
                                            kDocumentNoSuchPage}));
    EXPECT_EQ(control->SectionPageOf(1), SectionPage{});
}

TEST_F(SectionsTest, HeadersHaveNoSectionsOfTheirOwn) {
    type("body");
    control->SetHeaderFooterFlags(kHeadersAndFootersFlags);
    control->SetActivePart(kHeaderPart);
    control->InsertSectionBreak();
    EXPECT_EQ(control->SectionCount(), 1);
    EXPECT_EQ(control->CurrentSection(), 1);
}

} // namespace
