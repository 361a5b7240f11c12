// Permission slots, the hashed password, the shifted hint, the owner text and
// the password number.

#include "engine/file/diagram_protection.h"

#include "engine/geometry/display_geometry.h"
#include "engine/model/text_tables.h"
#include "platform/text/blanks.h"
#include "platform/text/leading_number.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace tr10::file {
namespace {

// ---- Permission slots --------------------------------------------------------

constexpr int32_t kPermissionSlots = 9;
// The bit of a one-bit slot; for a document slot (2..5) the lower of its two
// bits: the lower bit means hidden, the upper one view only.
constexpr std::array<int32_t, kPermissionSlots> kSlotBit{0, 1, 2, 4, 6, 8, 10, 11, 12};
// These are the values callers exchange, not the stored bits. Slot 3 owns bits 4 and 5: hidden is
// the value 2 but sets bit 4, and view only is the value 1 but sets bit 5.
constexpr int32_t kDocumentNormal = 0;
constexpr int32_t kDocumentViewOnly = 1;
constexpr int32_t kDocumentHidden = 2;

bool isDocumentSlot(int32_t slot) { return slot >= 2 && slot <= 5; }

bool bitSet(int32_t flags, int32_t bit) { return (static_cast<uint32_t>(flags) >> bit & 1u) != 0; }

// Only the one bit changes; the permissions of all other slots share the same number and must
// survive.
void changeBit(int32_t& flags, int32_t bit, bool set) {
    const uint32_t mask = 1u << bit;
    const uint32_t bits = static_cast<uint32_t>(flags);
    flags = static_cast<int32_t>(set ? bits | mask : bits & ~mask);
}

// ---- Password ----------------------------------------------------------------

constexpr size_t kPasswordLength = sizeof(state::DiagramSecurityBlock::password);
constexpr size_t kHintLength = sizeof(state::DiagramSecurityBlock::hint);

// The first byte of the password field is the scheme number, the salt follows it, and the derived
// key lies in the reserved field. With 0 as the number for no password, a zero-filled field means
// that none is set.
constexpr uint8_t kNoPassword = 0;
constexpr uint8_t kArgon2idPassword = 1;
constexpr size_t kSaltOffset = 1;
constexpr size_t kSaltLength = crypto_pwhash_argon2id_SALTBYTES;
// Argon2 mixes the output length into its result, so resizing the reserved field would make
// existing passwords stop matching.
constexpr size_t kKeyLength = sizeof(state::DiagramSecurityBlock::reserved);
// Scheme 1 is fixed to these values; other values need a new scheme number.
constexpr unsigned long long kHashPasses = 2;
constexpr size_t kHashMemoryBytes = size_t{64} * 1024 * 1024;
static_assert(kSaltOffset + kSaltLength <= kPasswordLength, "the salt fits the password field");
static_assert(kKeyLength >= crypto_pwhash_argon2id_BYTES_MIN, "the key is long enough");
static_assert(kHashPasses >= crypto_pwhash_argon2id_OPSLIMIT_MIN, "enough passes");
static_assert(kHashMemoryBytes >= crypto_pwhash_argon2id_MEMLIMIT_MIN, "enough memory");

bool sodiumReady() {
    // The static makes sodium_init run once and keeps its answer. It returns 0 on success, 1 when
    // already initialized and -1 on failure, hence the test for at least 0.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The form in which passwords are compared: cut to the field, trimmed, in capitals.
std::string comparableForm(std::string_view password) {
    // The cut comes before the trim, so leading blanks use up room in the field. Setting and
    // checking both go through this form; any change to it makes stored keys unmatchable.
    std::string form(platform::text::trimBlanks(password.substr(0, kPasswordLength)));
    std::transform(form.begin(), form.end(), form.begin(), platform::text::upperCaseCp1252);
    return form;
}

// False means that libsodium could not start or that the derivation failed, for example for lack
// of its 64 MiB of memory. The key is then not usable.
bool deriveKey(const std::string& password, const uint8_t* salt, uint8_t* key) {
    return sodiumReady() && crypto_pwhash(key, kKeyLength, password.data(), password.size(), salt, kHashPasses,
                                          kHashMemoryBytes, crypto_pwhash_ALG_ARGON2ID13) == 0;
}

bool passwordMatches(const state::DiagramSecurityBlock& security, std::string_view text) {
    const std::string form = comparableForm(text);
    const uint8_t scheme = security.password[0];
    // Without a text or without a stored password no key is derived: the two match only when both
    // are missing.
    if (form.empty() || scheme == kNoPassword) return form.empty() && scheme == kNoPassword;
    if (scheme != kArgon2idPassword) return false;
    uint8_t key[kKeyLength];
    // The order keeps an underived key from being compared. sodium_memcmp takes the same time
    // wherever the first difference lies.
    return deriveKey(form, &security.password[kSaltOffset], key) &&
           sodium_memcmp(key, security.reserved, kKeyLength) == 0;
}

// ---- Hint and password number --------------------------------------------------

std::string readHint(const state::DiagramSecurityBlock& security) {
    std::string hint;
    for (const uint8_t byte : security.hint) {
        if (byte == 0) break;
        hint += static_cast<char>(static_cast<uint8_t>(byte - kHintAddend));
    }
    hint = std::string(platform::text::trimBlanks(hint));
    // A stored byte equal to kHintAddend decodes to zero; one such byte makes the whole hint read
    // as empty.
    return hint.find('\0') == std::string::npos ? hint : std::string();
}

// The text's leading number rounded half to even and held to the 32-bit
// range; 0 when the text does not start with a number.
int32_t roundedLeadingNumber(std::string_view text) {
    return geometry::roundHalfEven(platform::text::leadingNumber(text).value_or(0.0));
}

// A blank takes the place of the sign for numbers from 0 up: 7 gives " 7" and -7 gives "-7".
std::string numberText(int32_t number) { return (number >= 0 ? " " : "") + std::to_string(number); }

} // namespace

int32_t accessPermissionFlag(state::DiagramProtection& protection, int32_t operation, int32_t slot, int32_t value) {
    if (slot < 0 || slot >= kPermissionSlots) return 0;
    int32_t& flags = protection.security.permissionFlags;
    const int32_t bit = kSlotBit[static_cast<size_t>(slot)];
    // Operation 0 reads and any other value writes. An unknown slot has already returned 0, which
    // looks the same as a permission that is off.
    if (operation == 0) {
        if (!isDocumentSlot(slot)) return bitSet(flags, bit) ? 1 : 0;
        // The hidden bit is tested first, so it wins if a file has both bits set.
        if (bitSet(flags, bit)) return kDocumentHidden;
        return bitSet(flags, bit + 1) ? kDocumentViewOnly : kDocumentNormal;
    }
    if (isDocumentSlot(slot)) {
        // Both bits are written each time, so at most one stays set. Changing slot 3 from hidden
        // to view only clears bit 4 and sets bit 5, turning 0x10 into 0x20; a value other than 1
        // or 2 clears both.
        changeBit(flags, bit, value == kDocumentHidden);
        changeBit(flags, bit + 1, value == kDocumentViewOnly);
    } else {
        changeBit(flags, bit, value != 0);
    }
    return 0;
}

bool setPassword(state::DiagramSecurityBlock& security, std::string_view text) {
    const std::string form = comparableForm(text);
    // A text of blanks only is empty after trimming and so removes the password. This path needs
    // no libsodium.
    if (form.empty()) {
        std::memset(security.password, 0, sizeof security.password);
        std::memset(security.reserved, 0, sizeof security.reserved);
        return true;
    }
    // Field and key are built in local copies and stored together at the end, so a failure leaves
    // the old password working.
    uint8_t field[kPasswordLength]{};
    uint8_t key[kKeyLength];
    if (!sodiumReady()) return false;
    field[0] = kArgon2idPassword;
    // A new salt is drawn each time, so setting the same password twice stores two different keys.
    randombytes_buf(&field[kSaltOffset], kSaltLength);
    if (!deriveKey(form, &field[kSaltOffset], key)) return false;
    std::memcpy(security.password, field, sizeof field);
    std::memcpy(security.reserved, key, sizeof key);
    return true;
}

// A longer text is cut to the field and a shorter one filled up with blanks, which are shifted
// like the rest so that reading can trim them.
void setHint(state::DiagramSecurityBlock& security, std::string_view text) {
    for (size_t i = 0; i < kHintLength; ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        security.hint[i] = static_cast<uint8_t>(static_cast<uint8_t>(c) + kHintAddend);
    }
}

std::string accessPassword(state::DiagramProtection& protection, int32_t operation, int32_t kind,
                           std::string_view text) {
    state::DiagramSecurityBlock& security = protection.security;
    // The value 2 appears twice with different meanings: kHint is a kind, kCheck an operation.
    constexpr int32_t kNumber = 0, kPassword = 1, kHint = 2, kCheck = 2;
    if (operation == 0) {
        switch (kind) {
        case kNumber: return numberText(protection.passwordNumber);
        // Only a derived key is stored, so the password itself cannot be given back. A fixed text
        // shows that one is set.
        case kPassword: return security.password[0] == kNoPassword ? std::string() : std::string(kPasswordStandIn);
        case kHint: return readHint(security);
        default: return {};
        }
    }
    if (operation == kCheck && kind == kPassword) return passwordMatches(security, text) ? "1" : "0";
    switch (kind) {
    case kNumber: protection.passwordNumber = roundedLeadingNumber(text); break;
    case kPassword: setPassword(security, text); break;
    case kHint: setHint(security, text); break;
    default: break;
    }
    return {};
}

void settleOwnerText(state::DiagramProtection& protection) {
    // A zero first character marks a text that was never filled in. Reading through
    // accessOwnerInformation makes this change too, so even a read can modify the protection data.
    if (protection.ownerText[0] == '\0') protection.ownerText.fill(' ');
}

std::string accessOwnerInformation(state::DiagramProtection& protection, int32_t operation, std::string_view text) {
    std::array<char, state::kOwnerTextLength>& owner = protection.ownerText;
    if (operation == 0) {
        settleOwnerText(protection);
        return std::string(owner.begin(), owner.end());
    }
    // Blanking first removes the rest of a longer old text. The new one is cut to the field, and
    // reading returns the full width with its trailing blanks.
    owner.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), owner.size()), owner.begin());
    return {};
}

} // namespace tr10::file
