// Reading and writing one settings key, with its default and limits, into
// the place its value is kept.

#include "app/base/settings_keys.h"

#include "app/base/paths.h"
#include "app/base/program_state.h"

#include <cmath>
#include <limits>
#include <optional>

namespace shell::settings {
namespace {

// Flags share the number type, while a text boolean is read as plain text and becomes a bool only
// in store.
int32_t valueTypeOf(KeyForm form) {
    return form == KeyForm::Number || form == KeyForm::Flag ? kIniNumberType : kIniTextType;
}

// A number narrowed as a 32-bit integer takes it, halves to even; nothing
// when it does not fit.
std::optional<int32_t> toInteger(const IniValue& value) {
    // Rounding comes before the range check, so 2147483647.4 becomes 2147483647 and fits, while
    // 2147483647.5 goes to the even 2147483648 and is refused.
    const double rounded = std::nearbyint(IniNumber(value));
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    // Written as a negated "in range" test so that NaN, for which both comparisons are false, is
    // refused too. Casting such a value to int32_t would be undefined.
    if (!(rounded >= kLowest && rounded <= kHighest)) return std::nullopt;
    return static_cast<int32_t>(rounded);
}

// Refuses NaN, infinities and magnitudes beyond the float range, but accepts a loss of precision.
std::optional<float> toSingle(const IniValue& value) {
    const double number = IniNumber(value);
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(number);
}

// Stores the value in its place; false when a number does not fit there.
bool store(const ValueRef& place, const IniValue& value) {
    // When the result is false the place keeps its earlier value, which lets readKey try again
    // with the default. A new alternative in ValueRef needs a handler here and in storedText, or
    // the visit does not compile.
    return std::visit(Overloaded{
                          [&](int32_t* target) {
                              const auto number = toInteger(value);
                              if (number) *target = *number;
                              return number.has_value();
                          },
                          [&](float* target) {
                              const auto number = toSingle(value);
                              if (number) *target = *number;
                              return number.has_value();
                          },
                          [&](bool* target) {
                              *target = IniText(value) == QStringLiteral("True");
                              // Text cannot fail to fit. The comparison is exact, so "true" or "1"
                              // has just been stored as false.
                              return true;
                          },
                          [&](QString* target) {
                              *target = IniText(value);
                              return true;
                          },
                          [&](const IntAccessor& accessor) {
                              const auto number = toInteger(value);
                              // The setter may do more than keep the number, so it runs only once
                              // the number is known to fit.
                              if (number) accessor.set(*number);
                              return number.has_value();
                          },
                          [&](const TextAccessor& accessor) {
                              accessor.set(IniText(value));
                              return true;
                          },
                      },
                      place);
}

// The default goes through the key's own minimum and maximum, worked out for the same screen as
// the read that failed.
IniValue limitedDefault(const KeyRule& rule, const ScreenTwips& screen) {
    return LimitINIValue(rule.defaultValue.value(screen), valueTypeOf(rule.form), rule.minimum.value(screen),
                         rule.maximum.value(screen));
}

} // namespace

// The reverse of store: a bool is spelt exactly as the comparison there expects, so a written
// value reads back the same.
QString storedText(const ValueRef& place) {
    return std::visit(Overloaded{
                          [](const int32_t* source) { return QString::number(*source); },
                          [](const float* source) { return NumberText(*source); },
                          [](const bool* source) { return QString(*source ? "True" : "False"); },
                          [](const QString* source) { return *source; },
                          [](const IntAccessor& accessor) { return QString::number(accessor.get()); },
                          [](const TextAccessor& accessor) { return accessor.get(); },
                      },
                      place);
}

// Computed bounds are worked out anew on each call, so they follow the screen passed in and any
// value already loaded.
IniValue Bound::value(const ScreenTwips& screen) const {
    return std::visit(Overloaded{
                          [](std::monostate) { return IniValue(IniNotSet); },
                          [](double number) { return IniValue(number); },
                          [](const char* text) { return IniValue(QString::fromUtf8(text)); },
                          [&](ScreenBound compute) { return IniValue(compute(screen)); },
                          [](FolderBound compute) { return IniValue(compute()); },
                          [](DocumentsSubfolder folder) {
                              // The documents folder must be set before a key with such a bound is
                              // read. The test looks at the first character of the name, which
                              // therefore must not be null.
                              const QString& documents = Program().ApplicationFolders.DocumentsDataFolder;
                              return IniValue(*folder.name ? CombinePath(documents, folder.name) : documents);
                          },
                      },
                      m_value);
}

void readKey(const QString& file, const QString& section, const KeyRule& rule, const ValueRef& value,
             const ScreenTwips& screen) {
    int32_t valueType = valueTypeOf(rule.form);
    const IniValue read = ReadINIValue(file, section, rule.key, rule.defaultValue.value(screen), valueType,
                                       rule.minimum.value(screen), rule.maximum.value(screen));
    // If the read gives 3000000000 for an int32_t place, the first store changes nothing and
    // returns false, and the second puts in the limited default.
    if (!store(value, read)) store(value, limitedDefault(rule, screen));
}

void readFixedKey(const QString& file, const QString& section, const KeyRule& rule, const ValueRef& value) {
    const QString read = ReadFixedINIText(file, section, rule.key);
    // An empty stored text counts as absent. The default is resolved with a default-constructed
    // screen and no limits apply, so keys read this way should not have a default that depends on
    // the screen.
    store(value, read.isEmpty() ? rule.defaultValue.value(ScreenTwips{}) : IniValue(read));
}

// Only builds the record from the value held at this moment; no file is touched.
IniWrite keyWrite(const QString& section, const char* key, const ValueRef& value) {
    return {section, QString::fromUtf8(key), storedText(value)};
}

void writeKey(const QString& file, const QString& section, const char* key, const ValueRef& value) {
    // Built by keyWrite so that a key written at once is spelt the same as one whose record is
    // written later.
    const IniWrite write = keyWrite(section, key, value);
    WriteINIValue(file, write.section, write.key, write.value);
}

} // namespace shell::settings
