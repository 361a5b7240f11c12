// Paper and bin lists of the installed printers as a driver reports them:
// codes, fixed-width names, and a code's name.

#include "app/output/paper_names.h"

#include "platform/print/papers.h"
#include "platform/print/printers.h"

#include <algorithm>

namespace output {
namespace {

namespace print = platform::print;

// Looks up the papers and bins of an installed printer and turns a code into its name. Each getter
// searches the installed printers again and returns no value when the printer is missing or its
// list is empty. A code and its name are tied only by their position in two separately fetched
// lists, so the name lists must keep the order of the codes.
constexpr int kPaperNameWidth = 64;
constexpr int kBinNameWidth = 24;

// The installed printer of that name; the port is not needed to find it.
std::optional<print::InstalledPrinter> installed(const QString& deviceName) {
    const auto printers = print::installedPrinters();
    const print::InstalledPrinter* found = print::findInstalledPrinter(printers, deviceName);
    if (!found) return std::nullopt;
    // Returned as a copy, because the pointer comes from a search of the local list, which ends
    // with this call.
    return *found;
}

std::optional<std::vector<int16_t>> listed(std::vector<int16_t> codes) {
    if (codes.empty()) return std::nullopt;
    return codes;
}

std::optional<QStringList> fixedWidth(const QStringList& names, int width) {
    if (names.isEmpty()) return std::nullopt;
    QStringList cut;
    // Cuts at the width, then at the first null character; a name filling the whole width needs no
    // null. A name left empty still keeps its place, so later names stay level with their codes.
    for (const QString& name : names) cut << name.left(width).section(QChar(0), 0, 0);
    return cut;
}

QString nameForCode(const std::optional<std::vector<int16_t>>& codes, const std::optional<QStringList>& names,
                    int32_t code) {
    if (!codes || !names) return {};
    const auto found = std::find(codes->begin(), codes->end(), code);
    const auto index = static_cast<qsizetype>(found - codes->begin());
    // The name list may be shorter than the code list, so the index is checked before use.
    return found != codes->end() && index < names->size() ? names->at(index) : QString();
}

} // namespace

std::optional<std::vector<int16_t>> GetPaperCodes(const QString& deviceName, const QString&) {
    const auto printer = installed(deviceName);
    return printer ? listed(printer->paperCodes) : std::nullopt;
}

std::optional<std::vector<int16_t>> GetBinCodes(const QString& deviceName, const QString&) {
    const auto printer = installed(deviceName);
    return printer ? listed(printer->binCodes) : std::nullopt;
}

std::optional<QStringList> GetPaperNames(const QString& deviceName, const QString&) {
    const auto printer = installed(deviceName);
    if (!printer) return std::nullopt;
    QStringList names;
    // Made from the codes themselves, which gives exactly one name per code.
    for (const int16_t code : printer->paperCodes) names << print::paperName(code);
    return fixedWidth(names, kPaperNameWidth);
}

std::optional<QStringList> GetBinNames(const QString& deviceName, const QString&) {
    const auto printer = installed(deviceName);
    if (!printer) return std::nullopt;
    return fixedWidth(QStringList(printer->binNames.begin(), printer->binNames.end()), kBinNameWidth);
}

QString PaperNameForCode(const QString& deviceName, const QString& port, int32_t code) {
    return nameForCode(GetPaperCodes(deviceName, port), GetPaperNames(deviceName, port), code);
}

QString BinNameForCode(const QString& deviceName, const QString& port, int32_t code) {
    return nameForCode(GetBinCodes(deviceName, port), GetBinNames(deviceName, port), code);
}

} // namespace output
