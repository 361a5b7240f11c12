// The program's start-up: RunProgram runs StartProgram, which checks the
// screen, finds the folders, checks the libraries and data files, loads the
// main window, the global tables, the settings and the first diagram, sets up
// the panes and finally starts the input poll. A failed check shows its
// message and ends the program at once, writing and deleting nothing.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>

class frmMain;
class frmSymbolLibrary;

namespace shell {

// Line breaks that separate the paragraphs of messages.
inline QString CrLf;
inline QString CrLf2;
inline QString CrLf3;

// The version the engine library reported; 0 when it could not be asked.
inline int32_t EngineVersion = 0;
// The operating system's version record in its 148-byte form (size, major,
// minor, build, platform 2 for the NT family, service-pack text).
inline std::array<uint8_t, 148> OsVersion{};
// -1 leaves picture backgrounds alone; else the colour exported symbol
// pictures paint over light grey.
inline int32_t BitmapBackgroundColor = -1;

inline bool StartingUp = false;
inline bool MainWindowReady = false;
inline bool SettingsLoaded = false;
inline bool SplashDismissed = false;
inline bool AutoSaveCopyAvailable = false;
inline bool AutosaveBusy = false;

// The main window, from the step that loads it, and the symbol library
// window it owns.
inline frmMain* MainWindow = nullptr;
inline frmSymbolLibrary* SymbolLibraryWindow = nullptr;

// The diagram offered by crash recovery and accepted; "" when none.
inline QString RecoveryFile;

// The learning-centre page of the maker's web site.
inline const QString kLearningCenterAddress = QStringLiteral("https://www.example.com/vek-software/learning-center");

// Ends the program at once after a failed check: nothing is saved or
// deleted. Tests replace it with one that throws StartupEnded.
inline std::function<void()> EndProgram;
// Processes pending window events once; tests replace it to move their clock.
inline std::function<void()> ProcessEvents;
// Opens a web address with the desktop; tests replace it.
inline std::function<int32_t(const QString&)> OpenWebAddress;

// What a replaced EndProgram throws so that start-up stops where it ended.
struct StartupEnded : std::runtime_error {
    StartupEnded() : std::runtime_error("start-up ended") {}
};

void RunProgram();
void StartProgram();

} // namespace shell
