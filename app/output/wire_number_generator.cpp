// The wire-number generator's settings, its base and sample texts, and the
// numbering run with what follows it.

#include "app/output/wire_number_generator.h"

#include "app/base/pane_buffers.h"
#include "app/base/print_options.h"
#include "app/base/program_state.h"
#include "app/base/settings_keys.h"
#include "app/documents/help/active_help.h"
#include "app/output/undoable_edits.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <algorithm>

namespace output {
namespace generator_keys {

using shell::settings::KeyForm;
using shell::settings::KeyRule;
using shell::settings::ValueRef;

// Keeps the generator's choices in the main settings file, checks and previews them, and runs the
// numbering. A WireNumberOptions value carries the choices along: read from the settings, shown
// through SampleText, passed to GenerateWireNumbers and written back. The base text depends on the
// format, so the base functions take the format and share the same letter and digit tests.
// Numbering changes the engine's diagram and empties its wire-number label list, so counts stored
// there before a run are gone after it.
constexpr char kSection[] = "Wire Number Generator";
// The undo kind under which RunUndoable saves the diagram before numbering.
constexpr int32_t kGenerateWireNumbersUndo = 19;
// Separator codes stand for these texts.
constexpr std::array<const char*, 4> kSeparatorTexts = {"", " ", "-", "."};

// The numbers of a rule are its default, then its lowest and highest value. The defaults repeat
// the initial values of WireNumberOptions and must change together with them. The upper limit 3
// for format and separator matches their four-entry tables.
constexpr KeyRule kSeparateWires{"Separate Wire Connections Enabled", KeyForm::Number, 0, 0, 1};
constexpr KeyRule kExtraLabels{"One Wire Extra Labels Enabled", KeyForm::Number, 0, 0, 1};
constexpr KeyRule kFormat{"Number Format", KeyForm::Number, 0, 0, 3};
constexpr KeyRule kSeparator{"Separator Type", KeyForm::Number, 2, 0, 3};
constexpr KeyRule kPrefix{"Prefix", KeyForm::Text, ""};
constexpr KeyRule kBase{"Base", KeyForm::Text, "1"};
constexpr KeyRule kSuffix{"Suffix", KeyForm::Text, ""};

const QString& iniFile() { return shell::Program().ApplicationFolders.MainIniFile; }

void read(const KeyRule& rule, const ValueRef& value) {
    shell::settings::readKey(iniFile(), kSection, rule, value, {});
}

bool readFlag(const KeyRule& rule) {
    int32_t value = 0;
    read(rule, &value);
    return value != 0;
}

QString readText(const KeyRule& rule) {
    QString text;
    read(rule, &text);
    return text.trimmed();
}

void writeNumber(const KeyRule& rule, int32_t value) {
    // The number goes out as signed text, with a blank in the sign's place when it is not
    // negative.
    shell::WriteINIValue(iniFile(), kSection, rule.key, shell::SignedNumberText(static_cast<double>(value)));
}

void writeText(const KeyRule& rule, const QString& text) {
    shell::WriteINIValue(iniFile(), kSection, rule.key, text.trimmed());
}

// A format outside the four known ones is neither a letter nor a number format, and
// IsValidBaseText then accepts any base that is not blank.
bool isLetterFormat(int32_t format) { return format == kRungAndLowercase || format == kRungAndUppercase; }
bool isNumberFormat(int32_t format) { return format == kSequentialNumber || format == kRungAndNumber; }

// Plain ranges are used because QChar's own letter and digit tests also accept accented letters
// and the digits of other scripts.
bool isAsciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The base in the case of a letter format; others keep it as it is.
QString inFormatCase(int32_t format, const QString& base) {
    if (format == kRungAndLowercase) return base.toLower();
    if (format == kRungAndUppercase) return base.toUpper();
    return base;
}

std::string engineText(const QString& text) { return platform::text::toCp1252(text.trimmed()); }

// The engine takes any non-zero value as set; the window passes -1.
int32_t engineFlag(bool set) { return set ? -1 : 0; }

void numberWires(const WireNumberOptions& options) {
    // The character pointers belong to temporary strings that live until this call expression
    // ends, so they hold for the duration of the call and no longer.
    GENERATEWIRENUMBERS(options.format, engineText(options.prefix).c_str(), engineText(options.base).c_str(),
                        engineText(options.suffix).c_str(), options.separator, engineFlag(options.separateWires),
                        engineFlag(options.extraLabels));
}

} // namespace generator_keys

WireNumberOptions ReadWireNumberOptions() {
    WireNumberOptions options;
    options.separateWires = generator_keys::readFlag(generator_keys::kSeparateWires);
    options.extraLabels = generator_keys::readFlag(generator_keys::kExtraLabels);
    generator_keys::read(generator_keys::kFormat, &options.format);
    generator_keys::read(generator_keys::kSeparator, &options.separator);
    options.prefix = generator_keys::readText(generator_keys::kPrefix);
    // The base is taken as stored, without matching it to the format read above; IsValidBaseText
    // tells whether the two fit.
    options.base = generator_keys::readText(generator_keys::kBase);
    options.suffix = generator_keys::readText(generator_keys::kSuffix);
    return options;
}

void WriteWireNumberOptions(const WireNumberOptions& options) {
    // Flags are kept as 1 or 0 in the settings, unlike the -1 or 0 that engineFlag passes to the
    // engine.
    generator_keys::writeNumber(generator_keys::kSeparateWires, options.separateWires ? 1 : 0);
    generator_keys::writeNumber(generator_keys::kExtraLabels, options.extraLabels ? 1 : 0);
    generator_keys::writeNumber(generator_keys::kFormat, options.format);
    generator_keys::writeNumber(generator_keys::kSeparator, options.separator);
    generator_keys::writeText(generator_keys::kPrefix, options.prefix);
    generator_keys::writeText(generator_keys::kBase, options.base);
    generator_keys::writeText(generator_keys::kSuffix, options.suffix);
}

bool IsValidBaseText(int32_t format, const QString& base) {
    const QString text = base.trimmed();
    // Tested first because all_of is true for an empty range, which would let a blank base pass.
    if (text.isEmpty()) return false;
    if (generator_keys::isNumberFormat(format))
        return std::all_of(text.begin(), text.end(), generator_keys::isAsciiDigit);
    if (generator_keys::isLetterFormat(format))
        return std::all_of(text.begin(), text.end(), generator_keys::isAsciiLetter);
    return true;
}

QString BaseCaption(int32_t format) {
    return generator_keys::isLetterFormat(format) ? QStringLiteral("Starting Letters:")
                                                  : QStringLiteral("Starting Value:");
}

QString SeparatorText(int32_t separator) {
    // The code is checked before it is used as an array index, so an unknown separator gives an
    // empty text.
    if (separator < 0 || separator >= static_cast<int32_t>(generator_keys::kSeparatorTexts.size())) return {};
    return generator_keys::kSeparatorTexts[static_cast<size_t>(separator)];
}

// The rung number of the rung formats stands as "1".
QString SampleText(const WireNumberOptions& options) {
    const QString separator = SeparatorText(options.separator);
    const QString prefix = options.prefix.trimmed();
    const QString suffix = options.suffix.trimmed();
    QString number;
    if (!prefix.isEmpty()) number += prefix + separator;
    if (options.format != kSequentialNumber) number += QStringLiteral("1");
    number += options.base.trimmed();
    if (!suffix.isEmpty()) number += separator + suffix;
    return QStringLiteral("- Sample -\n") + number;
}

QString BaseForChosenFormat(int32_t format, const QString& base) {
    // The case is changed before the check, so a usable base survives a change of format: "AB"
    // becomes "ab" for lowercase letters. "12" fails there and becomes "a", while "ab" under a
    // number format becomes "1". The check trims only its own copy, so blanks around a valid base
    // stay.
    const QString cased = generator_keys::inFormatCase(format, base);
    if (IsValidBaseText(format, cased)) return cased;
    if (format == kRungAndLowercase) return QStringLiteral("a");
    if (format == kRungAndUppercase) return QStringLiteral("A");
    return QStringLiteral("1");
}

QString BaseOnLeaving(int32_t format, const QString& base) {
    // Tidies without checking: a base that does not fit the format comes back still unfit, for
    // IsValidBaseText to refuse.
    return generator_keys::inFormatCase(format, base.trimmed());
}

QString InvalidBaseMessage(int32_t format) {
    return generator_keys::isLetterFormat(format)
               ? QStringLiteral("The base text field can only contain the letters A-Z.")
               : QStringLiteral("The starting value field can only contain the letters 0-9.");
}

// Numbering alone marks nothing, so the edit step marks the diagram: new
// numbers are never lost unasked. Without editing's link (a test of this
// layer alone) the numbers are still made.
void GenerateWireNumbers(const WireNumberOptions& options) {
    // Numbering and emptying the list form one change, so both happen inside the undo step and
    // also when no editing link is registered. The options are captured by reference, so the
    // change must run before this function returns.
    const auto run = [&options] {
        generator_keys::numberWires(options);
        WireNumberLabelCount none{};
        // The mode -1 empties the list, as in StoreWireLabelRows; index and entry are only
        // placeholders.
        ACCESSWIRENUMBERLABELCOUNTARRAY(-1, 0, &none);
    };
    const UndoableEdits* edits = shell::Program().links.UndoableEdits;
    if (edits != nullptr) {
        edits->RunUndoable(generator_keys::kGenerateWireNumbersUndo, run);
    } else {
        run();
    }
    // Comes after both branches, when the new numbers are in place, and is not part of the
    // undoable change.
    shell::RedrawDiagram();
}

void ShowWireNumberGeneratorHelp() {
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(documents::kWireNumbersHelp, 0, 0, 0, 0));
}

} // namespace output
