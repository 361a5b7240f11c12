// The class picker's lines: the class types as headings, each followed by its
// classes, with the icon each line shows; and the picker's lookups in lists.
#pragma once

#include "tr10.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace symbols {

// One line of the picker's list: a heading has class 0; picture is the icon's
// number 1..47, 0 for none.
struct ClassPickerLine {
    QString text;
    int32_t symbolClass = 0;
    int32_t picture = 0;
};

// The lines from the class-type table and the engine's class table: for each
// class type 1..21 but the system symbols (12, 13) and the unnamed types, the
// heading " [NAME CLASS] " and then "- " + name for each of its classes.
std::vector<ClassPickerLine> ClassPickerLines();

// The icon of list line n (from 0): its number in the icon table, 0 for none.
int32_t ClassPickerPicture(int32_t line);

// A heading ends with a blank; a class line never does.
bool IsClassTypeHeading(const QString& text);

// How many values equal the value in the list's positions after `after` up
// to and including `last` (positions outside the list are passed over).
int32_t CountMatchingValues(int32_t value, int32_t after, const std::vector<int32_t>& list, int32_t last);

// The 40-character name of the first record in positions from..to (both
// included) whose class type is the number; "" when there is none.
QString FindClassNameByNumber(int32_t number, int32_t from, const std::vector<ClassStructure>& list, int32_t to);

} // namespace symbols
