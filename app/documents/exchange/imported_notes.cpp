// The rule over imported notes.

#include "app/documents/exchange/imported_notes.h"

namespace documents {

// A plain-text conversion's separator: sixteen underscores, about the length of a word processor's note rule.
QString NoteRule() { return QString(16, u'_'); }

} // namespace documents
