// The diagram's protection through its exports: permission slots, the
// hashed password and its check, the hint, the password number and the
// owner text.

#include "engine/state/protection.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using tr10::state::DiagramSecurityBlock;

// Every test runs LIBMAIN first, because the protection block is state shared by the whole
// process: NothingIsSetBeforeAnythingIsStored holds only if that call clears what earlier tests
// stored. The tests write through the exports and read the raw block through security() to see the
// stored form.
class DiagramProtection : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    // Operation 0 reads, 1 stores and 2 checks; kind 0 is the number, 1 the password and 2 the
    // hint. The result becomes a std::string, so EXPECT_EQ compares characters rather than
    // pointers.
    static std::string password(int32_t operation, int32_t kind, const char* text = "") {
        return ACCESSPASSWORD(operation, kind, text);
    }
    static std::string check(const char* text) { return password(2, 1, text); }
    static const DiagramSecurityBlock& security() { return tr10::state::protection().security; }
};

TEST_F(DiagramProtection, PermissionSlotsReadBackAsWritten) {
    // Slot 3 holds one of two bits: value 2 sets bit 4, value 1 swaps it for bit 5, and the
    // unknown value 7 clears both. Slots 0 and 8 are on or off, so -1 and 5 read back as 1. Slots
    // 9 and -1 do not exist: writing them changes no bit and reading them gives 0.
    struct Write {
        int32_t slot;
        int32_t value;
        int32_t readBack;
        int32_t flags;  // all permission bits after the write
    };
    // One sequence: each write builds on the ones before.
    const Write writes[] = {
        {3, 2, 2, 1 << 4},          {3, 1, 1, 1 << 5},
        {3, 7, 0, 0},               {0, -1, 1, 1 << 0},
        {8, 5, 1, (1 << 0) | (1 << 12)}, {0, 0, 0, 1 << 12},
        {5, 2, 2, (1 << 12) | (1 << 8)}, {9, 1, 0, (1 << 12) | (1 << 8)},
        {-1, 1, 0, (1 << 12) | (1 << 8)},
    };
    for (const Write& w : writes) {
        EXPECT_EQ(ACCESSPERMISSIONFLAG(1, w.slot, w.value), 0);
        EXPECT_EQ(ACCESSPERMISSIONFLAG(0, w.slot, 0), w.readBack) << "slot " << w.slot << " = " << w.value;
        EXPECT_EQ(security().permissionFlags, w.flags) << "slot " << w.slot << " = " << w.value;
    }
}

TEST_F(DiagramProtection, EachSlotOwnsItsBits) {
    struct Slot {
        int32_t slot;
        int32_t value;
        uint32_t flags;  // written into flags that were 0
    };
    // Slots 2 to 5 take two neighbouring bits each, the upper one for value 1 and the lower one
    // for value 2: slot 2 gives bit 3 for 1 and bit 2 for 2. The other slots have a single bit.
    const Slot slots[] = {
        {0, 1, 1u << 0},  {1, 1, 1u << 1},  {2, 1, 1u << 3},  {2, 2, 1u << 2},  {3, 1, 1u << 5},
        {4, 2, 1u << 6},  {5, 1, 1u << 9},  {6, 1, 1u << 10}, {7, 1, 1u << 11}, {8, 1, 1u << 12},
    };
    for (const Slot& s : slots) {
        // Cleared before each write, so the expected flags show one slot alone and not what the
        // rows before it left.
        tr10::state::protection().security.permissionFlags = 0;
        ACCESSPERMISSIONFLAG(1, s.slot, s.value);
        EXPECT_EQ(static_cast<uint32_t>(security().permissionFlags), s.flags) << "slot " << s.slot;
        EXPECT_EQ(ACCESSPERMISSIONFLAG(0, s.slot, 0), s.value) << "slot " << s.slot;
    }
}

TEST_F(DiagramProtection, HigherPermissionBitsAreNeverTouched) {
    // Bits 13 to 31 are set, just above bit 12, the highest that a slot uses. Writing 0 to all
    // nine slots clears bits 0 to 12 and must leave these standing.
    tr10::state::protection().security.permissionFlags = static_cast<int32_t>(0xFFFFE000u);
    for (int32_t slot = 0; slot <= 8; ++slot) ACCESSPERMISSIONFLAG(1, slot, 0);
    EXPECT_EQ(security().permissionFlags, static_cast<int32_t>(0xFFFFE000u));
}

TEST_F(DiagramProtection, NothingIsSetBeforeAnythingIsStored) {
    EXPECT_EQ(password(0, 1), "");
    EXPECT_EQ(password(0, 2), "");
    // A number that is not negative reads back with a blank in the place of the sign, so an unset
    // number is " 0" and not "0".
    EXPECT_EQ(password(0, 0), " 0");
    // With no password stored, the empty text passes the check and any other text, such as "x",
    // fails it.
    EXPECT_EQ(check(""), "1");
    EXPECT_EQ(check("x"), "0");
    for (int32_t slot = 0; slot <= 8; ++slot) EXPECT_EQ(ACCESSPERMISSIONFLAG(0, slot, 0), 0);
}

TEST_F(DiagramProtection, APasswordIsCheckedNeverReadBack) {
    EXPECT_EQ(password(1, 1, "Secret 1"), "");

    EXPECT_EQ(password(0, 1), "********");
    struct Attempt {
        const char* typed;
        const char* matches;
    };
    // Blanks around the typed text and its case do not count, but the whole text must match:
    // "Secret" is too short and "Secret 12" too long. The empty text passes only while no password
    // is set.
    const Attempt attempts[] = {
        {"Secret 1", "1"}, {"  SECRET 1 ", "1"}, {"secret 1", "1"}, {"Secret", "0"}, {"Secret 12", "0"}, {"", "0"},
    };
    for (const Attempt& a : attempts) EXPECT_EQ(check(a.typed), a.matches) << '"' << a.typed << '"';
}

TEST_F(DiagramProtection, APasswordCountsItsFirstTwentyCharacters) {
    // The stored text has 25 characters and "t" is the twentieth, so whatever follows it is
    // ignored both when storing and when checking. The last attempt stops at "s", the nineteenth,
    // and fails.
    password(1, 1, "abcdefghijklmnopqrstUVWXY");
    EXPECT_EQ(check("ABCDEFGHIJKLMNOPQRST"), "1");
    EXPECT_EQ(check("abcdefghijklmnopqrst-anything"), "1");
    EXPECT_EQ(check("abcdefghijklmnopqrs"), "0");
}

TEST_F(DiagramProtection, AccentedLettersMatchInEitherCase) {
    password(1, 1, "\xe9t\xe9");  // "été" in Windows-1252
    // Upper and lower case é are the bytes C9 and E9, both outside ASCII, so folding only A to Z
    // would fail here.
    EXPECT_EQ(check("\xc9T\xc9"), "1");
}

TEST_F(DiagramProtection, TheFieldHoldsASaltedHashAndNoTraceOfThePassword) {
    password(1, 1, "Secret 1");
    // A copy, not a reference: security() refers to the live block, which the second store
    // overwrites.
    const DiagramSecurityBlock first = security();
    password(1, 1, "Secret 1");
    const DiagramSecurityBlock second = security();

    EXPECT_EQ(first.password[0], 1) << "scheme: Argon2id";
    // Byte 0 of the password field is the scheme and the 16 bytes after it are the salt. The 32
    // reserved bytes depend on the salt too, so they differ although the password is the same.
    EXPECT_NE(std::memcmp(first.password + 1, second.password + 1, 16), 0) << "a fresh salt every time";
    EXPECT_NE(std::memcmp(first.reserved, second.reserved, 32), 0);
    // Built with an explicit length, so the search runs through the whole block and does not stop
    // at the first zero byte. Both the typed form and the upper-case form are looked for.
    const std::string stored(reinterpret_cast<const char*>(&first), sizeof first);
    EXPECT_EQ(stored.find("SECRET"), std::string::npos);
    EXPECT_EQ(stored.find("Secret"), std::string::npos);
}

TEST_F(DiagramProtection, ABlankPasswordRemovesThePassword) {
    password(1, 1, "Secret 1");
    password(1, 1, "    ");

    EXPECT_EQ(password(0, 1), "");
    EXPECT_EQ(check(""), "1");
    // A value-initialized block is all zeros. Removal has to clear both places, the 20 bytes of
    // the password field and the 32 reserved bytes.
    const DiagramSecurityBlock cleared{};
    EXPECT_EQ(std::memcmp(security().password, cleared.password, 20), 0);
    EXPECT_EQ(std::memcmp(security().reserved, cleared.reserved, 32), 0);
}

TEST_F(DiagramProtection, TheHintIsStoredShiftedAndReadBackTrimmed) {
    struct Hint {
        const char* stored;
        const char* readBack;
    };
    // The hint field has room for 40 characters, so "-cut" is lost from the last row. The blanks
    // around the first hint are gone when it is read.
    const Hint hints[] = {
        {"   the kiln  ", "the kiln"},
        {"", ""},
        {"0123456789012345678901234567890123456789-cut", "0123456789012345678901234567890123456789"},
    };
    for (const Hint& h : hints) {
        password(1, 2, h.stored);
        EXPECT_EQ(password(0, 2), h.readBack) << '"' << h.stored << '"';
    }
    password(1, 2, "A");
    // Each character is stored with 129 added: 'A' is 65 and gives 194, a blank is 32 and gives
    // 161. Index 39 is the last byte of the field, so the padding reaches its end.
    EXPECT_EQ(security().hint[0], static_cast<uint8_t>('A' + 129));
    EXPECT_EQ(security().hint[39], static_cast<uint8_t>(' ' + 129)) << "padded with blanks";
}

TEST_F(DiagramProtection, AHintHoldingACharacterZeroReadsEmpty) {
    password(1, 2, "ab");
    // The zero character stands after "a", yet the whole hint reads as empty and not as "a".
    tr10::state::protection().security.hint[1] = 129;  // stored form of character 0
    EXPECT_EQ(password(0, 2), "");
}

TEST_F(DiagramProtection, ThePasswordNumberIsTheTextsLeadingNumberRounded) {
    struct Number {
        const char* text;
        const char* readBack;
    };
    // Halves go to the even neighbour: 2.5 gives 2, .5 gives 0 and -7.5 gives -8. Values beyond 32
    // bits stop at the nearest limit, even -1e400, which no double can hold. A blank after the
    // sign ends the number, so "- 3" is 0.
    const Number numbers[] = {
        {"12.6", " 13"},  {"  -7.5x", "-8"},    {"2.5", " 2"},          {"abc", " 0"},     {"", " 0"},
        {"+41", " 41"},   {"1e3", " 1000"},     {"1e99", " 2147483647"}, {"-1e400", "-2147483648"},
        {"1e-400", " 0"}, {".5", " 0"},         {"- 3", " 0"},
    };
    for (const Number& n : numbers) {
        EXPECT_EQ(password(1, 0, n.text), "");
        EXPECT_EQ(password(0, 0), n.readBack) << '"' << n.text << '"';
    }
}

TEST_F(DiagramProtection, OtherKindsGiveAnEmptyText) {
    EXPECT_EQ(password(0, 3), "");
    EXPECT_EQ(password(1, 3, "x"), "");
    EXPECT_EQ(password(0, -1), "");
}

TEST_F(DiagramProtection, TheOwnerTextIsBlankPaddedToItsField) {
    // Reading an owner text that was never set gives 320 blanks, and after that read the stored
    // field holds blanks itself.
    EXPECT_EQ(std::string(ACCESSOWNERINFORMATION(0, "")), std::string(320, ' ')) << "never set";
    EXPECT_EQ(tr10::state::protection().ownerText[0], ' ') << "settled as blanks";

    EXPECT_EQ(std::string(ACCESSOWNERINFORMATION(1, "Plant 7")), "");
    // "Plant 7" has 7 characters, so 313 blanks fill the field of 320. The longer text below loses
    // its last 10 of 330.
    EXPECT_EQ(std::string(ACCESSOWNERINFORMATION(0, "")), "Plant 7" + std::string(313, ' '));

    ACCESSOWNERINFORMATION(1, std::string(330, 'o').c_str());
    EXPECT_EQ(std::string(ACCESSOWNERINFORMATION(0, "")), std::string(320, 'o'));
}

} // namespace
