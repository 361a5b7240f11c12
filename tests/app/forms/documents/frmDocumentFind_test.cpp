// The find and replace dialogs on a small text through the real windows:
// matches by case, whole words and direction, the not-found message, one
// replacement and all of them with their count, and a locked text.

#include "app/forms/documents/frmDocumentFind.h"

#include "tests/app/forms/documents/document_dialog_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace document_find_test {

using documents::DocumentTextControl;
using documents::frmDocumentFind;
using documents::frmDocumentReplace;

// Positions count from 0: "cat" starts at 4, "Cat" at 13, the one inside "scat" at 18 and the last
// at 23, and the text is 27 characters long. The expected starts below rest on these offsets: 13
// drops out when case must match, 18 when only whole words count.
constexpr char kText[] = "The cat sat. Cat scat; cat!";

class DocumentFindTest : public document_dialog_fixture::DocumentDialogTest {};

TEST_F(DocumentFindTest, FindNextWalksTheMatchesByTheOptionsAndSaysWhenNoneIsLeft) {
    const struct {
        const char* name;
        bool matchCase, wholeWord, up;
        int caret;
        // The starts are in visiting order, so the upward row begins with the caret at 27, behind
        // the last match, and lists 23, 13, 4.
        std::vector<int> starts;  // each Find Next's match, then not found
    } cases[] = {
        {"down, any case", false, false, false, 0, {4, 13, 18, 23}},
        {"match case", true, false, false, 0, {4, 18, 23}},
        {"whole words", false, true, false, 0, {4, 13, 23}},
        {"up from the end", false, true, true, 27, {23, 13, 4}},
    };
    for (const auto& row : cases) {
        setText(kText, row.caret);
        // Requests pile up over the rows, so each row measures against the count it started with
        // rather than against zero.
        const size_t messagesBefore = m_messages.requests().size();
        show<frmDocumentFind>(&DocumentTextControl::ShowFindDialog, [&](frmDocumentFind& dialog) {
            dialog.txtFind->setText("cat");
            dialog.chkMatchCase->setChecked(row.matchCase);
            dialog.chkWholeWord->setChecked(row.wholeWord);
            // Index 0 is the upward button and index 1 the downward one.
            dialog.optDirection[row.up ? 0 : 1]->setChecked(true);
            for (int start : row.starts) {
                click(dialog.cmdFindNext);
                EXPECT_EQ(control().textCursor().selectionStart(), start) << row.name;
                // The selection is lowered before comparing because a search that ignores case
                // also selects "Cat" at 13.
                EXPECT_EQ(selected().toLower(), "cat") << row.name;
            }
            EXPECT_EQ(m_messages.requests().size(), messagesBefore) << row.name;
            // This is one click more than there are matches. The search doesn't wrap round: after
            // 23 the downward search reports that nothing was found instead of returning to 4.
            click(dialog.cmdFindNext);
            EXPECT_TRUE(dialog.isVisible()) << row.name << ": finding keeps the dialog open";
            click(dialog.cmdCancel);
        });
        // An assertion that ends the test is used here, since without a new request lastMessage()
        // would not belong to this row.
        ASSERT_EQ(m_messages.requests().size(), messagesBefore + 1) << row.name;
        EXPECT_EQ(lastMessage(), "The search item \"cat\" was not found.") << row.name;
        EXPECT_EQ(control().textCursor().selectionStart(), row.starts.back()) << row.name << ": the last match stays";
        EXPECT_EQ(control().toPlainText(), kText) << row.name;
    }
}

TEST_F(DocumentFindTest, TheFindTextStartsAsTheSelectionAndFindNextNeedsOne) {
    setText(kText);
    // The selection spans 4 to 7, which is the first "cat", and the dialog is expected to take it
    // over as its find text.
    caretAt(7, 4);
    show<frmDocumentFind>(&DocumentTextControl::ShowFindDialog, [](frmDocumentFind& dialog) {
        EXPECT_EQ(dialog.txtFind->text(), "cat");
        EXPECT_TRUE(dialog.cmdFindNext->isEnabled());
        // Emptying the field must disable Find Next at once, without a click or a change of focus.
        dialog.txtFind->clear();
        EXPECT_FALSE(dialog.cmdFindNext->isEnabled());
        click(dialog.cmdCancel);
    });
}

TEST_F(DocumentFindTest, ReturnInTheTextFindsTheNextMatchAndEscapeCloses) {
    setText(kText);
    show<frmDocumentFind>(&DocumentTextControl::ShowFindDialog, [this](frmDocumentFind& dialog) {
        dialog.txtFind->setFocus();
        dialog.txtFind->setText("sat");
        // The key goes to the text field and not to the button, so this covers the keyboard route
        // to Find Next. The first "sat" starts at 8, and the dialog has to stay open for the
        // Escape that follows.
        QTest::keyClick(dialog.txtFind, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(control().textCursor().selectionStart(), 8);
        QTest::keyClick(dialog.txtFind, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
}

TEST_F(DocumentFindTest, ReplaceChangesTheSelectedMatchAndSelectsTheNext) {
    setText(kText);
    show<frmDocumentReplace>(&DocumentTextControl::ShowReplaceDialog, [this](frmDocumentReplace& dialog) {
        dialog.txtFind->setText("cat");
        dialog.txtReplace->setText("dog");
        dialog.chkWholeWord->setChecked(true);
        click(dialog.cmdReplace);  // nothing selected yet: finds the first
        EXPECT_EQ(control().toPlainText(), kText);
        EXPECT_EQ(control().textCursor().selectionStart(), 4);
        // Now "cat" at 4 is selected, so this click replaces it and moves on to 13. "dog" is as
        // long as "cat", which leaves the later offsets unchanged.
        click(dialog.cmdReplace);
        EXPECT_EQ(control().toPlainText(), "The dog sat. Cat scat; cat!");
        EXPECT_EQ(control().textCursor().selectionStart(), 13);
        click(dialog.cmdCancel);
    });
    // Both clicks had a match to go to, so neither the replacement nor the move to the next match
    // may raise a message.
    EXPECT_TRUE(m_messages.requests().empty());
}

// Each row gives the text and message expected after one Replace All, then takes everything back
// with a single undo. "cat" in any case occurs 4 times, counting the one in "scat", and the
// replacement goes in as typed, so "Cat" becomes "dog". Replacing "a" with "aa" must stop at 5,
// one for each original "a", which shows that inserted text is not searched again.
TEST_F(DocumentFindTest, ReplaceAllCountsItsReplacementsAsOneUndoStep) {
    const struct {
        const char* name;
        const char* find;
        const char* replacement;
        bool matchCase;
        const char* text;
        const char* message;
    } cases[] = {
        {"any case", "cat", "dog", false, "The dog sat. dog sdog; dog!", "4 replacements were made."},
        {"match case", "Cat", "Dog", true, "The cat sat. Dog scat; cat!", "1 replacement was made."},
        {"replacement holds the text", "a", "aa", false, "The caat saat. Caat scaat; caat!",
         "5 replacements were made."},
        {"no match", "cow", "dog", false, kText, "The search item \"cow\" was not found."},
    };
    for (const auto& row : cases) {
        setText(kText);
        // With the history emptied, the undo below can only take back the replacements. In the row
        // without a match it has nothing to undo, and the text must stay as it was.
        control().document()->clearUndoRedoStacks();
        show<frmDocumentReplace>(&DocumentTextControl::ShowReplaceDialog, [&row](frmDocumentReplace& dialog) {
            dialog.txtFind->setText(row.find);
            dialog.txtReplace->setText(row.replacement);
            dialog.chkMatchCase->setChecked(row.matchCase);
            click(dialog.cmdReplaceAll);
            click(dialog.cmdCancel);
        });
        EXPECT_EQ(control().toPlainText(), row.text) << row.name;
        EXPECT_EQ(lastMessage(), row.message) << row.name;
        control().undo();
        EXPECT_EQ(control().toPlainText(), kText) << row.name;
    }
}

TEST_F(DocumentFindTest, ALockedTextIsSearchedButNotReplaced) {
    setText(kText);
    control().SetEditMode(documents::kReadOnlyMode);
    show<frmDocumentReplace>(&DocumentTextControl::ShowReplaceDialog, [this](frmDocumentReplace& dialog) {
        // A find text is entered first, so that the disabled buttons can be put down to the lock
        // and not to an empty search.
        dialog.txtFind->setText("cat");
        EXPECT_FALSE(dialog.cmdReplace->isEnabled());
        EXPECT_FALSE(dialog.cmdReplaceAll->isEnabled());
        // Find Next still works on the locked text, because moving the selection doesn't change
        // the document.
        click(dialog.cmdFindNext);
        EXPECT_EQ(control().textCursor().selectionStart(), 4);
        click(dialog.cmdCancel);
    });
}

} // namespace document_find_test
