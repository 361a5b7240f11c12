// Reading a diagram file of format 1.01 (or 1.0) into a staging copy: the
// whole file parsed, every count and reference checked before the reader
// changes the diagram.
#pragma once

#include "app/base/version_one_records.h"
#include "tr10.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace projects {

// Tables hold records 1..n at indexes 0..n-1.
struct VersionOneDiagram {
    float version = 0;
    int32_t rungs = 0;
    int32_t columns = 0;
    DisplayStructureShort display{};
    SymbolSizeStructureShort symbolSize{};
    uint8_t crossoverConnection = 0;
    uint8_t crossoverNoConnection = 0;
    std::vector<PowerPointShort> powerPoints;
    std::vector<shell::TransformerVersion10> transformers;
    std::vector<shell::CellVersion10> cells;  // 2 x R x C, by LegacyCellIndex
    std::vector<RangePair> drawRanges;
    std::vector<SymbolDrawShort> draws;
    std::vector<LadSymbolShort> symbols;
    std::vector<uint8_t> crossovers;  // R x C, column fastest
    std::vector<LadAssignmentShort> assignments;
    std::vector<RangePair> assignmentRanges;
    std::vector<CommonPointShort> commonPoints;
    std::vector<RangePair> commonPointRanges;
    std::vector<shell::PanelButtonVersion101> panelButtons;  // 20 above version 1.0, else none
    std::vector<std::string> descriptions;
    std::vector<std::string> wireIds;
    std::vector<std::string> terminalIds;
    FontOptionsShort descriptionStyle{};
    std::vector<DrawingObjectShort> drawingObjects;
    std::vector<std::string> drawingTexts;
    std::vector<std::string> fontNames;

    const shell::CellVersion10& cell(int32_t rung, int32_t side, int32_t column) const {
        return cells[static_cast<size_t>(shell::LegacyCellIndex(rung, side, column, columns) - 1)];
    }
};

// The outcome of reading, with the status numbers of ReadVersion1Diagram.
enum class VersionOneFault : int32_t {
    None = 0,
    Damaged = 1,     // cut short, a count or reference out of its table
    NotADiagram = 2, // kind or check value
    BadSize = 3,     // rungs or columns below 1
};

struct VersionOneRead {
    VersionOneFault fault = VersionOneFault::None;
    VersionOneDiagram diagram;
};

// The old panel buttons of a file.
inline constexpr int kOldPanelButtons = 20;

VersionOneRead ReadVersionOneFile(std::string_view bytes);

}  // namespace projects
