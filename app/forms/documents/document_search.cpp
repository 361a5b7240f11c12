// Finding and replacing through the text document's own search.

#include "app/forms/documents/document_search.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace documents {
namespace document_search {

QTextDocument::FindFlags findFlags(const SearchOptions& options) {
    QTextDocument::FindFlags flags;
    if (options.matchCase) flags |= QTextDocument::FindCaseSensitively;
    if (options.wholeWord) flags |= QTextDocument::FindWholeWords;
    if (options.up) flags |= QTextDocument::FindBackward;
    return flags;
}

// Whether the selection is exactly a match.
bool selectionMatches(QTextEdit& edit, const SearchOptions& options) {
    const QTextCursor selection = edit.textCursor();
    if (!selection.hasSelection()) return false;
    // A cursor without a selection makes the search begin at the selection's first character.
    // Given the selection itself, the search would begin behind it and miss the match.
    QTextCursor start(edit.document());
    start.setPosition(selection.selectionStart());
    SearchOptions forward = options;
    // Searching up from this position would look only at the text before the selection.
    forward.up = false;
    const QTextCursor found = edit.document()->find(options.text, start, findFlags(forward));
    return !found.isNull() && found.selectionStart() == selection.selectionStart() &&
           found.selectionEnd() == selection.selectionEnd();
}

} // namespace document_search

bool FindNextMatch(QTextEdit& edit, const SearchOptions& options) {
    if (options.text.isEmpty()) return false;
    const QTextCursor found =
        edit.document()->find(options.text, edit.textCursor(), document_search::findFlags(options));
    // The search does not wrap around: at the end of the text, or at its start when searching up,
    // the selection stays as it is.
    if (found.isNull()) return false;
    edit.setTextCursor(found);
    return true;
}

// A selection that is no match is left alone and only the search runs. The result tells of the
// next match, so false can also follow a replacement that was made.
bool ReplaceMatch(QTextEdit& edit, const SearchOptions& options, const QString& replacement) {
    if (document_search::selectionMatches(edit, options)) {
        QTextCursor cursor = edit.textCursor();
        cursor.insertText(replacement);
        // Inserting leaves the cursor behind the new text. Going back over it, from 13 to 10 for
        // three characters inserted at 10, keeps an upward search from finding a match inside the
        // replacement.
        if (options.up) cursor.setPosition(cursor.position() - static_cast<int>(replacement.size()));
        edit.setTextCursor(cursor);
    }
    return FindNextMatch(edit, options);
}

int32_t ReplaceAllMatches(QTextEdit& edit, const SearchOptions& options, const QString& replacement) {
    if (options.text.isEmpty()) return 0;
    SearchOptions forward = options;
    forward.up = false;
    const QTextDocument::FindFlags flags = document_search::findFlags(forward);
    QTextCursor edits(edit.document());
    edits.beginEditBlock();
    int32_t count = 0;
    QTextCursor found = edit.document()->find(options.text, 0, flags);
    while (!found.isNull()) {
        edits.setPosition(found.selectionStart());
        edits.setPosition(found.selectionEnd(), QTextCursor::KeepAnchor);
        edits.insertText(replacement);
        ++count;
        // Continuing behind the inserted text also lets the loop end when the replacement contains
        // the search text: "a" replaced by "aa" at 0 goes on from 2.
        found = edit.document()->find(options.text, edits.position(), flags);
    }
    edits.endEditBlock();
    return count;
}

} // namespace documents
