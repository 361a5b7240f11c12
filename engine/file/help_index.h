// The help index: the table that maps help ids to the names of help topics,
// read from the index file of the help folder, and the help id that each
// kind of thing under the mouse gives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tr10::file {

// The longest topic name an entry keeps.
constexpr size_t kTopicNameLength = 60;

// Whether a topic name can name a file in the help folder: not blank, at
// most kTopicNameLength characters, no control character, no comma (which
// separates the fields of the index), and nothing that reaches another
// folder ("/", "\", "..").
bool isValidTopicName(std::string_view name);

// Empties the table and reads the index file into it, in file order. Each
// line (ending in CR LF or LF) is an id, a comma and a topic name; only the
// first two comma-separated fields are read. The id is the number the first
// field starts with, rounded half to even; the name is the second field
// without surrounding blanks, cut to kTopicNameLength characters. A damaged
// line is skipped: no comma, no number, an id below 1 or beyond 32 bits, a
// name that is not a valid topic name, a NUL byte, a line longer than any
// index line. Returns an empty text, or the description of the error that
// stopped the reading; the entries read before it stay.
std::string loadHelpIndex(const std::string& path);

// The topic name of the first entry with the id, without surrounding
// blanks; empty when no entry has it.
std::string helpTopicName(int32_t helpId);

// The help id of a kind of thing with an index: kinds 1 to 31 each add their
// base to the index (kinds 1 and 22 another base with the alternate flag
// set); kind 2 is the transformer and kind 3 the power point at the cell
// (rung = index, side = second, column = third); kind 27 is always 1. Any
// other kind, and an id that does not fit 32 bits, gives 0.
int32_t activeHelpId(int32_t kind, int32_t alternate, int32_t index, int32_t second, int32_t third);

} // namespace tr10::file
