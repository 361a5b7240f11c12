// Reading and writing single values of the settings files on the platform's
// private-profile files.

#include "app/base/ini_values.h"

#include "app/base/local_path.h"
#include "app/base/program_state.h"
#include "platform/ini/ini.h"
#include "platform/text/leading_number.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace shell {
namespace {

// The first length characters, never ending inside a character that takes two UTF-16 units.
QString leftCharacters(const QString& text, qsizetype length) {
    // Lengths count UTF-16 units, as QString does; a text that already fits comes back unchanged.
    if (text.size() <= length) return text;
    // A cut after a high surrogate would leave half a character, so that unit goes too: "ab" and
    // an emoji cut to 3 gives "ab". The length test keeps a cut to 0 from indexing before the
    // start.
    if (length > 0 && text[length - 1].isHighSurrogate()) --length;
    return text.left(length);
}

// The stored value, cut to length characters; "" when absent.
QString storedValue(const QString& file, const QString& section, const QString& key, qsizetype length) {
    // An absent key and an empty value both come back as "", which is why ReadINIValue gives the
    // default for either.
    const std::string value = platform::ini::readString(localPath(file), section.toStdString(), key.toStdString(), "");
    return leftCharacters(QString::fromStdString(value), length);
}

double leadingNumberOf(const QString& text) {
    return platform::text::leadingNumber(text.toStdString()).value_or(0.0);
}

// Only a limit held as text can be the marker; a numeric limit, 0 included, always limits.
bool isNotSet(const IniValue& limit) {
    const QString* text = std::get_if<QString>(&limit);
    return text && *text == IniNotSet;
}

template <class Number>
QString shortestText(Number number) {
    // The longest shortest-form double takes 24 characters, so 32 always suffice and the result's
    // error code needs no test.
    std::array<char, 32> digits{};
    // Without a format or precision, to_chars picks the shortest text that round-trips for the
    // argument's own type and ignores the locale. The float overload therefore writes 0.1f as
    // "0.1", where widening to double first would give "0.10000000149011612".
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    return QString::fromLatin1(digits.data(), result.ptr - digits.data());
}

bool isNumeric(const IniValue& value) {
    const QString* text = std::get_if<QString>(&value);
    return !text || IsNumericText(*text);
}

} // namespace

double IniNumber(const IniValue& value) {
    if (const double* number = std::get_if<double>(&value)) return *number;
    if (const int32_t* integer = std::get_if<int32_t>(&value)) return *integer;
    return leadingNumberOf(std::get<QString>(value));
}

QString IniText(const IniValue& value) {
    if (const QString* text = std::get_if<QString>(&value)) return *text;
    return NumberText(IniNumber(value));
}

QString NumberText(double number) { return shortestText(number); }
QString NumberText(float number) { return shortestText(number); }

bool IsNumericText(const QString& text) {
    // Takes "5.", ".5", "-1e3" and " 12 "; refuses "", "1,5", "0x10" and "12mm". The decimal sign
    // is the point whatever the locale.
    const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$)"));
    return number.match(text).hasMatch();
}

IniValue LimitINIValue(IniValue value, int32_t valueType, const IniValue& minimum, const IniValue& maximum) {
    if (valueType == kIniNumberType) {
        // The minimum is applied first, so the maximum wins when the two cross: 5 with minimum 10
        // and maximum 3 becomes 10, then 3. A value out of range takes over the limit as it was
        // passed, including its variant type, so an int32_t limit can replace a double.
        if (!isNotSet(minimum) && IniNumber(value) < IniNumber(minimum)) value = minimum;
        if (!isNotSet(maximum) && IniNumber(value) > IniNumber(maximum)) value = maximum;
    } else if (valueType == kIniTextType && !isNotSet(maximum)) {
        // For a text the maximum is a length and the minimum plays no part. A negative maximum
        // counts as 0 and empties the text. A number passed as type 2 turns into text only when it
        // has to be cut: 12345 with maximum 3 becomes "123".
        const double length = IniNumber(maximum);
        const QString text = IniText(value);
        if (text.size() > length) value = leftCharacters(text, static_cast<qsizetype>(std::max(length, 0.0)));
    }
    return value;
}

IniValue ReadINIValue(const QString& file, const QString& section, const QString& key, const IniValue& defaultValue,
                      int32_t& valueType, const IniValue& minimum, const IniValue& maximum) {
    const QString path = file.trimmed().isEmpty() ? Program().ApplicationFolders.MainIniFile : file.trimmed();
    const QString stored = storedValue(path, section, key, kIniValueLength);
    IniValue value = defaultValue;
    if (!stored.isEmpty()) {
        // Type 1 takes the leading number of any text, so "12mm" gives 12; under type 0 the same
        // text fails IsNumericText and stays text.
        const bool asNumber = valueType == kIniNumberType || (valueType == kIniDecideType && IsNumericText(stored));
        value = asNumber ? IniValue(leadingNumberOf(stored)) : IniValue(stored);
    }
    // Decided from the final value, so a default settles the type as well, and a default of "7"
    // counts as a number though it is held as text. This must come before LimitINIValue, which
    // applies no limit to type 0.
    if (valueType == kIniDecideType) valueType = isNumeric(value) ? kIniNumberType : kIniTextType;
    return LimitINIValue(std::move(value), valueType, minimum, maximum);
}

QString ReadFixedINIText(const QString& file, const QString& section, const QString& key) {
    // Unlike ReadINIValue, this neither trims the file name nor falls back to the main INI file.
    return storedValue(file, section, key, kFixedIniValueLength);
}

QStringList INIKeyNames(const QString& file, const QString& section) {
    QStringList names;
    for (const std::string& name : platform::ini::keyNames(localPath(file), section.toStdString())) {
        names.append(QString::fromStdString(name));
    }
    return names;
}

bool WriteINIValue(const QString& file, const QString& section, const QString& key, const QString& value) {
    return platform::ini::writeString(localPath(file), section.toStdString(), key.toStdString(), value.toStdString());
}

bool WriteINIValues(const QString& file, const std::vector<IniWrite>& writes) {
    std::vector<platform::ini::KeyValue> values;
    values.reserve(writes.size());
    for (const IniWrite& write : writes) {
        values.push_back({write.section.toStdString(), write.key.toStdString(), write.value.toStdString()});
    }
    // All keys go down in a single call, since one WriteINIValue per key could leave the file with
    // only some of them changed.
    return platform::ini::writeStrings(localPath(file), values);
}

} // namespace shell
