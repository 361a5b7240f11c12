// Playing a library record's sample for a sound dialog: its status line tells
// what happens, and its controls stay disabled meanwhile.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QWidget;

// Plays the sample with the hourglass pointer and the controls disabled; a
// record without a sound (or an empty path) shows the error in white on red
// for 4 seconds instead. Afterwards the pending window events run, the
// controls are enabled and the status line is hidden.
void PlaySampleShowingStatus(const QString& libraryPath, int32_t record, QLabel* status,
                             const std::vector<QWidget*>& controls);
