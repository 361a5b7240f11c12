// Moving the fields of the old cell forms into the stored cell of today.

#include "app/base/version_one_upgrades.h"

namespace shell {
namespace upgrades {

// Rebuilds a cell read in either old layout as the stored cell. Both entry points pass through one
// template that copies field by field, so the different unused bytes of the two forms do not
// matter; the version-1.0 path then adjusts the rotation.
constexpr uint8_t kOldRotated = 255;

// The fields both old forms share, in the stored cell.
template <class Old>
LadIndexCellShort movedFields(const Old& old, int32_t symbolClass) {
    LadIndexCellShort cell{};
    cell.symbolPointer = old.symbol;
    cell.leftTopLine = old.leftTopLine;
    cell.rightBottomLine = old.rightBottomLine;
    // The line code is not copied from the old cell: it comes from the class the caller passes, so
    // a wrong class gives a wrong line style.
    cell.lineCode = static_cast<uint8_t>(GETCLASSLINESTYLE(symbolClass));
    cell.leftTopWireIdText = old.wireIds[0];
    cell.rightBottomWireIdText = old.wireIds[1];
    cell.leftTopTerminalIdText = old.terminalIds[0];
    cell.rightBottomTerminalIdText = old.terminalIds[1];
    cell.descriptionText = old.description;
    cell.assignmentPointer = old.assignment;
    cell.enabled = old.enabled;
    cell.rotation = old.rotation;
    cell.runTimeStatus = old.runTimeStatus;
    cell.faultCode = old.faultCode;
    cell.frame = old.frame;
    cell.highlight = old.highlight;
    cell.mapValue = old.mapValue;
    cell.property1 = old.property1;
    cell.property2 = old.property2;
    return cell;
}

} // namespace upgrades

LadIndexCellShort UpgradeCellFromVersion10(const CellVersion10& old, int32_t symbolClass) {
    LadIndexCellShort cell = upgrades::movedFields(old, symbolClass);
    // Other rotation values pass unchanged, and the 1.3 path keeps even a 255.
    if (cell.rotation == upgrades::kOldRotated) cell.rotation = 1;
    return cell;
}

LadIndexCellShort UpgradeCellFromVersion13(const CellVersion13& old, int32_t symbolClass) {
    return upgrades::movedFields(old, symbolClass);
}

} // namespace shell
