// The layouts of the diagram-file formats: which layout a version reads
// with, and count blocks that match each format's size.

#include "engine/file/diagram_file_layout.h"
#include "engine/state/vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tr10::file::CountSlot;
using tr10::file::diagramFormatLayout;

// Checks how diagramFormatLayout maps a file version to a layout and which count slots that layout
// lists. A version without a layout of its own uses the nearest older one, as 1.07 does with 1.06,
// and 1.0, older than them all, gets the 1.03 layout.
TEST(DiagramFileLayout, EachVersionReadsWithItsLayout) {
    struct Version {
        float version;
        float layout;
        size_t countValues;
    };
    const Version versions[] = {
        {1.08f, 1.08f, 30}, {1.07f, 1.06f, 31}, {1.06f, 1.06f, 31}, {1.05f, 1.05f, 31},
        {1.04f, 1.04f, 29}, {1.03f, 1.03f, 26}, {1.0f, 1.03f, 26},
    };
    for (const Version& v : versions) {
        const auto& layout = diagramFormatLayout(v.version);
        EXPECT_EQ(layout.oldestVersion, v.layout) << v.version;
        EXPECT_EQ(layout.countOrder.size(), v.countValues) << v.version;
    }
}

TEST(DiagramFileLayout, TheCurrentCountOrderIsTheCountBlock) {
    const auto& order = diagramFormatLayout(tr10::kCurrentDiagramFormat).countOrder;
    // A slot's number is also its position in the current count block, so reordering CountSlot
    // would change how the counts are read.
    for (size_t i = 0; i <= static_cast<size_t>(CountSlot::TerminalIdStyleFont); ++i) {
        EXPECT_EQ(order[i], static_cast<CountSlot>(i)) << i;
    }
}

TEST(DiagramFileLayout, OlderFormatsCountTheOldTextTablesInsteadOfTheNewOnes) {
    // One version for each of the four older layouts; 1.07 stands for the 1.06 one.
    for (const float version : {1.03f, 1.04f, 1.05f, 1.07f}) {
        const auto& order = diagramFormatLayout(version).countOrder;
        // Counting, not just searching, also catches a slot listed twice.
        const auto holds = [&](CountSlot slot) { return std::count(order.begin(), order.end(), slot); };
        EXPECT_EQ(holds(CountSlot::OldWireIdTexts), 1) << version;
        EXPECT_EQ(holds(CountSlot::OldTerminalIdTexts), 1) << version;
        EXPECT_EQ(holds(CountSlot::TerminalIds) + holds(CountSlot::LabelCounts), 0) << version;
        EXPECT_EQ(holds(CountSlot::SwitchGroups), version >= 1.05f ? 1 : 0) << version;
        EXPECT_EQ(holds(CountSlot::MultiCellSymbols), version >= 1.04f ? 1 : 0) << version;
    }
}

} // namespace
