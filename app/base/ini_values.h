// Values of the settings files: ReadINIValue, the one reader of INI values,
// with its value types, defaults and limits; the fixed-length reader of the
// recent folders and the sound-library name; and the writer. Settings files
// hold UTF-8 text, so any folder name can be kept.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <variant>
#include <vector>

namespace shell {

// A value read: a 64-bit real, a 32-bit integer or a text.
using IniValue = std::variant<double, int32_t, QString>;

// What ReadINIValue reads a value as; "decide" becomes number or text.
enum IniValueType : int32_t {
    kIniDecideType = 0,
    kIniNumberType = 1,
    kIniTextType = 2,
};

// The minimum or maximum that is no limit.
inline constexpr char IniNotSet[] = "NOTSET";

// The longest values the readers return, in characters.
inline constexpr qsizetype kIniValueLength = 1199;
inline constexpr qsizetype kFixedIniValueLength = 254;

// The value of key in section of the file (the main INI file when the file
// name is blank). A value that is absent or empty gives the default as it was
// passed. As a number (type 1, or type 0 with a numeric text) the value is the
// number at the start of its text, 0 when there is none; as text it is the
// text. Type 0 is set to 1 or 2 by what the value is. Then LimitINIValue.
IniValue ReadINIValue(const QString& file, const QString& section, const QString& key, const IniValue& defaultValue,
                      int32_t& valueType, const IniValue& minimum = IniNotSet, const IniValue& maximum = IniNotSet);

// A number below the minimum becomes the minimum and one above the maximum
// the maximum; a text (type 2) longer than the maximum is cut to that many
// characters. A limit of "NOTSET" is none.
IniValue LimitINIValue(IniValue value, int32_t valueType, const IniValue& minimum, const IniValue& maximum);

// The value as a number: a text gives the number at its start, 0 when none.
double IniNumber(const IniValue& value);
// The value as a text: a number in its NumberText form.
QString IniText(const IniValue& value);

// A number in the shortest text that reads back as the same number.
QString NumberText(double number);
QString NumberText(float number);

// True for a text that is a decimal number and nothing else but blanks.
bool IsNumericText(const QString& text);

// The value of key in section, at most 254 characters; "" when absent.
QString ReadFixedINIText(const QString& file, const QString& section, const QString& key);

// The names of the keys the file holds in the section now, in file order.
QStringList INIKeyNames(const QString& file, const QString& section);

// Writes one key, creating the file or section when missing; false when the
// file cannot be written.
bool WriteINIValue(const QString& file, const QString& section, const QString& key, const QString& value);

// One key's new value for WriteINIValues.
struct IniWrite {
    QString section;
    QString key;
    QString value;
};
// Writes the keys in order in one rewrite of the file; nothing when any of
// them cannot be written, and false then or when the file cannot be written.
bool WriteINIValues(const QString& file, const std::vector<IniWrite>& writes);

} // namespace shell
