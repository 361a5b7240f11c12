// The codes that the operations on the running circuit share: the mouse
// buttons as the engine reads them, the press counter of the run loop, and
// the class types, classes and helper-library groups of the symbols operated.
#pragma once

#include <cstdint>

namespace simulation {

// GETMOUSEBUTTON's answer.
enum MouseButton : int32_t { kNoButton = 0, kLeftButton = 1, kRightButton = 2, kMiddleButton = 3 };

// The run loop's press counter: a press not yet handled, one handled again
// on every pass while it lasts, one already handled.
enum PressCounter : int32_t { kNewPress = 0, kRepeatedPress = 1, kHandledPress = 2 };

enum ClassType : int32_t {
    kSwitchType = 2,
    kContactType = 10,
    kPushButtonHeadType = 14,
    kMotorType = 18,
    kSelectorHeadType = 19,
};

enum SymbolClass : int32_t {
    kTwoWireLatchingRelayClass = 13,
    kThreeWireAlternatingRelayClass = 14,
    kPushToTestLightClass = 58,
};

// Groups of the helper library's ISSYMBOLACLASSOF.
enum ClassGroup : int32_t {
    kLoadTypes = 2,
    kSelectorHeadClasses = 3,
    kSelectorHeadTypes = 4,
    kPushButtonHeadClasses = 5,
    kPushButtonHeadTypes = 6,
    kSwitchTypes = 8,
    kContactTypes = 11,
};

// The action of a panel-button slot: for switches and contacts, for
// multi-position control heads, for push-button control heads.
enum PanelActionCode : int32_t {
    kToggle = 0,
    kDeactivate = 1,
    kActivate = 2,
    kPreviousPosition = 1,
    kNextPosition = 2,
    kPressButton = 2,
};

// Bit 0 of a cell's state: energised.
constexpr int32_t kEnergisedBit = 1 << 0;

} // namespace simulation
