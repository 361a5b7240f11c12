/*
 * Drives the button bar, status bar and rulers of the document controls as a user would, with
 * carets, clicks, keys and drags, and checks them against the text control they are tied to. The
 * fixture builds a fresh window and set of controls for each test, fills the main document and
 * ties the bars to it. Control passes both ways: a caret move or format change must show in the
 * bars, and a press, typed value or drag on a bar must change the selected text and leave the rest
 * alone. The bars catch up through the event loop, so a test has to let pending events run between
 * changing the control and reading a bar.
 */
#include "app/documents/bars/document_bars.h"

#include "app/base/fonts.h"
#include "app/base/program_state.h"
#include "app/documents/text_control/control_page_view.h"
#include "app/documents/document_controls.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/exchange/heading_styles.h"
#include "app/documents/pages/page_renderer.h"
#include "tests/support/deadline.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait_until.h"
#include "tests/support/widget_application.h"

#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QStringList>
#include <QImage>
#include <QScrollBar>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using namespace documents;

// The main window's document controls over a bare window, the bars tied to
// the main document, which holds "plain bold italic" in one paragraph.
class DocumentBarsTest : public ::testing::Test {
protected:
    // The order matters: a QApplication must exist before the first QWidget, and the shared
    // program state is reset before controls are built on it. The bars are tied last, when text,
    // formats and geometry are already in place.
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        shell::Program().reset();
        m_window = std::make_unique<QWidget>();
        m_window->resize(900, 600);
        m_controls = std::make_unique<DocumentControls>(m_window.get(), new QWidget(m_window.get()));
        // The rulers are 25 pixels thick and adjoin the control set below at (25, 25): the top one
        // shares its left edge and width, the side one its top and height. The ruler tests convert
        // between the two through the window's coordinates.
        m_controls->TXRuler1[0]->setGeometry(25, 0, 875, 25);
        m_controls->TXRuler1[1]->setGeometry(0, 25, 25, 555);
        m_controls->TXButtonBar1->setGeometry(0, 0, 791, 26);
        m_controls->TXStatusBar1->setGeometry(0, 580, 900, 20);
        control().setGeometry(25, 25, 875, 555);
        control().setPlainText("plain bold italic");
        // In "plain bold italic" the words start at 0, 6 and 11, so 6 + 4 covers "bold" and 11 + 6
        // covers "italic". Later tests use positions inside these ranges.
        format(6, 4, [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
        format(11, 6, [](QTextCharFormat& f) { f.setFontItalic(true); });
        m_window->show();
        ConnectDocumentBars(0);
    }
    // Takes things down in the reverse order of SetUp: the controls go while the window they were
    // built over still stands, and the program state is reset last for the next test.
    void TearDown() override {
        m_controls.reset();
        m_window.reset();
        shell::Program().reset();
    }
    // The control at index 0, the same one SetUp ties the bars to.
    DocumentTextControl& control() const { return *m_controls->txMainDocument[0]; }
    // Starts from an empty format and merges it, so just the properties `change` sets are altered
    // and the others in the range stay. It works through a cursor of its own, which leaves the
    // control's caret and selection where they were.
    template <class Change>
    void format(int start, int length, Change change) {
        QTextCursor cursor(control().document());
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        change(f);
        cursor.mergeCharFormat(f);
    }
    // Without an anchor the selection is empty, since anchor and caret land on the same place.
    // With one, the text between them is selected and the caret stands at `position`: caretTo(0,
    // 5) selects "plain" with the caret before it, caretTo(5, 0) the same word with the caret
    // after it. Events are run before returning, so the bars can be read at once.
    void caretTo(int position, int anchor = -1) {
        QTextCursor cursor = control().textCursor();
        cursor.setPosition(anchor < 0 ? position : anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        control().setTextCursor(cursor);
        settle();
    }
    // The bars show the control anew once its events are done.
    static void settle() { QCoreApplication::processEvents(); }
    QToolButton* button(DocumentButtonBar::Button which) const { return m_controls->TXButtonBar1->button(which); }
    // Keyboard focus goes to a widget of the active window, so tests that look at
    // QApplication::focusWidget() call this first. A failed ASSERT leaves this helper, not the
    // test that called it.
    void activate() const {
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get(), testing_support::kWaitDeadlineMs));
    }
    // A click into the box's text, as a user starts typing there.
    static void clickInto(QComboBox& box) {
        // The click goes to the line edit, but the wait is for the combo box: an editable
        // QComboBox is the focus proxy of its line edit, so the box itself is reported as the
        // focus widget.
        QTest::mouseClick(box.lineEdit(), Qt::LeftButton);
        ASSERT_TRUE(testing_support::waitUntil([&box] { return QApplication::focusWidget() == &box; }));
    }
    // Keys go where a keyboard's go: to the focused control, whichever it is by then.
    static void pressAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key, modifiers);
    }
    // Looks up the focus again for each character. If the box gave the focus away halfway through
    // a word, the remaining characters would land in the text, and the callers' checks of the box
    // and the document would show it.
    static void typeAtFocus(const QString& text) {
        for (const QChar c : text) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            QTest::keyClicks(focused, QString(c));
        }
    }
    // A cursor without a selection reports the format of the character before it, so charAt(3)
    // reads the third character of "plain". Positions well inside a word keep clear of its
    // borders.
    QTextCharFormat charAt(int position) const {
        QTextCursor cursor(control().document());
        cursor.setPosition(position);
        return cursor.charFormat();
    }
    // A page height makes the document paginate; each page break starts a page.
    // Three form feeds: four pages.
    void fourPages() {
        control().clear();
        control().textCursor().insertText("one\ftwo\fthree\ffour");
    }

    // Declared before the controls, so the window also outlives them when the members are
    // destroyed.
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<DocumentControls> m_controls;
};

// Each caret position lies inside a word with one known format, so a button left checked from the
// case before would be noticed. Underline and left alignment hold the same value in the three
// cases.
TEST_F(DocumentBarsTest, ButtonBarShowsTheFormatAtTheCaret) {
    struct Case {
        const char* where;
        int position;
        bool bold;
        bool italic;
    };
    for (const Case& c :
         {Case{"plain", 3, false, false}, Case{"bold", 9, true, false}, Case{"italic", 14, false, true}}) {
        caretTo(c.position);
        EXPECT_EQ(button(DocumentButtonBar::Bold)->isChecked(), c.bold) << c.where;
        EXPECT_EQ(button(DocumentButtonBar::Italic)->isChecked(), c.italic) << c.where;
        EXPECT_FALSE(button(DocumentButtonBar::Underline)->isChecked()) << c.where;
        EXPECT_TRUE(button(DocumentButtonBar::AlignLeft)->isChecked()) << c.where;
    }
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // The cursor returned is a copy, but its block change goes into the shared document. The caret
    // move that follows also runs the events through which the bar takes up the new alignment.
    control().textCursor().mergeBlockFormat(centred);
    caretTo(2);
    EXPECT_TRUE(button(DocumentButtonBar::AlignCentre)->isChecked());
    EXPECT_FALSE(button(DocumentButtonBar::AlignLeft)->isChecked());
}

// The font box names the family the text asks for, which the document
// keeps, though a substitute draws it where that family is not installed;
// text that asks for none shows the document's own font.
TEST_F(DocumentBarsTest, TheFontBoxNamesTheFamilyTheTextAsksFor) {
    shell::InstallFontSubstitutions();
    format(0, 5, [](QTextCharFormat& f) { f.setFontFamilies({"Times New Roman"}); });
    format(6, 4, [](QTextCharFormat& f) { f.setFontFamilies({"Arial"}); });
    // The third position is in "italic", which was given no family, so the box has to fall back to
    // the document's default font.
    const struct {
        int position;
        QString family;
    } cases[] = {{3, "Times New Roman"}, {8, "Arial"}, {14, control().document()->defaultFont().family()}};
    for (const auto& c : cases) {
        caretTo(c.position);
        EXPECT_EQ(m_controls->TXButtonBar1->fontBox()->currentText(), c.family) << c.position;
    }
    caretTo(3);
    // Filling the box must not be taken for a choice by the user: the text still carries exactly
    // the one family it was given, not a substitute's name.
    EXPECT_EQ(charAt(3).fontFamilies().toStringList(), QStringList{"Times New Roman"}) << "showing it changes nothing";
}

// The size box shows the size the text at the caret is drawn at: a size of
// its own, the document's, or a heading's, which its level sets from the
// document's; typing in a new heading goes on at the heading's size.
TEST_F(DocumentBarsTest, TheSizeBoxShowsTheSizeTheTextIsDrawnAt) {
    // Gives "plain" a size of its own. The keys below add a paragraph after the 17 characters, so
    // "Title" starts at 18 and position 21 is inside it, while 8 is in "bold", which has no size
    // of its own.
    format(0, 5, [](QTextCharFormat& f) { f.setFontPointSize(14); });
    control().setFocus();
    QTest::keyClick(&control(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&control(), Qt::Key_Return);
    // The level is applied while the paragraph is still empty, so the letters typed next have to
    // take on the heading's size.
    ApplyHeadingLevel(control().textCursor(), 1);
    QTest::keyClicks(&control(), "Title");
    const QFont font = control().document()->defaultFont();
    const struct {
        const char* where;
        int position;
        double size;
    } cases[] = {{"own size", 3, 14}, {"the document's", 8, font.pointSizeF()}, {"heading", 21, HeadingPointSize(1, font)}};
    // Were the heading size equal to the document's, the heading case would pass without showing
    // anything.
    ASSERT_NE(HeadingPointSize(1, font), font.pointSizeF());
    for (const auto& c : cases) {
        caretTo(c.position);
        EXPECT_EQ(m_controls->TXButtonBar1->sizeBox()->currentText(), QString::number(c.size)) << c.where;
    }
    // characterCount() includes the final paragraph separator, so one less is the last place a
    // caret can stand: 17 + 1 + 5 = 23, right after "Title".
    caretTo(control().document()->characterCount() - 1);
    QTest::keyClicks(&control(), " more");
    settle();
    EXPECT_EQ(m_controls->TXButtonBar1->sizeBox()->currentText(), QString::number(HeadingPointSize(1, font)))
        << "typed on in the heading";
}

// Checks both directions of a toggle, each with a word outside the selection as the control:
// "plain" is made bold and underlined, then "bold" loses its weight while "plain" keeps the one it
// has just been given.
TEST_F(DocumentBarsTest, ButtonsApplyToTheSelectionOnly) {
    caretTo(0, 5);  // "plain"
    button(DocumentButtonBar::Bold)->click();
    button(DocumentButtonBar::Underline)->click();
    EXPECT_EQ(charAt(3).fontWeight(), QFont::Bold);
    EXPECT_TRUE(charAt(3).fontUnderline());
    EXPECT_FALSE(charAt(15).fontUnderline()) << "outside the selection";
    caretTo(10, 6);  // "bold", bold already
    button(DocumentButtonBar::Bold)->click();
    EXPECT_NE(charAt(8).fontWeight(), QFont::Bold);
    EXPECT_EQ(charAt(3).fontWeight(), QFont::Bold);
    QComboBox& size = *m_controls->TXButtonBar1->sizeBox();
    // With the old number selected, the typed digits replace it instead of being added to it. The
    // size is applied on Return, to the selection still standing on "bold".
    size.lineEdit()->selectAll();
    QTest::keyClicks(size.lineEdit(), "20");
    QTest::keyClick(size.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(charAt(8).fontPointSize(), 20);
    EXPECT_NE(charAt(3).fontPointSize(), 20);
}

// What is typed into the font and size boxes stays in the box, the text
// untouched, until Enter or leaving the box takes it for the selection (a
// name completed from the font list); Escape shows the selection's again.
// Enter and Escape hand the focus back to the text.
TEST_F(DocumentBarsTest, TypedFontNamesAndSizesStayInTheBoxUntilTaken) {
    enum End { Enter, Escape, LeaveForTheOtherBox };
    const struct {
        const char* name;
        bool fontBox;
        QString typed;
        End end;
        QString taken;  // empty: nothing taken
    } cases[] = {
        {"name, Enter", true, "Liberation Serif", Enter, "Liberation Serif"},
        {"name completed, Enter", true, "liberation se", Enter, "Liberation Serif"},
        {"name, leaving", true, "Liberation Serif", LeaveForTheOtherBox, "Liberation Serif"},
        {"name, Escape", true, "Liberation Serif", Escape, ""},
        {"size, Enter", false, "20", Enter, "20"},
        {"size not listed, leaving", false, "10.5", LeaveForTheOtherBox, "10.5"},
        {"size, Escape", false, "20", Escape, ""},
    };
    activate();
    const DocumentButtonBar& bar = *m_controls->TXButtonBar1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the character format at the caret before the text is replaced. A family or size
        // taken in one case could otherwise carry over into the next one's text, where the
        // hasProperty checks would find it.
        control().setCurrentCharFormat(QTextCharFormat());
        control().setPlainText("plain bold italic");
        caretTo(5, 0);  // "plain"
        QComboBox& box = c.fontBox ? *bar.fontBox() : *bar.sizeBox();
        QComboBox& other = c.fontBox ? *bar.sizeBox() : *bar.fontBox();
        // Remembered before the box is touched, since this is what must stand there again after
        // Escape.
        const QString shown = box.currentText();
        clickInto(box);
        // Selects the text in the box, so what is typed replaces the name or size shown.
        pressAtFocus(Qt::Key_A, Qt::ControlModifier);
        typeAtFocus(c.typed);
        // Only the beginning is compared, because the box may already have completed a name beyond
        // the typed letters. The two checks after this one hold the rule that typing neither
        // reaches the document nor moves the focus.
        EXPECT_TRUE(box.currentText().startsWith(c.typed)) << box.currentText().toStdString();
        EXPECT_EQ(control().toPlainText(), "plain bold italic");
        EXPECT_EQ(QApplication::focusWidget(), &box);
        if (c.end == LeaveForTheOtherBox) {
            clickInto(other);
        } else {
            // Sent to whichever widget has the focus, as a real key would be. Enter and Escape
            // must both end with the focus in the text, while leaving for the other box must not
            // pull it back there.
            pressAtFocus(c.end == Enter ? Qt::Key_Return : Qt::Key_Escape);
        }
        settle();
        EXPECT_EQ(box.currentText(), c.taken.isEmpty() ? shown : c.taken);
        EXPECT_EQ(control().hasFocus(), c.end != LeaveForTheOtherBox);
        EXPECT_EQ(control().toPlainText(), "plain bold italic");
        // The checks ask whether the property is there at all, not just what its value is. An
        // Escape that wrote the shown size into the text would leave the same number in the box,
        // but the property would give it away.
        const QTextFormat::Property property = c.fontBox ? QTextFormat::FontFamilies : QTextFormat::FontPointSize;
        EXPECT_EQ(charAt(3).hasProperty(property), !c.taken.isEmpty());
        EXPECT_FALSE(charAt(8).hasProperty(property)) << "outside the selection";
        if (c.taken.isEmpty()) continue;
        if (c.fontBox) {
            EXPECT_EQ(charAt(3).fontFamilies().toStringList(), QStringList{c.taken});
        } else {
            EXPECT_EQ(charAt(3).fontPointSize(), c.taken.toDouble());
        }
    }

    // The arrow keys step through the font list in the box; Enter takes the name shown.
    control().setPlainText("plain bold italic");
    caretTo(5, 0);
    clickInto(*bar.fontBox());
    pressAtFocus(Qt::Key_Down);
    // Which name comes next depends on the fonts installed, so it is read from the box instead of
    // being written into the test. Stepping alone must leave the text without a family.
    const QString stepped = bar.fontBox()->currentText();
    EXPECT_EQ(QApplication::focusWidget(), bar.fontBox());
    EXPECT_FALSE(charAt(3).hasProperty(QTextFormat::FontFamilies));
    pressAtFocus(Qt::Key_Return);
    EXPECT_EQ(charAt(3).fontFamilies().toStringList(), QStringList{stepped});
}

TEST_F(DocumentBarsTest, AlignmentAndListButtonsSetTheParagraph) {
    control().setPlainText("first\nsecond");
    // "second" starts at 6, so the caret is inside the last paragraph with nothing selected; the
    // buttons then act on the paragraph that holds it.
    caretTo(8);
    struct Case {
        DocumentButtonBar::Button button;
        Qt::Alignment alignment;
    };
    for (const Case& c : {Case{DocumentButtonBar::AlignRight, Qt::AlignRight},
                          Case{DocumentButtonBar::Justify, Qt::AlignJustify},
                          Case{DocumentButtonBar::AlignCentre, Qt::AlignHCenter}}) {
        button(c.button)->click();
        // The mask leaves out the vertical bits that Qt::Alignment can also carry, so just the
        // horizontal choice is compared.
        EXPECT_EQ(control().document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.alignment);
        EXPECT_TRUE(button(c.button)->isChecked());
    }
    EXPECT_EQ(control().document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft) << "the other paragraph keeps its alignment";
    button(DocumentButtonBar::Bullets)->click();
    ASSERT_NE(control().textCursor().currentList(), nullptr);
    EXPECT_EQ(control().textCursor().currentList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_TRUE(button(DocumentButtonBar::Bullets)->isChecked());
    // Pressed on a paragraph that is already bulleted, the button must change the kind of list,
    // and the bullets button must come up again.
    button(DocumentButtonBar::Numbers)->click();
    ASSERT_NE(control().textCursor().currentList(), nullptr);
    EXPECT_EQ(control().textCursor().currentList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_FALSE(button(DocumentButtonBar::Bullets)->isChecked());
    button(DocumentButtonBar::Numbers)->click();
    EXPECT_EQ(control().textCursor().currentList(), nullptr) << "a second press ends the list";
    // Leaving the list must not leave an indent behind on the paragraph.
    EXPECT_EQ(control().textCursor().blockFormat().indent(), 0);
}

TEST_F(DocumentBarsTest, StatusBarShowsPageLineAndColumn) {
    fourPages();
    DocumentStatusBar& status = *m_controls->TXStatusBar1;
    caretTo(6);  // one\ftw|o
    EXPECT_EQ(status.pageText(), "Page 2 of 4");
    EXPECT_EQ(status.lineText(), "Line 1");
    EXPECT_EQ(status.columnText(), "Column 3");
    control().moveCursor(QTextCursor::End);
    settle();
    EXPECT_EQ(status.pageText(), "Page 4 of 4");
    EXPECT_EQ(status.columnText(), "Column 5");
    control().setPlainText("a\nbc\ndef");
    control().moveCursor(QTextCursor::End);
    settle();
    EXPECT_EQ(status.pageText(), "Page 1 of 1");
    EXPECT_EQ(status.lineText(), "Line 3");
    EXPECT_EQ(status.columnText(), "Column 4");
}

// Numbering has to start at the margin, not at the paper's edge, and one numbered step has to be
// one unit at the current zoom. An inch is 96 pixels at 100 % and 192 at 200 %; a centimetre is 96
// / 2.54, about 37.8.
TEST_F(DocumentBarsTest, RulersMeasureTheCaretsSectionPageInTheControlsUnit) {
    struct Case {
        const char* name;
        int32_t unit;
        int32_t zoom;
        SectionPage page;
        double step;  // pixels of one numbered step
    };
    const SectionPage letter;
    // The sizes stay those of the upright sheet and the orientation says that it is turned. The
    // margins of 1134 twips are two centimetres, at 567 twips to the centimetre.
    const SectionPage a4Landscape{11906, 16838, 1, 1134, 1134, 1134, 1134};
    const Case cases[] = {
        {"inches", kRulerInches, 100, letter, 96.0},
        {"centimetres", kRulerCentimetres, 100, letter, 96.0 / 2.54},
        {"inches at 200 %", kRulerInches, 200, letter, 192.0},
        {"A4 landscape in centimetres", kRulerCentimetres, 100, a4Landscape, 96.0 / 2.54},
    };
    for (const Case& c : cases) {
        control().SetRulerUnit(c.unit);
        control().SetZoom(c.zoom);
        control().SetSectionPage(1, c.page);
        settle();
        for (DocumentRuler* ruler : m_controls->TXRuler1) {
            const bool across = ruler == m_controls->TXRuler1[0];
            const RulerScale scale = ruler->scale();
            EXPECT_EQ(scale.marginStart, across ? c.page.leftMargin : c.page.topMargin) << c.name;
            // On a turned page the two lengths swap. For the A4 case the top ruler compares true
            // with false and so expects the height, 16838; the side ruler compares false with
            // false and expects the width, 11906.
            EXPECT_EQ(scale.pageLength, (across == (c.page.orientation == 0)) ? c.page.width : c.page.height) << c.name;
            const std::vector<RulerMark> marks = NumberedMarks(scale, c.unit);
            const double margin = scale.toPixel(scale.marginStart);
            // The strict comparison passes over a mark on the margin itself, so the one found is
            // the first into the text. This relies on the marks being in ascending order.
            const auto first =
                std::find_if(marks.begin(), marks.end(), [margin](const RulerMark& m) { return m.pixel > margin; });
            ASSERT_NE(first, marks.end()) << c.name;
            EXPECT_EQ(first->label, "1") << c.name;
            EXPECT_NEAR(first->pixel - margin, c.step, 0.01) << c.name;
        }
        const DocumentRuler& across = *m_controls->TXRuler1[0];
        // Brings the start of the text into the ruler's coordinates: the viewport's left edge in
        // the window, plus the margin the layout gives the root frame, less the ruler's own left
        // edge.
        const double textLeft = control().viewport()->mapTo(m_window.get(), QPoint(0, 0)).x() +
                                control().document()->rootFrame()->frameFormat().leftMargin() - across.x();
        EXPECT_NEAR(across.scale().toPixel(c.page.leftMargin), textLeft, 0.01)
            << "the left margin stands where the text starts: " << c.name;
    }
}

// Over the rendered pages the rulers measure the page of the caret wherever
// it stands, in a paragraph that holds nothing but a floating picture too.
TEST_F(DocumentBarsTest, RulersStayOnThePageWithTheCaretInAPicturesParagraph) {
    UsePageRenderer(control());
    control().SetViewMode(kPageLayoutView);
    const testing_support::TemporaryFolder files;
    const QString path = QString::fromStdString(files.file("picture.png"));
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(path));
    // A new paragraph at the end receives the picture, so that paragraph has no text for a ruler
    // to take its place from.
    control().moveCursor(QTextCursor::End);
    QTest::keyClick(&control(), Qt::Key_Return);
    ASSERT_EQ(control().InsertImageFile(path, ImageSpec{}).number, 0);

    // The page's place is worked out once, before the caret moves, and does not include scrolling.
    // The rulers must agree with it from each of the places below.
    const QRect page = pageViewPlaces(DocumentPages(control().parts()), control().Zoom(), control().viewport()->width())[0];
    struct Place {
        const char* name;
        std::function<void()> go;
    };
    // The order counts: the last step goes one position back from wherever the caret is, which is
    // before the picture only because Ctrl+End has just put it after it.
    const Place places[] = {
        {"in the text", [this] { caretTo(3); }},
        {"after the picture (Ctrl+End)", [this] { QTest::keyClick(&control(), Qt::Key_End, Qt::ControlModifier); }},
        {"before the picture", [this] { caretTo(control().textCursor().position() - 1); }},
    };
    for (const Place& place : places) {
        place.go();
        settle();
        for (DocumentRuler* ruler : m_controls->TXRuler1) {
            const bool across = ruler == m_controls->TXRuler1[0];
            // The page's corner in the ruler's coordinates: its place in the viewport, carried
            // over through the window, less what is scrolled away. The scroll values are read
            // again for each place, as a caret move may scroll the view.
            const QPoint pageEdge = control().viewport()->mapTo(m_window.get(), page.topLeft()) -
                                    ruler->mapTo(m_window.get(), QPoint(0, 0)) -
                                    QPoint(control().horizontalScrollBar()->value(), control().verticalScrollBar()->value());
            EXPECT_EQ(ruler->scale().origin, across ? pageEdge.x() : pageEdge.y()) << place.name << (across ? ", across" : ", down");
        }
    }
}

// Samples single pixels of a grab. The left margin is 1440 twips, so three pixels before it is
// margin, and half an inch further plus six pixels is text, clear of the mark drawn there.
TEST_F(DocumentBarsTest, RulerPaintsTheMarginsApartFromTheText) {
    DocumentRuler& across = *m_controls->TXRuler1[0];
    const QImage picture = across.grab().toImage();
    const RulerScale scale = across.scale();
    const int y = across.height() / 2;
    const int inMargin = static_cast<int>(scale.toPixel(1440)) - 3;
    const int inText = static_cast<int>(scale.toPixel(1440 + 720)) + 6;  // beside the half-inch mark
    EXPECT_EQ(picture.pixel(inMargin, y), across.palette().mid().color().rgb());
    EXPECT_EQ(picture.pixel(inText, y), across.palette().base().color().rgb());

    QTextBlockFormat tabbed;
    // Tab positions in a block format are in layout pixels, where 96 make an inch. The stop is
    // therefore expected 1440 twips into the text, at 1440 + 1440 on the ruler.
    tabbed.setTabPositions({QTextOption::Tab(96, QTextOption::LeftTab)});
    control().textCursor().mergeBlockFormat(tabbed);
    const QImage withTab = across.grab().toImage();
    const int tabX = static_cast<int>(std::lround(scale.toPixel(1440 + 1440)));
    // Looks three pixels to the right of the stop, near the ruler's lower edge, where the mark
    // must be drawn in the text colour.
    EXPECT_EQ(withTab.pixel(tabX + 3, across.height() - 4), across.palette().text().color().rgb())
        << "the tab stop's mark one inch into the text";
}

// The selection reaches from inside "first" into "second", so both paragraphs must take the change
// in full although neither is selected whole, and "third" must keep its default indents.
TEST_F(DocumentBarsTest, DraggedIndentHandleSetsTheSelectedParagraphs) {
    control().setPlainText("first\nsecond\nthird");
    caretTo(2, 8);  // the first two paragraphs
    DocumentRuler& across = *m_controls->TXRuler1[0];
    struct Case {
        const char* name;
        DocumentRuler::Handle handle;
        int32_t unit;
        double by;            // pixels dragged
        int32_t left, first, right;  // twips afterwards
    };
    // The cases build on one another, at 15 twips to the pixel. The left handle carries the first
    // line along: 96 pixels put both at 1440. The first line then moves alone by 48 pixels to
    // 2160. On the right, 39 pixels are 585 twips, which snap to 567, one centimetre. Last, 400
    // pixels back would be far past the margin, so the left indent stops at 0 and the first line
    // keeps its distance of 720.
    const Case cases[] = {
        {"left one inch", DocumentRuler::LeftIndent, kRulerInches, 96, 1440, 1440, 0},
        {"first line half an inch", DocumentRuler::FirstLine, kRulerInches, 48, 1440, 2160, 0},
        {"right one centimetre, snapped", DocumentRuler::RightIndent, kRulerCentimetres, -39, 1440, 2160, 567},
        {"left back past the margin", DocumentRuler::LeftIndent, kRulerInches, -400, 0, 720, 567},
    };
    for (const Case& c : cases) {
        control().SetRulerUnit(c.unit);
        // The first-line handle is gripped near the top edge of the ruler and the others near the
        // bottom. The height tells them apart where they share a pixel, as left and first line do
        // at the start.
        const int y = c.handle == DocumentRuler::FirstLine ? 4 : across.height() - 5;
        const QPoint from(static_cast<int>(std::lround(across.handlePixel(c.handle))), y);
        QTest::mousePress(&across, Qt::LeftButton, {}, from);
        // Stops halfway first, so the drag passes through an intermediate place; the indents
        // checked below must come from where the button is let go.
        QTest::mouseMove(&across, from + QPoint(static_cast<int>(c.by) / 2, 0));
        QTest::mouseRelease(&across, Qt::LeftButton, {}, from + QPoint(static_cast<int>(c.by), 0));
        const QTextBlock first = control().document()->firstBlock();
        for (const QTextBlock& block : {first, first.next()}) {
            const ParagraphIndents indents = IndentsOf(block.blockFormat(), *control().document());
            EXPECT_EQ(indents.left, c.left) << c.name;
            EXPECT_EQ(indents.firstLine, c.first) << c.name;
            EXPECT_EQ(indents.right, c.right) << c.name;
        }
        EXPECT_EQ(IndentsOf(control().document()->lastBlock().blockFormat(), *control().document()),
                  ParagraphIndents{}) << "outside the selection: " << c.name;
    }
}

// Each step drags on the ruler from one place to another (twips from the
// left margin, the same place for a click) and leaves the selected
// paragraphs with these stops.
TEST_F(DocumentBarsTest, TabStopsAreSetDraggedAndTakenAwayOnTheRuler) {
    control().setPlainText("first\nsecond\nthird");
    caretTo(2, 8);  // the first two paragraphs
    DocumentRuler& across = *m_controls->TXRuler1[0];
    const int y = across.height() / 2;
    // Asks the ruler for its scale on each call, so the pixel fits what the ruler shows at that
    // moment, and rounds because mouse positions are whole pixels.
    const auto pixelOf = [&across](int32_t twips) {
        const RulerScale ruler = across.scale();
        return static_cast<int>(std::lround(ruler.toPixel(ruler.marginStart + twips)));
    };
    struct Step {
        const char* name;
        int32_t from;
        int32_t to;
        int toY;  // pixels below the ruler's middle where the button is let go
        std::vector<int32_t> tabs;
    };
    // Each step starts from the stops the one before left. The second press lands on the stop at
    // 1440 and moves it instead of adding another. 725 twips is a third of a pixel from 720, so
    // that click meets the stop already there and must not double it. The last drag ends 40 pixels
    // below the middle of a ruler 25 high, well outside it.
    const Step steps[] = {
        {"a click sets a stop", 1440, 1440, 0, {1440}},
        {"a stop dragged to two inches", 1440, 2880, 0, {2880}},
        {"a second stop, kept in order", 720, 720, 0, {720, 2880}},
        {"a click near a mark snaps to it", 725, 725, 0, {720, 2880}},
        {"a stop dragged off the ruler goes", 2880, 2880, 40, {720}},
    };
    for (const Step& step : steps) {
        const QPoint from(pixelOf(step.from), y);
        const QPoint to(pixelOf(step.to), y + step.toY);
        QTest::mousePress(&across, Qt::LeftButton, {}, from);
        QTest::mouseMove(&across, to);
        QTest::mouseRelease(&across, Qt::LeftButton, {}, to);
        const QTextBlock first = control().document()->firstBlock();
        for (const QTextBlock& block : {first, first.next()}) {
            EXPECT_EQ(IndentsOf(block.blockFormat(), *control().document()).tabs, step.tabs) << step.name;
        }
        EXPECT_TRUE(IndentsOf(control().document()->lastBlock().blockFormat(), *control().document()).tabs.empty())
            << "outside the selection: " << step.name;
        // The ruler's own picture of the stops must agree with the document once the button is
        // released, without a caret move in between.
        EXPECT_EQ(across.indents().tabs, step.tabs) << "shown: " << step.name;
    }
}

// The same bars must read from and write to whichever part is being edited. After "head" the caret
// is in column 5, and after "er" in column 7.
TEST_F(DocumentBarsTest, BarsFollowTheControlIntoTheHeaderAndBack) {
    control().SetHeaderFooterFlags(5);
    control().SetActivePart(kHeaderPart);
    QTest::keyClicks(&control(), "head");
    settle();
    EXPECT_EQ(m_controls->TXStatusBar1->columnText(), "Column 5");
    caretTo(2, 0);
    button(DocumentButtonBar::Underline)->click();
    EXPECT_TRUE(charAt(1).fontUnderline()) << "in the header";
    // Drops the selection and goes to the end of the line, so the next letters are added after
    // "head" instead of replacing its first two.
    QTest::keyClick(&control(), Qt::Key_End);
    QTest::keyClicks(&control(), "er");
    settle();
    EXPECT_EQ(m_controls->TXStatusBar1->columnText(), "Column 7") << "the header's own layout";
    control().SetActivePart(0);
    // Position 9 is in "bold", so the buttons must now show the main text's weight and no longer
    // the underline set in the header.
    caretTo(9);
    EXPECT_TRUE(button(DocumentButtonBar::Bold)->isChecked()) << "back in the main text";
    EXPECT_FALSE(button(DocumentButtonBar::Underline)->isChecked());
}

TEST_F(DocumentBarsTest, UntiedBarsLeaveTheControlAlone) {
    // With -1 the bars belong to no control: a caret move in the main document must neither enable
    // a button nor put a page number in the status bar.
    ConnectDocumentBars(-1);
    caretTo(9);
    EXPECT_FALSE(button(DocumentButtonBar::Bold)->isEnabled());
    EXPECT_EQ(m_controls->TXStatusBar1->pageText(), "");
    // The main document's caret still stands in "bold". A checked Bold button here would mean that
    // the bar is still reading that control.
    ConnectDocumentBars(2);
    EXPECT_FALSE(button(DocumentButtonBar::Bold)->isChecked()) << "the workbook's caret, not the main document's";
    EXPECT_EQ(m_controls->TXStatusBar1->pageText(), "Page 1 of 1");
}

// In page view the rulers measure from the page the renderer shows: its left
// edge and top as they stand in the viewport, found in a grab of it.
TEST_F(DocumentBarsTest, InPageViewTheRulersLineUpWithTheShownPage) {
    struct Case {
        const char* name;
        int32_t zoom;
        int across;  // scrolled pixels
        int down;
    };
    const Case cases[] = {{"at 100 %", 100, 0, 0}, {"at 150 %, scrolled", 150, 6, 6}, {"at 75 %", 75, 0, 3}};
    control().SetViewMode(2);
    const QRgb paper = qRgb(255, 255, 255);
    for (const Case& c : cases) {
        // Zoom comes before the scroll values, because the range of a scroll bar depends on the
        // size of the pages at that zoom and setValue() cuts off what lies outside it.
        control().SetZoom(c.zoom);
        control().horizontalScrollBar()->setValue(c.across);
        control().verticalScrollBar()->setValue(c.down);
        settle();
        // Confirms that the page is wide enough at this zoom for the scroll to have taken effect;
        // otherwise the case would quietly measure an unscrolled view.
        ASSERT_EQ(control().horizontalScrollBar()->value(), c.across) << c.name;
        // RGB32 makes the pixels fully opaque, so they can be compared directly with the paper
        // colour from qRgb.
        const QImage shown = control().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Walks along row 20 to the first white pixel, the paper's left edge. The scan for the top
        // then goes down a column two pixels further in, inside the paper and clear of its edge.
        int left = 0;
        while (left < shown.width() && shown.pixel(left, 20) != paper) ++left;
        int top = 0;
        while (top < shown.height() && shown.pixel(left + 2, top) != paper) ++top;
        ASSERT_LT(left, shown.width()) << c.name;
        const QPoint viewport = control().viewport()->mapTo(m_window.get(), QPoint(0, 0));
        // At 100 % a pixel is 15 twips, 1440 to the inch over 96 pixels. At 150 % this gives 0.1
        // pixel per twip, so a margin of 1440 twips is 144 pixels wide.
        const double perTwip = c.zoom / 100.0 / 15.0;

        const DocumentRuler& across = *m_controls->TXRuler1[0];
        const RulerScale width = across.scale();
        // The edge found in the grab is a whole pixel while the scale can fall between two, hence
        // the tolerance of one.
        EXPECT_NEAR(width.toPixel(0), viewport.x() + left - across.x(), 1.0) << "the page's edge: " << c.name;
        EXPECT_NEAR(width.toPixel(width.marginStart), viewport.x() + left + width.marginStart * perTwip - across.x(), 1.0)
            << "the left margin: " << c.name;
        const DocumentRuler& down = *m_controls->TXRuler1[1];
        EXPECT_NEAR(down.scale().toPixel(0), viewport.y() + top - down.y(), 1.0) << "the page's top: " << c.name;
    }
}

// Counts the paints of a widget.
class PaintCount : public QObject {
public:
    // Watches from outside as an event filter, so the ruler needs no change to be counted. Qt
    // drops the filter by itself when this object is destroyed, which lets a new pair be made on
    // each pass of the loop.
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    // Returns false so that the event still reaches the widget and it paints as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

// A control laid out anew in another place (a tab shown, a picture put in)
// moves its text without any change of the text: the rulers follow it.
TEST_F(DocumentBarsTest, TheRulersArePaintedAnewWhenTheControlMovesOrIsResized) {
    // The first geometry moves the control 100 pixels to the right and narrows it; the second
    // keeps its corner and changes just the size. Events are run before the counters are set up,
    // so paints still pending from earlier are not counted.
    for (const QRect& geometry : {QRect(125, 25, 775, 555), QRect(125, 25, 600, 400)}) {
        settle();
        PaintCount across(*m_controls->TXRuler1[0]);
        PaintCount down(*m_controls->TXRuler1[1]);
        control().setGeometry(geometry);
        // Repaints arrive through the event loop, so the test waits for them. Both rulers must
        // repaint, though the first geometry leaves the control's top and height as they were.
        EXPECT_TRUE(testing_support::waitUntil([&] { return across.paints > 0 && down.paints > 0; }))
            << geometry.width() << " x " << geometry.height();
    }
}

} // namespace
