// Symbol-class tests over the generated class facts, and the drawing-object
// kind tests.

#include "outside/convert/class_facts.h"
#include "outside/convert/tr10convert.h"

#include <array>

namespace {

using namespace tr10convert;

// Class 0 is refused along with out-of-range numbers, though the table has an entry for it; the
// null returned here reads as "no" in hasFact and inGroup, so callers need no range check.
const Facts* classFacts(int32_t symbolClass) {
    return symbolClass >= 1 && symbolClass <= kLastClass ? &kClassFacts[symbolClass] : nullptr;
}

// Unlike classes, class type 0 is a valid index.
const Facts* classTypeFacts(int32_t classType) {
    return classType >= 0 && classType <= kLastClassType ? &kClassTypeFacts[classType] : nullptr;
}

// ClassFact and ClassTypeFact reuse the same low bits (bit 0 is kContactClass in one, kLoadType in
// the other), so the fact must come from the enum that matches the table; the compiler won't catch
// a mix-up.
int32_t hasFact(const Facts* facts, uint32_t fact) { return facts != nullptr && (facts->facts & fact) != 0 ? 1 : 0; }

// The group must already be within 0..31, since a shift by 32 or more is undefined.
int32_t inGroup(const Facts* facts, int32_t group) {
    return facts != nullptr && (facts->groups & (1u << group)) != 0 ? 1 : 0;
}

// Outline and filled twins of the drawing-object kinds.
struct KindTwins {
    int32_t outline;
    int32_t filled;
};

// No kind may appear in two pairs, because twinsOf stops at the first match.
constexpr std::array<KindTwins, 6> kTwins{{{3, 4}, {5, 6}, {8, 9}, {15, 16}, {17, 18}, {19, 20}}};

const KindTwins* twinsOf(int32_t kind) {
    for (const KindTwins& twins : kTwins) {
        if (twins.outline == kind || twins.filled == kind) return &twins;
    }
    return nullptr;
}

} // namespace

TR10_API_CONVERT int32_t ISALOADCLASS(int32_t classType) { return hasFact(classTypeFacts(classType), kLoadType); }

TR10_API_CONVERT int32_t ISANYTYPEOFCONTACTCLASS(int32_t symbolClass) {
    return hasFact(classFacts(symbolClass), kContactClass);
}

TR10_API_CONVERT int32_t ISANYTYPEOFCONTACTCLASSTYPE(int32_t classType, int32_t symbolClass) {
    // Either argument is enough; both operands are 0 or 1, so the bitwise or stays 0 or 1.
    return hasFact(classTypeFacts(classType), kContactType) | hasFact(classFacts(symbolClass), kContactClass);
}

TR10_API_CONVERT int32_t ISASWITCHCLASS(int32_t symbolClass) { return hasFact(classFacts(symbolClass), kSwitchClass); }

TR10_API_CONVERT int32_t ISAMULTIPLECONTACTSWITCHCLASS(int32_t symbolClass) {
    return hasFact(classFacts(symbolClass), kMultipleContactSwitchClass);
}

TR10_API_CONVERT int32_t ISAMPCONTROLHEADCLASS(int32_t symbolClass) {
    return hasFact(classFacts(symbolClass), kMultiPositionHeadClass);
}

TR10_API_CONVERT int32_t ISALOCKABLECONTACT(int32_t classType) {
    return hasFact(classTypeFacts(classType), kLockableType);
}

TR10_API_CONVERT int32_t ISCONTACTCLOSED(int32_t frame, int32_t symbolClass, int32_t /*rung*/, int32_t /*side*/,
                                         int32_t /*column*/) {
    const Facts* facts = classFacts(symbolClass);
    // Any nonzero frame, negative ones included, counts as operated.
    return hasFact(facts, frame == 0 ? kClosedAtRest : kClosedWhenOperated);
}

TR10_API_CONVERT int32_t ISSYMBOLACLASSOF(int32_t group, int32_t value) {
    // This check must precede the shifts by group below.
    if (group < 0 || group > kLastSymbolGroup) return 0;
    // The group decides whether value is looked up as a class type or as a class.
    const bool ofClassType = (kClassTypeGroups & (1u << group)) != 0;
    return inGroup(ofClassType ? classTypeFacts(value) : classFacts(value), group);
}

TR10_API_CONVERT int32_t ISDRAWINGOBJECTAFILLEDTYPE(int32_t kind) {
    const KindTwins* twins = twinsOf(kind);
    return twins != nullptr && twins->filled == kind ? 1 : 0;
}

// Outline kinds count too: 3 and 4 both give 1, while 7 gives 0.
TR10_API_CONVERT int32_t ISDRAWINGOBJECTACONVERTABLEFILLEDTYPE(int32_t kind) { return twinsOf(kind) != nullptr ? 1 : 0; }

TR10_API_CONVERT int32_t ISDRAWINGOBJECTAPROPORTIONALTYPE(int32_t kind) { return kind >= 15 && kind <= 20 ? 1 : 0; }

// A kind already in the requested form comes back unchanged: 16 gives 15 for outline and 16 for
// filled. A kind without a twin, such as 7, gives 0 rather than itself.
TR10_API_CONVERT int32_t CONVERTDRAWINGOBJECTFILLEDTYPE(int32_t kind, int32_t toFilled) {
    const KindTwins* twins = twinsOf(kind);
    if (twins == nullptr) return 0;
    return toFilled != 0 ? twins->filled : twins->outline;
}
