// The diagram clip through the real main window: the File command arms it,
// a drag in a zoomed and scrolled pane saves the band's back-buffer pixels.

#include "app/editing/diagram_clip.h"

#include "app/base/command_bar.h"
#include "app/base/picture_files.h"
#include "app/base/program_state.h"
#include "app/base/scratch_picture.h"
#include "app/shell/command_dispatch.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QDir>
#include <QScrollBar>

namespace diagram_clip_test {
namespace {

using namespace testing_support;
using shell::Program;

class DiagramClipTest : public DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        if (HasFatalFailure()) return;
        m_window->BuildMenu();
        ConnectMainCommands(*m_window);
        installScriptedFileBrowser(m_browser);
        SIZELADINDEXARRAY(30, 30);
        SETSCREENZOOMVALUE(0, 0.5f);
        // Without the toolbar the clip mode lays nothing out anew, so the pane stays scrolled.
        Program().Settings.toolBarDisplay = 0;
        m_window->updateScrollRanges(0);
        m_window->HScrollWindow[0]->setValue(12);
        m_window->VScrollWindow[0]->setValue(m_window->VScrollWindow[0]->singleStep());
        shell::RedrawDiagram();
    }
    void TearDown() override {
        Program().seams.LoadFileBrowser = nullptr;
        Program().startUp.BitmapBackgroundColor = -1;
        DesignInputTest::TearDown();
    }

    QString file(const std::string& name) const { return QString::fromStdString(m_files.file(name)); }
    QImage backBuffer() const { return shell::BitmapObjectPicture(Program().PaneBuffers[0]).value_or(QImage()); }

    // Chooses "&Grab A Diagram Clip" and presses and drags from one point of
    // pane 0 to the other; the back buffer's band as it was at the press.
    QImage grabClip(QPoint from, QPoint to) {
        m_window->commandbarMainMenu->find(103)->trigger();
        EXPECT_TRUE(Program().session.DiagramClipMode);
        EXPECT_GT(m_window->HScrollWindow[0]->value(), 0) << "the pane is scrolled at the press";
        const QImage pressed = backBuffer().copy(QRect(from, to)).convertToFormat(QImage::Format_RGB32);
        // The press the poll hands on (the poll's own tests follow it there).
        play({{1, {}, pane(), from, 2}, {1, {}, pane(), to, 4}, {0, {}, pane(), to, 2}});
        editing::GrabDiagramClip(0);
        return pressed;
    }

    TemporaryFolder m_files;
    BrowserScript m_browser;
};

TEST_F(DiagramClipTest, TheBandsBackBufferPixelsAreSavedWithTheGreyReplacedWhenAsked) {
    const QPoint from(40, 30), to(250, 170);
    m_browser.answer(file("clip.bmp"));
    const QImage expected = grabClip(from, to);
    int drawn = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) drawn += expected.pixel(x, y) != qRgb(192, 192, 192) ? 1 : 0;
    }
    ASSERT_GT(drawn, 0) << "the band holds more than background";

    ASSERT_EQ(m_browser.runs.size(), 1u);
    EXPECT_EQ(m_browser.runs[0].setupType, 20);
    const QImage saved = shell::LoadPictureFile(file("clip.bmp")).value_or(QImage());
    ASSERT_EQ(saved.size(), QSize(to.x() - from.x() + 1, to.y() - from.y() + 1));
    EXPECT_EQ(saved, expected);
    EXPECT_FALSE(Program().session.DiagramClipMode);
    EXPECT_TRUE(CommandBar::isEnabled(m_window->commandbarMainMenu->find(1))) << "the menus are back";
    EXPECT_EQ(Program().tables.RecentFileSlot[13].name, "clip.bmp");
    EXPECT_TRUE(m_messages.requests().empty());

    Program().startUp.BitmapBackgroundColor = 0x0000FF;  // red as a COLORREF
    m_browser.answer(file("red.bmp"));
    QImage recoloured = grabClip(from, to);
    int grey = 0;
    for (int y = 0; y < recoloured.height(); ++y) {
        for (int x = 0; x < recoloured.width(); ++x) {
            if (recoloured.pixel(x, y) != qRgb(192, 192, 192)) continue;
            recoloured.setPixel(x, y, qRgb(255, 0, 0));
            ++grey;
        }
    }
    EXPECT_GT(grey, 0);
    EXPECT_EQ(shell::LoadPictureFile(file("red.bmp")), recoloured);
    pane()->grab().save("/tmp/shots/diagram-clip-pane.png");
}

TEST_F(DiagramClipTest, ABandWithoutWidthSavesNothingAndSaysNothing) {
    m_browser.answer(file("none.bmp"));
    grabClip({60, 40}, {60, 120});
    EXPECT_TRUE(m_browser.runs.empty());
    EXPECT_FALSE(QDir().exists(file("none.bmp")));
    EXPECT_TRUE(m_messages.requests().empty());
    EXPECT_FALSE(Program().session.DiagramClipMode);
    EXPECT_TRUE(CommandBar::isEnabled(m_window->commandbarMainMenu->find(1)));
}

} // namespace
} // namespace diagram_clip_test
