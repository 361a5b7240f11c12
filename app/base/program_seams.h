// The seams that tests replace, kept apart from the windows' registry: the
// desktop's and the system's services (ending the program, processing events,
// opening addresses and documents, the file browser, the printer and colour
// dialogs, sound) and the main dispatch's run of a command. Empty ones do the
// real thing.
#pragma once

#include "app/base/file_browser.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct CommandItem;
class QWidget;

namespace shell {

struct PrinterSettings;

struct ProgramSeams {
    // Ends the program at once after a failed start-up check: nothing is
    // saved or deleted. Tests replace it with one that throws StartupEnded.
    std::function<void()> EndProgram;
    // Processes pending window events once; tests replace it to move their clock.
    std::function<void()> ProcessEvents;
    // Opens a web address with the desktop.
    std::function<int32_t(const QString&)> OpenWebAddress;
    // Loads the file browser; the shell installs the program's window.
    std::function<std::unique_ptr<FileBrowser>()> LoadFileBrowser;
    // The name of the system's default printer, "" for none.
    std::function<QString()> DefaultPrinterName;
    // The printer-setup dialog over the owner, preset with the printer and
    // values it shows; true, with the chosen ones in the record, when confirmed.
    std::function<bool(PrinterSettings& values, QWidget* owner)> PrinterSetupDialog;
    // Opens a document or folder with the desktop.
    std::function<int32_t(const QString&)> ShellOpen;
    // Ends the process once the main window has unloaded; tests replace it.
    std::function<void()> EndProcess;
    // Runs a command of the main dispatch with the item that fired it; tests
    // replace it to record which commands ran without running them.
    std::function<void(void (*command)(const CommandItem&), const CommandItem& item)> RunMainCommand;
    // The colour dialog over the owner, preset with a colour (0x00BBGGRR); the
    // chosen colour, or none when it was cancelled. While empty, the system's dialog.
    std::function<std::optional<int32_t>(int32_t preset, QWidget* owner)> PickColour;
    // Plays a WAV file to its end with the system's sound player; false when
    // it could not. While empty, the platform's player.
    std::function<bool(const QString& path)> PlaySoundFile;
    // Starts the sound library's output for the main window's handle: 0 when
    // it runs. While empty, INITSOUNDEFFECTS; tests make the start fail.
    std::function<int32_t(int32_t windowHandle)> StartSoundEffects;
    // Consulted at every step of a diagram report: an error (number and
    // description) there ends the report. While empty, no step fails.
    std::function<std::optional<std::pair<int32_t, QString>>()> ReportStepError;
};

} // namespace shell
