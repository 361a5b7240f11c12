// The apply dialog's rows: parsing the diagram's distinct wire numbers and
// reading and storing the engine's wire-number label list.

#include "app/output/wire_label_rows.h"

#include "platform/text/cp1252.h"
#include "tr10.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <limits>

namespace output {
namespace wire_label_rows {

// Builds the dialog's rows from two engine sources and writes them back to one. Reading parses the
// delimited string of distinct wire numbers into rows, then adds the custom entries of the label
// list; storing empties that list and refills it from the rows. The engine's list is the shared
// state, and its entries are reached by 1-based index. Texts cross to and from the engine as code
// page 1252.
constexpr int32_t kReadEntry = 0;
constexpr int32_t kStoreEntry = 1;
constexpr int32_t kEmptyList = -1;

WireNumberLabelCount readEntry(int32_t index) {
    WireNumberLabelCount entry{};
    ACCESSWIRENUMBERLABELCOUNTARRAY(kReadEntry, index, &entry);
    return entry;
}

QString entryText(const WireNumberLabelCount& entry) {
    // The name is a fixed-width field taken at its full size, so its padding comes along and the
    // caller trims it.
    return platform::text::fromCp1252(std::string_view(entry.name, sizeof entry.name));
}

// The count of the list's entry of that text, or the fallback when the list has none.
int32_t listedCount(const QString& text, int32_t fallback) {
    const int32_t index = GETWIRENUMBERLABELCOUNTINDEXFORNAME(platform::text::toCp1252(text).c_str());
    return index > 0 ? +readEntry(index).count : fallback;
}

int32_t placesOf(const QString& digits) {
    bool ok = false;
    const qlonglong places = digits.toLongLong(&ok);
    // The pattern lets only digits through, so a failed conversion means a number too big for 64
    // bits; it gets the same ceiling as one that is only too big for 32.
    if (!ok) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::min<qlonglong>(places, std::numeric_limits<int32_t>::max()));
}

void addDiagramRows(WireLabelRows& rows) {
    const QString delimited = platform::text::fromCp1252(GETUNIQUEWIRENUMBERSDELIMITEDSTRING());
    for (const DiagramWireNumber& number : ParseUniqueWireNumbers(delimited)) {
        QString text = number.text;
        // The line break becomes one blank before the cut, so it uses one of the 40 characters,
        // not two. The list is searched with this shortened text because stored entries are made
        // from row texts.
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.truncate(kWireLabelTextLength);
        rows.push_back({text, listedCount(text, number.places), 0});
    }
}

// Must run after addDiagramRows, as an entry is dropped when a row added so far has its text. Each
// of the ten passes adds a row or counts a drop, and the drops are made up with blank rows at the
// end, so ten rows are added in any case.
void addCustomRows(WireLabelRows& rows) {
    int32_t dropped = 0;
    for (int32_t n = 1; n <= kCustomWireLabelRows; ++n) {
        const int32_t index = GETWIRENUMBERLABELCOUNTINDEXBYCUSTOMINDEX(n);
        if (index == 0) {
            rows.push_back({QString(), 0, 1});
            continue;
        }
        const WireNumberLabelCount entry = readEntry(index);
        const QString text = entryText(entry).trimmed();
        if (FindWireNumberRow(rows, text) > 0) {
            ++dropped;
        } else {
            rows.push_back({text, +entry.count, +entry.customFlag});
        }
    }
    for (int32_t n = 0; n < dropped; ++n) rows.push_back({QString(), 0, 1});
}

} // namespace wire_label_rows

std::vector<DiagramWireNumber> ParseUniqueWireNumbers(const QString& delimited) {
    // The greedy first group runs to the last ";", and the option lets it cross line breaks inside
    // a wire number.
    const QRegularExpression entryEnd(QStringLiteral("^(.*);(\\d+)$"),
                                             QRegularExpression::DotMatchesEverythingOption);
    std::vector<DiagramWireNumber> numbers;
    if (delimited.isEmpty()) return numbers;
    QString pending;
    bool joining = false;
    for (const QString& piece : delimited.split(QLatin1Char(','))) {
        // For "A,B;2,C;1" the piece "A" has no count, so it is joined with the next one to
        // "A,B;2", giving the text "A,B" with 2 places; "C;1" then stands alone.
        pending = joining ? pending + QLatin1Char(',') + piece : piece;
        const QRegularExpressionMatch match = entryEnd.match(pending);
        joining = !match.hasMatch();
        if (!joining) numbers.push_back({match.captured(1), wire_label_rows::placesOf(match.captured(2))});
    }
    return numbers;
}

WireLabelRows ReadWireLabelRows() {
    WireLabelRows rows;
    wire_label_rows::addDiagramRows(rows);
    wire_label_rows::addCustomRows(rows);
    return rows;
}

// A blank text matches the first blank row.
int32_t FindWireNumberRow(const WireLabelRows& rows, const QString& text) {
    const QString wanted = text.trimmed();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&wanted](const WireLabelRow& row) { return row.text.trimmed() == wanted; });
    return found == rows.end() ? 0 : static_cast<int32_t>(found - rows.begin()) + 1;
}

int32_t TotalLabelCount(const WireLabelRows& rows) {
    // Summed in 64 bits so that large counts cannot overflow before the clamp; a negative sum
    // gives 0.
    int64_t total = 0;
    for (const WireLabelRow& row : rows) total += row.count;
    return static_cast<int32_t>(std::clamp<int64_t>(total, 0, std::numeric_limits<int32_t>::max()));
}

int32_t CountCustomRows(const WireLabelRows& rows) {
    return static_cast<int32_t>(
        std::count_if(rows.begin(), rows.end(), [](const WireLabelRow& row) { return row.customFlag != 0; }));
}

void StoreWireLabelRows(const WireLabelRows& rows) {
    WireNumberLabelCount none{};
    // Emptied first, or entries of a longer earlier list would stay behind the new ones.
    ACCESSWIRENUMBERLABELCOUNTARRAY(wire_label_rows::kEmptyList, 0, &none);
    int32_t index = 0;
    for (const WireLabelRow& row : rows) {
        const QString text = row.text.trimmed();
        if (text.isEmpty()) continue;
        WireNumberLabelCount entry{};
        // Pads the name with blanks in place of the zeros left by the initialisation.
        std::memset(entry.name, ' ', sizeof entry.name);
        const std::string bytes = platform::text::toCp1252(text.left(kWireLabelTextLength));
        std::memcpy(entry.name, bytes.data(), std::min(bytes.size(), sizeof entry.name));
        entry.count = row.count;
        entry.customFlag = row.customFlag;
        // The index moves only for stored rows, so a blank row leaves no gap in the list.
        ACCESSWIRENUMBERLABELCOUNTARRAY(wire_label_rows::kStoreEntry, ++index, &entry);
    }
}

} // namespace output
