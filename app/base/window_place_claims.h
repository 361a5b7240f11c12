// Where each running copy's main window opened, claimed in its instance
// folder, so that a copy started beside others opens where none of them is:
// also when they start at the same moment, or one of them has ended.
#pragma once

#include <QPoint>
#include <cstdint>

namespace shell {

// The first step n (0 to mostSteps) at which the place base + (n, n) x
// stepPixels is claimed by no other live copy, claimed now for this one; the
// last step when every one is taken, 0 without an instance folder. The
// copies choose one after another, under a lock they share.
int32_t ClaimWindowCascadeStep(QPoint base, int32_t stepPixels, int32_t mostSteps);

} // namespace shell
