/*
 * Checks how a text control swaps between its main text and its header and footer parts, each a
 * document of its own. The set of parts is a bit mask, and a part can be activated only while its
 * bit is in the mask, so the tests set the mask first. Activating a part makes control->document()
 * that part's document, while parts() still reaches the others. Signal spies count entering,
 * leaving and text changes, to tell the user's edits from loads, resets and switches.
 */
#include "tests/app/documents/text_control_fixture.h"
#include "tests/support/temporary_folder.h"

#include <QSignalSpy>

namespace {

using namespace documents;
using HeaderFooterTest = testing_support::TextControlTest;

TEST_F(HeaderFooterTest, ThePartsOfTheSetAreEditedOneAtATimeAndSignalEnteringAndLeaving) {
    QSignalSpy entered(control.get(), &DocumentTextControl::headerFooterEntered);
    QSignalSpy left(control.get(), &DocumentTextControl::headerFooterLeft);
    // The set is still empty here, so the call is ignored. It raises no signal either, or the
    // count of one entry further down would be two.
    control->SetActivePart(kHeaderPart);
    EXPECT_EQ(control->ActivePart(), kMainTextPart) << "a part outside the set is not activated";

    control->SetHeaderFooterFlags(kAllHeaderFooterParts);
    EXPECT_EQ(control->HeaderFooterFlags(), 15);
    control->SetActivePart(kFirstPageHeaderPart);
    EXPECT_EQ(control->ActivePart(), kFirstPageHeaderPart);
    EXPECT_EQ(control->document(), control->parts().part(kFirstPageHeaderPart));
    control->SetActivePart(kFooterPart);
    EXPECT_EQ(control->document(), control->parts().part(kFooterPart));
    EXPECT_EQ(entered.count(), 1) << "moving between parts stays in header and footer editing";

    // Going from 15 to 5 drops the first-page parts, but the footer is in both sets, so the active
    // part survives the change.
    control->SetHeaderFooterFlags(kHeadersAndFootersFlags);
    EXPECT_EQ(control->ActivePart(), kFooterPart) << "the footer stays in set 5";
    // The part codes double as mask bits. The header's bit alone leaves out the active footer, so
    // the control has to return to the main text by itself and signal leaving.
    control->SetHeaderFooterFlags(kHeaderPart);
    EXPECT_EQ(control->ActivePart(), kMainTextPart) << "dropping the active part leaves for the main text";
    EXPECT_EQ(control->document(), &control->parts().mainText());
    EXPECT_EQ(left.count(), 1);

    // The header is still in the set from the last flags call, so this second round adds one entry
    // and one exit.
    control->SetActivePart(kHeaderPart);
    control->SetActivePart(kLeaveHeaderFooterPart);
    EXPECT_EQ(control->ActivePart(), kMainTextPart);
    EXPECT_EQ(entered.count(), 2);
    EXPECT_EQ(left.count(), 2);
}

TEST_F(HeaderFooterTest, ToggleGivesAHeaderAndFooterAndLeavesAgain) {
    // With no parts yet, the toggle both fills the set and activates the header; the second toggle
    // only leaves.
    control->ToggleHeadersAndFooters();
    EXPECT_EQ(control->HeaderFooterFlags(), kHeadersAndFootersFlags);
    EXPECT_EQ(control->ActivePart(), kHeaderPart);
    control->ToggleHeadersAndFooters();
    EXPECT_EQ(control->ActivePart(), kMainTextPart);
    EXPECT_EQ(control->HeaderFooterFlags(), kHeadersAndFootersFlags) << "leaving keeps the parts";
}

TEST_F(HeaderFooterTest, UndoInTheHeaderLeavesTheBody) {
    type("body");
    control->SetHeaderFooterFlags(kHeadersAndFootersFlags);
    control->SetActivePart(kHeaderPart);
    type("head");
    // "head" goes in one undo step. CanUndo is then false although "body" can still be undone,
    // because undo follows the active part's document.
    control->undo();
    EXPECT_TRUE(control->parts().part(kHeaderPart)->isEmpty());
    EXPECT_FALSE(control->CanUndo());
    EXPECT_EQ(control->parts().mainText().toPlainText(), "body");
    control->SetActivePart(kLeaveHeaderFooterPart);
    EXPECT_TRUE(control->CanUndo()) << "the body keeps its own undo";
    control->undo();
    EXPECT_TRUE(text().isEmpty());
}

TEST_F(HeaderFooterTest, DistancesAreAddressedByTheHeaderAndFooterCodes) {
    control->SetHeaderFooterDistance(kHeaderPart, 720);
    control->SetHeaderFooterDistance(kFooterPart, 1080);
    // Only the plain header and footer codes have a distance. Another code is ignored when set and
    // reads as -1, and a negative distance leaves the earlier 720 in place.
    control->SetHeaderFooterDistance(kFirstPageHeaderPart, 99);
    control->SetHeaderFooterDistance(kHeaderPart, -5);
    EXPECT_EQ(control->HeaderFooterDistance(kHeaderPart), 720);
    EXPECT_EQ(control->HeaderFooterDistance(kFooterPart), 1080);
    EXPECT_EQ(control->HeaderFooterDistance(kFirstPageHeaderPart), -1);
    EXPECT_EQ(control->parts().footerDistance, 1080);
}

TEST_F(HeaderFooterTest, OnlyTheUsersEditsRaiseTextChanged) {
    QSignalSpy changed(control.get(), &DocumentTextControl::documentTextChanged);
    type("ab");
    // One signal for each typed character. The spy is then cleared, so the final zero covers only
    // the quiet changes.
    EXPECT_EQ(changed.count(), 2);
    changed.clear();
    control->ReplaceContentQuietly([](DocumentParts& parts) {
        parts.mainText().setHtml("<p>loaded</p>");
        parts.setHeaderFooterSet(kHeadersAndFootersFlags);
        parts.part(kHeaderPart)->setPlainText("head");
    });
    control->SetActivePart(kHeaderPart);
    control->SetActivePart(kLeaveHeaderFooterPart);
    EXPECT_EQ(text(), "loaded");
    EXPECT_FALSE(control->CanUndo()) << "a load starts undo afresh";
    control->ResetDocument();
    EXPECT_TRUE(text().isEmpty());
    EXPECT_EQ(control->HeaderFooterFlags(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(HeaderFooterTest, ALoadFromTheHeaderReplacesTheMainTextQuietly) {
    const testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("workbook.htm"));
    type("saved body");
    ASSERT_EQ(control->Save(path, 0, DocumentTextControl::kOwnFormat).number, 0);
    // Empties the main text, so "saved body" can only come back from the file.
    control->clear();
    control->SetHeaderFooterFlags(kHeadersAndFootersFlags);
    control->SetActivePart(kHeaderPart);
    type("head");

    // Created after the typing, so the count holds only what Load raises.
    QSignalSpy changed(control.get(), &DocumentTextControl::documentTextChanged);
    ASSERT_EQ(control->Load(path, 0, DocumentTextControl::kOwnFormat).number, 0);
    EXPECT_EQ(control->ActivePart(), kMainTextPart);
    EXPECT_EQ(text(), "saved body");
    EXPECT_EQ(control->parts().part(kHeaderPart)->toPlainText(), "head");
    EXPECT_EQ(changed.count(), 0);
}

} // namespace
