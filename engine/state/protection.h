// The diagram's protection as data: permission slots, password, hint, owner
// text and the password number, held with the diagram and stored in its file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tr10::state {

constexpr size_t kOwnerTextLength = 320;

#pragma pack(push, 1)

// Password, hint and permission bits of the diagram. What the two text
// fields and the reserved bytes hold is written down with the protection
// routines (file/diagram_protection.h).
struct DiagramSecurityBlock {
    uint8_t password[20];
    uint8_t hint[40];
    int32_t permissionFlags;
    uint8_t reserved[32];
};
static_assert(sizeof(DiagramSecurityBlock) == 96, "DiagramSecurityBlock is 96 bytes");

#pragma pack(pop)

// Everything starts zero: no password, an empty hint, every slot 0 and an
// owner text that was never set (first byte 0).
//
// The security block's text fields:
// - password (20 bytes): byte 0 the scheme, 0 no password or 1 a salted
//   Argon2id hash; for scheme 1 bytes 1..16 the random salt and bytes 17..19
//   zero, and the 32 reserved bytes hold the derived key. The password itself
//   is never stored, so it cannot be read back, only checked. It is hashed
//   cut to 20 characters, trimmed of blanks and in capitals, because
//   passwords are compared that way.
// - hint (40 bytes): each character's code plus kHintAddend, modulo 256, then
//   zero bytes to the end of the field; reading stops at the first zero byte.
struct DiagramProtection {
    DiagramSecurityBlock security{};
    std::array<char, kOwnerTextLength> ownerText{};
    int32_t passwordNumber = 0;  // kept in memory only
};

DiagramProtection& protection();

} // namespace tr10::state
