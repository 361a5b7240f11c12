// The small texts of the diagram reports, read through the engine and the
// program's class-type table.

#include "app/output/report_texts.h"

#include "app/base/engine_text.h"
#include "app/base/program_state.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace output {
namespace report_texts {

// Turns engine values into the words and counts that the reports print. The functions keep no
// state: each works from its arguments, and some also read the engine or the program's class-type
// table. Unknown codes and classes fall through to a default such as "Normal", "NO" or 0 instead
// of raising an error.
constexpr int32_t kFirstHeadClass = 37;
constexpr int32_t kLastCountedHeadClass = 43;
constexpr int32_t kHeadClassOffset = 35;
// The off-position head: three positions.
constexpr int32_t kHeadClassWithOff = 44;
constexpr int32_t kPositionsWithOff = 3;
constexpr int32_t kClosedContactClass = 23;
constexpr int32_t kClosedSwitchClass = 2;
constexpr int32_t kTrue = -1;

QString normallyClosedOr(bool closed) { return closed ? QStringLiteral("NC") : QStringLiteral("NO"); }

} // namespace report_texts

int32_t PositionCount(int32_t symbolClass) {
    if (symbolClass == report_texts::kHeadClassWithOff) return report_texts::kPositionsWithOff;
    if (symbolClass < report_texts::kFirstHeadClass || symbolClass > report_texts::kLastCountedHeadClass) return 0;
    // The count follows from the class number: class 40 gives 40 - 35 = 5 positions. Class 44
    // would give 9 by this rule, which is why it is handled first.
    return symbolClass - report_texts::kHeadClassOffset;
}

int32_t AssignmentCount(int32_t assignmentPointer) {
    // A child's pointer (below 0) names no children of its own.
    if (assignmentPointer <= 0) return 0;
    // Both ends are included, hence the + 1: children 5 to 7 are three contacts.
    return GETLADASSIGNMENTPTRSEND(assignmentPointer) - GETLADASSIGNMENTPTRSSTART(assignmentPointer) + 1;
}

QString ReportDescriptionText(int32_t descriptionIndex) {
    QString text;
    if (descriptionIndex > 0) {
        text = shell::EngineText(GETDESCRIPTIONTEXTLENGTH, GETDESCRIPTIONTEXT, descriptionIndex)
                   .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                   .trimmed();
    }
    // Tested after trimming, so a description of nothing but blanks or line breaks also gets the
    // placeholder.
    return text.isEmpty() ? QStringLiteral("<No Description>") : text;
}

QString CoilStateText(int32_t faultCode) {
    if (faultCode == tr10::kDefectOpen) return QStringLiteral("Coil Open");
    if (faultCode == tr10::kDefectShorted) return QStringLiteral("Coil Shorted");
    // Any other fault code, not just 0, reads as normal.
    return QStringLiteral("Normal");
}

QString LockedText(int32_t faultCode) { return YesNoText(faultCode == tr10::kDefectLocked ? report_texts::kTrue : 0); }

// Only -1 counts as true; a value of 1 gives "No".
QString YesNoText(int32_t value) { return value == report_texts::kTrue ? QStringLiteral("Yes") : QStringLiteral("No"); }

QString ContactTypeText(int32_t symbolClass) {
    return report_texts::normallyClosedOr(symbolClass == report_texts::kClosedContactClass);
}

QString SwitchContactTypeText(int32_t symbolClass) {
    return report_texts::normallyClosedOr(symbolClass == report_texts::kClosedSwitchClass);
}

QString ReportFieldText(const char* field, size_t width) {
    const std::string_view bytes(field, width);
    // A field filled to its full width has no zero byte; find then returns npos and substr keeps
    // the whole field, never reading past the width.
    return platform::text::fromCp1252(bytes.substr(0, bytes.find('\0'))).trimmed();
}

QString ClassTypeName(int32_t classType) {
    const auto& table = shell::Program().tables.ClassTypeTable;
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (classType < 0 || static_cast<size_t>(classType) >= table.size()) return {};
    return table[static_cast<size_t>(classType)].name.trimmed();
}

QString ClassName(int32_t symbolClass) {
    // The record starts zeroed, so a name the engine does not fill in reads as empty.
    ClassStructure record{};
    GETCLASSSTRUCTURE(symbolClass, &record);
    return ReportFieldText(record.name);
}

} // namespace output
