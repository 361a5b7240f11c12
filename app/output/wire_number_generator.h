// The wire-number generator's work: its settings section, the base-text
// check, the base caption and sample, and numbering the diagram's wires.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace output {

// The number formats, by their list position.
enum WireNumberFormat : int32_t {
    kSequentialNumber = 0,
    kRungAndNumber = 1,
    kRungAndLowercase = 2,
    kRungAndUppercase = 3,
};

// The choices of a run as the window shows them and the settings keep them.
struct WireNumberOptions {
    int32_t format = kSequentialNumber;
    // A position in the separator table (2 "Dash").
    int32_t separator = 2;
    QString prefix;
    QString base = QStringLiteral("1");
    QString suffix;
    // The wires at connection points numbered as separate wires.
    bool separateWires = false;
    // A single wire labelled at its connection points too.
    bool extraLabels = false;
};

// The list entries, in list order.
inline constexpr std::array<const char*, 4> kWireNumberFormatNames = {
    "Sequential Number", "Rung Number + Sequential Number", "Rung Number + Lowercase Letter",
    "Rung Number + Uppercase Letter"};
inline constexpr std::array<const char*, 4> kWireNumberSeparatorNames = {"None", "Space", "Dash", "Period"};

// The settings section: numbers held to their limits, texts trimmed; a
// missing section gives the defaults above.
WireNumberOptions ReadWireNumberOptions();
// Writes all seven keys: numbers with a blank before them, texts trimmed.
void WriteWireNumberOptions(const WireNumberOptions& options);

// True when the trimmed base is not empty and, for the number formats, all
// digits, for the letter formats all letters A-Z or a-z; other formats pass.
bool IsValidBaseText(int32_t format, const QString& base);
// "Starting Value:" or "Starting Letters:".
QString BaseCaption(int32_t format);
// The text a separator code stands for; "" outside the table.
QString SeparatorText(int32_t separator);
// The two-line sample of the options: "- Sample -", then the number.
QString SampleText(const WireNumberOptions& options);
// The base after another format was chosen: the letter formats put it in
// their case; a base that then fails falls back to "a", "A" or "1".
QString BaseForChosenFormat(int32_t format, const QString& base);
// The base when its field is left: trimmed, and in the letter format's case.
QString BaseOnLeaving(int32_t format, const QString& base);
// The message that refuses a base, by format.
QString InvalidBaseMessage(int32_t format);
inline constexpr char kInvalidBaseTitle[] = "Invalid Base Text Character";

// Numbers every wire of the diagram with the options as one undoable edit
// that marks the diagram changed, empties the wire-number label list (the
// counts the label dialog made no longer fit) and redraws the diagram.
void GenerateWireNumbers(const WireNumberOptions& options);
// Shows the generator's topic in the help pane.
void ShowWireNumberGeneratorHelp();

// The generator window, shown modally through the output window port; it
// keeps its settings when it closes.
void ShowGenerateWireNumbers();

} // namespace output
