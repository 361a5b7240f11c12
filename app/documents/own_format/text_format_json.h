// A text format as JSON and back: its type and every property, each value
// tagged with its own type, so that the format read back equals the one
// written; and the whole numbers the stored forms read.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QTextFormat>
#include <optional>

namespace documents {

// The format's type and properties. The values are of the types Qt's text
// formats and the program's own properties hold (numbers, texts, colours,
// brushes, pens, lengths, tab stops, and lists of these); a value of any other type is left out,
// as is the object index, which only means something inside one document.
QJsonObject FormatJson(const QTextFormat& format);

// The format FormatJson wrote; none for anything it cannot have written
// (an unknown type or tag, a value out of its range, the object index).
std::optional<QTextFormat> FormatOfJson(const QJsonValue& json);

// A whole number from `low` to `high`; none for anything else.
std::optional<int> JsonInteger(const QJsonValue& json, int low, int high);

} // namespace documents
