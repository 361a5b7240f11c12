// The driver paper-size codes the program stores and the page sizes they
// stand for on this system.
#pragma once

#include <QPageSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::print {

// The page size of a paper code; none for a code without one.
std::optional<QPageSize::PageSizeId> pageSizeOfPaper(int16_t code);
// The paper code of a page size; none for a size without one.
std::optional<int16_t> paperOfPageSize(QPageSize::PageSizeId id);
// The paper's name as the page size names it; "" for an unknown code.
QString paperName(int16_t code);
// The codes of the page sizes, in the order given, leaving out sizes without one.
std::vector<int16_t> papersOfPageSizes(const QList<QPageSize>& sizes);

} // namespace platform::print
