// The Diagram Size window through its real controls beside the real main
// window: its maxima, its number boxes, its preview drawn where the
// window's formulas put it, its refusals, and the resize at Ok with its
// progress, its zooms and what it keeps of the diagram.

#include "app/forms/editing/frmPreviewSize.h"

#include "app/base/diagram_spacing.h"
#include "app/base/picture_box.h"
#include "app/editing/diagram_size.h"
#include "app/forms/shell/frmStatusBar.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/exported_tables.h"
#include "tests/support/modal_script.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using editing::SizeDimension;
using shell::Program;
using namespace platform::user;

// The starting size, chosen so that the tests can shrink it to 40 by 9 and then grow it to 100 by
// 20.
constexpr int32_t kRungs = 60;
constexpr int32_t kColumns = 12;

// Watches the progress window: its caption when shown and whether its bar
// was full when it was hidden.
class ProgressWatch : public QObject {
public:
    // Listens on the application because the progress window comes and goes inside the resize,
    // where a test has no chance to attach to it. The watch must exist before Ok is clicked and
    // live until the resize is done.
    ProgressWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~ProgressWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    QString caption;
    bool full = false;

protected:
    // Sees the events of every object in the application, so it first passes over what is not the
    // progress window being shown or hidden. It returns false throughout, which lets each event go
    // on to its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* bar = qobject_cast<frmStatusBar*>(watched);
        const bool shownOrHidden = event->type() == QEvent::Show || event->type() == QEvent::Hide;
        if (bar == nullptr || bar->Picture1 == nullptr || !shownOrHidden) return false;
        const QImage& surface = bar->Picture1->Surface();
        // Shown at 0 %, the bar's right end has the empty part's colour; at 100 % the filled part's.
        if (event->type() == QEvent::Show) {
            caption = bar->windowTitle();
            m_empty = surface.pixel(surface.width() - 1, 0);
        }
        // The pixel at the right end is the last to be filled, so a colour different from the one
        // kept at Show means the bar got to its end.
        if (event->type() == QEvent::Hide) full = surface.pixel(surface.width() - 1, 0) != m_empty;
        return false;
    }

private:
    // Colour of the bar's right end when the window is shown. It has to be taken then, before
    // progress can reach that pixel.
    QRgb m_empty = 0;
};

// Gives each test a diagram of 60 rungs by 12 columns without drawing objects and with the
// modified flag clear, and the means to work the modal size window.
class PreviewSizeTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // The data file is loaded before the size is set. A failure of either stops the test here,
        // before its body can report errors that merely follow from it.
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        ASSERT_EQ(shell::SetDiagramSize(kRungs, kColumns), 0);
        RESIZEDRAWINGOBJECTARRAYPROCEDURE(0, 0);
        SETRUNGUSAGEARRAY(0, 0);
        // Comes after the steps that build the diagram, so that they do not count as a change.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        QDir().mkpath("/tmp/shots");
    }

    // Opens the window and runs the action inside its modal loop; the action must close it.
    static void whileOpen(const std::function<void(frmPreviewSize&)>& action) {
        // Opening the window blocks until it is closed, so what follows a call of whileOpen sees
        // the diagram as Ok or Cancel left it.
        testing_support::WhileShown<frmPreviewSize>([] { editing::ShowDiagramSizeWindow(); }, action);
    }
    // Types the text as keys, so it passes through the box's own checks, which setText would go
    // round. With the old number selected, the first digit replaces it instead of being added to
    // it.
    static void retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static DiagramSize size() {
        DiagramSize current{};
        GETDLLDIAGRAMSIZESTRUCTURE(&current);
        return current;
    }
};

// Halves go to the even neighbour, as the window's arithmetic rounds.
int32_t even(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Works out the page's place a second time from the window's formulas and probes single pixels on
// both sides of its edges and its shadow's.
TEST_F(PreviewSizeTest, LoadsTheSizeWithItsMaximaAndDrawsThePageWhereTheFormulasPutIt) {
    whileOpen([](frmPreviewSize& window) {
        EXPECT_EQ(window.windowTitle(), "Diagram Size");
        EXPECT_EQ(window.txtTotalCols->text(), QString::number(kColumns));
        EXPECT_EQ(window.txtTotalRungs->text(), QString::number(kRungs));
        EXPECT_EQ(window.SkinLabel1[0]->text(), QStringLiteral("(%1 Maximum)").arg(GETMAXCOLS(0)));
        EXPECT_EQ(window.SkinLabel1[1]->text(), QStringLiteral("(%1 Maximum)").arg(GETMAXRUNGS(0)));
        window.grab().save("/tmp/shots/frmPreviewSize.png");

        SymbolSizeStructure sizes{};
        GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
        // The formulas count 15 units to a pixel, so the picture's size is scaled up here and the
        // probe points are divided by 15 again below.
        const int32_t pw = window.picSize->width() * 15, ph = window.picSize->height() * 15;
        int32_t w = kColumns * sizes.symbolSize + 2 * sizes.horizontalLineLength;
        // The page is then enlarged by half until a side comes within 690 of the picture, and
        // reduced by a fifth until both sides fit. In a picture of 4000 by 4000, a page of 1000 by
        // 1600 grows to 2250 by 3600 and comes back to 1800 by 2880. Rounding at each step
        // matters, as the errors add up.
        int32_t h = kRungs * sizes.symbolSize + 2 * sizes.verticalLineLength;
        while (w < pw - 690 && h < ph - 690) w = even(1.5 * w), h = even(1.5 * h);
        while (h > ph - 690 || w > pw - 690) w = even(w - 0.2 * w), h = even(h - 0.2 * h);
        // Centres the page together with a margin of 300 across and 600 down. For the page of 1800
        // by 2880 in 4000 by 4000 this gives 950 + 50 = 1000 and 260 + 300 = 560.
        const int32_t x0 = even((pw - (w + 300)) / 2.0) + 50, y0 = even((ph - (h + 600)) / 2.0) + 300;
        // The shadow is set off by 60, or by 30 when a side of the page is under 75.
        const int32_t s = w < 75 || h < 75 ? 30 : 60;
        const QImage& picture = window.picSize->Surface();
        // The mask drops the alpha byte, so the colours can be written as plain red, green and
        // blue.
        const auto colour = [&picture](int32_t x, int32_t y) { return picture.pixel(x / 15, y / 15) & 0xFFFFFF; };
        EXPECT_EQ(colour(x0, y0), 0xFFFFFFu) << "the page's top left";
        EXPECT_EQ(colour(x0 + w, y0 + h), 0xFFFFFFu) << "the page's bottom right";
        EXPECT_EQ(colour(x0 - 15, y0 + h / 2), 0xC0C0C0u) << "grey left of the page";
        EXPECT_EQ(colour(x0 + w + s, y0 + h + s), 0u) << "the shadow's bottom right";
        EXPECT_EQ(colour(x0 + w + s, y0 + s - 15), 0u) << "the shadow's top right";
        // One pixel, 15 units, beyond the black point tested above, which pins the shadow's edge
        // to the pixel.
        EXPECT_EQ(colour(x0 + w + s + 15, y0 + h + s), 0xC0C0C0u) << "grey past the shadow";
        EXPECT_EQ(colour(x0 + w + s, y0 + s - 30), 0xC0C0C0u) << "grey above the shadow";
        window.Command1[1]->click();
    });
    EXPECT_EQ(size().rungs, kRungs) << "Cancel changes nothing";
}

TEST_F(PreviewSizeTest, TheBoxesTakeThreeDigitsUpToTheMaximumNeverLessThanOneAndEnterMovesOn) {
    whileOpen([](frmPreviewSize& window) {
        QLineEdit* rungs = window.txtTotalRungs;
        rungs->setFocus();
        rungs->setText("12");
        // With nothing selected the typed digits are added at the end: 12 takes the 3 and becomes
        // 123, and the 4 would be a fourth digit.
        rungs->deselect();
        QTest::keyClicks(rungs, "34");
        EXPECT_EQ(rungs->text(), "123") << "no fourth digit";
        // A tenth of the maximum with a 9 added goes past it: a maximum of 400 gives 40, and 409
        // is too many.
        const QString nearMaximum = QString::number(GETMAXRUNGS(0) / 10);
        rungs->setText(nearMaximum);
        rungs->deselect();
        QTest::keyClicks(rungs, "9");
        EXPECT_EQ(rungs->text(), nearMaximum) << "a digit past the maximum is dropped";
        rungs->selectAll();
        // The digit replaces the selected text, so it must not be judged as if it were added to
        // the old number.
        QTest::keyClicks(rungs, "9");
        EXPECT_EQ(rungs->text(), "9") << "unless text is selected";
        QTest::keyClicks(rungs, "x");
        EXPECT_EQ(rungs->text(), "9");
        rungs->selectAll();
        QTest::keyClick(rungs, Qt::Key_Backspace);
        EXPECT_EQ(rungs->text(), "1") << "a cleared box shows 1";

        QTest::keyClick(window.txtTotalCols, Qt::Key_Return);
        EXPECT_EQ(window.focusWidget(), rungs) << "Enter moves on to the rungs";
        QTest::keyClick(rungs, Qt::Key_Return);
        EXPECT_EQ(window.focusWidget(), window.Command1[0]) << "and from there to Ok";
        EXPECT_TRUE(window.isVisible()) << "without applying";
        window.Command1[1]->click();
    });
}

// Each refusal must name the right limit, put the old number back and leave both the window open
// and the diagram as it was.
TEST_F(PreviewSizeTest, SizesThatCutOffTheDiagramOrPassTheMaximumAreRefused) {
    // Makes rung 40 and column 9 the last ones used, so 39 rungs or 8 columns would each cut off
    // the wire by one.
    testing_support::putWire(40, 1, 9);
    struct Case {
        const char* name;
        bool columns;
        QString typed;
        QString message;
    };
    // %1 stands twice in the text and the first arg() fills both places, which leaves %2 for the
    // number.
    const QString small = "The number of %1 that you specified is smaller then the size of the currently loaded "
                          "diagram. Reduce the size of the diagram or select a work area that is large enough to "
                          "contain the diagram. The minimum number of %1 for this diagram is %2.";
    const Case cases[] = {
        {"the last used rung", false, "39", small.arg("rungs").arg(40)},
        {"the last used column", true, "8", small.arg("columns").arg(9)},
        {"above the rungs' maximum", false, "999",
         QStringLiteral("The maximum number of rungs allowed with the current diagram spacing format is %1. Reduce "
                        "the diagram's vertical spacing if you wish to increase this number.")
             .arg(GETMAXRUNGS(0))},
        {"above the columns' maximum", true, "999",
         QStringLiteral("The maximum number of columns allowed with the current diagram spacing format is %1. "
                        "Reduce the diagram's horizontal spacing if you wish to increase this number.")
             .arg(GETMAXCOLS(0))},
    };
    const testing_support::DiagramTables before = testing_support::exportedDiagramTables();
    for (const Case& c : cases) {
        whileOpen([&](frmPreviewSize& window) {
            QLineEdit* box = c.columns ? window.txtTotalCols : window.txtTotalRungs;
            // Set directly, because the box drops typed digits that go past the maximum and 999
            // could not be entered by keys.
            box->setText(c.typed);
            // The messages of earlier cases stay in the list, so the count before the click is
            // also the index of the new one.
            const size_t shown = m_messages.requests().size();
            window.Command1[0]->click();
            ASSERT_EQ(m_messages.requests().size(), shown + 1) << c.name;
            EXPECT_EQ(m_messages.requests()[shown].text, c.message.toStdString()) << c.name;
            EXPECT_EQ(m_messages.requests()[shown].style, MB_OK | MB_ICONEXCLAMATION) << c.name;
            // The old number comes back selected and with the focus, so the user can type a new
            // one over it straight away.
            EXPECT_EQ(box->text(), QString::number(c.columns ? kColumns : kRungs)) << c.name;
            EXPECT_EQ(box->selectedText(), box->text()) << c.name;
            EXPECT_EQ(window.focusWidget(), box) << c.name;
            EXPECT_TRUE(window.isVisible()) << c.name;
            window.Command1[1]->click();
        });
    }
    EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "");

    // A drawing object reaching into rung 42 raises the minimum, whatever the pane's zoom.
    const int32_t cells[12] = {42, 1, 2, 42, 1, 2, 42, 1, 2, 42, 1, 2};
    PanePoint topLeft{}, bottomRight{};
    GETCELLSBOUNDINGRECT(cells, &topLeft, &bottomRight);
    // The object ends 4 units below the top edge of rung 42, so it reaches into that rung just
    // barely, and this is already enough to make 42 the minimum.
    testing_support::addDrawingObject(5, topLeft.x, topLeft.y - 200, bottomRight.x, topLeft.y + 4);
    SETSCREENZOOMVALUE(0, 0.5f);
    EXPECT_EQ(editing::MinimumDiagramSize(SizeDimension::Rungs), 42);
    // Whatever zoom the calculation works at, the pane has to have its own back afterwards.
    EXPECT_EQ(GETSCREENZOOMVALUE(0), 0.5f);
}

TEST_F(PreviewSizeTest, OkResizesKeepingCellsMarksAndZooms) {
    // Wires in the last cell that is to remain and in the first rung show that the resize keeps
    // both ends of the diagram.
    testing_support::putWire(40, 1, 9);
    testing_support::putWire(1, 0, 1);
    SETLADXOVER(40, 9, 1);
    m_window->zoomPane(0, 0.5f);
    m_window->zoomPane(1, 0.5f);

    // A kind other than 0, so that the 0 found after the resize shows that the undo point was
    // dropped.
    Program().tables.UndoCaptions.currentKind = 4;
    ProgressWatch progress;
    whileOpen([](frmPreviewSize& window) {
        retype(window.txtTotalCols, "9");
        retype(window.txtTotalRungs, "40");
        window.Command1[0]->click();
    });
    EXPECT_EQ(progress.caption, "Resizing Diagram");
    EXPECT_TRUE(progress.full) << "the bar reached 100";
    EXPECT_EQ(size().rungs, 40);
    EXPECT_EQ(size().columns, 9);
    EXPECT_EQ(GETUBLADINDEX(1), 40);
    // The wire reads back as -1, while a cell with nothing in it reads as 0, as the last cell of
    // the enlarged diagram does below.
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(40, 1, 9), -1) << "shrunk to exactly the last used cell";
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(1, 0, 1), -1);
    EXPECT_EQ(GETLADXOVER(40, 9), 1);
    EXPECT_EQ(GETSCREENZOOMVALUE(0), 0.5f);
    EXPECT_EQ(GETSCREENZOOMVALUE(1), 0.5f);
    EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "a new size is a change";
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "the old undo point has the old size";
    EXPECT_EQ(m_messages.requests().size(), 0u);

    whileOpen([](frmPreviewSize& window) {
        retype(window.txtTotalRungs, "100");
        retype(window.txtTotalCols, "20");
        window.Command1[0]->click();
    });
    EXPECT_EQ(size().rungs, 100);
    // The crossover table has to grow with the diagram: its second dimension must reach the new
    // last column.
    EXPECT_EQ(GETUBLADXOVER(2), 20);
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(40, 1, 9), -1) << "growing keeps the cells";
    EXPECT_EQ(GETLADXOVER(40, 9), 1) << "and the crossover marks";
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(100, 1, 20), 0);

    // Ok without an edit leaves the modified flag as it was, set or not.
    for (const int32_t flag : {0, 1}) {
        // Both starting values are tried, so that neither setting nor clearing the flag by an
        // unchanged Ok goes unnoticed.
        ACCESSDIAGRAMMODIFIEDFLAG(flag);
        whileOpen([](frmPreviewSize& window) { window.Command1[0]->click(); });
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2) != 0, flag != 0) << flag;
    }
}

TEST_F(PreviewSizeTest, TheResizeReportsItsProgressUpToAHundred) {
    std::vector<float> values;
    editing::ResizeDiagram(30, 8, [&values](float value) { values.push_back(value); });
    // 30 by 8 is 240 cells with four reports each, 960 in all. The first is 100 / 960, about 0.1,
    // and the last has to be exactly 100 for the bar to fill.
    ASSERT_EQ(values.size(), static_cast<size_t>(30 * 8 * 4)) << "each cell read and written";
    EXPECT_FLOAT_EQ(values.front(), 100.0f / (30 * 8 * 4));
    EXPECT_FLOAT_EQ(values.back(), 100.0f);
    const DiagramSize before = size();
    // A size of 0 rungs must be turned away before anything is changed, so the diagram stays at 30
    // rungs.
    editing::ResizeDiagram(0, 8, nullptr);
    EXPECT_EQ(size().rungs, before.rungs) << "no diagram of no rungs";
}

} // namespace
