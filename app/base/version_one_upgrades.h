// The old cell forms as the stored cell of today: each field moved to its
// place, the line-code index taken from the class's line style.
#pragma once

#include "app/base/version_one_records.h"
#include "tr10.h"

#include <cstdint>

namespace shell {

// The version-1 cell; a rotation byte of 255 becomes 1.
LadIndexCellShort UpgradeCellFromVersion10(const CellVersion10& old, int32_t symbolClass);
// The cell of copy data 1.1 to 1.3.
LadIndexCellShort UpgradeCellFromVersion13(const CellVersion13& old, int32_t symbolClass);

} // namespace shell
