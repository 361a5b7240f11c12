// The papers and bins a printer's driver reports, by code and by name.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace output {

// The driver's codes; none when the printer is not installed or lists none.
std::optional<std::vector<int16_t>> GetPaperCodes(const QString& deviceName, const QString& port);
std::optional<std::vector<int16_t>> GetBinCodes(const QString& deviceName, const QString& port);
// The driver's names, in the order of the codes, each at most 64 (papers)
// or 24 (bins) characters; none as above.
std::optional<QStringList> GetPaperNames(const QString& deviceName, const QString& port);
std::optional<QStringList> GetBinNames(const QString& deviceName, const QString& port);

// The name at the position of the first equal code; "" when either list is
// missing or the code is not listed.
QString PaperNameForCode(const QString& deviceName, const QString& port, int32_t code);
QString BinNameForCode(const QString& deviceName, const QString& port, int32_t code);

} // namespace output
