// One key of a settings file: its form, default and limits, and reading it
// into, or writing it from, the place where the program keeps its value. The
// settings table and the printer sections are made of such keys.
#pragma once

#include "app/base/ini_values.h"
#include "app/base/twips.h"

#include <QString>
#include <cstdint>
#include <variant>

namespace shell::settings {

// One visitor made of several lambdas, for the variants below.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers that do not yet deduce an aggregate's arguments (clang 14).
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Number and flag keys hold numbers (a flag -1 or 1 for on, 0 for off), text
// keys texts, text-boolean keys "True" (true) or anything else (false).
enum class KeyForm { Number, Flag, Text, TextBoolean };

// A default or limit worked out when its key is read: from the screen, or from
// a value read before it.
using ScreenBound = double (*)(const ScreenTwips&);
// A folder path worked out when its key is read.
using FolderBound = QString (*)();
// A subfolder of the documents data folder ("" for the folder itself).
struct DocumentsSubfolder {
    const char* name;
};

// A default or a limit: none, a number, a text or one of the above.
class Bound {
public:
    constexpr Bound() = default;
    constexpr Bound(int32_t number) : m_value(static_cast<double>(number)) {}
    constexpr Bound(double number) : m_value(number) {}
    constexpr Bound(const char* text) : m_value(text) {}
    constexpr Bound(ScreenBound compute) : m_value(compute) {}
    constexpr Bound(FolderBound compute) : m_value(compute) {}
    constexpr Bound(DocumentsSubfolder folder) : m_value(folder) {}

    // The bound as ReadINIValue takes it; "NOTSET" for none.
    IniValue value(const ScreenTwips& screen) const;

private:
    std::variant<std::monostate, double, const char*, ScreenBound, FolderBound, DocumentsSubfolder> m_value;
};

struct KeyRule {
    const char* key;
    KeyForm form;
    Bound defaultValue;
    Bound minimum = {};
    Bound maximum = {};
};

// A value kept outside a plain variable: the engine's settings, or a value
// whose storing does more than keep it.
struct IntAccessor {
    void (*set)(int32_t);
    int32_t (*get)();
};
struct TextAccessor {
    void (*set)(const QString&);
    QString (*get)();
};

// Where a key's value is kept.
using ValueRef = std::variant<int32_t*, float*, bool*, QString*, IntAccessor, TextAccessor>;

// Reads the key with ReadINIValue into the value. A number that does not fit
// the value (a 32-bit integer or a single-precision real) takes the key's
// default instead, so one bad key never keeps the keys after it from loading.
void readKey(const QString& file, const QString& section, const KeyRule& rule, const ValueRef& value,
             const ScreenTwips& screen);

// Reads a text key with the fixed-length reader: a stored text that is not
// empty becomes the value, else the default does.
void readFixedKey(const QString& file, const QString& section, const KeyRule& rule, const ValueRef& value);

// The value as writeKey spells it: numbers in their shortest exact form,
// booleans as "True" or "False".
QString storedText(const ValueRef& place);

// The write of the value under the key, spelt as storedText spells it.
IniWrite keyWrite(const QString& section, const char* key, const ValueRef& value);

// Writes the value under the key, spelt as storedText spells it.
void writeKey(const QString& file, const QString& section, const char* key, const ValueRef& value);

} // namespace shell::settings
