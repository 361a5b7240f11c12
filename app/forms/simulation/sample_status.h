// Playing a library record's sample for a sound dialog: its status line tells
// what happens, and its controls stay disabled meanwhile.
#pragma once

#include "app/simulation/sound_library_files.h"

#include <functional>
#include <vector>

class QLabel;
class QWidget;

// Plays a sample, told when it starts to play, and answers whether it could.
using SamplePlay = std::function<simulation::SampleOutcome(const std::function<void()>& playing)>;

// Plays the sample with the hourglass pointer and the controls disabled; a
// sample that is not valid shows the error in white on red for 4 seconds
// instead. Afterwards the pending window events run, the controls are
// enabled (the caller sets its button states again) and the status line is hidden.
void PlaySampleShowingStatus(const SamplePlay& play, QLabel* status, const std::vector<QWidget*>& controls);
