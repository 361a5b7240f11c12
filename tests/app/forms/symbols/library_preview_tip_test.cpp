/*
 * Opens the library window's preview tip by calling its timer handlers directly, so no test waits
 * for a real delay. The cursor is put over a cell through the input state, Timer1_Timer opens the
 * tip for the symbol there, and each Timer2_Timer call steps its animation. ResetToolTip has to
 * come between two previews, as it hides the tip and stops the animation. The tip is owned by the
 * fixture, beside the window that fills it.
 */
#include "app/forms/shell/frmToolTip.h"
#include "platform/user/input_state.h"
#include "tests/app/forms/symbols/library_window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace {

using library_window_tests::kGrey;
using library_window_tests::LibraryWindowTest;

class LibraryPreview : public LibraryWindowTest {
protected:
    void SetUp() override {
        LibraryWindowTest::SetUp();
        m_tip = std::make_unique<frmToolTip>();
        // The tip's first text, " Relays ", comes from this entry, so it is filled before any
        // preview opens.
        shell::Program().tables.ClassTypeTable[7] = {"Relays", 15, 1};
        // Class 7 has three frames, the second of this symbol empty; class 2 two.
        writeLibrary("lib.slb", {{"Relay", 7, 7, {2, 0, 1}}, {"Switch", 2, 2, {1, 1}}, {"Lamp", 4, 1, {1}}});
        m_window->ClearLibrary();
        load("Test Library");
    }
    // The tip goes before the window; left to the member's destructor it would outlive the base
    // class's teardown.
    void TearDown() override {
        m_tip.reset();
        LibraryWindowTest::TearDown();
    }
    // Changes the input state without sending an event, which is enough for a direct Timer1_Timer
    // call.
    void pointAt(QPoint picturePoint) {
        const QPoint screen = m_window->Picture1->mapToGlobal(picturePoint);
        platform::user::setCursorPosition({screen.x(), screen.y()});
    }
    // Places the cursor and then sends the move synchronously, so the window's handler has run by
    // the time this returns.
    void moveTo(QPoint picturePoint) {
        pointAt(picturePoint);
        QMouseEvent move(QEvent::MouseMove, QPointF(picturePoint),
                         m_window->Picture1->mapToGlobal(QPointF(picturePoint)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(m_window->Picture1, &move);
    }
    // Whether the tip's picture shows anything but the background.
    bool pictureDrawn() const {
        const QImage& picture = m_tip->picDisplay->Surface();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (platform::gdi::fromPixel(picture.pixel(x, y)) != static_cast<uint32_t>(kGrey)) return true;
            }
        }
        return false;
    }

    std::unique_ptr<frmToolTip> m_tip;
};

TEST_F(LibraryPreview, AnimatesTheFramesForthAndBackWithTheEmptyOneEmpty) {
    // Relay has objects in frames 1 and 3 and none in frame 2. The ticks run 1, 2, 3, 2, 1, 2: the
    // end frames are not repeated at the turn, and every second tick shows the empty frame.
    pointAt(cellPoint(1));
    m_window->Timer1_Timer();
    ASSERT_TRUE(m_tip->isVisible());
    EXPECT_EQ(m_tip->SSPanel1[1]->text(), " Relays ");
    EXPECT_EQ(m_tip->SSPanel1[2]->text(), " Relay ");
    EXPECT_TRUE(m_window->Timer2->isActive());
    EXPECT_TRUE(pictureDrawn());
    save(m_tip.get(), "preview");
    std::vector<int32_t> frames;
    std::vector<bool> drawn;
    for (int tick = 0; tick < 6; ++tick) {
        m_window->Timer2_Timer();
        frames.push_back(m_window->Animation.frame);
        drawn.push_back(pictureDrawn());
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 2, 1, 2}));
    EXPECT_EQ(drawn, (std::vector<bool>{true, false, true, false, true, false}));

    m_window->ResetToolTip();
    EXPECT_FALSE(m_tip->isVisible());
    EXPECT_FALSE(m_window->Timer2->isActive());
    EXPECT_EQ(m_window->Timer1->interval(), 500);
    pointAt(cellPoint(2));
    m_window->Timer1_Timer();
    std::vector<int32_t> twoFrames;
    for (int tick = 0; tick < 3; ++tick) {
        m_window->Timer2_Timer();
        twoFrames.push_back(m_window->Animation.frame);
    }
    EXPECT_EQ(twoFrames, (std::vector<int32_t>{1, 2, 1}));
    m_window->ResetToolTip();
    pointAt(cellPoint(3));
    m_window->Timer1_Timer();
    EXPECT_FALSE(m_window->Timer2->isActive()) << "one frame: no animation";
}

TEST_F(LibraryPreview, OpensBelowTheCursorAndStaysOnTheScreen) {
    const QRect screen = QApplication::primaryScreen()->geometry();
    struct Place {
        QPoint cursor;
        QPoint tip;
    };
    // The tip for the cursor at the point: the window is moved so that its
    // first cell lies under it.
    const auto tipFor = [this](QPoint wanted) {
        m_window->ResetToolTip();
        // The window is shifted by the distance the cell is off: a cell at (320, 240) wanted at
        // (400, 300) moves it by (80, 60).
        m_window->move(m_window->pos() + wanted - m_window->Picture1->mapToGlobal(cellPoint(1)));
        pointAt(cellPoint(1));
        m_window->Timer1_Timer();
        const platform::user::ScreenPoint cursor = platform::user::cursorPosition();
        return Place{QPoint(cursor.x, cursor.y), m_tip->pos()};
    };
    const Place middle = tipFor(QPoint(400, 300));
    EXPECT_EQ(middle.tip, middle.cursor + QPoint(-5, 40));
    const int width = m_tip->width();
    const int height = m_tip->height();
    EXPECT_EQ(height, 41);
    const Place right = tipFor(QPoint(screen.width() - 10, 300));
    // Unmoved, the tip would start at the screen's width less 15 and run off; it is set back to
    // leave 2 pixels free.
    EXPECT_EQ(right.tip, QPoint(screen.width() - width - 2, right.cursor.y() + 40)) << "moved left at the right edge";
    const Place bottom = tipFor(QPoint(400, screen.height() - 20));
    // Below the cursor the tip would start 20 pixels past the screen's bottom, so it opens two tip
    // heights, 82 pixels, above.
    EXPECT_EQ(bottom.tip, QPoint(bottom.cursor.x() - 5, bottom.cursor.y() - 2 * height)) << "above the cursor";
}

TEST_F(LibraryPreview, TheDelayRestartsOnlyOnAnotherCellAndNotWhileTheListIsOpen) {
    moveTo(cellPoint(1));
    EXPECT_TRUE(m_window->Timer1->isActive());
    // Stopped by hand, so that an active timer after the next move can only mean a restart.
    m_window->Timer1->stop();
    moveTo(cellPoint(1) + QPoint(3, 2));
    EXPECT_FALSE(m_window->Timer1->isActive()) << "the same cell keeps the delay";
    moveTo(cellPoint(2));
    EXPECT_TRUE(m_window->Timer1->isActive());
    m_window->Timer1->stop();
    m_window->lstLibraries->showPopup();
    moveTo(cellPoint(3));
    EXPECT_FALSE(m_window->Timer1->isActive()) << "the list is dropped down";
    m_window->lstLibraries->hidePopup();
}

TEST_F(LibraryPreview, UnreadableFramesShowAnEmptyPictureWithTheTexts) {
    // The file goes after the load: the name is still known, while the frames can no longer be
    // read.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(m_place.file("lib.slb"))));
    pointAt(cellPoint(2));
    m_window->Timer1_Timer();
    ASSERT_TRUE(m_tip->isVisible());
    EXPECT_EQ(m_tip->SSPanel1[2]->text(), " Switch ");
    EXPECT_FALSE(pictureDrawn());
    EXPECT_TRUE(messages().empty());
}

} // namespace
