/*
 * Exercises the control's selection and what acts on it: character colours, underline, searching
 * and replacing. The selection is the state these calls share, since setters format it, getters
 * summarise it, and a search starts from it and moves it to the match. The order of calls within a
 * test therefore matters.
 */
#include "tests/app/documents/text_control_fixture.h"

#include <QTextCursor>

namespace {

using namespace documents;
using SelectionTest = testing_support::TextControlTest;

TEST_F(SelectionTest, SelectionIsStartAndLengthClampedToTheText) {
    type("relay coil");
    control->SetSelection(6, 4);
    EXPECT_EQ(control->SelectionStart(), 6);
    EXPECT_EQ(control->SelectionLength(), 4);
    EXPECT_EQ(control->textCursor().selectedText(), "coil");
    // The text has 10 characters, so a length of 50 from 8 is cut to 2.
    control->SetSelection(8, 50);
    EXPECT_EQ(control->SelectionLength(), 2);
    control->SetSelection(-3, -1);
    EXPECT_EQ(control->SelectionStart(), 0);
    EXPECT_EQ(control->SelectionLength(), 0);
}

TEST_F(SelectionTest, ColoursAreColourRefsAndNegativeWhenUnsetOrMixed) {
    type("red blue");
    struct Case {
        const char* name;
        // Pointers to the getter and setter let both colours run through the same steps.
        int32_t (DocumentTextControl::*get)() const;
        void (DocumentTextControl::*set)(int32_t);
    };
    const Case cases[] = {{"text", &DocumentTextControl::TextColour, &DocumentTextControl::SetTextColour},
                          {"background", &DocumentTextControl::TextBackColour, &DocumentTextControl::SetTextBackColour}};
    for (const Case& row : cases) {
        control->SetSelection(0, 8);
        EXPECT_EQ((*control.*row.get)(), kNoColour) << row.name << ": unset";
        // The values hold red in the lowest byte and blue in the highest of three, the reverse of
        // the usual RRGGBB: 0x0000FF is red and 0xC00000 a dark blue.
        control->SetSelection(0, 3);
        (*control.*row.set)(0x0000FF);
        EXPECT_EQ((*control.*row.get)(), 0x0000FF) << row.name << ": red is 0x0000FF";
        // The row's first letter chooses the brush, so a renamed row must keep its "t" for text.
        EXPECT_EQ(control->textCursor().charFormat().brushProperty(row.name[0] == 't' ? QTextFormat::ForegroundBrush
                                                                                       : QTextFormat::BackgroundBrush)
                      .color(),
                  QColor(255, 0, 0))
            << row.name;
        control->SetSelection(4, 4);
        (*control.*row.set)(0xC00000);
        EXPECT_EQ((*control.*row.get)(), 0xC00000) << row.name << ": blue";
        control->SetSelection(0, 8);
        EXPECT_EQ((*control.*row.get)(), kNoColour) << row.name << ": mixed";
        (*control.*row.set)(0x01000000);
        EXPECT_EQ((*control.*row.get)(), kNoColour) << row.name << ": no such colour, nothing set";
        (*control.*row.set)(-1);
        // Narrowed to the word that was red: the whole text would read as kNoColour through its
        // mixed colours even if nothing had been taken off.
        control->SetSelection(0, 3);
        EXPECT_EQ((*control.*row.get)(), kNoColour) << row.name << ": taken off";
    }
}

TEST_F(SelectionTest, UnderlineHoldsWhenTheWholeSelectionIsUnderlined) {
    type("link text");
    control->SetSelection(0, 4);
    control->SetUnderline(true);
    EXPECT_TRUE(control->Underline());
    control->SetSelection(0, 9);
    EXPECT_FALSE(control->Underline());
    // A caret between two underlined characters, with no selection.
    control->SetSelection(2, 0);
    EXPECT_TRUE(control->Underline()) << "the caret takes the text before it";
}

TEST_F(SelectionTest, FindSelectsTheNextMatchByTheOptions) {
    type("Coil coil coiled");
    control->SetSelection(0, 0);
    struct Case {
        const char* name;
        FindOptions options;
        std::vector<int32_t> starts;
    };
    const Case cases[] = {{"any case", {}, {0, 5, 10}},
                          {"match case", {true, false, false}, {5, 10}},
                          {"whole word", {false, true, false}, {0, 5}}};
    for (const Case& row : cases) {
        control->SetSelection(0, 0);
        // Each search goes on from the match selected before it. The loop ends because FindText
        // returns false after the last match and does not wrap round to the first.
        std::vector<int32_t> starts;
        while (control->FindText("coil", row.options)) starts.push_back(control->SelectionStart());
        EXPECT_EQ(starts, row.starts) << row.name;
    }
    // 16 is the end of the text, and the third option turns the search backwards, so the match
    // inside "coiled" comes first.
    control->SetSelection(16, 0);
    EXPECT_TRUE(control->FindText("coil", {false, false, true}));
    EXPECT_EQ(control->SelectionStart(), 10) << "backwards from the end";
    EXPECT_FALSE(control->FindText("", {}));
}

TEST_F(SelectionTest, ReplaceWorksOnMatchesAndReplaceAllIsOneUndoStep) {
    type("coil coil coil");
    control->SetSelection(0, 0);
    EXPECT_TRUE(control->ReplaceNext("coil", "relay", {})) << "nothing selected: the first match is found";
    EXPECT_EQ(text(), "coil coil coil");
    // The match is now selected, so this call replaces it and selects the next one.
    EXPECT_TRUE(control->ReplaceNext("coil", "relay", {}));
    EXPECT_EQ(text(), "relay coil coil");
    EXPECT_EQ(control->textCursor().selectedText(), "coil");
    control->undo();
    // The search has to resume after the inserted text; "relay coil" contains "coil" and would
    // otherwise match again without end.
    EXPECT_EQ(control->ReplaceAll("coil", "relay coil", {}), 3) << "a replacement holding the text is not searched again";
    EXPECT_EQ(text(), "relay coil relay coil relay coil");
    control->undo();
    EXPECT_EQ(text(), "coil coil coil");
    EXPECT_EQ(control->ReplaceAll("lamp", "x", {}), 0);
}

} // namespace
