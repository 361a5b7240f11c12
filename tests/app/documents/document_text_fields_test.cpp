/*
 * Exercises fields, which are marked stretches of text inside the control that carry an id, data,
 * a type and an edit attribute. The fixture puts one field into a short text. The tests then look
 * it up by caret, by id or by mouse position. Attribute calls act on the current field: inserting
 * a field makes it current, and choosing another by id redirects the calls that follow. The last
 * test builds its documents by hand, because it needs differently coloured text, pictures and a
 * link look around the field's edges.
 */
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/links/marked_fields.h"
#include "tests/support/widget_application.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <string>

// Its own namespace: the file is compiled in one unit with others.
namespace document_text_fields_test {
namespace {

using documents::DocumentTextControl;

// "ab|cd" with "LINK" inserted at the caret: "abLINKcd", the field at 2..5.
class LinkField : public ::testing::Test {
protected:
    void SetUp() override {
        // Size and visibility come first because the mouse tests need laid-out text with real
        // coordinates in the viewport.
        control.resize(400, 200);
        control.show();
        control.setPlainText("abcd");
        moveCaret(2);
        id = control.InsertField("LINK");
        // No field is chosen beforehand: the insertion above made the new field the current one,
        // and the data goes to it.
        control.SetFieldData(kData);
    }

    void moveCaret(int position) {
        // The cursor obtained here is a copy, so moving it changes nothing on screen until it is
        // handed back to the control.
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
        // The middle lies halfway between the caret's place before the character and its place
        // after it, which holds as long as both are on the same line.
        return QPoint((left.left() + control.cursorRect(cursor).left()) / 2, left.center().y());
    }

    // Backslash, quotes, ampersand, angle brackets and a letter outside ASCII would show it if the
    // data were escaped or re-encoded on its way in or out.
    const QString kData = QString::fromUtf8("C:\\a \"b\" & <c>, \xC3\xBC");
    // Members are initialised in the order of their declaration, so this must stay above the
    // control. The comma expression only gives the call a value that a member can hold.
    const bool application = (testing_support::ensureWidgetApplication(), true);  // before any widget
    DocumentTextControl control;
    int32_t id = 0;
};

TEST_F(LinkField, TheFieldAtTheCaretHoldsTheNextCharacter) {
    ASSERT_NE(id, 0);
    EXPECT_EQ(control.toPlainText(), "abLINKcd");
    // The field holds positions 2 to 5. A caret at 2 stands before "L" and is in the field, at 5
    // before "K" and still in it, at 6 before "c" and already outside.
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
    // The caret is inside the field here; the refusal is told by id 0, and the text must stay
    // unchanged as well.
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
    // The text grows in steps: "abLINKxycd", then "abzLINKxycd", then "pabzLINKxycd". The field
    // now ends at 8, where "q" goes, in front of the earlier "xy".
    EXPECT_EQ(control.toPlainText(), "pabzLINKqxycd");
    // Asking for the field after 0 starts the walk at the first field; asking after the last one
    // gives 0, which ends it.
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
    // The field was current when it was deleted and nothing has replaced it, so a second deletion
    // finds no field and reports false.
    EXPECT_FALSE(control.DeleteField());
}

TEST_F(LinkField, AttributesAndTextChangeInPlaceAndIdsStay) {
    moveCaret(0);
    const int32_t first = control.InsertField("first");
    // Inserting "first" made that field current, so the older one has to be chosen again before
    // its attributes change.
    control.SetCurrentField(id);
    control.SetFieldType(documents::kLinkFieldType);
    control.SetFieldEditAttribute(1);
    control.SetFieldText("NEW TEXT");
    EXPECT_EQ(control.toPlainText(), "firstabNEW TEXTcd");
    EXPECT_EQ(control.FieldData(), kData);
    EXPECT_EQ(control.FieldType(), documents::kLinkFieldType);
    EXPECT_EQ(control.FieldEditAttribute(), 1);
    // The walk follows the order in the text, not the order of creation: "first" was inserted
    // later but stands at the start.
    EXPECT_EQ(control.NextField(0), first);
    EXPECT_EQ(control.NextField(first), id);
    control.SetCurrentField(first);
    control.DeleteField();
    moveCaret(0);
    // Code that still holds the id of a deleted field must not reach a newer field through it.
    EXPECT_NE(control.InsertField("again"), first) << "a deleted field's id is not given again";
}

TEST_F(LinkField, TheHandShowsOverTheFieldAndALeftClickReportsItsData) {
    QSignalSpy clicked(&control, &DocumentTextControl::linkClicked);
    QTest::mouseMove(control.viewport(), pointOf(3));
    EXPECT_EQ(control.viewport()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(control.viewport(), pointOf(0));
    EXPECT_EQ(control.viewport()->cursor().shape(), Qt::IBeamCursor);

    // Both clicks that must stay silent come first: a left click outside the field and a right
    // click on it. The exact count afterwards then proves that one left click sends one signal.
    QTest::mouseClick(control.viewport(), Qt::LeftButton, {}, pointOf(0));
    QTest::mouseClick(control.viewport(), Qt::RightButton, {}, pointOf(3));
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(control.viewport(), Qt::LeftButton, {}, pointOf(4));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toString(), kData);
}

// Typing at a link's edge takes the colour and underline of the text around
// the link, which the link look covers, and the rest of the link's format:
// "#" in the text before the link stands for a picture.
TEST(LinkEdge, TypingThereTakesTheColourAndUnderlineOfTheTextAroundTheLink) {
    testing_support::ensureWidgetApplication();
    const struct {
        const char* name;
        const char* before;
        const char* after;
        bool caretBeforeTheLink;
        QColor typed;  // invalid: the document's own colour
    } cases[] = {
        {"after it, the text before it", "ab", "cd", false, Qt::red},
        {"after it, a picture between it and the text", "ab#", "cd", false, Qt::red},
        {"before it at its paragraph's start, the text after it", "", "cd", true, Qt::green},
        {"after it, alone in its paragraph", "", "", false, QColor()},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        DocumentTextControl control;
        QTextCursor cursor(control.document());
        QTextCharFormat red;
        red.setForeground(QColor(Qt::red));
        for (const char c : std::string(row.before)) {
            if (c == '#') {
                QImage picture(2, 2, QImage::Format_RGB32);
                picture.fill(Qt::blue);
                // The picture carries no red of its own, so the search for the surrounding colour
                // has to pass over it to the "b" before it.
                cursor.insertImage(picture);
            } else {
                cursor.insertText(QString(QChar(c)), red);
            }
        }
        QTextCharFormat link;
        link.setForeground(QColor(Qt::blue));
        link.setFontUnderline(true);
        // Bold stands for the rest of the link's format. Unlike blue and underline it is not part
        // of the link look, so the typed letter is expected to keep it.
        link.setFontWeight(QFont::Bold);
        cursor.setCharFormat(link);
        documents::InsertMarkedField(cursor, "LINK", {"www.example.com", documents::kLinkFieldType, 1});
        // The position has to be taken now, because inserting the text after the link moves this
        // cursor along.
        const int caret = row.caretBeforeTheLink ? 0 : cursor.position();
        QTextCharFormat green;
        green.setForeground(QColor(Qt::green));
        cursor.insertText(row.after, green);

        // The caret comes to the edge from elsewhere, as a user brings it.
        control.moveCursor(row.caretBeforeTheLink ? QTextCursor::End : QTextCursor::Start);
        cursor.setPosition(caret);
        control.setTextCursor(cursor);
        QTest::keyClicks(&control, "x");
        cursor.setPosition(caret + 1);
        // A cursor reports the format of the character before it, so one past the caret reads the
        // "x" just typed.
        const QTextCharFormat typed = cursor.charFormat();
        EXPECT_EQ(typed.intProperty(documents::kFieldIdProperty), 0);
        // For a link alone in its paragraph there is no neighbour to take a colour from, so the
        // letter must have no colour property at all rather than the link's blue.
        EXPECT_EQ(typed.hasProperty(QTextFormat::ForegroundBrush), row.typed.isValid());
        if (row.typed.isValid()) {
            EXPECT_EQ(typed.foreground().color().name().toStdString(), row.typed.name().toStdString());
        }
        EXPECT_FALSE(typed.fontUnderline());
        EXPECT_EQ(typed.fontWeight(), QFont::Bold);
    }
}

} // namespace
} // namespace document_text_fields_test
