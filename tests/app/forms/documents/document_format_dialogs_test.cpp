// The formatting dialogs through the real windows, as a table: each preset
// from the caret's formats, Ok giving the edited values to the control, and
// Cancel after the same edits changing nothing.

#include "app/forms/documents/frmDocumentBullets.h"
#include "app/forms/documents/frmDocumentCharacter.h"
#include "app/forms/documents/frmDocumentFrame.h"
#include "app/forms/documents/frmDocumentParagraph.h"
#include "app/forms/documents/frmDocumentStyles.h"
#include "app/forms/documents/frmDocumentTabs.h"
#include "app/forms/documents/ruler_measure.h"

#include "tests/app/forms/documents/document_dialog_fixture.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextDocument>
#include <QTextList>

namespace document_format_dialogs_test {

using documents::DocumentDialog;
using documents::DocumentTextControl;

using Edit = std::function<void(DocumentDialog&)>;

// A step on the dialog as its own class.
template <class Dialog>
Edit as(std::function<void(Dialog&)> step) {
    // Rows of the table open different dialog classes, so this wraps a step for one class as an
    // Edit that takes the common base. The ASSERT returns from this lambda alone: with another
    // class on the screen the step is skipped and the failure recorded, while the calling test
    // goes on.
    return [step](DocumentDialog& dialog) {
        auto* typed = qobject_cast<Dialog*>(&dialog);
        ASSERT_NE(typed, nullptr) << dialog.objectName().toStdString();
        step(*typed);
    };
}

// QTextCursor::charFormat gives the format of the character before the position, or of the one
// after it at the start of a paragraph that has text. In "plain bold" position 8 therefore reads
// the letter at index 7, inside "bold".
QTextCharFormat charAt(DocumentTextControl& control, int position) {
    QTextCursor cursor(control.document());
    cursor.setPosition(position);
    return cursor.charFormat();
}

// A position anywhere in the paragraph will do, its closing line break included. In "one\ntwo"
// positions 0 to 3 give the first paragraph and 4 to 7 the second.
QTextBlockFormat blockAt(DocumentTextControl& control, int position) {
    return control.document()->findBlock(position).blockFormat();
}

// The first text frame of the text.
QTextFrameFormat frameFormat(DocumentTextControl& control) {
    // The text must hold a frame: value(0) of an empty list is a null pointer, which is followed
    // here. Callers that are not sure ask childFrames() first.
    return control.document()->rootFrame()->childFrames().value(0)->frameFormat();
}

// One row of the table. The Ok test runs prepare, open, checkPreset, edit and checkApplied in that
// order; the Cancel test uses prepare, open and edit. The rows share one control within a test, so
// prepare has to replace whatever text the row before left behind.
struct FormatCase {
    const char* name;
    // Gives the control its text and formats and places the caret.
    std::function<void(DocumentTextControl&)> prepare;
    // A pointer to the member function that opens the dialog. The tests hand it to show along with
    // the step to carry out on the dialog.
    void (DocumentTextControl::*open)();
    Edit checkPreset;
    Edit edit;
    // Runs after the dialog has closed, and reads the document or the control rather than the
    // dialog's fields.
    std::function<void(DocumentTextControl&)> checkApplied;
};

// The first setPosition moves both ends of the selection and the second, with KeepAnchor, just the
// caret's end. Equal arguments thus give a caret without a selection. The cursor is a copy, so the
// control sees nothing of this until setTextCursor.
void selectRange(DocumentTextControl& control, int anchor, int position) {
    QTextCursor cursor = control.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    control.setTextCursor(cursor);
}

// Positions in the rows count a line break as one character. The document's formats hold pixels at
// 96 to the inch, frame specs hold twips at 1440 to the inch, and the dialogs show inches,
// centimetres or points, so most expected numbers below are conversions between these.
const FormatCase kCases[] = {
    {"character",
     [](DocumentTextControl& control) {
         control.setPlainText("plain bold");
         // Characters 6 to 10 are the word "bold"; "plain " stays outside, so that the last check
         // can tell whether the change spilled over.
         selectRange(control, 6, 10);
         QTextCharFormat format;
         format.setFontWeight(QFont::Bold);
         format.setFontPointSize(14);
         control.mergeCurrentCharFormat(format);
     },
     &DocumentTextControl::ShowCharactersDialog,
     as<documents::frmDocumentCharacter>([](documents::frmDocumentCharacter& dialog) {
         EXPECT_TRUE(dialog.chkBold->isChecked());
         EXPECT_FALSE(dialog.chkItalic->isChecked());
         EXPECT_EQ(dialog.cboSize->currentText(), "14");
         // Index 0 is the normal position and index 1 superscript, as the edit and its check below
         // show.
         EXPECT_TRUE(dialog.optPosition[0]->isChecked());
         EXPECT_FALSE(dialog.Colour().isValid()) << "the text has no colour of its own";
     }),
     as<documents::frmDocumentCharacter>([](documents::frmDocumentCharacter& dialog) {
         // Each value differs from the preset, so a field that Ok failed to pass on would show up
         // in the checks.
         dialog.chkBold->setChecked(false);
         dialog.chkItalic->setChecked(true);
         dialog.chkUnderline->setChecked(true);
         dialog.chkStrikeout->setChecked(true);
         dialog.cboSize->setCurrentText("20");
         dialog.optPosition[1]->setChecked(true);
         dialog.SetColour(QColor(200, 0, 0));
     }),
     [](DocumentTextControl& control) {
         // Position 8 lies within the selection. Position 3, read at the end, is the "a" of
         // "plain".
         const QTextCharFormat bold = charAt(control, 8);
         EXPECT_EQ(bold.fontWeight(), QFont::Normal);
         EXPECT_TRUE(bold.fontItalic());
         EXPECT_TRUE(bold.fontUnderline());
         EXPECT_TRUE(bold.fontStrikeOut());
         EXPECT_EQ(bold.fontPointSize(), 20);
         EXPECT_EQ(bold.verticalAlignment(), QTextCharFormat::AlignSuperScript);
         EXPECT_EQ(bold.foreground().color(), QColor(200, 0, 0));
         EXPECT_FALSE(charAt(control, 3).fontItalic()) << "outside the selection";
     }},
    {"paragraph",
     [](DocumentTextControl& control) {
         control.setPlainText("one\ntwo");
         // Position 5 is inside "two", which starts at 4. With no selection the merge below
         // formats that paragraph alone, and so must the dialog.
         selectRange(control, 5, 5);
         QTextBlockFormat format;
         format.setLeftMargin(48);  // half an inch
         format.setAlignment(Qt::AlignRight);
         control.textCursor().mergeBlockFormat(format);
     },
     &DocumentTextControl::ShowParagraphDialog,
     as<documents::frmDocumentParagraph>([](documents::frmDocumentParagraph& dialog) {
         EXPECT_EQ(dialog.cboAlignment->currentText(), "Right");
         EXPECT_DOUBLE_EQ(dialog.txtIndent[0]->value(), 0.5);
         EXPECT_EQ(dialog.txtIndent[0]->suffix(), " in");
         // The prepared format sets no line height; the dialog shows this as 100 percent.
         EXPECT_EQ(dialog.txtLineSpacing->value(), 100);
     }),
     as<documents::frmDocumentParagraph>([](documents::frmDocumentParagraph& dialog) {
         dialog.cboAlignment->setCurrentIndex(1);
         // The three indents are left, right and first line, in inches: 1, 0.5 and 0.25 become 96,
         // 48 and 24 pixels. The two spacings are in points, 72 to the inch, so 6 and 12 become 8
         // and 16 pixels.
         dialog.txtIndent[0]->setValue(1);
         dialog.txtIndent[1]->setValue(0.5);
         dialog.txtIndent[2]->setValue(0.25);
         dialog.txtSpacing[0]->setValue(6);
         dialog.txtSpacing[1]->setValue(12);
         dialog.txtLineSpacing->setValue(150);
     }),
     [](DocumentTextControl& control) {
         const QTextBlockFormat two = blockAt(control, 5);
         // The mask drops the vertical flags that an alignment can also carry, leaving the
         // horizontal part to compare.
         EXPECT_EQ(two.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
         EXPECT_DOUBLE_EQ(two.leftMargin(), 96);
         EXPECT_DOUBLE_EQ(two.rightMargin(), 48);
         EXPECT_DOUBLE_EQ(two.textIndent(), 24);
         EXPECT_DOUBLE_EQ(two.topMargin(), 8);  // 6 pt
         EXPECT_DOUBLE_EQ(two.bottomMargin(), 16);
         EXPECT_EQ(two.lineHeightType(), QTextBlockFormat::ProportionalHeight);
         EXPECT_DOUBLE_EQ(two.lineHeight(), 150);
         EXPECT_DOUBLE_EQ(blockAt(control, 0).leftMargin(), 0) << "the paragraph before";
     }},
    {"a hanging indent",
     [](DocumentTextControl& control) {
         control.setPlainText("one");
         QTextBlockFormat format;
         format.setLeftMargin(36);  // three eighths of an inch
         // A negative first line indent as large as the left margin puts the first line back at 0
         // while the following lines start at 36.
         format.setTextIndent(-36);
         control.textCursor().mergeBlockFormat(format);
     },
     &DocumentTextControl::ShowParagraphDialog,
     as<documents::frmDocumentParagraph>([](documents::frmDocumentParagraph& dialog) {
         // 36 / 96 is 0.375, which a field of two decimals cannot hold. Rounding moves it by
         // 0.005, inside the tolerance of 0.01.
         EXPECT_NEAR(dialog.txtIndent[2]->value(), -0.375, 0.01) << "the first line shown hanging, to two decimals";
     }),
     as<documents::frmDocumentParagraph>([](documents::frmDocumentParagraph& dialog) {
         // Half an inch both ways gives 48 and -48 pixels. These divide evenly, so the checks can
         // be exact where the preset's could not.
         dialog.txtIndent[0]->setValue(0.5);
         dialog.txtIndent[2]->setValue(-0.5);
     }),
     [](DocumentTextControl& control) {
         EXPECT_DOUBLE_EQ(blockAt(control, 0).leftMargin(), 48);
         EXPECT_DOUBLE_EQ(blockAt(control, 0).textIndent(), -48);
     }},
    {"paragraph in centimetres",
     [](DocumentTextControl& control) {
         control.setPlainText("one");
         // The unit belongs to the control and not to its text. Both loops set it back to inches
         // after the row, or later rows would have their inches read as centimetres.
         control.SetRulerUnit(documents::kRulerCentimetres);
     },
     &DocumentTextControl::ShowParagraphDialog,
     as<documents::frmDocumentParagraph>([](documents::frmDocumentParagraph& dialog) {
         EXPECT_EQ(dialog.txtIndent[0]->suffix(), " cm");
     }),
     as<documents::frmDocumentParagraph>([](documents::frmDocumentParagraph& dialog) {
         // 2.54 cm is one inch and so 96 pixels, with no rounding to hide a wrong factor.
         dialog.txtIndent[0]->setValue(2.54);
         dialog.txtIndent[2]->setValue(1);
     }),
     [](DocumentTextControl& control) {
         EXPECT_DOUBLE_EQ(blockAt(control, 0).leftMargin(), 96);
         // 1 cm is 566.9 twips, taken as 567 whole twips; at 15 twips to the pixel that is 37.8
         // pixels. Converting straight from centimetres to pixels would give 37.795 and fail the
         // comparison.
         EXPECT_DOUBLE_EQ(blockAt(control, 0).textIndent(), 567 / 15.0);
     }},
    {"tabs",
     [](DocumentTextControl& control) {
         control.setPlainText("a\tb");
         QTextBlockFormat format;
         // 96 pixels is one inch, listed as "1.00 in" before the alignment's name.
         format.setTabPositions({QTextOption::Tab(96, QTextOption::LeftTab)});
         control.textCursor().mergeBlockFormat(format);
     },
     &DocumentTextControl::ShowTabsDialog,
     as<documents::frmDocumentTabs>([](documents::frmDocumentTabs& dialog) {
         ASSERT_EQ(dialog.lstTabs->count(), 1);
         EXPECT_EQ(dialog.lstTabs->item(0)->text(), "1.00 in  Left");
     }),
     as<documents::frmDocumentTabs>([](documents::frmDocumentTabs& dialog) {
         // Starting from the stop at 1.00, this adds one at 2.00 and one at 0.50, then sets 2.00
         // again with another alignment. Setting a place already listed must replace its entry, so
         // the count is three and not four.
         dialog.txtPosition->setValue(2);
         dialog.optAlignment[2]->setChecked(true);
         dialog.cmdSet->click();
         dialog.txtPosition->setValue(0.5);
         dialog.optAlignment[3]->setChecked(true);
         dialog.cmdSet->click();
         dialog.txtPosition->setValue(2);
         dialog.optAlignment[1]->setChecked(true);
         dialog.cmdSet->click();  // the same place: the new alignment
         ASSERT_EQ(dialog.lstTabs->count(), 3);
         EXPECT_EQ(dialog.lstTabs->item(0)->text(), "0.50 in  Decimal");
         EXPECT_EQ(dialog.lstTabs->item(2)->text(), "2.00 in  Center");
         // The list is kept in order of position: 0.50, 1.00, 2.00. Row 1 is the stop the text
         // came with, and clearing it leaves the two set here.
         dialog.lstTabs->setCurrentRow(1);
         dialog.cmdClear->click();
     }),
     [](DocumentTextControl& control) {
         const QList<QTextOption::Tab> tabs = blockAt(control, 0).tabPositions();
         ASSERT_EQ(tabs.size(), 2);
         // 0.50 and 2.00 inches are 48 and 192 pixels. Qt has no decimal type of its own; the
         // dialog's "Decimal" is stored as a DelimiterTab.
         EXPECT_DOUBLE_EQ(tabs[0].position, 48);
         EXPECT_EQ(tabs[0].type, QTextOption::DelimiterTab);
         EXPECT_DOUBLE_EQ(tabs[1].position, 192);
         EXPECT_EQ(tabs[1].type, QTextOption::CenterTab);
     }},
    {"styles",
     [](DocumentTextControl& control) { control.setPlainText("Title\nbody"); },
     &DocumentTextControl::ShowStylesDialog,
     as<documents::frmDocumentStyles>([](documents::frmDocumentStyles& dialog) {
         // The caret is at the start after setPlainText, so the dialog speaks for "Title", an
         // ordinary paragraph so far.
         EXPECT_EQ(dialog.lstStyles->currentItem()->text(), "Normal");
     }),
     as<documents::frmDocumentStyles>([](documents::frmDocumentStyles& dialog) { dialog.lstStyles->setCurrentRow(2); }),
     [](DocumentTextControl& control) {
         EXPECT_EQ(blockAt(control, 0).headingLevel(), 2);
         EXPECT_EQ(charAt(control, 3).fontWeight(), QFont::Bold);
         // The heading's size is held as a relative step, not as a number of points, which is why
         // the property is read directly instead of fontPointSize.
         EXPECT_EQ(charAt(control, 3).intProperty(QTextFormat::FontSizeAdjustment), 2);
         // "body" starts at 6, so positions 7 and 8 are both inside it. The style must stop at the
         // caret's paragraph.
         EXPECT_EQ(blockAt(control, 7).headingLevel(), 0);
         EXPECT_EQ(charAt(control, 8).fontWeight(), QFont::Normal);
         EXPECT_TRUE(control.toHtml().contains("<h2")) << "the file keeps the heading";
     }},
    {"bullets",
     [](DocumentTextControl& control) {
         control.setPlainText("a\nb\nc");
         // "a", "b" and "c" start at 0, 2 and 4. A selection from 0 to 3 ends just after "b" and
         // leaves "c" out of the list.
         selectRange(control, 0, 3);
         control.textCursor().createList(QTextListFormat::ListLowerRoman);
     },
     &DocumentTextControl::ShowBulletAttributesDialog,
     as<documents::frmDocumentBullets>([](documents::frmDocumentBullets& dialog) {
         // The list types are 0 for bullets, 1 for numbers and 2 for none, as this row and
         // "bullets none" use them. The bullet choice is disabled while numbers are chosen.
         EXPECT_TRUE(dialog.optListType[1]->isChecked());
         EXPECT_EQ(dialog.cboNumber->currentText(), "i, ii, iii");
         EXPECT_FALSE(dialog.cboBullet->isEnabled());
         EXPECT_EQ(dialog.txtIndent->value(), 1);
     }),
     as<documents::frmDocumentBullets>([](documents::frmDocumentBullets& dialog) {
         dialog.optListType[0]->setChecked(true);
         // Index 2 of the bullets is the square. Changing type and level together must keep both
         // items in one list, hence the count of 2 below.
         dialog.cboBullet->setCurrentIndex(2);
         dialog.txtIndent->setValue(2);
     }),
     [](DocumentTextControl& control) {
         const QTextList* list = control.document()->findBlock(2).textList();
         ASSERT_NE(list, nullptr);
         EXPECT_EQ(list->format().style(), QTextListFormat::ListSquare);
         EXPECT_EQ(list->format().indent(), 2);
         EXPECT_EQ(list->count(), 2);
         EXPECT_EQ(control.document()->findBlock(4).textList(), nullptr) << "the paragraph after";
     }},
    {"bullets: the level of the caret's item alone",
     [](DocumentTextControl& control) {
         control.setPlainText("one\ntwo\nthree");
         selectRange(control, 0, 13);
         control.textCursor().createList(QTextListFormat::ListDecimal);
         // The list is made over the whole text, 0 to 13, and then the selection is dropped for a
         // caret in "two". The dialog's changes are now meant for that item alone.
         selectRange(control, 5, 5);
     },
     &DocumentTextControl::ShowBulletAttributesDialog,
     as<documents::frmDocumentBullets>([](documents::frmDocumentBullets& dialog) {
         EXPECT_EQ(dialog.txtIndent->value(), 1);
     }),
     as<documents::frmDocumentBullets>([](documents::frmDocumentBullets& dialog) {
         // Index 1 of the numbering gives letters, so the moved item starts its own list with
         // "a.".
         dialog.cboNumber->setCurrentIndex(1);
         dialog.txtIndent->setValue(2);
     }),
     [](DocumentTextControl& control) {
         const QTextDocument& text = *control.document();
         const QTextList* outer = text.findBlock(0).textList();
         const QTextList* inner = text.findBlock(5).textList();
         ASSERT_NE(outer, nullptr);
         ASSERT_NE(inner, nullptr);
         // An item's level belongs to its list's format. Moving one item a level deeper therefore
         // needs a second list; setting the indent on the shared one would move "one" and "three"
         // too.
         EXPECT_NE(inner, outer);
         EXPECT_EQ(outer->format().indent(), 1);
         EXPECT_EQ(inner->format().indent(), 2);
         EXPECT_EQ(inner->itemText(text.findBlock(5)), "a.");
         EXPECT_EQ(text.findBlock(9).textList(), outer);
         // "three" is now the second item of the outer list, since "two" no longer counts in it.
         EXPECT_EQ(outer->itemText(text.findBlock(9)), "2.") << "the others keep their numbers";
     }},
    {"bullets: an item back to the level of the one before",
     [](DocumentTextControl& control) {
         control.setPlainText("one\ntwo\nthree");
         selectRange(control, 0, 4);
         control.textCursor().createList(QTextListFormat::ListDecimal);
         // The second createList takes "two" and "three" out of the first list. "one" is then
         // alone at level 1 and the other two are at level 2; the selection made last lies within
         // "two".
         selectRange(control, 4, 13);
         QTextListFormat inner;
         inner.setStyle(QTextListFormat::ListDecimal);
         inner.setIndent(2);
         control.textCursor().createList(inner);
         selectRange(control, 4, 6);
     },
     &DocumentTextControl::ShowBulletAttributesDialog,
     as<documents::frmDocumentBullets>([](documents::frmDocumentBullets& dialog) {
         EXPECT_EQ(dialog.txtIndent->value(), 2);
     }),
     as<documents::frmDocumentBullets>([](documents::frmDocumentBullets& dialog) { dialog.txtIndent->setValue(1); }),
     [](DocumentTextControl& control) {
         const QTextDocument& text = *control.document();
         const QTextList* outer = text.findBlock(0).textList();
         ASSERT_NE(outer, nullptr);
         // The item must join the very list that "one" is in. A new list at level 1 would look
         // alike but start again at "1.".
         EXPECT_EQ(text.findBlock(4).textList(), outer);
         EXPECT_EQ(outer->itemText(text.findBlock(4)), "2.") << "it goes on with the list before it";
         ASSERT_NE(text.findBlock(9).textList(), nullptr);
         EXPECT_EQ(text.findBlock(9).textList()->format().indent(), 2) << "the item after keeps its level";
     }},
    {"bullets none",
     [](DocumentTextControl& control) {
         control.setPlainText("a\nb");
         selectRange(control, 0, 3);
         control.textCursor().createList(QTextListFormat::ListDisc);
     },
     &DocumentTextControl::ShowBulletAttributesDialog,
     as<documents::frmDocumentBullets>([](documents::frmDocumentBullets& dialog) {
         EXPECT_TRUE(dialog.optListType[0]->isChecked());
         EXPECT_EQ(dialog.cboBullet->currentText(), "Disc");
     }),
     as<documents::frmDocumentBullets>([](documents::frmDocumentBullets& dialog) { dialog.optListType[2]->setChecked(true); }),
     [](DocumentTextControl& control) {
         EXPECT_EQ(control.document()->findBlock(0).textList(), nullptr);
         EXPECT_EQ(control.document()->findBlock(2).textList(), nullptr);
         // A paragraph taken out of its list must not keep an indent of its own in place of the
         // list's.
         EXPECT_EQ(blockAt(control, 2).indent(), 0);
     }},
    {"text frame",
     [](DocumentTextControl& control) {
         control.setPlainText("before");
         documents::TextFrameSpec frame;
         // Position 6 is the end of "before". The sizes are in twips: 1440 is the 1 inch and 720
         // the 0.5 inch that the dialog is expected to show.
         frame.position = 6;
         frame.width = 1440;
         frame.height = 720;
         frame.bottomDistance = 180;
         control.InsertTextFrameWith(frame);
     },
     &DocumentTextControl::ShowTextFramesDialog,
     as<documents::frmDocumentFrame>([](documents::frmDocumentFrame& dialog) {
         EXPECT_DOUBLE_EQ(dialog.txtWidth->value(), 1);
         EXPECT_DOUBLE_EQ(dialog.txtHeight->value(), 0.5);
         // Index 3 is the bottom distance. 180 twips is 0.125 inch, which two decimals could not
         // show exactly, so the check asks for the twips behind the field.
         EXPECT_EQ(dialog.txtDistance[3]->twips(), 180);
         EXPECT_EQ(dialog.cboAlignment->currentText(), "Left");
         EXPECT_EQ(dialog.cboWrap->currentText(), "Beside the frame");
     }),
     as<documents::frmDocumentFrame>([](documents::frmDocumentFrame& dialog) {
         dialog.txtWidth->setValue(2);
         // The list's index is not the stored value: index 1 comes back as alignment 2. For the
         // wrapping below, index 1 is stored as 1.
         dialog.cboAlignment->setCurrentIndex(1);
         dialog.cboWrap->setCurrentIndex(1);
         dialog.txtDistance[0]->setValue(0.25);
         dialog.txtBorder->setValue(1.5);
     }),
     [](DocumentTextControl& control) {
         // The result is empty when the caret is outside a text frame, so this also shows that
         // applying the edits left the caret in the frame.
         const std::optional<documents::TextFrameSpec> frame = control.TextFrameAtCaret();
         ASSERT_TRUE(frame.has_value());
         EXPECT_EQ(frame->width, 2880);
         EXPECT_EQ(frame->height, 720) << "left alone";
         EXPECT_EQ(frame->alignment, 2);
         EXPECT_EQ(frame->wrapMode, 1);
         // 0.25 inch is 360 twips. The top distance was set neither in prepare nor in the edit and
         // has to come through Ok unchanged.
         EXPECT_EQ(frame->leftDistance, 360);
         EXPECT_EQ(frame->topDistance, 100);
         EXPECT_EQ(frame->bottomDistance, 180);
         // A border of 1.5 points is 2 pixels at 96 to the inch.
         EXPECT_DOUBLE_EQ(frameFormat(control).border(), 2);
     }},
};

// The empty class gives these tests a suite name of their own; the control, the recorded messages
// and the helpers come from the base.
class DocumentFormatDialogsTest : public document_dialog_fixture::DocumentDialogTest {};

// Runs the rows one after another on the same control. Presets are checked before the edits
// overwrite the fields, and the text after show has returned.
TEST_F(DocumentFormatDialogsTest, EachDialogStartsFromTheCaretsFormatsAndOkGivesTheEditsToTheText) {
    for (const FormatCase& row : kCases) {
        SCOPED_TRACE(row.name);
        row.prepare(control());
        show<DocumentDialog>(row.open, [&row](DocumentDialog& dialog) {
            row.checkPreset(dialog);
            row.edit(dialog);
            dialog.cmdOk->click();
            EXPECT_FALSE(dialog.isVisible());
        });
        row.checkApplied(control());
        control().SetRulerUnit(documents::kRulerInches);
    }
    // Checked once after the loop, as none of the rows' edits may raise a message.
    EXPECT_TRUE(m_messages.requests().empty());
}

// Takes a picture of the text before the dialog opens and compares it after Cancel. The presets
// are left to the test above.
TEST_F(DocumentFormatDialogsTest, CancelAfterTheSameEditsChangesNothing) {
    for (const FormatCase& row : kCases) {
        SCOPED_TRACE(row.name);
        row.prepare(control());
        const QString html = control().toHtml();
        // The frame's format is compared separately from the HTML. Rows without a frame get an
        // empty format here, because frameFormat needs a frame to read.
        const QTextFrameFormat frame = control().document()->rootFrame()->childFrames().isEmpty()
                                           ? QTextFrameFormat()
                                           : frameFormat(control());
        // An edit that was applied and then taken back could leave the same HTML, but it would
        // change the number of undo steps.
        const int undoSteps = control().document()->availableUndoSteps();
        show<DocumentDialog>(row.open, [&row](DocumentDialog& dialog) {
            row.edit(dialog);
            dialog.cmdCancel->click();
        });
        EXPECT_EQ(control().toHtml(), html);
        EXPECT_EQ(control().document()->availableUndoSteps(), undoSteps);
        if (!control().document()->rootFrame()->childFrames().isEmpty()) {
            EXPECT_EQ(frameFormat(control()), frame);
        }
        control().SetRulerUnit(documents::kRulerInches);
    }
}

// The steps are queued before the dialog opens, as ShowCharactersDialog returns only when it is
// closed. Control passes from the character dialog to the colour dialog and back.
TEST_F(DocumentFormatDialogsTest, TheCharacterColourComesFromTheColourDialogAndABadSizeIsRefused) {
    setText("red");
    caretAt(3, 0);
    testing_support::ModalScript script;
    script.then<documents::frmDocumentCharacter>([](documents::frmDocumentCharacter& dialog) {
        dialog.cboSize->setCurrentText("big");
        dialog.cmdOk->click();
        EXPECT_TRUE(dialog.isVisible()) << "a size that is no number keeps the dialog open";
        dialog.cboSize->setCurrentText("11");
        // The click is posted to the event loop so that this step ends before the colour dialog
        // opens. Clicked directly, the button would open it from inside this step.
        QTimer::singleShot(0, dialog.cmdColor, &QPushButton::click);
    });
    script.then<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0, 0, 200));
        dialog.accept();
    });
    script.then<documents::frmDocumentCharacter>([](documents::frmDocumentCharacter& dialog) {
        EXPECT_EQ(dialog.Colour(), QColor(0, 0, 200));
        EXPECT_EQ(dialog.picColor->palette().color(QPalette::Window), QColor(0, 0, 200));
        dialog.cmdOk->click();
    });
    script.runGuarded([this] { control().ShowCharactersDialog(); });
    EXPECT_EQ(charAt(control(), 2).foreground().color(), QColor(0, 0, 200));
    EXPECT_EQ(charAt(control(), 2).fontPointSize(), 11);
    // One message for the whole run: "big" was refused, and the second Ok with 11 passed without
    // another.
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(lastMessage(), "The size must be a number of points from 1 to 1638.");
}

// The selection mixes bold at 20 points with plain text of no set size. Ok may write just what was
// changed in the dialog, or one part's weight and size would be spread over the other.
TEST_F(DocumentFormatDialogsTest, ACharacterChangeLeavesTheSelectionsOtherMixedFormats) {
    setText("bold plain");
    caretAt(4, 0);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontPointSize(20);
    control().mergeCurrentCharFormat(bold);
    // The selection is widened from the first four letters to the whole text before the dialog
    // opens.
    caretAt(10, 0);
    show<documents::frmDocumentCharacter>(&DocumentTextControl::ShowCharactersDialog,
                                          [](documents::frmDocumentCharacter& dialog) {
                                              dialog.chkItalic->setChecked(true);
                                              dialog.cmdOk->click();
                                          });
    EXPECT_TRUE(charAt(control(), 2).fontItalic());
    EXPECT_TRUE(charAt(control(), 8).fontItalic());
    EXPECT_EQ(charAt(control(), 2).fontWeight(), QFont::Bold);
    EXPECT_EQ(charAt(control(), 2).fontPointSize(), 20);
    EXPECT_EQ(charAt(control(), 8).fontWeight(), QFont::Normal);
    // Asks for the property, not its value: a size written from the dialog's field would be a
    // change even if the text looked the same.
    EXPECT_FALSE(charAt(control(), 8).hasProperty(QTextFormat::FontPointSize));
}

TEST_F(DocumentFormatDialogsTest, AParagraphChangeLeavesTheOtherParagraphsTheirOwnIndents) {
    setText("one\ntwo");
    QTextBlockFormat indented;
    indented.setLeftMargin(48);
    // This separate cursor formats "two" without moving the control's caret or selection.
    QTextCursor(control().document()->findBlock(4)).mergeBlockFormat(indented);
    // The selection runs from "one" into "two", whose left margins are 0 and 48.
    caretAt(6, 0);
    show<documents::frmDocumentParagraph>(&DocumentTextControl::ShowParagraphDialog,
                                          [](documents::frmDocumentParagraph& dialog) {
                                              dialog.cboAlignment->setCurrentIndex(2);
                                              dialog.cmdOk->click();
                                          });
    EXPECT_EQ(blockAt(control(), 0).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(blockAt(control(), 5).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_DOUBLE_EQ(blockAt(control(), 5).leftMargin(), 48);
    // The dialog shows an unset line height as 100, and an untouched 100 must not be written back
    // as a property.
    EXPECT_FALSE(blockAt(control(), 0).hasProperty(QTextFormat::LineHeightType)) << "single spacing stays unset";
}

TEST_F(DocumentFormatDialogsTest, ReturnInAFieldAppliesAndEscapeLeavesTheTextAsItWas) {
    setText("one");
    // Builds a step that sets the left indent and then presses the key in that same field. The
    // spin box has to let Return and Escape through to the dialog, which closes for both.
    const auto typeIndent = [](double inches, Qt::Key key) {
        return [inches, key](documents::frmDocumentParagraph& dialog) {
            dialog.txtIndent[0]->setFocus();
            dialog.txtIndent[0]->setValue(inches);
            QTest::keyClick(dialog.txtIndent[0], key);
            EXPECT_FALSE(dialog.isVisible());
        };
    };
    show<documents::frmDocumentParagraph>(&DocumentTextControl::ShowParagraphDialog, typeIndent(1, Qt::Key_Return));
    EXPECT_DOUBLE_EQ(blockAt(control(), 0).leftMargin(), 96);
    // Had Escape applied the 2 inches, the margin would be 192. It stays at the 96 from the step
    // before.
    show<documents::frmDocumentParagraph>(&DocumentTextControl::ShowParagraphDialog, typeIndent(2, Qt::Key_Escape));
    EXPECT_DOUBLE_EQ(blockAt(control(), 0).leftMargin(), 96);
}

TEST_F(DocumentFormatDialogsTest, TheTextFrameDialogNeedsTheCaretInATextFrame) {
    setText("no frame");
    // Called without a script to answer a dialog: outside a frame the function gives its message
    // and returns.
    control().ShowTextFramesDialog();
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(lastMessage(), "Place the caret in a text frame to set its attributes.");
    QTextCursor cursor = control().textCursor();
    // insertTable moves the cursor into the first cell, and setTextCursor brings the control's
    // caret there. A QTextTable is also a QTextFrame, so looking for just any frame around the
    // caret would accept the table.
    cursor.insertTable(1, 1);
    control().setTextCursor(cursor);
    control().ShowTextFramesDialog();
    EXPECT_EQ(m_messages.requests().size(), 2u) << "a table is no text frame";
}

} // namespace document_format_dialogs_test
