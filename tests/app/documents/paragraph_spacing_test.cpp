// The space between paragraphs as word processors give it: one's space after
// and the next one's before add up, through edits and their undo, and Enter
// at a list item keeps the item's spacing for the next.

#include "app/documents/exchange/paragraph_spacing.h"

#include "app/documents/document_files.h"
#include "tests/app/documents/text_control_fixture.h"
#include "tests/support/temporary_folder.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <cmath>

// Its own namespace: the file is compiled in one unit with others.
namespace paragraph_spacing_test {
namespace {

using documents::OwnSpaceBefore;

constexpr double kTwipsPerPixel = 15;

double pixels(int twips) { return twips / kTwipsPerPixel; }

QTextBlock blockOf(const QTextDocument& text, const char* paragraph) { return text.find(paragraph).block(); }

// The room between the last line of one paragraph and the first of the next, in twips.
long gapBetween(const QTextDocument& text, const char* first, const char* second) {
    const QTextLayout& upper = *blockOf(text, first).layout();
    const QTextLayout& lower = *blockOf(text, second).layout();
    const double bottom = upper.position().y() + upper.boundingRect().bottom();
    return std::lround((lower.position().y() - bottom) * kTwipsPerPixel);
}

// Sets the paragraph's spacing as the Paragraph window does: a merge of what changed.
void space(documents::DocumentTextControl& control, const char* paragraph, int beforeTwips, int afterTwips) {
    QTextBlockFormat format;
    if (beforeTwips >= 0) documents::SetOwnSpaceBefore(format, pixels(beforeTwips));
    if (afterTwips >= 0) format.setBottomMargin(pixels(afterTwips));
    QTextCursor cursor(blockOf(*control.document(), paragraph));
    cursor.mergeBlockFormat(format);
}

class ParagraphSpacing : public testing_support::TextControlTest {};

// 12 points after the first and 6 before the second stand 18 points apart;
// each change of either moves them, the paragraph keeps its own space before,
// and undo takes each change back with its spacing.
TEST_F(ParagraphSpacing, OnesSpaceAfterAndTheNextsBeforeAddUp) {
    control->setPlainText("First\nSecond\nThird");
    const QTextDocument& text = *control->document();
    space(*control, "First", -1, 240);
    space(*control, "Second", 120, -1);
    const struct {
        const char* change;
        const char* paragraph;
        int before;
        int after;
        long firstGap;
        long secondGap;
    } steps[] = {{"as set", nullptr, 0, 0, 360, 0},
                 {"the first's space after gone", "First", -1, 0, 120, 0},
                 {"the second spaced after too", "Second", -1, 100, 120, 100},
                 {"the third spaced before", "Third", 200, -1, 120, 300}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        if (step.paragraph != nullptr) space(*control, step.paragraph, step.before, step.after);
        EXPECT_EQ(gapBetween(text, "First", "Second"), step.firstGap);
        EXPECT_EQ(gapBetween(text, "Second", "Third"), step.secondGap);
        EXPECT_NEAR(OwnSpaceBefore(blockOf(text, "Second").blockFormat()).value_or(-1), pixels(120), 1e-9);
    }
    for (int undone = 3; undone > 0; --undone) control->undo();
    EXPECT_EQ(gapBetween(text, "First", "Second"), 360);
    EXPECT_EQ(gapBetween(text, "Second", "Third"), 0);
    EXPECT_FALSE(OwnSpaceBefore(blockOf(text, "Third").blockFormat())) << "no space before of its own";
}

// The spacing goes out as each paragraph's own and comes back as it showed,
// in every format that keeps it (in whole pixels, which a web page's are).
TEST_F(ParagraphSpacing, ComesBackFromEachFormatAsItShowed) {
    control->setPlainText("First\nSecond\nThird");
    space(*control, "First", 60, 240);
    space(*control, "Second", 120, 90);
    const testing_support::TemporaryFolder folder;
    for (const int32_t format : {documents::kWordXmlFormat, documents::kRichTextFormat, documents::kHtmlFormat,
                                 documents::kOwnDocumentFormat}) {
        SCOPED_TRACE(format);
        const QString path = QString::fromStdString(folder.file("spaced"));
        ASSERT_EQ(control->Save(path, 0, format).number, 0);
        documents::DocumentTextControl back;
        back.resize(800, 600);
        ASSERT_EQ(back.Load(path, 0, format).number, 0);
        EXPECT_EQ(gapBetween(*back.document(), "First", "Second"), 360);
        EXPECT_EQ(gapBetween(*back.document(), "Second", "Third"), 90);
        EXPECT_NEAR(OwnSpaceBefore(blockOf(*back.document(), "Second").blockFormat()).value_or(-1), pixels(120), 1e-9);
    }
}

// Enter at the end of a list item spaced 10 points after and 4 before: the
// new item takes both, the item keeps its own, and the two stand 14 points apart.
TEST_F(ParagraphSpacing, EnterAtAListItemKeepsItsSpacingForTheNext) {
    control->setFocus();
    control->SetListFormat(4);
    type("one");
    space(*control, "one", 80, 200);
    QTest::keyClick(control.get(), Qt::Key_Return);
    type("two");
    const QTextDocument& text = *control->document();
    for (const char* item : {"one", "two"}) {
        SCOPED_TRACE(item);
        const QTextBlockFormat format = blockOf(text, item).blockFormat();
        EXPECT_NEAR(format.bottomMargin(), pixels(200), 1e-9);
        EXPECT_NEAR(OwnSpaceBefore(format).value_or(-1), pixels(80), 1e-9);
    }
    EXPECT_EQ(blockOf(text, "two").textList(), blockOf(text, "one").textList());
    EXPECT_EQ(gapBetween(text, "one", "two"), 280);
    QTest::keyClick(control.get(), Qt::Key_Return);
    QTest::keyClick(control.get(), Qt::Key_Return);
    EXPECT_EQ(text.lastBlock().textList(), nullptr) << "Enter at an empty item ends the list";
}

} // namespace
} // namespace paragraph_spacing_test
