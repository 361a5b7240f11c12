// Marked fields of a document: runs of text that carry an id, a data text, a
// type and an edit attribute in their character format, as links do.
#pragma once

#include <QString>
#include <QTextFormat>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace documents {

// Where a field keeps its attributes in the format of each of its characters.
// Qt's HTML drops these properties: pages carry them in the anchor's target,
// and ids are given again when a page is read.
inline constexpr int kFieldIdProperty = QTextFormat::UserProperty + 830;
inline constexpr int kFieldDataProperty = kFieldIdProperty + 1;
inline constexpr int kFieldTypeProperty = kFieldIdProperty + 2;
inline constexpr int kFieldEditProperty = kFieldIdProperty + 3;

// The type inserted hyperlinks and action links get; 0 is a plain field.
inline constexpr int32_t kLinkFieldType = 1;
// Inserted links show in this colour (0x00BBGGRR), underlined.
inline constexpr int32_t kLinkTextColour = 0x00C80000;

// How a simulation action link's data begins; compared upper-case over its length.
inline constexpr char kActionLinkMarker[] = "[SIMULATIONACTION_LINK],,,,,";
// Whether a field's data is an action link's, which only this program
// follows: every other field is a hyperlink.
bool IsActionLinkData(const QString& data);

// A field's attributes besides its text.
struct FieldAttributes {
    QString data;
    int32_t type = 0;
    int32_t editAttribute = 0;
    friend bool operator==(const FieldAttributes&, const FieldAttributes&) = default;
};

// A field as the document holds it: its first character position and length
// (Qt positions from 0: exactly the field's characters).
struct MarkedField {
    int32_t id = 0;
    int32_t start = 0;
    int32_t length = 0;
    QString text;
    FieldAttributes attributes;
};

// The id of the field holding the character at the position; 0 for none.
int32_t FieldIdAt(const QTextDocument& document, int32_t position);
// The field whose characters the cursor stands between (the caret is inside, not at an edge).
bool IsInsideField(const QTextDocument& document, int32_t position);
// The field of the id; none when no character carries it.
std::optional<MarkedField> FindMarkedField(const QTextDocument& document, int32_t id);
// Every field in the order of the text; the enumeration counts from 0 in it.
std::vector<MarkedField> MarkedFields(const QTextDocument& document);

// Inserts a field at the cursor's position (its selection is replaced first)
// and leaves the cursor after it; returns the new field's id, or 0 (nothing
// changed) inside another field or for an empty text.
int32_t InsertMarkedField(QTextCursor& cursor, const QString& text, const FieldAttributes& attributes);
// Each replaces what the field of the id holds; false when there is none.
bool SetFieldText(QTextDocument& document, int32_t id, const QString& text);
bool SetFieldAttributes(QTextDocument& document, int32_t id, const FieldAttributes& attributes);
// The field's characters stay as plain text; false when there is none.
bool DeleteMarkedField(QTextDocument& document, int32_t id);

// The format without any field's properties or link.
QTextCharFormat WithoutField(QTextCharFormat format);
// Makes each run of links that the function takes a field with a new id and
// the attributes it gives (none: the run stays as it is); ids go on from the
// highest one the document holds.
void AdoptLinks(QTextDocument& document,
                const std::function<std::optional<FieldAttributes>(const QTextCharFormat& link)>& decode);

} // namespace documents
