// The rows of the apply dialog: one per distinct wire number of the diagram
// with its label count, then the ten custom rows, read from and stored into
// the engine's wire-number label list.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace output {

inline constexpr int32_t kCustomWireLabelRows = 10;
// The characters a row's text keeps.
inline constexpr int32_t kWireLabelTextLength = 40;

struct WireLabelRow {
    QString text;
    int32_t count = 0;
    int32_t customFlag = 0;
};
using WireLabelRows = std::vector<WireLabelRow>;

// One entry of the diagram's list of distinct wire numbers.
struct DiagramWireNumber {
    QString text;
    int32_t places = 0;
};

// Splits the engine's "text;count" entries joined by ",". A wire number may
// hold "," and ";" itself: an entry's count follows its last ";", and a piece
// that does not end in ";" and digits belongs to the piece after it. A tail
// that never ends so is dropped.
std::vector<DiagramWireNumber> ParseUniqueWireNumbers(const QString& delimited);

// The diagram's rows (a count from the engine's list where it holds the
// number, else its places), then the ten custom rows: the custom entries of
// the list that no row holds yet, and blank rows for the rest.
WireLabelRows ReadWireLabelRows();

// The 1-based index of the first row whose trimmed text equals the trimmed
// text (letter case counts), 0 when none does.
int32_t FindWireNumberRow(const WireLabelRows& rows, const QString& text);
int32_t TotalLabelCount(const WireLabelRows& rows);
int32_t CountCustomRows(const WireLabelRows& rows);

// Replaces the engine's list with every row whose trimmed text is not blank,
// in row order, counts of 0 included.
void StoreWireLabelRows(const WireLabelRows& rows);

} // namespace output
