// The format text typed beside a link or a picture takes.

#include "app/documents/text_control/typing_format.h"

#include "app/documents/links/marked_fields.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace documents {
namespace typing_format {

// Picks a character format for typing where the caret takes its format from a picture or the edge
// of a marked field. TypingFormatAt sorts out the case, and formatAround walks the fragments of
// one paragraph for the nearest plain text, skipping those isText turns down. Beside a picture
// that format is returned whole; beside a field besideField lays only its colour and underline
// over the field's own format.
bool isText(const QTextCharFormat& format) {
    return format.intProperty(kFieldIdProperty) == 0 && !format.isImageFormat();
}

// The format of the text around the object at the position: see TypingFormatAt.
QTextCharFormat formatAround(const QTextDocument& document, int position) {
    const QTextBlock block = document.findBlock(position);
    std::optional<QTextCharFormat> before;
    std::optional<QTextCharFormat> after;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (!isText(format)) continue;
        if (it.fragment().position() < position) {
            // Overwritten on each pass, so the last text fragment that starts before the position
            // wins, while `after` keeps the first one found.
            before = format;
        } else if (!after) {
            after = format;
        }
    }
    return before.value_or(after.value_or(block.charFormat()));
}

// The character whose format Qt gives the caret.
int formatSource(const QTextCursor& caret) {
    const QTextBlock block = caret.block();
    // A picture at 5 with the caret at 6 gives 5; at the start of a filled paragraph it is the
    // caret's own position.
    return caret.position() == block.position() && block.length() > 1 ? caret.position() : caret.position() - 1;
}

QTextCharFormat besideField(const QTextDocument& document, const MarkedField& field, QTextCharFormat edge) {
    const QTextCharFormat around = formatAround(document, field.start);
    for (const int property : {int(QTextFormat::ForegroundBrush), int(QTextFormat::TextUnderlineStyle),
                               int(QTextFormat::FontUnderline)}) {
        if (around.hasProperty(property)) {
            edge.setProperty(property, around.property(property));
        } else {
            // Clearing matters as much as copying: a property the surrounding text lacks would
            // otherwise keep the link's value.
            edge.clearProperty(property);
        }
    }
    return WithoutField(edge);
}

} // namespace typing_format

using namespace typing_format;

std::optional<QTextCharFormat> TypingFormatAt(const QTextCursor& caret) {
    if (caret.hasSelection()) return std::nullopt;
    const QTextDocument& document = *caret.document();
    const QTextCharFormat format = caret.charFormat();
    if (format.isImageFormat()) return formatAround(document, formatSource(caret));
    if (IsInsideField(document, caret.position())) return std::nullopt;
    if (const std::optional<MarkedField> field = FindMarkedField(document, format.intProperty(kFieldIdProperty))) {
        return besideField(document, *field, format);
    }
    return std::nullopt;
}

} // namespace documents
