// Renumbering the indexes cells hold, and deleting cell texts.

#include "engine/model/cell_maintenance.h"

#include "engine/model/text_tables.h"
#include "tr10/constants.h"

namespace tr10::model {
namespace {

// The cell field that holds a text part's index.
CellField textField(int32_t part) {
    if (part == kPartDescription) return CellField::DescriptionText;
    return part == kPartLeftTopTerminalId ? CellField::LeftTopTerminalIdText : CellField::RightBottomTerminalIdText;
}

} // namespace

void lowerCellFieldAbove(state::LadderIndex& index, CellField field, int32_t threshold) {
    forEveryCell(index, [&](int32_t rung, int32_t side, int32_t column) {
        const int32_t value = cellField(index, rung, side, column, field);
        if (value > threshold) setCellField(index, rung, side, column, field, value - 1);
    });
}

void deleteSymbolTextInArray(state::LadderIndex& index, state::StringTables& texts, int32_t rung, int32_t side,
                             int32_t column, int32_t part) {
    const bool description = part == kPartDescription;
    if (!description && part != kPartLeftTopTerminalId && part != kPartRightBottomTerminalId) return;
    const CellField field = textField(part);
    const int32_t entry = cellField(index, rung, side, column, field);
    if (entry <= 0) return;
    setCellField(index, rung, side, column, field, 0);
    const int32_t removed = deleteTextElement(description ? texts.descriptions : texts.terminalIds, entry);
    if (removed == 0) return;
    if (description) {
        lowerCellFieldAbove(index, CellField::DescriptionText, removed);
    } else {
        lowerCellFieldAbove(index, CellField::LeftTopTerminalIdText, removed);
        lowerCellFieldAbove(index, CellField::RightBottomTerminalIdText, removed);
    }
}

void deleteAllCellText(state::LadderIndex& index, state::StringTables& texts, int32_t rung, int32_t side,
                       int32_t column) {
    for (int32_t part : {kPartDescription, kPartLeftTopTerminalId, kPartRightBottomTerminalId}) {
        deleteSymbolTextInArray(index, texts, rung, side, column, part);
    }
}

} // namespace tr10::model
