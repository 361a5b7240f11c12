// The tool windows through the real main window: their View menu captions,
// loading and placing, the insertion window's unloading, and the zoom window
// and magnifier over a pane.

#include "tests/support/main_window_fixture.h"

#include "app/base/command_bar.h"
#include "app/base/form_helpers.h"
#include "app/base/pending_calls.h"
#include "app/base/standard_colors.h"
#include "app/base/tool_windows.h"
#include "app/forms/shell/floating_tool_windows.h"
#include "app/forms/shell/magnifier_control.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/shell/zoom_window_control.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/shell/tool_window_startup.h"
#include "platform/user/input_state.h"

#include <QAction>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using shell::Program;

// The tool window functions work on program-wide state, not on objects passed to them, so the
// fixture registers the main window and creates a symbol library for each test, and TearDown puts
// the changed state back.
class FloatingToolWindowsTest : public testing_support::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        m_window->BuildMenu();
        Program().windows.MainWindow = m_window.get();
        m_library = std::make_unique<frmSymbolLibrary>(m_window.get());
        shell::ClearPendingCalls();
    }
    void TearDown() override {
        // The library is a child of the main window as well as owned here. It has to go first,
        // because a parent widget deletes its children and the pointer would then delete it a
        // second time.
        m_library.reset();
        Program().windows.MainWindow = nullptr;
        Program().flags.PaintSuspended = false;
        Program().toolWindows = {};
        Program().tables.ToolWindowPlacement = {};
        MainWindowTest::TearDown();
    }

    QString caption(int32_t id) const { return m_window->commandbarMainMenu->find(id)->text(); }
    static int32_t visibleFlag(int32_t window) { return Program().tables.ToolWindowPlacement[window].visible; }
    // A recognisable picture in pane 0, as a redraw leaves it; the pane's
    // paint then copies no buffer over it.
    void paintPane() const {
        Program().flags.PaintSuspended = true;
        // The ellipse spans x 70 to 130 and y 60 to 100, with a line through its centre at y 80.
        // The pixel checks in the zoom and magnifier tests depend on these places.
        QImage& surface = m_window->picwindow[0]->Surface();
        surface.fill(Qt::white);
        QPainter painter(&surface);
        painter.setPen(QPen(Qt::blue, 3));
        painter.drawEllipse(QPoint(100, 80), 30, 20);
        painter.drawLine(60, 80, 140, 80);
        m_window->picwindow[0]->update();
    }
    void cursorAt(QPoint panePoint) const {
        // The cursor is set in screen coordinates, so the pane's own point has to be converted
        // first.
        const QPoint screen = m_window->picwindow[0]->mapToGlobal(panePoint);
        platform::user::setCursorPosition({screen.x(), screen.y()});
    }

    std::unique_ptr<frmSymbolLibrary> m_library;
};

TEST_F(FloatingToolWindowsTest, CaptionsAndSavedFlagsFollowEachWindow) {
    struct Case {
        void (*operation)(bool);
        int32_t item;
        int32_t window;
        const char* shown;
        const char* hidden;
    };
    const Case cases[] = {
        {shell::ShowSymbolLibrary, 148, shell::kSymbolLibraryWindow, "Hide Symbol &Library", "Display Symbol &Library"},
        {shell::ShowPanelButtons, 149, shell::kPanelButtonsWindow, "Hide Panel Buttons", "Display Panel Buttons"},
        {shell::ShowVolumeControls, 150, shell::kVolumeWindow, "Hide Volume Controls", "Display Volume Controls"},
    };
    for (const Case& c : cases) {
        // The caption offers the opposite of the present state, "Hide" while the window is shown,
        // and the saved flag is -1 for shown and 0 for hidden.
        c.operation(true);
        EXPECT_EQ(caption(c.item), c.shown);
        EXPECT_EQ(visibleFlag(c.window), -1) << c.item;
        c.operation(false);
        EXPECT_EQ(caption(c.item), c.hidden);
        EXPECT_EQ(visibleFlag(c.window), 0) << c.item;
    }
}

TEST_F(FloatingToolWindowsTest, TheLibraryShowsWithItsHoverTimerAndHidesWithItsTipReset) {
    shell::ShowSymbolLibrary(true);
    EXPECT_TRUE(m_library->isVisible());
    EXPECT_TRUE(m_library->Timer1->isActive());
    shell::ShowSymbolLibrary(false);
    EXPECT_FALSE(m_library->isVisible());
    EXPECT_FALSE(m_library->Timer1->isActive());
}

TEST_F(FloatingToolWindowsTest, PanelButtonsLoadOnceWithTheirCaptionsAndKeepTheirPlace) {
    // The placement is in twips, 15 to the pixel here, so 1500 and 3000 put the window at (100,
    // 200). It is applied when the window is loaded, not at a later show, so the position given by
    // the move below survives a hide.
    Program().tables.ToolWindowPlacement[shell::kPanelButtonsWindow].left = 1500;
    Program().tables.ToolWindowPlacement[shell::kPanelButtonsWindow].top = 3000;
    PanelButtonStructure pump{};
    // The label is a fixed-width field with no terminator, so it is filled with spaces first; the
    // button is expected to show the text without that padding.
    std::fill(std::begin(pump.label), std::end(pump.label), ' ');
    std::copy_n("Start Pump", 10, pump.label);
    SETPANELBUTTONSTRUCTURE(2, &pump);
    shell::ShowPanelButtons(true);
    QWidget* window = shell::LoadedForm("frmPanelButtons");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pos(), QPoint(100, 200));
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(Program().toolWindows.PanelButtonsWindowHandle, 0);
    window->move(150, 250);
    shell::ShowPanelButtons(false);
    EXPECT_FALSE(window->isVisible());
    shell::ShowPanelButtons(true);
    // A second show of a visible window must neither create another nor move it.
    shell::ShowPanelButtons(true);
    EXPECT_EQ(shell::LoadedForm("frmPanelButtons"), window);
    EXPECT_EQ(window->pos(), QPoint(150, 250));
    EXPECT_EQ(window->findChild<QPushButton*>("pnlPanelButton(2)")->text(), "Start Pump");
}

TEST_F(FloatingToolWindowsTest, TheVolumeWindowIsLoadedAndSetUpAgainAfterEachHide) {
    shell::ShowVolumeControls(true);
    shell::ShowVolumeControls(true);
    EXPECT_NE(Program().toolWindows.VolumeWindowMarker, 0);
    shell::ShowVolumeControls(false);
    // Unlike the panel buttons, this window is destroyed by hiding, and one hide is enough after
    // two shows. The marker returns to 0, and the next show has to load the window and give it its
    // title anew.
    EXPECT_EQ(shell::LoadedForm("frmSoundEffectsVolume"), nullptr);
    EXPECT_EQ(Program().toolWindows.VolumeWindowMarker, 0);
    shell::ShowVolumeControls(true);
    ASSERT_NE(shell::LoadedForm("frmSoundEffectsVolume"), nullptr);
    EXPECT_EQ(shell::LoadedForm("frmSoundEffectsVolume")->windowTitle(), " Sound Effects Volume");
    EXPECT_TRUE(shell::LoadedForm("frmSoundEffectsVolume")->isVisible());
}

TEST_F(FloatingToolWindowsTest, TheLibraryIsPlacedAndItsGridRecomputed) {
    m_library->PRV_GridCellBoxSize = 40;
    // At 15 twips to the pixel, 4500 by 3000 is 300 by 200 pixels. Cells of 40 then fit 7 times
    // across, with 20 pixels over, and 5 times down.
    shell::PlaceSymbolLibraryWindow(150, 300, 4500, 3000);
    EXPECT_EQ(m_library->geometry(), QRect(10, 20, 300, 200));
    EXPECT_EQ(shell::Program().toolWindows.SymbolGridColumns, 7);
    EXPECT_EQ(shell::Program().toolWindows.SymbolGridRows, 5);
}

TEST_F(FloatingToolWindowsTest, ThePositionWindowIsUnloadedOnlyOnceItMarkedItselfClosed) {
    struct Case {
        int32_t mark;
        bool loaded;
        bool unloaded;
        int32_t markAfter;
    };
    // Unloading needs both the negative mark and a loaded window. With 5 the window stays; with -5
    // and no window the mark is left alone; with -5 and a window, the window goes and the mark
    // returns to 0.
    const Case cases[] = {{5, true, false, 5}, {-5, false, false, -5}, {-5, true, true, 0}};
    for (const Case& c : cases) {
        // QPointer turns null when the widget is deleted, which is how the unloading is seen. In
        // the round that leaves the window loaded, the delete at the end removes it.
        QPointer<QWidget> window;
        if (c.loaded) {
            window = new QWidget(nullptr, Qt::Tool);
            window->setObjectName("frmGetPosition");
            window->show();
        }
        Program().toolWindows.GetPositionClosingMark = c.mark;
        shell::CloseGetPosition();
        EXPECT_EQ(c.loaded && window.isNull(), c.unloaded) << c.mark;
        EXPECT_EQ(Program().toolWindows.GetPositionClosingMark, c.markAfter) << c.mark;
        delete window.data();
    }
}

TEST_F(FloatingToolWindowsTest, TheZoomWindowIsSetUpMemberByMemberInItsOrder) {
    struct Case {
        int32_t displaySize;
        std::array<int32_t, 3> sizes;  // members 46, 45, 47
    };
    // Size 2 differs from 0 in the last value alone, and 7 gives the same three values as 1.
    for (const Case& c : {Case{0, {55, 75, 4}}, Case{2, {55, 75, 7}}, Case{1, {65, 85, 5}}, Case{7, {65, 85, 5}}}) {
        Program().Settings.zoomWindowDisplaySize = c.displaySize;
        std::vector<int32_t> order;
        VistrelV10& zoom = *m_window->VistrelV101;
        const QMetaObject::Connection watch =
            QObject::connect(&zoom, &VistrelV10::MemberSet, [&order](int32_t member) { order.push_back(member); });
        shell::SetupVistrelControl();
        // The connection writes to this round's local list, so it must be cut before the list goes
        // out of scope.
        QObject::disconnect(watch);
        EXPECT_EQ(order, (std::vector<int32_t>{6, 4, 5, 8, 9, 7, 10, 16, 3, 11, 17, 15, 14, 13, 12, 19, 46, 45, 47,
                                               44, 33}));
        EXPECT_EQ((std::array<int32_t, 3>{zoom.Member(46), zoom.Member(45), zoom.Member(47)}), c.sizes);
        EXPECT_EQ(zoom.Member(10), shell::QBColor(15));
        EXPECT_EQ(zoom.Member(19), shell::QBColor(3));
        EXPECT_EQ(zoom.Member(33), 0);
        // Changed after the setup is done: the control holds a reference to the setting, so the
        // new delay shows without the member being set again.
        Program().Settings.zoomWindowDelay = 250 + c.displaySize;
        EXPECT_EQ(zoom.Member(44), 250 + c.displaySize) << "the delay is followed by reference";
    }
}

TEST_F(FloatingToolWindowsTest, SwitchedOnTheZoomWindowFloatsBesideTheCursorShowingThePaneEnlarged) {
    m_window->show();
    paintPane();
    shell::SetupVistrelControl();
    VistrelV10& zoom = *m_window->VistrelV101;
    // The control keeps a reference to this variable, so it has to stay alive while Follow runs.
    // It replaces the reference to the delay setting made by the setup call above, and so must
    // come after it.
    const int32_t noDelay = 0;
    zoom.SetMemberReference(VistrelV10::kDelay, &noDelay);
    zoom.SetMember(VistrelV10::kFirstTarget, static_cast<int32_t>(m_window->picwindow[0]->hWnd()));
    zoom.SetMember(VistrelV10::kEnabled, -1);
    cursorAt({100, 60});
    zoom.Follow();
    ASSERT_TRUE(zoom.isVisible());
    const QPoint cursor = m_window->picwindow[0]->mapToGlobal(QPoint(100, 60));
    EXPECT_EQ(zoom.geometry(), QRect(cursor + QPoint(10, 10), QSize(85, 85)));
    const QImage shot = zoom.grab().toImage();
    shot.save("/tmp/shots/zoom_window.png");
    // The ellipse's top (100, 60) lies at the view's centre, enlarged five times: a blue band 15 pixels thick.
    EXPECT_EQ(shot.pixelColor(42, 34), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(30, 10), QColor(Qt::white)) << "inside the ellipse";
    zoom.SetMember(VistrelV10::kEnabled, 0);
    EXPECT_FALSE(zoom.isVisible());
}

TEST_F(FloatingToolWindowsTest, TheMagnifierShowsTheAreaUnderTheCursorOnceStarted) {
    m_window->show();
    paintPane();
    shell::SetUpMagnifierPointer();
    LupexaV10& magnifier = *m_window->LupexaV101;
    EXPECT_EQ(magnifier.geometry(), QRect(2, 2, 73, 73));
    EXPECT_EQ(magnifier.parentWidget(), m_window->pnlToolBar[6]);
    // The cursor is at the ellipse's centre, which falls on the view's middle pixel, 36. The left
    // side lies 30 pixels away, and 1 more stays within the 3-pixel pen: 36 - 30 + 1 = 7. The same
    // pixel is read before and after starting.
    cursorAt({100, 80});
    magnifier.Refresh();
    EXPECT_EQ(magnifier.grab().toImage().pixelColor(36 - 30 + 1, 36), QColor(Qt::white)) << "inactive: nothing shown";
    shell::StartMagnifierPointer();
    const QImage shot = magnifier.grab().toImage();
    shot.save("/tmp/shots/magnifier.png");
    EXPECT_EQ(shot.pixelColor(36 - 30 + 1, 36), QColor(Qt::blue)) << "the ellipse's left side";
}

TEST_F(FloatingToolWindowsTest, PlaceholderToolWindowsLookPlain) {
    shell::ShowPanelButtons(true);
    shell::ShowVolumeControls(true);
    shell::ShowSymbolLibrary(true);
    // The pictures are there to be looked at; the results of save are ignored, so a folder that
    // does not exist fails nothing.
    shell::LoadedForm("frmPanelButtons")->grab().save("/tmp/shots/frmPanelButtons.png");
    shell::LoadedForm("frmSoundEffectsVolume")->grab().save("/tmp/shots/frmSoundEffectsVolume.png");
    m_library->grab().save("/tmp/shots/frmSymbolLibrary.png");
    EXPECT_TRUE(shell::LoadedForm("frmPanelButtons")->isVisible());
}

} // namespace
