// Finding and replacing in a text control: the next match from the
// selection up or down, and replacing one match or every match.
#pragma once

#include <QString>
#include <cstdint>

class QTextEdit;

namespace documents {

struct SearchOptions {
    QString text;
    bool matchCase = false;
    bool wholeWord = false;
    bool up = false;
};

// Selects the next match beyond the selection in the direction; false, and
// the selection kept, when there is none.
bool FindNextMatch(QTextEdit& edit, const SearchOptions& options);
// Replaces the selection when it is a match, then selects the next match;
// false when no further match follows.
bool ReplaceMatch(QTextEdit& edit, const SearchOptions& options, const QString& replacement);
// Replaces every match from the start of the text as one undo step, never
// searching inside a replacement; the number replaced.
int32_t ReplaceAllMatches(QTextEdit& edit, const SearchOptions& options, const QString& replacement);

} // namespace documents
