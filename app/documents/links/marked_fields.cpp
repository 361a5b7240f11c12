// Marked fields as runs of characters whose format carries the field's id
// and attributes: finding, inserting, changing and removing them.

#include "app/documents/links/marked_fields.h"

#include "app/documents/links/link_exchange.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstring>
#include <optional>

namespace documents {
namespace marked_fields {
namespace {

// The highest id the document ever gave, so that a deleted field's id is not given again.
constexpr const char* kLastIdProperty = "trellisandeLastFieldId";

QTextCharFormat formatOfCharacter(const QTextDocument& document, int32_t position) {
    if (position < 0) return {};
    const QTextBlock block = document.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().contains(position)) return it.fragment().charFormat();
    }
    return {};
}

// Code page 1252 upper-cases no other letter into the marker's ASCII ones,
// so only a to z change (Unicode would also make "ı" an "I").
QChar asciiUpper(QChar c) { return c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c; }

FieldAttributes attributesOf(const QTextCharFormat& format) {
    return {format.stringProperty(kFieldDataProperty), format.intProperty(kFieldTypeProperty),
            format.intProperty(kFieldEditProperty)};
}

// The anchor, which a PDF page's link takes, leads where other programs
// follow the field (a file by its file URL); a field that only this program
// follows is no anchor.
QTextCharFormat fieldFormat(const QTextCharFormat& base, int32_t id, const FieldAttributes& attributes) {
    QTextCharFormat format = WithoutField(base);
    format.setProperty(kFieldIdProperty, id);
    format.setProperty(kFieldDataProperty, attributes.data);
    format.setProperty(kFieldTypeProperty, attributes.type);
    format.setProperty(kFieldEditProperty, attributes.editAttribute);
    const QString target = LinkTargetOfField(attributes);
    if (!target.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(target);
    }
    return format;
}

int32_t newFieldId(QTextDocument& document) {
    int32_t highest = document.property(kLastIdProperty).toInt();
    for (const MarkedField& field : MarkedFields(document)) highest = std::max(highest, field.id);
    document.setProperty(kLastIdProperty, highest + 1);
    return highest + 1;
}

struct Span {
    int32_t start = 0;
    int32_t end = 0;
    QTextCharFormat format;
};

// The fragments between the two positions, cut to them.
std::vector<Span> spansBetween(const QTextDocument& document, int32_t start, int32_t end) {
    std::vector<Span> spans;
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int32_t from = std::max<int32_t>(start, fragment.position());
            const int32_t to = std::min<int32_t>(end, fragment.position() + fragment.length());
            if (from < to) spans.push_back({from, to, fragment.charFormat()});
        }
    }
    return spans;
}

// Gives each fragment of the range the format the function makes of its own,
// so that bold or coloured parts of a field keep their look.
template <typename Reformat>
void reformatRange(QTextDocument& document, int32_t start, int32_t end, Reformat reformat) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const Span& span : spansBetween(document, start, end)) {
        cursor.setPosition(span.start);
        cursor.setPosition(span.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(reformat(span.format));
    }
    cursor.endEditBlock();
}

// A field's text is one line: paragraph breaks would cut its run.
QString oneLine(QString text) {
    for (QChar& c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u' ';
    }
    return text;
}

} // namespace
} // namespace marked_fields

using namespace marked_fields;

bool IsActionLinkData(const QString& data) {
    const auto length = qsizetype(std::strlen(kActionLinkMarker));
    if (data.size() < length) return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (asciiUpper(data[i]) != QLatin1Char(kActionLinkMarker[i])) return false;
    }
    return true;
}

int32_t FieldIdAt(const QTextDocument& document, int32_t position) {
    return formatOfCharacter(document, position).intProperty(kFieldIdProperty);
}

bool IsInsideField(const QTextDocument& document, int32_t position) {
    const int32_t id = FieldIdAt(document, position);
    return id != 0 && FieldIdAt(document, position - 1) == id;
}

std::vector<MarkedField> MarkedFields(const QTextDocument& document) {
    std::vector<MarkedField> fields;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int32_t id = fragment.charFormat().intProperty(kFieldIdProperty);
            if (id == 0) continue;
            MarkedField* last = fields.empty() ? nullptr : &fields.back();
            if (last != nullptr && last->id == id && last->start + last->length == fragment.position()) {
                last->length += fragment.length();
                last->text += fragment.text();
                continue;
            }
            fields.push_back({id, fragment.position(), fragment.length(), fragment.text(),
                              attributesOf(fragment.charFormat())});
        }
    }
    return fields;
}

std::optional<MarkedField> FindMarkedField(const QTextDocument& document, int32_t id) {
    if (id == 0) return std::nullopt;
    const std::vector<MarkedField> fields = MarkedFields(document);
    const auto found = std::find_if(fields.begin(), fields.end(), [id](const MarkedField& f) { return f.id == id; });
    if (found == fields.end()) return std::nullopt;
    return *found;
}

int32_t InsertMarkedField(QTextCursor& cursor, const QString& text, const FieldAttributes& attributes) {
    QTextDocument* document = cursor.document();
    if (document == nullptr || text.isEmpty() || IsInsideField(*document, cursor.selectionStart())) return 0;
    const int32_t id = newFieldId(*document);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertText(oneLine(text), fieldFormat(cursor.charFormat(), id, attributes));
    cursor.endEditBlock();
    return id;
}

bool SetFieldText(QTextDocument& document, int32_t id, const QString& text) {
    const std::optional<MarkedField> field = FindMarkedField(document, id);
    if (!field) return false;
    QTextCursor cursor(&document);
    cursor.setPosition(field->start);
    cursor.setPosition(field->start + field->length, QTextCursor::KeepAnchor);
    cursor.insertText(oneLine(text), formatOfCharacter(document, field->start));
    return true;
}

bool SetFieldAttributes(QTextDocument& document, int32_t id, const FieldAttributes& attributes) {
    const std::optional<MarkedField> field = FindMarkedField(document, id);
    if (!field) return false;
    reformatRange(document, field->start, field->start + field->length,
                  [id, &attributes](const QTextCharFormat& format) { return fieldFormat(format, id, attributes); });
    return true;
}

bool DeleteMarkedField(QTextDocument& document, int32_t id) {
    const std::optional<MarkedField> field = FindMarkedField(document, id);
    if (!field) return false;
    reformatRange(document, field->start, field->start + field->length, WithoutField);
    return true;
}

QTextCharFormat WithoutField(QTextCharFormat format) {
    for (const int property : {kFieldIdProperty, kFieldDataProperty, kFieldTypeProperty, kFieldEditProperty}) {
        format.clearProperty(property);
    }
    format.clearProperty(QTextFormat::IsAnchor);
    format.clearProperty(QTextFormat::AnchorHref);
    format.clearProperty(QTextFormat::AnchorName);
    return format;
}

void AdoptLinks(QTextDocument& document,
                const std::function<std::optional<FieldAttributes>(const QTextCharFormat& link)>& decode) {
    std::vector<Span> links;
    for (const Span& span : spansBetween(document, 0, document.characterCount())) {
        if (!span.format.isAnchor() || span.format.intProperty(kFieldIdProperty) != 0) continue;
        const bool sameLink = !links.empty() && links.back().end == span.start &&
                              links.back().format.anchorHref() == span.format.anchorHref() &&
                              links.back().format.anchorNames() == span.format.anchorNames();
        if (sameLink) {
            links.back().end = span.end;
        } else {
            links.push_back(span);
        }
    }
    for (const Span& link : links) {
        const std::optional<FieldAttributes> attributes = decode(link.format);
        if (!attributes) continue;
        const int32_t id = newFieldId(document);
        reformatRange(document, link.start, link.end,
                      [id, &attributes](const QTextCharFormat& format) { return fieldFormat(format, id, *attributes); });
    }
}

} // namespace documents
