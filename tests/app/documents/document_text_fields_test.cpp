#include "app/documents/document_text_control.h"
#include "app/documents/marked_fields.h"
#include "tests/support/widget_application.h"

#include <QAbstractTextDocumentLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <gtest/gtest.h>

// Its own namespace: the file is compiled in one unit with others.
namespace document_text_fields_test {
namespace {

using documents::DocumentTextControl;

// "ab|cd" with "LINK" inserted at the caret: "abLINKcd", the field at 2..5.
class LinkField : public ::testing::Test {
protected:
    void SetUp() override {
        control.resize(400, 200);
        control.show();
        control.setPlainText("abcd");
        moveCaret(2);
        id = control.InsertField("LINK");
        control.SetFieldData(kData);
    }

    void moveCaret(int position) {
        QTextCursor cursor = control.textCursor();
        cursor.setPosition(position);
        control.setTextCursor(cursor);
    }

    // The centre of the character at the position, in viewport coordinates.
    QPoint pointOf(int position) {
        QTextCursor cursor = control.textCursor();
        cursor.setPosition(position);
        const QRect left = control.cursorRect(cursor);
        cursor.setPosition(position + 1);
        return QPoint((left.left() + control.cursorRect(cursor).left()) / 2, left.center().y());
    }

    const QString kData = QString::fromUtf8("C:\\a \"b\" & <c>, \xC3\xBC");
    const bool application = (testing_support::ensureWidgetApplication(), true);  // before any widget
    DocumentTextControl control;
    int32_t id = 0;
};

TEST_F(LinkField, TheFieldAtTheCaretHoldsTheNextCharacter) {
    ASSERT_NE(id, 0);
    EXPECT_EQ(control.toPlainText(), "abLINKcd");
    const struct {
        int position;
        int32_t field;
    } cases[] = {{1, 0}, {2, id}, {5, id}, {6, 0}};
    for (const auto& c : cases) {
        moveCaret(c.position);
        EXPECT_EQ(control.FieldIdAtCaret(), c.field) << "caret at " << c.position;
        EXPECT_EQ(control.FieldAtCaret().has_value(), c.field != 0) << "caret at " << c.position;
    }
    moveCaret(3);
    EXPECT_EQ(control.FieldAtCaret(), kData);
    EXPECT_EQ(control.InsertField("X"), 0) << "no field inside another";
    EXPECT_EQ(control.toPlainText(), "abLINKcd");
}

TEST_F(LinkField, TypingOrPastingAtEitherEdgeLeavesTheField) {
    moveCaret(6);
    QTest::keyClicks(&control, "xy");
    moveCaret(2);
    QTest::keyClicks(&control, "z");
    moveCaret(0);
    control.insertPlainText("p");
    moveCaret(8);
    control.insertPlainText("q");
    EXPECT_EQ(control.toPlainText(), "pabzLINKqxycd");
    control.SetCurrentField(control.NextField(0));
    EXPECT_EQ(control.CurrentField(), id);
    EXPECT_EQ(control.FieldText(), "LINK");
    EXPECT_EQ(control.FieldStart(), 4);
    EXPECT_EQ(control.FieldLength(), 4);
    EXPECT_EQ(control.NextField(id), 0);
}

TEST_F(LinkField, DeletingTheFieldKeepsItsText) {
    EXPECT_TRUE(control.DeleteField());
    EXPECT_EQ(control.toPlainText(), "abLINKcd");
    EXPECT_EQ(control.NextField(0), 0);
    moveCaret(3);
    EXPECT_EQ(control.FieldIdAtCaret(), 0);
    EXPECT_FALSE(control.DeleteField());
}

TEST_F(LinkField, AttributesAndTextChangeInPlaceAndIdsStay) {
    moveCaret(0);
    const int32_t first = control.InsertField("first");
    control.SetCurrentField(id);
    control.SetFieldType(documents::kLinkFieldType);
    control.SetFieldEditAttribute(1);
    control.SetFieldText("NEW TEXT");
    EXPECT_EQ(control.toPlainText(), "firstabNEW TEXTcd");
    EXPECT_EQ(control.FieldData(), kData);
    EXPECT_EQ(control.FieldType(), documents::kLinkFieldType);
    EXPECT_EQ(control.FieldEditAttribute(), 1);
    EXPECT_EQ(control.NextField(0), first);
    EXPECT_EQ(control.NextField(first), id);
    control.SetCurrentField(first);
    control.DeleteField();
    moveCaret(0);
    EXPECT_NE(control.InsertField("again"), first) << "a deleted field's id is not given again";
}

TEST_F(LinkField, TheHandShowsOverTheFieldAndALeftClickReportsItsData) {
    QSignalSpy clicked(&control, &DocumentTextControl::linkClicked);
    QTest::mouseMove(control.viewport(), pointOf(3));
    EXPECT_EQ(control.viewport()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(control.viewport(), pointOf(0));
    EXPECT_EQ(control.viewport()->cursor().shape(), Qt::IBeamCursor);

    QTest::mouseClick(control.viewport(), Qt::LeftButton, {}, pointOf(0));
    QTest::mouseClick(control.viewport(), Qt::RightButton, {}, pointOf(3));
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(control.viewport(), Qt::LeftButton, {}, pointOf(4));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toString(), kData);
}

} // namespace
} // namespace document_text_fields_test
