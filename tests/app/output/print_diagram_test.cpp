/*
 * Checks what PrintDiagram hands to the print preview and what state it leaves behind. The fixture
 * registers output windows that create a spied preview, and that preview writes its calls and the
 * zoom of pane 0 into a record owned by the fixture. The record outlives the previews, so the
 * tests can read it after PrintDiagram has returned. The diagram is used up to rung 12 and column
 * 5, and pane 0 starts at half size, so both the cutting of a block and the change to full size
 * can be seen.
 */
#include "app/output/print_diagram.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/output/diagram_print_preview.h"
#include "platform/user/message_box.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/noting_output_port.h"
#include "tests/support/program_window.h"
#include "tr10.h"

#include <array>
#include <memory>

namespace {

using platform::user::MB_ICONASTERISK;
using platform::user::MB_OK;
using Range = std::array<int32_t, 5>;

// What the preview was handed and the zoom of pane 0 while it was set up and shown.
struct PreviewSpy {
    // One entry per Setup call: the custom flag, first and last rung, first and last column, in
    // the order of PrintDiagram's own arguments.
    std::vector<Range> setups;
    std::vector<float> zooms;
    // 0 stands for a failed Setup, after which the preview must not be shown; a test sets 1 to
    // reach ShowModal.
    int32_t setupResult = 0;
    int shown = 0;
};

class SpiedPreview : public output::DiagramPrintPreview {
public:
    explicit SpiedPreview(PreviewSpy& spy) : m_spy(spy) {}
    int32_t Setup(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn,
                  int32_t lastColumn) override {
        m_spy.setups.push_back({custom, firstRung, lastRung, firstColumn, lastColumn});
        m_spy.zooms.push_back(GETSCREENZOOMVALUE(0));
        return m_spy.setupResult;
    }
    void ShowModal() override {
        ++m_spy.shown;
        m_spy.zooms.push_back(GETSCREENZOOMVALUE(0));
    }

private:
    PreviewSpy& m_spy;
};

// The output windows with the spied preview in place of the real one.
class SpiedOutputWindows : public testing_support::NotingOutputPort {
public:
    // Keeps a reference, so the spy has to live as long as these windows and the previews they
    // create.
    explicit SpiedOutputWindows(PreviewSpy& spy) : m_spy(spy) {}
    std::unique_ptr<output::DiagramPrintPreview> LoadDiagramPrintPreview() override {
        return std::make_unique<SpiedPreview>(m_spy);
    }

private:
    PreviewSpy& m_spy;
};

class PrintDiagramTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the lines below would run on a half-built program.
        if (HasFatalFailure()) return;
        shell::Program().windows.OutputWindows = std::make_shared<SpiedOutputWindows>(m_spy);
        // This single wire at rung 12, column 5 sets the limits that the blocks below are cut to.
        testing_support::putWire(12, 0, 5);
        shell::ZoomDiagramPane(0, 0.5f);
    }

    PreviewSpy m_spy;
    platform::user::MessageBoxRecorder m_messages;
};

// In the second row rung 0 is raised to 1 and 99 lowered to 12; in the third column -4 becomes 1
// and 40 becomes 5. With the custom flag at 0 the range is dropped and zeros are handed on.
TEST_F(PrintDiagramTest, ThePreviewGetsTheWholeDiagramOrTheBlockCutToTheUsedPart) {
    const struct {
        const char* name;
        Range asked;
        Range handed;
    } rows[] = {
        {"the whole diagram ignores the range", {0, 3, 4, 5, 6}, {0, 0, 0, 0, 0}},
        {"a block cut to rung 12 and raised to 1", {1, 0, 99, 2, 3}, {1, 1, 12, 2, 3}},
        {"a block past the last column is lowered", {1, 2, 5, -4, 40}, {1, 2, 5, 1, 5}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Assigning clears the record in place, so the reference held by the output windows stays
        // valid.
        m_spy = {};
        output::PrintDiagram(row.asked[0], row.asked[1], row.asked[2], row.asked[3], row.asked[4]);
        EXPECT_EQ(m_spy.setups, std::vector<Range>{row.handed});
        EXPECT_EQ(m_spy.shown, 0) << "a failed Setup shows nothing";
        // A single zoom value, from Setup, because ShowModal would have added a second.
        EXPECT_EQ(m_spy.zooms, std::vector<float>{1.0f}) << "pane 0 at full size during";
        EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), 0.5f) << "and its zoom back after";
    }
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(PrintDiagramTest, ASetUpPreviewIsShownAtFullSize) {
    m_spy.setupResult = 1;
    shell::ZoomDiagramPane(0, 0.75f);
    output::PrintDiagram(0, 0, 0, 0, 0);
    EXPECT_EQ(m_spy.shown, 1);
    // The first value comes from Setup and the second from ShowModal, so full size lasts through
    // both.
    EXPECT_EQ(m_spy.zooms, (std::vector<float>{1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), 0.75f);
}

TEST_F(PrintDiagramTest, ABlockPastTheUsedPartIsNothingToPrint) {
    // The first block starts at rung 13, past the last used rung 12, and the second at column 6,
    // past column 5. Cutting them would leave an end before the start.
    for (const Range& asked : {Range{1, 13, 20, 1, 5}, Range{1, 1, 12, 6, 9}}) {
        SCOPED_TRACE(asked[1]);
        // A new recorder for each block, so the count of messages starts from zero.
        platform::user::MessageBoxRecorder messages;
        output::PrintDiagram(asked[0], asked[1], asked[2], asked[3], asked[4]);
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].text,
                  "The area that you selected does not contain anything that can be printed. Please select a "
                  "different area to print.");
        EXPECT_EQ(messages.requests()[0].caption, "Nothing To Print");
        EXPECT_EQ(messages.requests()[0].style, MB_OK | MB_ICONASTERISK);
        EXPECT_TRUE(m_spy.setups.empty()) << "no Setup";
        EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), 0.5f) << "the zoom comes back on this path too";
    }
}

TEST_F(PrintDiagramTest, WithoutARegisteredPreviewNothingOpens) {
    shell::Program().windows.OutputWindows = nullptr;
    output::PrintDiagram(0, 0, 0, 0, 0);
    // This block would bring up the nothing-to-print message if a preview were registered; without
    // one even that stays away.
    output::PrintDiagram(1, 13, 20, 1, 5);
    EXPECT_TRUE(m_spy.setups.empty());
    EXPECT_TRUE(m_messages.requests().empty()) << "no message pretends anything happened";
    EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), 0.5f);
}

// Setup fails here, as the spy's result is still 0, so the selection is cleared even when no
// preview is shown.
TEST_F(PrintDiagramTest, TheSelectionIsClearedFirst) {
    HighlightArea& area = shell::Program().CurrentHighlightArea;
    area.set = 1;
    area.firstRung = 2;
    area.firstColumn = 2;
    area.width = 1;
    area.height = 1;
    output::PrintDiagram(0, 0, 0, 0, 0);
    EXPECT_EQ(shell::Program().CurrentHighlightArea.set, 0);
}

} // namespace
