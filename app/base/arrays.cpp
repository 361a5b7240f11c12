// Table searches, growth and repeated replacement.

#include "app/base/arrays.h"

#include <algorithm>
#include <cmath>

namespace shell {

// Scans tables from the front, appends and removes entries, and reports positions as indexes, so
// growth and removal return the last valid index, not the size. Two searches skip entry 0, which
// lets 0 mean "not found"; the one that reads entry 0 needs -1 for that.
int32_t StringInArray(const QStringList& array, const QString& text) {
    for (qsizetype i = 1; i < array.size(); ++i) {
        if (array[i] == text) return 1;
    }
    return 0;
}

int32_t FindStringIndex(const QStringList& array, const QString& text, int32_t exact) {
    const Qt::CaseSensitivity sensitivity = exact == 0 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (array[i].compare(text, sensitivity) == 0) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t FindLongIndex(const std::vector<int32_t>& array, int32_t value) {
    for (size_t i = 1; i < array.size(); ++i) {
        if (array[i] == value) return static_cast<int32_t>(i);
    }
    return 0;
}

int32_t AppendString(QStringList& array, const QString& text) {
    array.append(text);
    return static_cast<int32_t>(array.size() - 1);
}

int32_t AppendLongToArray(std::vector<int32_t>& array, int32_t value) {
    array.push_back(value);
    return static_cast<int32_t>(array.size() - 1);
}

int32_t RemoveFromLongArray(std::vector<int32_t>& array, int32_t n) {
    if (n >= 0 && static_cast<size_t>(n) < array.size()) array.erase(array.begin() + n);
    // Taking out the sole entry gives -1, the upper bound of an empty table.
    return static_cast<int32_t>(array.size()) - 1;
}

QString ReplaceAll(const QString& text, const QString& find, const QString& replacement) {
    if (find.isEmpty()) return text;
    QString result = text;
    for (;;) {
        const qsizetype before = result.size();
        result.replace(find, replacement);
        // A pass that does not shorten the text ends the loop, or a replacement containing the
        // search text would grow forever.
        if (result.size() >= before || !result.contains(find)) return result;
    }
}

SplitTime SplitSeconds(float seconds) {
    // Rounding before the split lets the carry travel: 59.999 becomes 6000 hundredths, so 1 minute
    // 0 seconds.
    const auto total = static_cast<int64_t>(std::llround(std::max(0.0, double{seconds}) * 100.0));
    return {static_cast<int32_t>(total / 360000), static_cast<int32_t>(total / 6000 % 60),
            static_cast<int32_t>(total / 100 % 60), static_cast<int32_t>(total % 100)};
}

} // namespace shell
