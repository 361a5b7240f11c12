// The texts and counts the two diagram reports print for a cell, a symbol
// or a class: descriptions, states, contact types and position counts.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

namespace output {

// The positions of a multi-position control head's class: 2 to 8 for classes
// 37 to 43, 3 for class 44, 0 for any other class.
int32_t PositionCount(int32_t symbolClass);
// The contacts assigned to a parent: 0 for pointer 0 (or a child's), else its children.
int32_t AssignmentCount(int32_t assignmentPointer);
// The description on one line (line breaks become blanks), trimmed;
// "<No Description>" when empty or for an index of 0 or less.
QString ReportDescriptionText(int32_t descriptionIndex);
// "Coil Open", "Coil Shorted" or "Normal" by a cell's fault code.
QString CoilStateText(int32_t faultCode);
// "Yes" for a locked cell, else "No".
QString LockedText(int32_t faultCode);
// "Yes" for -1 (true), else "No".
QString YesNoText(int32_t value);
// "NC" for a normally closed contact (class 23), else "NO".
QString ContactTypeText(int32_t symbolClass);
// "NC" for a normally closed switch (class 2), else "NO".
QString SwitchContactTypeText(int32_t symbolClass);

// A fixed text field of an engine record, up to its first zero byte, trimmed.
QString ReportFieldText(const char* field, size_t width);
template <size_t N>
QString ReportFieldText(const char (&field)[N]) {
    return ReportFieldText(field, N);
}

// A class type's name in the class-type table, trimmed; "" out of its range.
QString ClassTypeName(int32_t classType);
// A class's 40-character name from its class record, trimmed.
QString ClassName(int32_t symbolClass);

} // namespace output
