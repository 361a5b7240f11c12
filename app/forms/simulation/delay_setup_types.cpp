// The seven setup types of the delay settings window as data.

#include "app/forms/simulation/delay_setup_types.h"

#include <array>

namespace delay_setup_types {

// Holds the delay window's variants as constant data: a row per setup type gives the size,
// pictures and one or two time texts, and a lookup by type returns the row. Rows refer to the
// texts by pointer, so several types can share one text and a change to it shows in each of them.
constexpr int32_t kHeightOfTwoTimes = 5940;
// The trigger layouts are 600 twips taller than the plain one, 540 of which go to the picture
// area, 1965 against 1425.
constexpr int32_t kHeightWithTrigger = 6540;
constexpr int32_t kPictureArea = 1425;
constexpr int32_t kPictureAreaWithTrigger = 1965;

// Each text pairs a short caption with its explanation. The string pieces are joined by the
// compiler, so a piece that ends between words needs its trailing space.
constexpr DelayTimeText kStandardOn = {
    "Delay To ON",
    "When the coil is ENERGIZED, any contacts assigned as 'Delayed' will wait until this delay duration has elapsed "
    "before changing to their ACTIVATED state. Contacts assigned as 'Instantaneous' are not effected by this delay."};
constexpr DelayTimeText kStandardOff = {
    "Delay To OFF",
    "When the coil is DE-ENERGIZED, any contacts assigned as 'Delayed' will wait until this delay duration has "
    "elapsed before changing to their DE-ACTIVATED state. Contacts assigned as 'Instantaneous' are not effected by "
    "this delay."};
// Has the same caption as the standard relay's text but stays separate, because here all contacts
// wait and none is instantaneous.
constexpr DelayTimeText kIntervalOn = {
    "Delay To ON",
    "When the coil is energized, all contacts will wait until this delay duration has elapsed before they change to "
    "their ACTIVATED state."};
// This time starts when the first one has ended, so the two run one after the other.
constexpr DelayTimeText kInterval = {
    "Interval",
    "This delay duration will begin once the coil has reached it's ON state. At the end of this delay all contacts "
    "will return to their DE-ACTIVATED state."};
constexpr DelayTimeText kOnCycle = {
    "ON Cycle", "The 'ON CYCLE' determines how long the the contacts will stay in the ACTIVATED state."};
constexpr DelayTimeText kOffCycle = {
    "OFF Cycle", "The 'OFF CYCLE' determines how long the the contacts will stay in the DE-ACTIVATED state."};
// The latching relay has a single time; this text covers both directions, and the next one
// replaces it in the row's latch-only field.
constexpr DelayTimeText kLatchingOrUnlatching = {
    "Delay Before Latching/Unlatching",
    "All contacts will wait until this delay has elapsed before they change to either their ACTIVATED or "
    "DE-ACTIVATED state."};
constexpr DelayTimeText kLatching = {
    "Delay Before Latching",
    "All contacts will wait until this delay has elapsed before they change to their ACTIVATED state."};
// This text and the next differ in the dry contact, closed or open; the coil is energized in both.
constexpr DelayTimeText kTriggeredActivation = {
    "Delay To Activation",
    "When the coil is ENERGIZED and the dry contact is closed, any contacts assigned as 'Delayed' will wait until "
    "this delay duration has elapsed before changing to their ACTIVATED state. Contacts assigned as 'Instantaneous' "
    "are not effected by this delay."};
constexpr DelayTimeText kTriggeredDeactivation = {
    "Delay To De-Activation",
    "When the coil is ENERGIZED and the dry contact is open, any contacts assigned as 'Delayed' will wait until this "
    "delay duration has elapsed before changing to their DE-ACTIVATED state. Contacts assigned as 'Instantaneous' "
    "are not effected by this delay."};
// Shared by types 39 and 40, as is the text that follows, so new wording must suit both.
constexpr DelayTimeText kOneShotActivation = {
    "Delay To Activation",
    "When the coil is ENERGIZED and the dry contact closed, any contacts assigned will wait until this delay "
    "duration has elapsed before changing to their ACTIVATED state."};
// Counted from the end of the activation delay rather than from a change of the contact.
constexpr DelayTimeText kOneShotDeactivation = {
    "Delay To De-Activation",
    "At the completion of the DELAY TO ACTIVATION cycle any contacts assigned will wait until this delay duration "
    "has elapsed before changing to their DE-ACTIVATED state."};

// Fields a row doesn't name keep their defaults, as the second text of type 21 does. The names
// must follow the order in which the struct declares them. Type numbers have gaps, so a row's
// position says nothing about its type, and each type may appear only once because the lookup
// stops at the first match. A new row also needs the array's size raised.
constexpr std::array<DelaySetupType, 7> kRows = {{
    {.type = 18, .caption = "Standard Relay", .heightTwips = kHeightOfTwoTimes, .pictureAreaTwips = kPictureArea,
     .picture = 23, .first = &kStandardOn, .second = &kStandardOff},
    {.type = 19, .caption = "Interval Relay", .heightTwips = kHeightOfTwoTimes, .pictureAreaTwips = kPictureArea,
     .picture = 24, .first = &kIntervalOn, .second = &kInterval},
    {.type = 20, .caption = "Recycling Relay", .heightTwips = 6795, .pictureAreaTwips = kPictureArea, .picture = 25,
     .first = &kOnCycle, .second = &kOffCycle, .onCyclePicture = 26},
    {.type = 21, .caption = "Latching Relay", .heightTwips = 4440, .pictureAreaTwips = kPictureArea, .picture = 23,
     .first = &kLatchingOrUnlatching, .latchOnlyPicture = 27, .latchOnlyFirst = &kLatching},
    {.type = 34, .caption = "Standard Relay With Dry Contact Trigger", .heightTwips = kHeightWithTrigger,
     .pictureAreaTwips = kPictureAreaWithTrigger, .picture = 39, .first = &kTriggeredActivation,
     .second = &kTriggeredDeactivation},
    {.type = 39, .caption = "One Shot Relay With Dry Contact Trigger", .heightTwips = kHeightWithTrigger,
     .pictureAreaTwips = kPictureAreaWithTrigger, .picture = 39, .first = &kOneShotActivation,
     .second = &kOneShotDeactivation},
    {.type = 40, .caption = "One Shot Relay With Power Trigger", .heightTwips = kHeightWithTrigger,
     .pictureAreaTwips = kPictureAreaWithTrigger, .picture = 39, .first = &kOneShotActivation,
     .second = &kOneShotDeactivation},
}};

} // namespace delay_setup_types

// Type 34 returns the fifth row, while 22 matches none and gives null, which callers must check
// for. The pointer leads into the constant table, so it stays valid for the whole run and is not
// to be freed.
const DelaySetupType* FindDelaySetupType(int32_t type) {
    for (const DelaySetupType& row : delay_setup_types::kRows) {
        if (row.type == type) return &row;
    }
    return nullptr;
}
