/*
 * Puts text frames into a document through the control and checks them from two sides: the spec
 * the control reads back at the caret, and the frame Qt holds in the document. Reading a spec back
 * relies on the caret still belonging to the frame after an insert or a change. Refused specs must
 * leave no frame and report an error each, and markers must alter only what is painted.
 */
#include "app/documents/text_control/document_errors.h"
#include "tests/app/documents/text_control_fixture.h"

#include <QTextFrame>

namespace {

using namespace documents;
using TextFramesTest = testing_support::TextControlTest;

// Gives null for no frame and also for more than one, so a frame inserted twice fails the callers'
// checks too. Qt counts tables as child frames, so this suits only documents without them. The
// frame belongs to the document.
const QTextFrame* onlyFrame(const QTextDocument& document) {
    const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
    return frames.size() == 1 ? frames.front() : nullptr;
}

TEST_F(TextFramesTest, TheToolbarsFrameFloatsLeftAtTheCaretWithItsSizeAndDistances) {
    type("ab");
    control->InsertTextFrame();
    const std::optional<TextFrameSpec> spec = control->TextFrameAtCaret();
    ASSERT_TRUE(spec);
    TextFrameSpec expected;
    // The caret stands after "ab", so the frame is at position 2; all else must equal a default
    // spec.
    expected.position = 2;
    EXPECT_EQ(*spec, expected);
    const QTextFrame* frame = onlyFrame(*control->document());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->frameFormat().position(), QTextFrameFormat::FloatLeft);
    EXPECT_EQ(control->SelectionKind(), 2);
}

TEST_F(TextFramesTest, AlignmentAndWrapModeChooseHowQtPlacesTheFrame) {
    struct Case {
        const char* name;
        int32_t alignment;
        int32_t wrapMode;
        QTextFrameFormat::Position position;
    };
    // The last two rows share the right alignment; wrap mode 1 alone takes the frame out of
    // floating and into the flow.
    const Case cases[] = {{"left, around", 1, 3, QTextFrameFormat::FloatLeft},
                          {"right, around", 2, 2, QTextFrameFormat::FloatRight},
                          {"above and below only", 2, 1, QTextFrameFormat::InFlow}};
    for (const Case& row : cases) {
        control->ResetDocument();
        TextFrameSpec spec;
        spec.alignment = row.alignment;
        spec.wrapMode = row.wrapMode;
        spec.width = 3000;
        spec.topDistance = 0;
        ASSERT_TRUE(control->InsertTextFrameWith(spec)) << row.name;
        const QTextFrame* frame = onlyFrame(*control->document());
        ASSERT_NE(frame, nullptr) << row.name;
        EXPECT_EQ(frame->frameFormat().position(), row.position) << row.name;
        // 3000 twips of 1440 to the inch, at 96 pixels to the inch, make 200 pixels.
        EXPECT_DOUBLE_EQ(frame->frameFormat().width().rawValue(), 200) << row.name << ": 3000 twips";
        // The spec read back names the place where the frame stands, which is 0 in the emptied
        // document.
        spec.position = 0;
        EXPECT_EQ(control->TextFrameAtCaret(), spec) << row.name;
    }
}

TEST_F(TextFramesTest, TheCaretsFrameChangesAndBadFramesRaiseAnError) {
    type("text");
    TextFrameSpec bad;
    bad.width = 0;
    EXPECT_FALSE(control->InsertTextFrameWith(bad));
    // Starting again from a default spec leaves the position as the only fault: 99 lies past the
    // four characters of text.
    bad = TextFrameSpec{};
    bad.position = 99;
    EXPECT_FALSE(control->InsertTextFrameWith(bad));
    EXPECT_FALSE(control->HoldsTextFrames());
    EXPECT_FALSE(control->TextFrameAtCaret());
    EXPECT_EQ(errors, (std::vector<int32_t>{kDocumentBadTextFrame, kDocumentBadTextFrame}));

    control->InsertTextFrame();
    TextFrameSpec changed = *control->TextFrameAtCaret();
    changed.height = 1500;
    changed.alignment = 2;
    control->SetTextFrameAtCaret(changed);
    EXPECT_EQ(control->TextFrameAtCaret(), changed);
    EXPECT_EQ(onlyFrame(*control->document())->frameFormat().position(), QTextFrameFormat::FloatRight);
}

TEST_F(TextFramesTest, MarkersOutlineTheFramesWithoutChangingTheText) {
    control->InsertTextFrame();
    // Taken with the frame already in place, so the markers are the only difference between the
    // two pictures.
    const QImage without = control->viewport()->grab().toImage();
    const int undoSteps = control->document()->availableUndoSteps();
    control->ToggleTextFrameMarkers();
    EXPECT_TRUE(control->TextFrameMarkers());
    EXPECT_EQ(control->document()->availableUndoSteps(), undoSteps);
    const QImage with = control->viewport()->grab().toImage();
    EXPECT_NE(with, without);
    control->ToggleTextFrameMarkers();
    EXPECT_EQ(control->viewport()->grab().toImage(), without);
}

} // namespace
