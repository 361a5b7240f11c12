/*
 * Lays the main window out for chosen screen and window sizes and compares the places of its bars,
 * panels, status bar and document controls with worked-out numbers. Most tests call layOut with
 * the screen's width and height and then the window's, without showing the window. The last two
 * show it and let events settle after each resize, because there the resize itself must trigger
 * the layout, under the control of program-wide flags. Positions are kept in twips, 15 to a pixel,
 * so divisions by 15 turn them into pixels and drop the remainder.
 */
#include "tests/support/main_window_fixture.h"

#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/forms/shell/picture_box.h"
#include "app/projects/diagram_files.h"
#include "tests/support/control_texts.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QToolButton>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace {

using testing_support::MainWindowTest;

using MainLayoutTest = MainWindowTest;

int32_t left(const QWidget* widget) { return widget->x(); }
// One past the last pixel, unlike QRect::right(), so two panels that touch have the right of one
// equal to the left of the other.
int32_t right(const QWidget* widget) { return widget->x() + widget->width(); }

TEST_F(MainLayoutTest, BandRowsFollowTheScreenWidth) {
    struct Case {
        int32_t screenWidth;
        bool drawingTools;
    };
    // The drawing tools need a screen of at least 969 pixels; one pixel less hides their panel.
    for (const Case& c : {Case{969, true}, Case{968, false}, Case{1600, true}}) {
        layOut(c.screenWidth, 800, 900, 600);
        const auto& panels = m_window->pnlToolBar;
        EXPECT_EQ(panels[11]->geometry(), QRect(0, 48, c.screenWidth, (285 + 870) / 15)) << c.screenWidth;
        EXPECT_EQ(panels[13]->isVisibleTo(m_window.get()), c.drawingTools) << c.screenWidth;
        EXPECT_EQ(left(panels[12]), 615 / 15);
        EXPECT_EQ(left(panels[17]), right(panels[12]));
        // The filler panel starts where the last visible group ends, so hiding the drawing tools
        // moves it left and makes it wider by the same amount.
        const int32_t fillerLeft = c.drawingTools ? right(panels[13]) : right(panels[17]);
        EXPECT_EQ(left(panels[18]), fillerLeft) << c.screenWidth;
        EXPECT_EQ(panels[18]->width(), c.screenWidth - fillerLeft - 77 - 52 - 7) << c.screenWidth;
        EXPECT_EQ(panels[14]->y(), panels[12]->y() + panels[12]->height());
        EXPECT_EQ(left(panels[15]), right(panels[14]));
        // The fixed parts add up to 897, so a screen of 968 leaves 71 and one of 1600 leaves 703.
        // The minimum of 8 would take over below 905.
        EXPECT_EQ(panels[16]->width(), std::max(8, c.screenWidth - 41 - 77 - 52 - 328 - 392 - 7)) << c.screenWidth;
        // The band is as wide as the screen, but the right-hand panels follow the window: 900 - 77
        // - 7 puts this one at 816 for all three screens.
        EXPECT_EQ(left(panels[6]), 900 - 77 - 7) << "against the window's right edge";
        EXPECT_EQ(right(panels[8]), left(panels[6]));
        EXPECT_EQ(right(panels[2]), left(panels[6]));
        EXPECT_EQ(panels[0]->width(), c.screenWidth - 77 - 93 - 6);
        EXPECT_EQ(m_window->pnlToolBar[3]->geometry(), QRect(32, 0, panels[0]->width() - 36, 19 - 2));
        EXPECT_TRUE(panels[12]->isEnabled());
    }
}

// The first and last columns of the window's picture where the name's
// letters lie inside the title panel's frame, left of `right`: those with a
// pixel of another colour than the panel's background, the most common one.
std::pair<int, int> nameColumns(const QImage& window, const QRect& title, int right) {
    // The panel's frame is left out on every side, as its pixels would count as letters. `right`
    // is the first column not in sight, so the last one looked at is right - 1.
    const QRect inside(QPoint(title.left() + 1, title.top() + 1), QPoint(right - 1, title.bottom() - 1));
    std::map<QRgb, int> counts;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) ++counts[window.pixel(x, y)];
    }
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    // With no letter found these starting values come back, first above last, which the caller's
    // check takes as a name that is not in sight.
    int first = right;
    int last = -1;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (window.pixel(x, y) == background) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {first, last};
}

// The diagram's name is centred in the part of the title panel that the
// right-hand panels leave in sight: in a main window of 800 x 600 on a wider
// screen it is seen whole, and in a window as wide as the screen it stays in
// the middle of the whole panel. A name too long for the part in sight is
// cut to it, and shows whole again once the window is as wide as the screen.
TEST_F(MainLayoutTest, TheDiagramsNameShowsInThePartOfTheTitlePanelInSight) {
    const QString longName = "Conveyor Line 3, Motor Starters, Interlocks And Emergency Stop Circuit For The "
                             "Packing Hall On The Second Floor Of The North Building (Revision 12).LAD";
    const struct {
        const char* name;
        QString title;
        int window;
        bool cut;
    } cases[] = {
        {"800 x 600", "Conveyor.LAD", 800, false},
        {"as wide as the screen", "Conveyor.LAD", 1600, false},
        {"a long name at 800 x 600", longName, 800, true},
        {"the long name as wide as the screen", longName, 1600, false},
    };
    auto* title = static_cast<QLabel*>(m_window->pnlToolBar[3]);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        projects::UpdateDiagramTitle(c.title);
        // Not shown: a shown window would be kept within the test platform's small screen.
        layOut(1600, 1200, c.window, c.window * 3 / 4);
        const QImage window = m_window->grab().toImage();
        const QRect panel(title->mapTo(m_window.get(), QPoint(0, 0)), title->size());
        // The first column that cannot be seen: the end of the title panel or the left edge of the
        // panel covering it, whichever comes sooner. QRect::right() is the last column inside,
        // hence the 1 added.
        const int inSight = std::min(panel.right() + 1, m_window->pnlToolBar[2]->mapTo(m_window.get(), QPoint(0, 0)).x());
        const auto [first, last] = nameColumns(window, panel, inSight);
        ASSERT_LE(first, last) << "no letter of the name in sight";
        // The measure runs over the painted letters, whose blank margins differ from left to
        // right, so the middle may be off by up to 3 pixels.
        EXPECT_NEAR((first + last) / 2.0, (panel.left() + inSight) / 2.0, 3) << "centred in the part in sight";
        EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), inSight - panel.left() - 2)
            << "the caption ends in sight";
        // A caption that was cut ends in three dots, while the tip keeps the whole name in every
        // case.
        EXPECT_EQ(title->text().endsWith("..."), c.cut) << title->text().toStdString();
        EXPECT_EQ(title->text() == c.title, !c.cut);
        EXPECT_EQ(title->toolTip(), c.title);
    }
}

TEST_F(MainLayoutTest, StatusBarAndPowerSwitchPicture) {
    layOut(1280, 1024, 1000, 700);
    const int32_t height = m_window->centralWidget()->height();
    // The 12 twips are less than a pixel, yet they count before the division: a height of 700
    // gives 10197 / 15, which is 679 after rounding down, or 21 pixels above the bottom.
    const int32_t statusTop = (height * 15 - 315 + 12) / 15;
    EXPECT_EQ(m_window->pnlstatus[0]->geometry(), QRect(0, statusTop, 220, 21));
    EXPECT_EQ(m_window->pnlstatus[1]->width(), 2490 / 15);
    EXPECT_EQ(m_window->pnlstatus[2]->geometry(), QRect(219, statusTop, 1280 - 220 + 8, 21));
    for (const auto& [first, second] : {std::pair{3, 6}, std::pair{4, 7}, std::pair{5, 8}}) {
        EXPECT_EQ(left(m_window->pnlstatus[second]), right(m_window->pnlstatus[first]) + 2) << second;
    }
    // Subtracted in twips and divided once at the end, because 3500 is no multiple of 15. With a
    // left edge of 900 this gives 2200 / 15 = 146, where dividing each part first would give 147.
    EXPECT_EQ(m_window->pnlstatus[8]->width(), (1280 * 15 - left(m_window->pnlstatus[8]) * 15 - 3500) / 15);
    const QLabel* power = m_window->PowerSwitchImage;
    const int32_t colourBottom = m_window->lblColor->y() + m_window->lblColor->height();
    // Centred in the 41 pixels left of the tool panels, which gives 3, and in the height between
    // the colour label and row 58, one pixel lower than the exact middle.
    EXPECT_EQ(power->geometry(), QRect((41 - 35) / 2, colourBottom + (58 - colourBottom - 32) / 2 + 1, 35, 32));
}

TEST_F(MainLayoutTest, StaticLayoutRunsOnlyForANewScreenSize) {
    layOut(1280, 1024, 1000, 700);
    // A size the layout would not give, so it survives only if the next call lays out nothing. A
    // screen one pixel wider is then enough to have it replaced.
    m_window->pnlToolBar[18]->resize(5, 5);
    m_window->SetStaticControlPositions();
    EXPECT_EQ(m_window->pnlToolBar[18]->size(), QSize(5, 5)) << "the same screen lays out nothing";
    m_window->ScreenSize = [] { return shell::ScreenTwips{1281 * 15, 1024 * 15}; };
    m_window->SetStaticControlPositions();
    EXPECT_NE(m_window->pnlToolBar[18]->size(), QSize(5, 5));
}

TEST_F(MainLayoutTest, MainButtonsCarryTheirTipsAndIcons) {
    const auto* cut = m_window->findChild<QToolButton*>("ribToolBar(10)");
    ASSERT_EQ(cut, m_window->ribToolBar[10]);
    EXPECT_EQ(cut->toolTip(), "Cut Highlighted Area");
    EXPECT_EQ(cut->geometry(), QRect(1920 / 15, 2, 25, 25));
    EXPECT_EQ(m_window->ribReferenceBoxes->toolTip(), "Reference Boxes");
    EXPECT_FALSE(m_window->ribReferenceBoxes->icon().isNull());
    EXPECT_TRUE(cut->isEnabled()) << "the main buttons run their commands";
    EXPECT_TRUE(m_window->ribReferenceBoxes->isEnabled()) << "the reference-box button shows the boxes";
}

TEST_F(MainLayoutTest, DocumentControlsFillTheMainArea) {
    m_window->PlaceDocumentControls();
    const int32_t width = m_window->centralWidget()->width() + 1;
    const int32_t height = m_window->centralWidget()->height();
    const QRect toolbar = m_window->ssDocumentToolbar->geometry();
    EXPECT_EQ(toolbar, QRect(0, 48, width, 30));
    EXPECT_EQ(m_window->ssLabelToolbar->geometry(), toolbar);
    EXPECT_EQ(m_window->picDocumentButtonBar->geometry(), QRect(0, 78, width, 26));
    const auto& documents = *m_window->Documents;
    EXPECT_EQ(documents.TXStatusBar1->geometry(), QRect(0, height - 20, width, 20));
    EXPECT_EQ(documents.TXRuler1[0]->geometry(), QRect(0, 104, width, 25));
    // The bars stack without gaps: 48 + 30 = 78 for the button bar, + 26 = 104 for the ruler, + 25
    // = 129 for this one and the document, which both end at the status bar, 20 pixels above the
    // bottom.
    EXPECT_EQ(documents.TXRuler1[1]->geometry(), QRect(0, 129, 25, height - 20 - 129));
    EXPECT_EQ(documents.txMainDocument[0]->geometry(), QRect(25, 129, width - 25, height - 20 - 129));
    // Starts one pixel above the button bar's place and reaches one pixel into the status bar's
    // row.
    EXPECT_EQ(m_window->picWireLabels->geometry(), QRect(0, 77, width, height - 20 + 1 - 77));
}

// The document button bar shows every control whole at every window width
// the program allows: the text control's bar at its full width where the
// whole row has room, else at its own width, and a colour swatch with its
// label that its row cannot hold on the next row, the rulers below the bar.
TEST_F(MainLayoutTest, TheDocumentButtonBarFitsOrWrapsAtEveryAllowedWidth) {
    struct Case {
        const char* name;
        QSize window;
        int rows;
        bool fullWidthBar;
    };
    const Case cases[] = {
        {"wide", {1100, 700}, 1, true},
        {"the default window", {964, 600}, 1, false},
        {"the smallest window", {550, 350}, 2, false},
    };
    m_window->ShowMainView(1);
    const QWidget* bar = m_window->picDocumentButtonBar;
    QWidget* buttons = m_window->Documents->TXButtonBar1;
    for (const Case& c : cases) {
        // Not shown: a shown window would be kept within the test platform's small screen.
        layOut(1280, 1024, c.window.width(), c.window.height());
        m_window->PlaceDocumentControls();
        // A window that is not shown gets no layout pass by itself, so the inner controls would
        // still have their old places when they are measured below.
        buttons->layout()->invalidate();
        buttons->layout()->activate();
        EXPECT_EQ(bar->height(), 26 * c.rows) << c.name;
        for (const QString& cut : testing_support::CutControlTexts(m_window->picDocumentButtonBar)) {
            ADD_FAILURE() << c.name << ": " << cut.toStdString();
        }
        std::vector<QRect> controls;
        for (const QWidget* control : buttons->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Mapped into the bar's coordinates, so that they can be compared with the swatches
            // and labels added next.
            if (control->isVisibleTo(bar)) controls.emplace_back(control->mapTo(bar, QPoint(0, 0)), control->size());
        }
        for (size_t n = 0; n < 2; ++n) {
            for (const QWidget* control : std::initializer_list<const QWidget*>{
                     m_window->picMainDocumentButtonBarColor[n], m_window->lblMainDocumentButtonBarColor[n]}) {
                controls.push_back(control->geometry());
            }
        }
        for (size_t n = 0; n < controls.size(); ++n) {
            EXPECT_TRUE(QRect(0, 0, c.window.width(), bar->height()).contains(controls[n])) << c.name << ": control " << n;
            // Starting at n + 1 compares each pair once and no control with itself.
            for (size_t other = n + 1; other < controls.size(); ++other) {
                EXPECT_FALSE(controls[n].intersects(controls[other])) << c.name << ": controls " << n << " and " << other;
            }
        }
        const auto& documents = *m_window->Documents;
        EXPECT_EQ(documents.TXRuler1[0]->y(), bar->y() + bar->height()) << c.name;
        EXPECT_EQ(documents.txMainDocument[0]->y(), documents.TXRuler1[0]->y() + 25) << c.name;
        // 11875 / 15 is 791 pixels, the bar's full width. The divider and the second swatch are
        // checked at fixed places only where the bar has it, since in a narrower window they move.
        EXPECT_EQ(buttons->width() == 11875 / 15, c.fullWidthBar) << c.name;
        if (!c.fullWidthBar) continue;
        EXPECT_EQ(m_window->lineMainDocumentButtonBarDivider[0]->x(), 11875 / 15) << c.name;
        EXPECT_EQ(m_window->picMainDocumentButtonBarColor[1]->geometry().topLeft(),
                  QPoint(right(m_window->lblMainDocumentButtonBarColor[0]) + 8 + 10, 5))
            << c.name;
    }
}

TEST_F(MainLayoutTest, ResizeWaitsForTheReadyWindowAndMinimisingKeepsOnlyTheState) {
    m_window->show();
    settle();
    // No real window is 1 wide, so the value still being there shows that the resize saved
    // nothing. The same trick serves for the minimised window below.
    shell::Program().Settings.mainFormWidth = 1;
    m_window->resize(600, 450);
    settle();
    EXPECT_EQ(shell::Program().Settings.mainFormWidth, 1) << "nothing before the window is ready";
    EXPECT_NE(m_window->picwindow[3]->width(), m_window->centralWidget()->width() - 17) << "nor a new layout";

    shell::Program().flags.MainWindowReady = true;
    m_window->resize(620, 460);
    settle();
    // The width is saved in twips, 620 * 15 = 9300, and a state of 0 stands for a normal window, 1
    // for a minimised one.
    EXPECT_EQ(shell::Program().Settings.mainFormWidth, 620 * 15);
    EXPECT_EQ(shell::Program().Settings.mainFormState, 0);
    EXPECT_EQ(m_window->picwindow[3]->width(), m_window->centralWidget()->width() - 17);

    m_window->ScreenSize = [] { return shell::ScreenTwips{1100 * 15, 900 * 15}; };
    // The new screen size is picked up by a resize, so the window must change size too before the
    // band is laid out for 1100.
    m_window->resize(630, 470);
    settle();
    EXPECT_EQ(m_window->pnlToolBar[11]->geometry(), QRect(0, 48, 1100, 77)) << "a new screen keeps the band below";

    shell::Program().Settings.mainFormWidth = 1;
    m_window->setWindowState(Qt::WindowMinimized);
    settle();
    EXPECT_EQ(shell::Program().Settings.mainFormState, 1);
    EXPECT_EQ(shell::Program().Settings.mainFormWidth, 1) << "a minimised window keeps its normal placement";
}

TEST_F(MainLayoutTest, TheShownWindowKeepsItsMinimumSizeExceptWhileStartingUp) {
    m_window->show();
    settle();
    shell::Program().flags.StartingUp = true;
    m_window->resize(500, 300);
    settle();
    EXPECT_EQ(m_window->size(), QSize(500, 300));
    shell::Program().flags.StartingUp = false;
    m_window->resize(520, 310);
    settle();
    // Both sides were below the minimum and both are raised, from 520 x 310 to 550 x 350, while
    // the smaller 500 x 300 above was left alone during startup.
    EXPECT_EQ(m_window->size(), QSize(550, 350));
}

} // namespace
