// The diagram's protection: permission slots, password, hint, owner text and
// the password number, held with the diagram and stored in its file.
#pragma once

#include "engine/file/diagram_file_layout.h"
#include "engine/state/protection.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tr10::file {

// Chosen so that only the character 127, which no one types, stores as the
// zero byte that ends the field.
constexpr uint8_t kHintAddend = 129;

// What reading the password gives while one is set.
constexpr std::string_view kPasswordStandIn = "********";

// Operation 0 reads slot 0..8: 0 or 1 for slots 0, 1, 6, 7 and 8; 0, 1 (view
// only) or 2 (hidden) for the document slots 2..5. Any other operation writes
// the slot and returns 0. Any other slot reads 0 and changes nothing.
int32_t accessPermissionFlag(state::DiagramProtection& protection, int32_t operation, int32_t slot, int32_t value);

// Operation 0 reads: kind 1 gives kPasswordStandIn while a password is set,
// else an empty text; kind 2 the hint without surrounding blanks (empty when
// it holds a character 0); kind 0 the password number in decimal, with a
// leading blank when not negative. Operation 2 with kind 1 checks a password:
// "1" when the text matches the one set (an empty text matches when none is
// set), else "0". Any other operation writes: kind 1 the password (a blank
// text removes it), kind 2 the hint, kind 0 the password number from the
// text's leading number, rounded. Writes and unknown kinds give an empty text.
std::string accessPassword(state::DiagramProtection& protection, int32_t operation, int32_t kind,
                           std::string_view text);

// Operation 0 reads the 320 characters of the owner text, settling a text
// never set to blanks first; any other operation stores the text cut or
// padded with blanks to 320 characters and gives an empty text.
std::string accessOwnerInformation(state::DiagramProtection& protection, int32_t operation, std::string_view text);

// An owner text that was never set becomes 320 blanks.
void settleOwnerText(state::DiagramProtection& protection);

// Stores the password (a blank text removes it) or the hint, as the writes
// of accessPassword do. False when the password could not be hashed; the
// previous password then stays.
bool setPassword(state::DiagramSecurityBlock& security, std::string_view text);
void setHint(state::DiagramSecurityBlock& security, std::string_view text);

} // namespace tr10::file
