// The "Print Options" key table and its reader and writer by group.

#include "app/base/print_options.h"

#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "app/base/settings_keys.h"

#include <variant>

namespace shell {
namespace print_option_keys {

using namespace settings;

using OptionField = std::variant<int32_t PrintOptions::*, float PrintOptions::*>;

// Bits of the groups a key belongs to.
constexpr unsigned bitOf(PrintOptionKeys keys) { return 1u << static_cast<unsigned>(keys); }
// Each group is one bit, in the order of the enumeration: Setup 1, Choices 2, View 4, Placement 8,
// the warning 16. A key in several groups carries their sum, so Scale with kSetup | kView has 5.
constexpr unsigned kSetup = bitOf(PrintOptionKeys::Setup);
constexpr unsigned kChoices = bitOf(PrintOptionKeys::Choices);
constexpr unsigned kView = bitOf(PrintOptionKeys::View);
constexpr unsigned kPlacement = bitOf(PrintOptionKeys::Placement);
constexpr unsigned kWarning = bitOf(PrintOptionKeys::WhiteColourWarning);

// Options are written with a leading blank, placements as plain numbers.
enum class Spelling { Signed, Plain };

// One row of the table: where a key is stored, how it is read and which member holds it. The field
// is a pointer to member, so the constant table names no particular record; placeOf joins the two
// when a key is read or written.
struct OptionKey {
    const char* section;
    KeyRule rule;
    OptionField field;
    unsigned groups;
    Spelling spelling;
};

constexpr char kSection[] = "Print Options";

// Three quarters of the screen: a width of 19200 twips gives 14400.
double formWidth(const ScreenTwips& screen) { return 0.75 * screen.width; }
double formHeight(const ScreenTwips& screen) { return 0.75 * screen.height; }
double screenWidth(const ScreenTwips& screen) { return screen.width; }
double screenHeight(const ScreenTwips& screen) { return screen.height; }
// The left edge stops 600 twips short of the screen's right edge, so a strip of the window stays
// within reach: 18600 on a screen 19200 wide.
double leftLimit(const ScreenTwips& screen) { return screen.width - 600.0; }
double topLimit(const ScreenTwips& screen) { return screen.height - 600.0; }
// Centred with the size read just before.
double centredLeft(const ScreenTwips& screen) { return (screen.width - Program().printOptions.FormWidth) / 2.0; }
// With a screen 14400 high and a FormHeight of 10800 the top is (14400 - 10800) / 2 = 1800. It
// takes the height from the shared record, so a row moved ahead of "Form Height" would centre with
// an older height.
double centredTop(const ScreenTwips& screen) { return (screen.height - Program().printOptions.FormHeight) / 2.0; }

using P = PrintOptions;

// In the order they are read: the placement's size before its corner.
const OptionKey kKeys[] = {
    {kSection, {"Scale", KeyForm::Number, 1, 0.05, 1}, &P::Scale, kSetup | kView, Spelling::Signed},
    {kSection, {"Zoom", KeyForm::Number, 0.5, 0.1, 1}, &P::Zoom, kSetup | kView, Spelling::Signed},
    {kSection, {"Page Usage", KeyForm::Number, 0, 0, 1}, &P::PageUsage, kSetup | kChoices, Spelling::Signed},
    {kSection, {"Clip Drawing", KeyForm::Number, 0, 0, 1}, &P::ClipDrawing, kSetup | kChoices, Spelling::Signed},
    {kSection, {"Legend", KeyForm::Number, 0, 0, 2}, &P::Legend, kSetup | kChoices, Spelling::Signed},
    {kSection, {"Border", KeyForm::Number, 0, 0, 2}, &P::Border, kSetup | kChoices, Spelling::Signed},
    {kSection, {"Border Type", KeyForm::Number, 1, 0, 7}, &P::BorderType, kSetup | kChoices, Spelling::Signed},
    {kSection, {"Form State", KeyForm::Number, 0}, &P::FormState, kPlacement, Spelling::Plain},
    {kSection, {"Form Width", KeyForm::Number, formWidth, 718 * TwipsPerPixel, screenWidth}, &P::FormWidth,
     kPlacement, Spelling::Plain},
    {kSection, {"Form Height", KeyForm::Number, formHeight, 530 * TwipsPerPixel, screenHeight}, &P::FormHeight,
     kPlacement, Spelling::Plain},
    {kSection, {"Form Left", KeyForm::Number, centredLeft, 0, leftLimit}, &P::FormLeft, kPlacement,
     Spelling::Plain},
    {kSection, {"Form Top", KeyForm::Number, centredTop, 0, topLimit}, &P::FormTop, kPlacement, Spelling::Plain},
    {"Messages", {"Transformer White Color", KeyForm::Number, 0}, &P::TransformerWhiteColor, kWarning,
     Spelling::Plain},
};

// The result points into options, so it must not be used after that record is gone. The lambda
// states its return type because std::visit needs the same one for the int32_t and the float
// member.
ValueRef placeOf(PrintOptions& options, const OptionField& field) {
    return std::visit([&](auto member) -> ValueRef { return &(options.*member); }, field);
}

// An int32_t fits a double exactly, but a float is passed on as a float: widened, 0.05 becomes
// 0.0500000007..., and its text could show those extra digits.
QString signedText(const PrintOptions& options, const OptionField& field) {
    return std::visit(Overloaded{
                          [&](int32_t PrintOptions::*member) { return SignedNumberText(double(options.*member)); },
                          [&](float PrintOptions::*member) { return SignedNumberText(options.*member); },
                      },
                      field);
}

// The shortest text of a number, the zero before its point dropped and a
// blank put before it when it is not negative.
QString signedForm(QString text, bool negative) {
    // "0.5" becomes ".5" and is returned as " .5"; a plain "0" has no point and becomes " 0".
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    // Here the zero is the second character: "-0.5" becomes "-.5", with no blank before it.
    if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
    return negative ? text : QLatin1Char(' ') + text;
}

void writeOption(const OptionKey& key) {
    const QString& file = Program().ApplicationFolders.MainIniFile;
    PrintOptions& options = Program().printOptions;
    if (key.spelling == Spelling::Signed) {
        // The finished text is written as it stands, since the leading blank is part of the stored
        // form.
        WriteINIValue(file, key.section, key.rule.key, signedText(options, key.field));
    } else {
        writeKey(file, key.section, key.rule.key, placeOf(options, key.field));
    }
}

// The screen is handed on for the rows whose default or limits are functions of it; the other rows
// hold plain numbers.
void readOption(const OptionKey& key, const ScreenTwips& screen) {
    const QString& file = Program().ApplicationFolders.MainIniFile;
    readKey(file, key.section, key.rule, placeOf(Program().printOptions, key.field), screen);
}

// Page Usage has the groups 1 + 2 = 3: Choices (2) matches it, View (4) does not.
bool inGroup(const OptionKey& key, PrintOptionKeys keys) { return (key.groups & bitOf(keys)) != 0; }

} // namespace print_option_keys

QString SignedNumberText(double number) { return print_option_keys::signedForm(NumberText(number), number < 0); }
// Kept apart from the double form so that a float is not widened before its text is made.
QString SignedNumberText(float number) { return print_option_keys::signedForm(NumberText(number), number < 0); }

// Goes through the table from top to bottom, which the centred defaults rely on. Keys outside the
// group keep their present values in the record.
void ReadPrintOptions(PrintOptionKeys keys, const ScreenTwips& screen) {
    for (const print_option_keys::OptionKey& key : print_option_keys::kKeys) {
        if (print_option_keys::inGroup(key, keys)) print_option_keys::readOption(key, screen);
    }
    // Runs after a read of any group, not just the placement. Only 1 is changed; a state of 2
    // stays 2.
    if (Program().printOptions.FormState == 1) Program().printOptions.FormState = 0;
}

// Values go out as the record holds them: a FormState of 1 is written as 1 and turned into 0 by
// the next read.
void WritePrintOptions(PrintOptionKeys keys) {
    for (const print_option_keys::OptionKey& key : print_option_keys::kKeys) {
        if (print_option_keys::inGroup(key, keys)) print_option_keys::writeOption(key);
    }
}

} // namespace shell
