// What text typed at the caret takes. Qt types in the format of the character
// before the caret (after the first one of a paragraph): beside a link or a
// picture that is no text's look, and text typed there carries on in the
// paragraph's own.
#pragma once

#include <QTextCharFormat>
#include <optional>

class QTextCursor;

namespace documents {

// The format typing at the caret takes where Qt's would not do; none where it
// does (with a selection, inside a field, beside text). Beside a picture: the
// format of the text around it. At a field's edge: no field, the colour and
// underline of the text around the field, which the link look covers, and the
// rest of the field's format there. The text around is the nearest character
// of the paragraph outside every field and picture, before the object, else
// after it; else the paragraph's own format.
std::optional<QTextCharFormat> TypingFormatAt(const QTextCursor& caret);

} // namespace documents
