// Searching and growing tables of texts and numbers, repeated replacement,
// and small value helpers.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

namespace shell {

// 1 when an entry 1..upper bound equals the text exactly, else 0.
int32_t StringInArray(const QStringList& array, const QString& text);

// The first index 0..upper bound whose entry equals the text: exactly, or
// with exact 0 without regard to case; -1 when none.
int32_t FindStringIndex(const QStringList& array, const QString& text, int32_t exact);

// The first index 1..upper bound holding the value; 0 when none.
int32_t FindLongIndex(const std::vector<int32_t>& array, int32_t value);

// Appends and returns the new upper bound, which is the new entry's index.
int32_t AppendString(QStringList& array, const QString& text);
int32_t AppendLongToArray(std::vector<int32_t>& array, int32_t value);

// Removes entry n, moving the later ones down, and returns the new upper
// bound; an n outside the array removes nothing.
int32_t RemoveFromLongArray(std::vector<int32_t>& array, int32_t n);

// Replaces every occurrence, pass after pass while a pass shortens the text,
// so runs collapse ("a//b///c" with "//" by "/" gives "a/b/c") and a longer
// replacement is made once. An empty search text changes nothing.
QString ReplaceAll(const QString& text, const QString& find, const QString& replacement);

template <typename T>
void SwapVariants(T& a, T& b) {
    std::swap(a, b);
}

// 1 for 0, 0 for any other value: turns one pane index into the other.
inline int32_t BoolNot(int32_t value) { return value == 0 ? 1 : 0; }

inline float InchesToMillimeters(float inches) { return inches * 25.4f; }
inline float MillimetersToInches(float millimeters) { return millimeters / 25.4f; }

struct SplitTime {
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    int32_t hundredths = 0;
};
// Seconds as whole hours, minutes and seconds and the hundredths left over
// (rounded to the nearest hundredth); negative seconds give all zeros.
SplitTime SplitSeconds(float seconds);

} // namespace shell
