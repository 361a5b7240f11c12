/*
 * Tests the off-screen buffers behind the diagram panes, using a real main window.
 * ResizeDiagramWindows makes the buffers to the size of the panes, RedrawDiagram draws into them
 * once ScreenReady is set, and painting a pane copies its buffer to the widget unless
 * PaintSuspended is set. Most checks fill a buffer with a marker colour and then look whether a
 * call replaced it. Buffers and flags live in Program(), so each test starts by setting them and
 * ends by releasing them.
 */
#include "app/base/pane_buffers.h"

#include "app/base/color_schemes.h"
#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "tests/support/new_diagram_fixture.h"
#include "platform/gdi/surfaces.h"
#include "platform/handles/handle_registry.h"
#include "platform/user/message_box.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace shell;
namespace gdi = platform::gdi;

// A pixel still equal to this colour shows that nothing drew over it. The alpha byte is FF because
// pixel() reports an RGB32 image as opaque.
constexpr QRgb kMarker = 0xFF123456;

// The main window over a new, empty diagram, its panes placed and both
// buffers made, as start-up leaves them before its first drawing.
class PaneBuffersTest : public ::testing::Test {
protected:
    // The order matters: Qt needs the application before a widget is made, the engine is started
    // before it is given a scheme, and DefaultColorScheme fills the scheme before its address is
    // handed over. The panes must have their sizes before ResizeDiagramWindows makes the buffers.
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        LIBMAIN(0, 1, 0);
        DefaultColorScheme();
        SETDLLSCHEMEINFO(kScreenScheme, &Program().ColorSchemes[kScreenScheme]);
        testing_support::BuildNewDiagram();
        SETDISPLAYSTRUCTURE(0, 1);
        SETDISPLAYSTRUCTURE(1, 1);
        Program().views.SplitMode = 0;
        Program().flags.ScreenReady = false;
        Program().flags.PaintSuspended = false;
        m_window = std::make_unique<frmMain>();
        m_window->resize(640, 480);
        ResizeDiagramWindows(false, false, true);
    }
    // The buffers are released and drawing is switched off while the window still exists.
    void TearDown() override {
        ReleaseBitmapObject(0);
        ReleaseBitmapObject(1);
        Program().flags.ScreenReady = false;
        m_window.reset();
    }

    // Returns the live image, so filling it changes what the pane will show. The pane must have a
    // buffer, as the result is not checked for null, and the reference must be fetched again after
    // a rebuild, which replaces the bitmap.
    static QImage& buffer(int32_t pane) { return gdi::selectedBitmap(Program().PaneBuffers[pane].memoryDc)->image; }
    // A grab makes the widget paint itself, so it runs the copy from the buffer. The conversion is
    // needed because images of different formats do not compare equal.
    QImage grabbed(int32_t index) const {
        return m_window->picwindow[index]->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    platform::user::MessageBoxRecorder m_messages;
    std::unique_ptr<frmMain> m_window;
};

TEST_F(PaneBuffersTest, BuffersHaveThePaneSizeAndStartCleared) {
    for (const int32_t pane : {0, 1}) {
        ASSERT_NE(Program().PaneBuffers[pane].memoryDc, 0) << pane;
        EXPECT_EQ(buffer(pane).width(), m_window->picwindow[pane]->ScaleWidth()) << pane;
        EXPECT_EQ(buffer(pane).height(), m_window->picwindow[pane]->ScaleHeight()) << pane;
    }
    EXPECT_GT(buffer(0).width(), 400) << "pane 0 fills the client area";
    // Entry 29 of the scheme is the colour a cleared buffer shows; toPixel turns it into the form
    // that pixel() returns.
    const QRgb background = gdi::toPixel(static_cast<gdi::ColorRef>(Program().ColorSchemes[kScreenScheme].colors[29]));
    EXPECT_EQ(buffer(0).pixel(5, 5), background);
}

TEST_F(PaneBuffersTest, NothingIsDrawnBeforeTheScreenIsReady) {
    buffer(0).fill(kMarker);
    RedrawDiagram();
    EXPECT_EQ(buffer(0).pixel(100, 100), kMarker);

    Program().flags.ScreenReady = true;
    RedrawDiagram();
    EXPECT_NE(buffer(0).pixel(100, 100), kMarker);
    EXPECT_EQ(grabbed(0), buffer(0)) << "a grab of the pane shows its buffer";
}

TEST_F(PaneBuffersTest, PaintCopiesOnlyDiagramPanesAndNothingWhileSuspended) {
    Program().flags.ScreenReady = true;
    RedrawDiagram();
    const QImage drawn = grabbed(0);
    buffer(0).fill(kMarker);
    // The buffer now differs from what was last shown, so an unchanged grab proves that the copy
    // was skipped. Once the flag is cleared, the next paint brings the marker.
    Program().flags.PaintSuspended = true;
    EXPECT_EQ(grabbed(0), drawn) << "a suspended paint leaves the window as it was";
    Program().flags.PaintSuspended = false;
    EXPECT_EQ(grabbed(0).pixel(10, 10), kMarker);

    // PaneBuffers holds two entries, so PaintPane has to leave indices 2, 3 and 4 alone instead of
    // looking up a buffer for them.
    for (const int32_t index : {2, 3, 4}) {
        const QImage before = grabbed(index);
        PaintPane(index);
        EXPECT_EQ(grabbed(index), before) << index;
    }
}

TEST_F(PaneBuffersTest, UnsplitRedrawAndClearTouchPaneZeroOnlyButARebuildRenewsBoth) {
    Program().flags.ScreenReady = true;
    buffer(0).fill(kMarker);
    buffer(1).fill(kMarker);
    RedrawDiagram();
    EXPECT_NE(buffer(0).pixel(10, 10), kMarker);
    EXPECT_EQ(buffer(1).pixel(0, 0), kMarker);
    buffer(0).fill(kMarker);
    ClearDiagramWindows();
    EXPECT_NE(buffer(0).pixel(10, 10), kMarker);
    EXPECT_EQ(buffer(1).pixel(0, 0), kMarker);

    // The handles are copied because the rebuild overwrites the entries; the old values are needed
    // to check that their bitmaps left the registry.
    const std::array<BitmapObject, 2> before = Program().PaneBuffers;
    ResizeDiagramWindows(false, false, true);
    for (const int32_t pane : {0, 1}) {
        EXPECT_NE(Program().PaneBuffers[pane].bitmap, before[pane].bitmap) << pane;
        EXPECT_FALSE(platform::handles().contains(before[pane].bitmap)) << "the old buffer is freed";
    }
    EXPECT_NE(buffer(1).pixel(0, 0), kMarker);
}

TEST_F(PaneBuffersTest, RebuildsLeaveTheHandleRegistryAsItWas) {
    // SetUp has already made both buffers, so each rebuild must free as many handles as it makes.
    // A single handle lost per rebuild would show as 200 after the loop.
    const size_t handles = platform::handles().size();
    for (int n = 0; n < 200; ++n) ResizeDiagramWindows(false, false, false);
    EXPECT_EQ(platform::handles().size(), handles);
}

TEST_F(PaneBuffersTest, ObjectBufferTakesTheScratchPictureSizeAndRegistersOnlyARealSlot) {
    SIZEDLLBITMAPOBJECTARRAY(9);
    // The size for an object's buffer is taken from picture 2, so it must be set before
    // CreateObjectBuffer is called.
    m_window->picwindow[2]->resize(21, 13);
    BitmapObject slotThree{};
    ASSERT_TRUE(CreateObjectBuffer(slotThree, 3));
    EXPECT_EQ(gdi::selectedBitmap(slotThree.memoryDc)->image.size(), QSize(21, 13));
    BitmapObject registered{};
    GETDLLBITMAPOBJECTARRAY(3, &registered);
    EXPECT_EQ(registered.bitmap, slotThree.bitmap);

    BitmapObject unregistered{};
    // Slot -1 makes a buffer without registering it with the engine, so none of slots 0 to 9 may
    // hold its bitmap.
    ASSERT_TRUE(CreateObjectBuffer(unregistered, -1));
    for (int32_t slot = 0; slot <= 9; ++slot) {
        GETDLLBITMAPOBJECTARRAY(slot, &registered);
        EXPECT_NE(registered.bitmap, unregistered.bitmap) << slot;
    }
    DELETEALLBITMAPOBJECTBITMAPS();
}

TEST_F(PaneBuffersTest, AnUnmakeableBufferLeavesThePaneUndrawnWithOneMessage) {
    // A picture of size zero cannot have a bitmap. Its memoryDc stays 0, which redraw, clear and
    // paint must all accept, and five calls in a row bring one message, not five.
    m_window->picwindow[0]->resize(0, 0);
    EXPECT_FALSE(RecreateBitmapObject(0));
    EXPECT_FALSE(RecreateBitmapObject(0));
    EXPECT_EQ(Program().PaneBuffers[0].memoryDc, 0);
    Program().flags.ScreenReady = true;
    RedrawDiagram();
    ClearDiagramWindows();
    PaintPane(0);
    EXPECT_EQ(m_messages.requests().size(), 1u);

    m_window->picwindow[0]->resize(50, 40);
    EXPECT_TRUE(RecreateBitmapObject(0)) << "the pane is drawn again once it has a size";
}

// The list counts from 1: element 0 is unused and count says how many follow it. Rectangle 1 is
// taken even when empty; a later empty one is skipped, since {0, 0, 0, 0} would otherwise pull the
// union to the origin.
TEST(BoundingRect, TakesRectangleOneAndSkipsLaterEmptyOnes) {
    const PaneRect unused{};
    const PaneRect empty{7, 7, 7, 7};
    const struct {
        const char* name;
        std::vector<PaneRect> rectangles;
        int32_t count;
        PaneRect expected;
    } cases[] = {
        {"one empty rectangle", {unused, empty}, 1, empty},
        {"a later empty one adds nothing", {unused, {10, 20, 30, 40}, {0, 0, 0, 0}}, 2, {10, 20, 30, 40}},
        {"the union", {unused, {10, 20, 30, 40}, {5, 25, 35, 38}, {12, 2, 14, 50}}, 3, {5, 2, 35, 50}},
        {"only the first n", {unused, {10, 20, 30, 40}, {5, 25, 35, 38}, {12, 2, 14, 50}}, 2, {5, 20, 35, 40}},
    };
    for (const auto& c : cases) {
        // For the union case, left is min(10, 5, 12) = 5, top min(20, 25, 2) = 2, right max(30,
        // 35, 14) = 35 and bottom max(40, 38, 50) = 50. With a count of 2 the third rectangle is
        // ignored, which gives {5, 20, 35, 40}.
        const PaneRect result = BoundingRect(c.rectangles, c.count);
        EXPECT_EQ((std::array{result.left, result.top, result.right, result.bottom}),
                  (std::array{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
            << c.name;
    }
}

} // namespace
