// Seams for running the real program unattended, inert unless their
// environment variables are set:
// - TRELLISANDE_MESSAGE_LOG names a file that receives every message box
//   request and its answer; the boxes are not shown but answered from
//   TRELLISANDE_MESSAGE_ANSWERS (button codes separated by commas), then
//   with each box's default button. An answer 0 shows that box for the
//   user to answer; its request is in the log before it shows.
// - TRELLISANDE_QUIT_AFTER_START names a PNG file: once start-up is over,
//   pane 0's back buffer is saved there and the main window's picture beside
//   it ("-window" before the extension), and the main window is closed as
//   its close box would close it.
// - TRELLISANDE_CLOSE_AFTER_START set to 1: once start-up is over, the main
//   window is closed as its close box would close it.
#pragma once

#include <QString>

namespace shell {

void InstallMessageLogFromEnvironment();

// The path the quit seam saves to; "" when it is not set.
QString QuitAfterStartUpPath();
// Whether the close seam is set.
bool CloseAfterStartUp();
// Saves pane 0's buffer and the main window's picture; false when either
// cannot be written.
bool SaveStartUpPictures(const QString& path);

} // namespace shell
