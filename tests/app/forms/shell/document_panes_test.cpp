// The document panes through the main window: the right mouse button, the
// document toolbar, the colour swatches and the text controls' events.

#include "app/forms/shell/document_pane_events.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/documents/links/action_links.h"
#include "app/documents/bars/document_colours.h"
#include "app/documents/document_controls.h"
#include "app/documents/bars/document_edit_command.h"
#include "app/documents/bars/document_toolbar.h"
#include "app/documents/new_diagram_documents.h"
#include "app/forms/documents/frmHeaderFooter.h"
#include "app/forms/documents/frmHyperLink.h"
#include "app/forms/shell/document_command_states.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/simulation/frmPanelButtonAssignment.h"
#include "platform/user/message_box.h"
#include "tests/support/context_menu_recorder.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_window.h"
#include "tests/support/workbook_links.h"
#include "tr10.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QUrl>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace document_panes_test {
namespace {

using documents::DocumentTextControl;
using shell::Program;
using Calls = std::vector<std::string>;

constexpr int32_t kWrite = 1;
constexpr int32_t kMainDocumentView = 1;
const QString kText = QStringLiteral("relay coil and contact");

// Points are taken from laid-out text, so each test starts with the window shown on the main
// document and that document given a size.
class DocumentPanesTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        m_menus.emplace();
        m_window->resize(900, 700);
        m_window->show();
        m_window->ShowMainView(kMainDocumentView);
        document().resize(600, 400);
        // Emptied last, so that calls recorded while the window was being shown and switched to
        // the document are not counted as the test's.
        shell::ClearPendingCalls();
    }
    void TearDown() override {
        m_menus.reset();
        // The flags belong to the program, not to the window, so they would carry over into the
        // next test. The loop covers flags 2 to 5, one for each of the document kinds 0 to 3.
        for (int32_t kind = 0; kind < 4; ++kind) ACCESSPERMISSIONFLAG(kWrite, 2 + kind, 0);
        ProgramWindowTest::TearDown();
    }

    DocumentTextControl& document(int32_t kind = 0) const {
        return *m_window->Documents->txMainDocument[static_cast<size_t>(kind)];
    }
    // A point of the viewport over the first quarter of the character at the position.
    static QPoint pointOver(const DocumentTextControl& control, int32_t position) {
        // The quarter point makes a click resolve to this position rather than the next: for a
        // character from x 50 to 60 it gives 50 + 10 / 4 = 52, nearer the left edge. Another
        // character position must follow on the same line, since otherwise the second rectangle
        // lies elsewhere and the point misses.
        QTextCursor cursor(control.document());
        cursor.setPosition(position);
        const QRect left = control.cursorRect(cursor);
        cursor.setPosition(position + 1);
        const QRect right = control.cursorRect(cursor);
        return {left.x() + (right.x() - left.x()) / 4, left.center().y()};
    }
    void rightClick(int32_t kind, const QPoint& point) {
        QTest::mouseClick(document(kind).viewport(), Qt::RightButton, {}, point);
    }
    // The context menus shown since the calls were cleared: "ContextMenu(kind, ..., ids)".
    static Calls menusShown() {
        Calls shown;
        for (const std::string& call : shell::PendingCalls()) {
            if (call.rfind("ContextMenu", 0) == 0) shown.push_back(call);
        }
        return shown;
    }
    static bool shownMenuIs(int32_t menu) {
        const Calls shown = menusShown();
        // A menu is recognised by the id that opens its item list: 201 for menu 200, and 281 for
        // whatever else is passed, in these tests 280. The quote before and the space after keep
        // the id from matching inside a longer number.
        const std::string firstItem = menu == 200 ? "\"201 " : "\"281 ";
        return shown.size() == 1 && shown[0].find(firstItem) != std::string::npos;
    }
    // Loads a page of the document's own format whose link, with the data, reads as a link field.
    void loadLinkPage(const char* data) {
        // The page reads "see the coil link here", so the link covers positions 4 to 16 and the
        // tests' position 10, the i of coil, lies well inside. The data goes into the attribute
        // unescaped and must hold no double quote.
        const QString page = QDir::temp().filePath("document_panes_link.htm");
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<html><body><p>see <a href=\"%1\">the coil link</a> here</p></body></html>")
                       .arg(data)
                       .toUtf8());
        // Closed before loading, so that buffered text has reached the disk when Load opens the
        // file by name.
        file.close();
        ASSERT_EQ(document().Load(page, 0, DocumentTextControl::kOwnFormat).number, 0);
        QFile::remove(page);
    }
    QToolButton& button(int32_t index) const { return *m_window->ribDocumentToolbar[static_cast<size_t>(index)]; }
    // The main document in page layout, its header and footer buttons up to date.
    void pageLayout() {
        document().SetViewMode(documents::kPageLayoutView);
        m_window->documentCommandStates().UpdateDocumentFormatCommands(0, false);
    }

    // Button 15 pressed while the header of a document with header and footer
    // (set 5) is edited, the action answering the window.
    void headerFooterWindowFromTheHeader(const std::function<void(frmHeaderFooter&)>& answer) {
        // The header is made the active part after the flags have given the document one. Button
        // 15 is enabled by hand because the click handler ignores a disabled button. The answer
        // runs while the window is open and has to end by closing it, so that the handler returns
        // and the outcome can be checked.
        pageLayout();
        document().SetHeaderFooterFlags(documents::kHeadersAndFootersFlags);
        document().SetActivePart(documents::kHeaderPart);
        button(15).setEnabled(true);
        testing_support::WhileShown<frmHeaderFooter>([] { documents::ribDocumentToolbar_Click(15, 1); }, answer);
    }

    std::optional<testing_support::ContextMenuRecorder> m_menus;
};

TEST_F(DocumentPanesTest, ARightClickOnTheWireLabelsOrALockedOrHiddenDocumentDoesNothing) {
    struct Case {
        const char* name;
        int32_t kind;
        int32_t permission;
    };
    // The flag's number is 2 plus the kind, so locking document 2 writes 1 to flag 4 and hiding
    // document 3 writes 2 to flag 5. The wire labels have flag 3 at 0, so their refusal comes from
    // the kind alone.
    for (const Case& c : {Case{"wire labels", 1, 0}, Case{"locked", 2, 1}, Case{"hidden", 3, 2}}) {
        ACCESSPERMISSIONFLAG(kWrite, 2 + c.kind, c.permission);
        document(c.kind).setPlainText(kText);
        shell::ClearPendingCalls();
        EXPECT_FALSE(m_window->documentPaneEvents().MouseDown(c.kind, Qt::RightButton, pointOver(document(c.kind), 3)))
            << c.name;
        EXPECT_TRUE(menusShown().empty()) << c.name;
    }
    document().setPlainText(kText);
    // The loop did not lock or hide document 0, so here the left button is what makes the answer
    // false.
    EXPECT_FALSE(m_window->documentPaneEvents().MouseDown(0, Qt::LeftButton, pointOver(document(), 3)));
}

TEST_F(DocumentPanesTest, ARightClickInTheSelectionKeepsItAndOnTextMovesTheCaret) {
    document().setPlainText(kText);
    document().SetSelection(0, 5);
    rightClick(0, pointOver(document(), 2));
    EXPECT_EQ(document().SelectionStart(), 0);
    EXPECT_EQ(document().SelectionLength(), 5);
    EXPECT_TRUE(shownMenuIs(200)) << ::testing::PrintToString(menusShown());

    shell::ClearPendingCalls();
    // Position 8 is the i of "coil", outside the selected "relay": the caret moves there, the
    // selection collapses to length 0 and the same menu appears.
    rightClick(0, pointOver(document(), 8));
    EXPECT_EQ(document().SelectionStart(), 8);
    EXPECT_EQ(document().SelectionLength(), 0);
    EXPECT_TRUE(shownMenuIs(200)) << ::testing::PrintToString(menusShown());
}

TEST_F(DocumentPanesTest, ARightClickOnALinkEditsItInsteadOfShowingTheMenu) {
    // A lower-case marker still makes an action link: its editor opens on the field.
    loadLinkPage("[simulationaction_link],,,,,1,1,1,1,0");
    QString title, text;
    // Title and text are copied out while the editor is open and compared after it has closed.
    // Clicking Command1[1] closes it, which lets the right click return.
    testing_support::WhileShown<frmPanelButtonAssignment>(
        [this] { rightClick(0, pointOver(document(), 10)); },
        [&title, &text](frmPanelButtonAssignment& editor) {
            title = editor.windowTitle();
            text = editor.Text1->text();
            editor.Command1[1]->click();
        });
    EXPECT_EQ(title, "Edit Workbook Simulation Action Link");
    EXPECT_EQ(text, "the coil link");
    EXPECT_FALSE(shownMenuIs(200));
}

TEST_F(DocumentPanesTest, ARightClickOnAHyperlinkOpensItsWindowOnTheLink) {
    loadLinkPage("https://example.com/relays");
    // The page and the click are the same as for an action link; with a web address as the link's
    // data, the hyperlink window opens instead. The reject() call ends the window so that the
    // click can return.
    testing_support::WhileShown<frmHyperLink>([this] { rightClick(0, pointOver(document(), 10)); },
                                              [](frmHyperLink& window) {
                                                  EXPECT_EQ(window.windowTitle(), "Edit Hyperlink");
                                                  EXPECT_EQ(window.Text1[0]->text(), "the coil link");
                                                  EXPECT_EQ(window.Text1[1]->text(), "https://example.com/relays");
                                                  window.reject();
                                              });
    EXPECT_TRUE(menusShown().empty());
}

TEST_F(DocumentPanesTest, ARightClickOnATextFrameOrAnImageShowsTheObjectMenu) {
    document().setPlainText(kText);
    QTextCursor cursor = document().textCursor();
    cursor.setPosition(2);
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // insertImage stores just the name; the pixels, and with them the 40 by 40 size, come from the
    // resource registered under the same URL. The image then takes up one character at position 2,
    // where the click goes.
    document().document()->addResource(QTextDocument::ImageResource, QUrl("relay.png"), picture);
    cursor.insertImage("relay.png");
    shell::ClearPendingCalls();
    rightClick(0, pointOver(document(), 2));
    EXPECT_TRUE(shownMenuIs(280)) << "the image: " << ::testing::PrintToString(menusShown());
    EXPECT_EQ(document().SelectionKind(), 1) << "the image is selected";

    cursor.movePosition(QTextCursor::End);
    document().setTextCursor(cursor);
    documents::InsertTextFrameAtCaret(document());
    document().insertPlainText("framed");
    // Typing "framed" leaves the caret after the d; three back is the m, with characters of the
    // frame on both sides.
    const int32_t inFrame = document().textCursor().position() - 3;
    shell::ClearPendingCalls();
    rightClick(0, pointOver(document(), inFrame));
    EXPECT_TRUE(shownMenuIs(280)) << "the frame: " << ::testing::PrintToString(menusShown());
    EXPECT_EQ(document().SelectionKind(), 2) << "the caret is in the frame";
}

TEST_F(DocumentPanesTest, TheHeaderFooterButtonGivesHeadersAndTogglesWithoutAnExtraClick) {
    pageLayout();
    ASSERT_EQ(document().HeaderFooterFlags(), 0);
    // The handler changes the button's checked state, and that must not come back as a second
    // clicked signal. One click() therefore gives a count of 1, and the next one 2.
    QSignalSpy clicks(&button(19), &QToolButton::clicked);
    button(19).click();
    EXPECT_EQ(document().HeaderFooterFlags(), 5);
    EXPECT_EQ(document().ActivePart(), documents::kHeaderPart);
    EXPECT_TRUE(button(19).isChecked());
    EXPECT_EQ(clicks.count(), 1);

    button(19).click();
    EXPECT_EQ(document().ActivePart(), documents::kMainTextPart);
    EXPECT_FALSE(button(19).isChecked());
    EXPECT_EQ(clicks.count(), 2);

    document().SetHeaderFooterFlags(documents::kAllHeaderFooterParts);
    button(19).click();
    EXPECT_EQ(document().ActivePart(), documents::kFirstPageHeaderPart) << "a first page of its own";
}

TEST_F(DocumentPanesTest, TheMoveButtonsGoBetweenTheParts) {
    struct Case {
        int32_t button;
        int32_t from;
        int32_t to;
    };
    // Each row is button, part before, part after. Button 16 swaps 1 with 4 and 2 with 8; button
    // 17 goes from 1 to 2 and from 4 to 8, and 18 goes back. Where there is nowhere to go, as for
    // 17 from 2 or 18 from 1, the part stays, and so does part 16 under the two buttons tried with
    // it.
    const Case cases[] = {{16, 1, 4}, {16, 4, 1},  {16, 2, 8},  {16, 8, 2},  {16, 16, 16}, {17, 1, 2},
                          {17, 4, 8}, {17, 2, 2},  {17, 16, 16}, {18, 2, 1}, {18, 8, 4},   {18, 1, 1}};
    pageLayout();
    document().SetHeaderFooterFlags(documents::kAllHeaderFooterParts);
    for (const Case& c : cases) {
        document().SetActivePart(c.from);
        button(c.button).setEnabled(true);
        documents::ribDocumentToolbar_Click(c.button, 1);
        EXPECT_EQ(document().ActivePart(), c.to) << "button " << c.button << " from " << c.from;
        EXPECT_FALSE(button(c.button).isChecked()) << "a push button";
    }
}

TEST_F(DocumentPanesTest, ADisabledButtonOrAReleaseDoesNothing) {
    pageLayout();
    document().SetHeaderFooterFlags(documents::kAllHeaderFooterParts);
    document().SetActivePart(documents::kHeaderPart);
    // Button 16 would otherwise leave the header, so staying there shows that neither call acted.
    // The first call has a press value of 1 on a disabled button, the second a value of 0 on an
    // enabled one, so each condition is tried alone.
    button(16).setEnabled(false);
    documents::ribDocumentToolbar_Click(16, 1);
    button(16).setEnabled(true);
    documents::ribDocumentToolbar_Click(16, 0);
    EXPECT_EQ(document().ActivePart(), documents::kHeaderPart);
}

// Confirmed with a first page of its own, the header moves to the first
// page's; cancelled, nothing changes and the main text is edited.
TEST_F(DocumentPanesTest, TheHeaderFooterWindowSetsDistancesAndTheFirstPageUnlessCancelled) {
    struct Case {
        const char* name;
        int32_t button;
        int32_t part;
        int32_t headerDistance;
        int32_t footerDistance;
        int32_t set;
    };
    // Both rounds make the same edits and differ in the button pressed. The set grows from 5 to 15
    // when the first page gets a header and footer of its own.
    const Case cases[] = {
        {"confirmed", 0, documents::kFirstPageHeaderPart, 720, 1080, 15},
        {"cancelled", 1, documents::kMainTextPart, 720, 720, 5},
    };
    for (const Case& c : cases) {
        document().SetHeaderFooterDistance(documents::kHeaderPart, 720);
        document().SetHeaderFooterDistance(documents::kFooterPart, 720);
        headerFooterWindowFromTheHeader([&c](frmHeaderFooter& window) {
            EXPECT_EQ(window.txtMargin[0]->text(), "0.5") << c.name;
            EXPECT_EQ(window.txtMargin[1]->text(), "0.5") << c.name;
            EXPECT_FALSE(window.Check1->isChecked()) << c.name;
            // The window works in inches and the document in twips, 1440 to the inch: 0.75 becomes
            // 1080, which the confirmed round expects for the footer, while the untouched header
            // keeps 0.5, or 720.
            window.txtMargin[1]->setText("0.75");
            window.Check1->setChecked(true);
            window.Command1[static_cast<size_t>(c.button)]->click();
        });
        EXPECT_EQ(document().ActivePart(), c.part) << c.name;
        EXPECT_EQ(document().HeaderFooterDistance(documents::kHeaderPart), c.headerDistance) << c.name;
        EXPECT_EQ(document().HeaderFooterDistance(documents::kFooterPart), c.footerDistance) << c.name;
        EXPECT_EQ(document().HeaderFooterFlags(), c.set) << c.name;
    }
}

TEST_F(DocumentPanesTest, TheTextFrameButtonInsertsAFrameOfTwoThousandByOneThousandTwips) {
    document().setPlainText(kText);
    button(13).setEnabled(true);
    button(13).click();
    // Inserting leaves the caret in the new frame, which is how the frame is found here. The
    // assertion must be fatal, as the next lines read through the optional.
    const std::optional<documents::TextFrameSpec> frame = document().TextFrameAtCaret();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->width, 2000);
    EXPECT_EQ(frame->height, 1000);
    EXPECT_FALSE(button(13).isChecked());
}

TEST_F(DocumentPanesTest, TypingMarksTheDiagramModifiedButOpeningDoesNot) {
    const QString saved = QDir::temp().filePath("document_panes_test.htm");
    document().setPlainText(kText);
    ASSERT_EQ(document().Save(saved, 0, DocumentTextControl::kOwnFormat).number, 0);
    // Argument 0 clears the flag and 2 reads it. It is cleared after the text was set and saved,
    // so a nonzero value afterwards would come from the loading.
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    ASSERT_EQ(documents::LoadDocumentText(0, saved, DocumentTextControl::kOwnFormat), 0);
    QFile::remove(saved);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "opening";

    const QStringList snapshotsBefore = QDir(Program().ApplicationFolders.TempFolder).entryList(QDir::Files);
    document().setFocus();
    QTest::keyClicks(&document(), "ab");
    EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "typing";
    EXPECT_EQ(QDir(Program().ApplicationFolders.TempFolder).entryList(QDir::Files), snapshotsBefore)
        << "no undo snapshot of the diagram";
}

TEST_F(DocumentPanesTest, TheSwatchesShowTheColoursAndAnUnsetOneTheSkinsFirst) {
    // The low byte is red, so this is red 0x99, green 0x66, blue 0x33. No colour is set on the
    // text yet, which is why both swatches fall back to it.
    Program().skin.SkinColors[0] = 0x00336699;
    document().setPlainText(kText);
    const auto swatch = [this](int32_t n) {
        return m_window->picMainDocumentButtonBarColor[static_cast<size_t>(n)]->palette().color(QPalette::Window);
    };
    documents::ShowDocumentColours(0);
    EXPECT_EQ(swatch(0), shell::QtColour(0x00336699));
    EXPECT_EQ(swatch(1), shell::QtColour(0x00336699));

    document().selectAll();
    // The seam takes the place of the colour dialog: it receives the colour to start from and
    // returns the choice, or nullopt for a cancel.
    Program().seams.PickColour = [](int32_t preset, QWidget*) -> std::optional<int32_t> {
        EXPECT_EQ(preset, 0) << "an unset colour is offered as 0";
        return 0x000000FF;
    };
    // The last argument is not the swatch's index: 1 picks the text colour, which swatch 0 shows.
    documents::PickDocumentColour(0, 1);
    EXPECT_EQ(document().TextColour(), 0x000000FF);
    documents::ShowDocumentColours(0);
    EXPECT_EQ(swatch(0), shell::QtColour(0x000000FF));

    Program().seams.PickColour = [](int32_t, QWidget*) -> std::optional<int32_t> { return std::nullopt; };
    documents::PickDocumentColour(0, 0);
    EXPECT_LT(document().TextBackColour(), 0) << "a cancel sets nothing";
}

TEST_F(DocumentPanesTest, TheFocusClearsTheDiagramsHighlightAndLeavingClearsTheLinkTargets) {
    // The window must be active, or Qt delivers no focus change. Focus then starts in the pane,
    // and the highlight is set after those events are through, so the document gaining the focus
    // is what clears it.
    activate();
    m_window->picwindow[0]->setFocus();
    QApplication::processEvents();
    Program().CurrentHighlightArea.set = 1;
    document().setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(document().hasFocus());
    EXPECT_EQ(Program().CurrentHighlightArea.set, 0);
    // A reference to the live container, read again after each step. It holds one entry when no
    // target is shown, so one target makes 2 and clearing brings it back to 1.
    const auto& marks = m_window->Documents->ucAnimatedBorderSimulationActionLink;
    testing_support::putSymbol(1, 1, 1, testing_support::addLibrarySymbol("Default Library", "Contact", 10, 24));
    const QString link = testing_support::actionLinkData("10,1,1,1,0");
    documents::ShowActionLinkTargets(link);
    ASSERT_EQ(marks.size(), 2u);
    document().setPlainText(kText);
    QTest::mouseClick(document().viewport(), Qt::LeftButton, {}, pointOver(document(), 3));
    EXPECT_EQ(marks.size(), 1u) << "a click in the text off any link";
    documents::ShowActionLinkTargets(link);
    ASSERT_EQ(marks.size(), 2u);
    m_window->picwindow[0]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(marks.size(), 1u) << "the document lost the focus";
}

TEST_F(DocumentPanesTest, AnErrorOfADocumentIsKeptAndShown) {
    platform::user::MessageBoxRecorder messages;
    emit document(2).errorRaised(12345, "The file is damaged.");
    EXPECT_EQ(Program().documentPanes.LastDocumentError, 12345);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text,
              "The following error has occurred with the Workbook Document:\r\n\r\nThe file is damaged.");
    EXPECT_EQ(messages.requests()[0].caption, "Document Error");
    // The icon occupies bits 4 to 7 of the style, so the mask leaves the choice of buttons out of
    // the comparison.
    EXPECT_EQ(messages.requests()[0].style & 0xF0, platform::user::MB_ICONEXCLAMATION);
}

TEST_F(DocumentPanesTest, TheEditCommandsWorkOnTheShownDocumentAsItsButtonsDo) {
    document().setPlainText(kText);
    // The steps build on each other: 14 selects the whole text, which 1 copies and 13 deletes, and
    // 11 undoes that deletion. In between, 99 is not a command and must leave the text alone.
    documents::DocumentEditCommand(14);
    EXPECT_EQ(document().SelectionLength(), kText.size());
    documents::DocumentEditCommand(1);
    EXPECT_EQ(QApplication::clipboard()->text(), kText) << "the copy button follows the selection";
    documents::DocumentEditCommand(99);
    EXPECT_EQ(document().toPlainText(), kText);
    documents::DocumentEditCommand(13);
    EXPECT_TRUE(document().toPlainText().isEmpty());
    documents::DocumentEditCommand(11);
    EXPECT_EQ(document().toPlainText(), kText) << "the undo button follows the edit";
}

TEST_F(DocumentPanesTest, ANewDiagramsDocumentsGetTheirPagesAndLoseTheirText) {
    DocumentTextControl& notes = document(3);
    notes.setPlainText(kText);
    notes.SetHeaderFooterFlags(documents::kHeadersAndFootersFlags);
    // The first value is the view mode; the other seven become the section's page in the same
    // order. 15840 by 12240 twips is 11 by 8.5 inches. Clearing the margins later keeps those two
    // sizes and sets the other five values to 0.
    documents::SetDocumentPage(3, documents::DocumentPageLayout{2, 15840, 12240, 1, 720, 720, 1080, 1080});
    EXPECT_EQ(notes.ViewMode(), 2);
    EXPECT_EQ(notes.SectionPageOf(1), (documents::SectionPage{15840, 12240, 1, 720, 720, 1080, 1080}));
    documents::ClearDocumentPageMargins(3);
    EXPECT_EQ(notes.SectionPageOf(1), (documents::SectionPage{15840, 12240, 0, 0, 0, 0, 0}));

    const QString saved = QDir::temp().filePath("document_panes_notes.htm");
    ASSERT_EQ(notes.Save(saved, 0, DocumentTextControl::kOwnFormat).number, 0);
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    documents::ClearDocumentText(3);
    EXPECT_TRUE(notes.toPlainText().isEmpty());
    EXPECT_EQ(notes.HeaderFooterFlags(), 0);
    EXPECT_EQ(documents::LoadDocumentText(3, saved, DocumentTextControl::kOwnFormat), 0);
    // Removing the file here also prepares the last load below, which finds nothing at the same
    // path and must return nonzero.
    QFile::remove(saved);
    EXPECT_EQ(notes.toPlainText(), kText);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "emptying and loading change no diagram";
    EXPECT_NE(documents::LoadDocumentText(3, saved, DocumentTextControl::kOwnFormat), 0) << "a missing file";

    documents::SetDocumentBackColour(3, 0x00FFFFFF);
    EXPECT_EQ(notes.palette().color(QPalette::Base), QColor(Qt::white));
}

} // namespace
} // namespace document_panes_test
