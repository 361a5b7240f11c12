// The class and class-type facts behind the helper library's class tests.
// The tables are generated at build time from data/symbol_classes.json.
#pragma once

#include <cstdint>

namespace tr10convert {

constexpr int32_t kLastClass = 65;
constexpr int32_t kLastClassType = 21;
constexpr int32_t kLastSymbolGroup = 31;

// Facts about a class, one bit each.
enum ClassFact : uint32_t {
    kContactClass = 1u << 0,
    kSwitchClass = 1u << 1,
    kMultipleContactSwitchClass = 1u << 2,
    kMultiPositionHeadClass = 1u << 3,
    kClosedAtRest = 1u << 4,         // its own unit conducts in frame 0
    kClosedWhenOperated = 1u << 5,   // its own unit conducts in every other frame
};

// Facts about a class type, one bit each.
enum ClassTypeFact : uint32_t {
    kLoadType = 1u << 0,
    kContactType = 1u << 1,
    kLockableType = 1u << 2,
};

struct Facts {
    uint32_t facts;   // ClassFact or ClassTypeFact bits
    uint32_t groups;  // bit g: member of symbol group g
};

extern const Facts kClassFacts[kLastClass + 1];          // index = class; entry 0 empty
extern const Facts kClassTypeFacts[kLastClassType + 1];  // index = class type
extern const uint32_t kClassTypeGroups;                  // bit g: group g holds class types

} // namespace tr10convert
