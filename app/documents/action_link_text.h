// The data text of a simulation action link: the marker, then groups of five
// numbers (class type, rung, column, side, action), all joined by commas.
#pragma once

#include <QString>

namespace documents {

// How an action link's data begins; compared upper-case over its length.
inline constexpr char kActionLinkMarker[] = "[SIMULATIONACTION_LINK],,,,,";

// Whether a field's data is an action link's: every other field is a hyperlink.
bool IsActionLinkData(const QString& data);

} // namespace documents
