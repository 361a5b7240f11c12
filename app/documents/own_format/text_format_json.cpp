// Text formats as JSON: each property value is an array of its type's tag
// and its data, read back into a value of exactly that type (Qt's formats
// answer 0 for an int property that holds a double).

#include "app/documents/own_format/text_format_json.h"

#include <QBrush>
#include <QColor>
#include <QJsonArray>
#include <QPen>
#include <QRegularExpression>
#include <QStringList>
#include <QTextLength>
#include <QTextOption>
#include <QVariant>
#include <climits>
#include <cmath>

namespace documents {
namespace text_format_json {
namespace {

using Value = std::optional<QVariant>;

// Turns a QTextFormat into JSON and back, property by property. FormatJson hands each property to
// valueJson, which chooses the tag by the value's type; FormatOfJson hands each array to valueOf,
// which chooses the reader by the tag, so a new type needs a branch on both sides. The two sides
// differ in strictness: the writer leaves out a property whose type it does not know, while the
// reader refuses the whole format for one value it cannot take. Numbers pass through two checks,
// one for finite reals and JsonInteger for whole numbers in a range.
std::optional<double> realOf(const QJsonValue& json) {
    if (!json.isDouble() || !std::isfinite(json.toDouble())) return std::nullopt;
    return json.toDouble();
}

// --- colours, brushes and pens ---------------------------------------------

// "#aarrggbb", or empty for no colour.
QString colourName(const QColor& colour) { return colour.isValid() ? colour.name(QColor::HexArgb) : QString(); }

std::optional<QColor> colourOf(const QJsonValue& json) {
    static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{8})$"));
    if (!json.isString()) return std::nullopt;
    // An empty name is a good answer, the invalid colour, and differs from nullopt, which means
    // that the data is damaged.
    if (json.toString().isEmpty()) return QColor();
    const QRegularExpressionMatch match = hex.match(json.toString());
    if (!match.hasMatch()) return std::nullopt;
    // Read as unsigned, since an opaque colour such as ff000000 is beyond an int. "#80ff0000"
    // gives alpha 128 and red 255.
    return QColor::fromRgba(match.captured(1).toUInt(nullptr, 16));
}

// A gradient or texture, which no text of the program holds, goes as its colour.
QJsonArray brushJson(const QBrush& brush) {
    // Qt numbers the gradients and the texture after the patterns, so one comparison finds them,
    // and the style written stays in the range that brushOf accepts.
    const int style = brush.style() <= Qt::DiagCrossPattern ? brush.style() : Qt::SolidPattern;
    return {QStringLiteral("brush"), style, colourName(brush.color())};
}

Value brushOf(const QJsonArray& data) {
    // The tag counts as an element, as in the other readers that take the whole array: three means
    // a style and a colour.
    if (data.size() != 3) return std::nullopt;
    const std::optional<int> style = JsonInteger(data[1], Qt::NoBrush, Qt::DiagCrossPattern);
    const std::optional<QColor> colour = colourOf(data[2]);
    if (!style || !colour) return std::nullopt;
    return QBrush(*colour, static_cast<Qt::BrushStyle>(*style));
}

QJsonArray penJson(const QPen& pen) {
    // A custom dash pattern comes after the named styles and goes as a solid line.
    const int style = pen.style() <= Qt::DashDotDotLine ? pen.style() : Qt::SolidLine;
    return {QStringLiteral("pen"), style,      pen.widthF(), colourName(pen.color()), int(pen.capStyle()),
            int(pen.joinStyle())};
}

// Qt's cap and join values are separate bits with gaps between them, so a range check would let
// through numbers that name no style; each value is compared by itself.
bool isCap(int cap) { return cap == Qt::FlatCap || cap == Qt::SquareCap || cap == Qt::RoundCap; }
bool isJoin(int join) {
    return join == Qt::MiterJoin || join == Qt::BevelJoin || join == Qt::RoundJoin || join == Qt::SvgMiterJoin;
}

Value penOf(const QJsonArray& data) {
    if (data.size() != 6) return std::nullopt;
    const std::optional<int> style = JsonInteger(data[1], Qt::NoPen, Qt::DashDotDotLine);
    const std::optional<double> width = realOf(data[2]);
    const std::optional<QColor> colour = colourOf(data[3]);
    const std::optional<int> cap = JsonInteger(data[4], 0, INT_MAX), join = JsonInteger(data[5], 0, INT_MAX);
    // Each optional is tested before it is dereferenced, so the order within this condition
    // matters. A width of 0 is accepted, a negative one is not.
    if (!style || !width || *width < 0 || !colour || !cap || !isCap(*cap) || !join || !isJoin(*join)) {
        return std::nullopt;
    }
    return QPen(QBrush(*colour), *width, static_cast<Qt::PenStyle>(*style), static_cast<Qt::PenCapStyle>(*cap),
                static_cast<Qt::PenJoinStyle>(*join));
}

// --- lengths and tab stops ---------------------------------------------------

QJsonArray lengthJson(const QTextLength& length) {
    // The raw value is the number as it was set, so 50 percent is stored as 50 with its type and
    // not as a width worked out from it.
    return {QStringLiteral("length"), int(length.type()), length.rawValue()};
}

Value lengthOf(const QJsonArray& data) {
    if (data.size() != 3) return std::nullopt;
    const std::optional<int> type = JsonInteger(data[1], QTextLength::VariableLength, QTextLength::PercentageLength);
    const std::optional<double> value = realOf(data[2]);
    if (!type || !value) return std::nullopt;
    return QVariant::fromValue(QTextLength(static_cast<QTextLength::Type>(*type), *value));
}

QJsonArray tabJson(const QTextOption::Tab& tab) {
    // The delimiter goes as the number of its UTF-16 unit, so a tab stop without one is written as
    // 0 and comes back as the null character.
    return {QStringLiteral("tab"), tab.position, int(tab.type), int(tab.delimiter.unicode())};
}

Value tabOf(const QJsonArray& data) {
    if (data.size() != 4) return std::nullopt;
    const std::optional<double> position = realOf(data[1]);
    const std::optional<int> type = JsonInteger(data[2], QTextOption::LeftTab, QTextOption::DelimiterTab);
    const std::optional<int> delimiter = JsonInteger(data[3], 0, 0xFFFF);
    if (!position || !type || !delimiter) return std::nullopt;
    return QVariant::fromValue(
        QTextOption::Tab(*position, static_cast<QTextOption::TabType>(*type), QChar(char16_t(*delimiter))));
}

// --- every value -----------------------------------------------------------

QJsonArray textsJson(const QStringList& texts) { return {QStringLiteral("texts"), QJsonArray::fromStringList(texts)}; }

Value textsOf(const QJsonArray& data) {
    if (data.size() != 2 || !data[1].isArray()) return std::nullopt;
    QStringList texts;
    for (const QJsonValue& item : data[1].toArray()) {
        if (!item.isString()) return std::nullopt;
        texts.append(item.toString());
    }
    return texts;
}

std::optional<QJsonArray> valueJson(const QVariant& value, bool inList = false);

// A list of values (a table's column widths, a paragraph's tab stops), none itself a list.
std::optional<QJsonArray> listJson(const QVariantList& list) {
    QJsonArray items;
    for (const QVariant& item : list) {
        const std::optional<QJsonArray> json = valueJson(item, true);
        // One item that cannot be written gives up the whole list: leaving it out would move those
        // after it, and a column width would land on another column.
        if (!json) return std::nullopt;
        items.append(*json);
    }
    return QJsonArray{QStringLiteral("list"), items};
}

std::optional<QJsonArray> valueJson(const QVariant& value, bool inList) {
    switch (value.userType()) {
    case QMetaType::Bool: return QJsonArray{QStringLiteral("bool"), value.toBool()};
    case QMetaType::Int: return QJsonArray{QStringLiteral("int"), value.toInt()};
    case QMetaType::Double:
        // JSON has no infinity or NaN, and realOf refuses them on the way back.
        if (!std::isfinite(value.toDouble())) return std::nullopt;
        return QJsonArray{QStringLiteral("real"), value.toDouble()};
    case QMetaType::QString: return QJsonArray{QStringLiteral("text"), value.toString()};
    case QMetaType::QStringList: return textsJson(value.toStringList());
    case QMetaType::QColor: return QJsonArray{QStringLiteral("colour"), colourName(value.value<QColor>())};
    case QMetaType::QBrush: return brushJson(value.value<QBrush>());
    case QMetaType::QPen: return penJson(value.value<QPen>());
    case QMetaType::QVariantList:
        // Lists go one level deep, here and in valueOf, which bounds the recursion on both sides.
        if (inList) return std::nullopt;
        return listJson(value.toList());
    default: break;
    }
    // These are compared outside the switch because a tab stop's type gets its id at run time and
    // so cannot be a case label.
    if (value.userType() == qMetaTypeId<QTextLength>()) return lengthJson(value.value<QTextLength>());
    if (value.userType() == qMetaTypeId<QTextOption::Tab>()) return tabJson(value.value<QTextOption::Tab>());
    return std::nullopt;
}

// The tag decides the type of the result, not the look of the number: "int" with 3 gives an int
// and "real" with 3 gives a double, though JSON writes both alike. A known tag with unfit data
// falls through to nullopt.
Value scalarOf(const QString& tag, const QJsonValue& data) {
    if (tag == QLatin1String("bool") && data.isBool()) return data.toBool();
    if (tag == QLatin1String("int")) {
        if (const std::optional<int> number = JsonInteger(data, INT_MIN, INT_MAX)) return *number;
    }
    if (tag == QLatin1String("real")) {
        if (const std::optional<double> number = realOf(data)) return *number;
    }
    if (tag == QLatin1String("text") && data.isString()) return data.toString();
    if (tag == QLatin1String("colour")) {
        if (const std::optional<QColor> colour = colourOf(data)) return *colour;
    }
    return std::nullopt;
}

Value valueOf(const QJsonValue& json, bool inList = false);

Value listOf(const QJsonArray& data) {
    if (data.size() != 2 || !data[1].isArray()) return std::nullopt;
    QVariantList list;
    for (const QJsonValue& item : data[1].toArray()) {
        const Value value = valueOf(item, true);
        if (!value) return std::nullopt;
        list.append(*value);
    }
    return list;
}

Value valueOf(const QJsonValue& json, bool inList) {
    const QJsonArray data = json.toArray();
    // Anything but an array turns into an empty one here and is refused by its size.
    if (data.size() < 2 || !data[0].isString()) return std::nullopt;
    const QString tag = data[0].toString();
    if (tag == QLatin1String("list")) return inList ? std::nullopt : listOf(data);
    if (tag == QLatin1String("texts")) return textsOf(data);
    if (tag == QLatin1String("brush")) return brushOf(data);
    if (tag == QLatin1String("pen")) return penOf(data);
    if (tag == QLatin1String("length")) return lengthOf(data);
    if (tag == QLatin1String("tab")) return tabOf(data);
    // The tags left take exactly one piece of data; those above check their own sizes.
    if (data.size() != 2) return std::nullopt;
    return scalarOf(tag, data[1]);
}

// Four types are enough, since a table is a frame format and a picture a character format, told
// apart by their object type, which is a property and is stored with the others.
bool isStoredType(int type) {
    return type == QTextFormat::BlockFormat || type == QTextFormat::CharFormat || type == QTextFormat::ListFormat ||
           type == QTextFormat::FrameFormat;
}

} // namespace
} // namespace text_format_json

using namespace text_format_json;

// Takes 3 and 3.0 but not 3.5 or a number written as a string. If low is above high, as for an
// index into an empty vector, nothing passes.
std::optional<int> JsonInteger(const QJsonValue& json, int low, int high) {
    if (!json.isDouble()) return std::nullopt;
    const double value = json.toDouble();
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined.
    if (value != std::floor(value) || value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

QJsonObject FormatJson(const QTextFormat& format) {
    QJsonObject properties;
    const QMap<int, QVariant> all = format.properties();
    for (auto it = all.begin(); it != all.end(); ++it) {
        // The object index ties a format to a list, frame or table of one document and means
        // nothing in another.
        if (it.key() == QTextFormat::ObjectIndex) continue;
        const std::optional<QJsonArray> value = valueJson(it.value());
        // A value that cannot be written is skipped, and the format comes back without that
        // property.
        if (value) properties[QString::number(it.key())] = *value;
    }
    return {{QStringLiteral("type"), format.type()}, {QStringLiteral("properties"), properties}};
}

std::optional<QTextFormat> FormatOfJson(const QJsonValue& json) {
    const QJsonObject object = json.toObject();
    const std::optional<int> type = JsonInteger(object[QLatin1String("type")], INT_MIN, INT_MAX);
    if (!type || !isStoredType(*type) || !object[QLatin1String("properties")].isObject()) return std::nullopt;
    QTextFormat format(*type);
    const QJsonObject properties = object[QLatin1String("properties")].toObject();
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        bool ok = false;
        const int property = it.key().toInt(&ok);
        const Value value = valueOf(it.value());
        // ObjectIndex is 0, so this refuses negative keys as well as the index that FormatJson
        // leaves out, and no file can tie a format to an object.
        if (!ok || property <= QTextFormat::ObjectIndex || !value) return std::nullopt;
        format.setProperty(property, *value);
    }
    return format;
}

} // namespace documents
