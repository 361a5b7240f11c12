// The simulation log's text files.

#include "app/projects/simulation_log_files.h"

#include "app/base/app_message_box.h"
#include "app/base/events.h"
#include "app/base/file_browser.h"
#include "app/base/file_helpers.h"
#include "app/base/global_tables.h"
#include "app/base/list_box_window.h"
#include "app/base/local_path.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/wait_pointer.h"
#include "app/projects/simulation_log_text.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"
#include "platform/user/windows.h"
#include "tr10.h"

#include <string>
#include <vector>

namespace projects {
namespace {

namespace kernel = platform::kernel;

// Moves the simulation log between its list box and a text file. Saving and loading first ask for
// a path, and cancelling the browser ends the call before a log file is opened. The Write and Read
// functions can also be called directly with a path; they carry failures as error numbers, report
// them once and return them. On loading, the list is replaced only after the text has been read
// and split without error.
constexpr int32_t kSaveLogSetup = 21;
constexpr int32_t kOpenLogSetup = 22;
constexpr int32_t kLogFileSlot = 14;
// Far beyond 99,999 lines of the log's usual length.
constexpr int64_t kLongestLogFile = int64_t{64} << 20;

platform::user::Window* logList() { return platform::user::findWindow(shell::Program().windows.SimulationLogList); }

// The action is a bare verb, "save" or "load", that completes the sentence.
void reportLogError(int32_t error, const char* action) {
    shell::AppMsgBox("The error '" + shell::ErrorDescription(error) + "' has occured while trying to " + action +
                         " the simulation log file.",
                     platform::user::MB_ICONEXCLAMATION);
}

int32_t writeLines(const QString& path, const std::vector<std::string>& lines) {
    // The whole text is joined in memory before the file is touched.
    const std::string text = SimulationLogText(lines);
    return kernel::replaceFileContents(shell::localPath(path), text.data(), static_cast<int64_t>(text.size()));
}

int32_t readText(const QString& path, std::string& text) {
    kernel::ScopedFile file;
    if (const int32_t error = file.open(shell::localPath(path), kernel::FileMode::Read)) return error;
    const int64_t length = kernel::fileLength(file.handle());
    // The length is tested before the buffer is sized, so a file above 64 MiB (67,108,864 bytes)
    // is refused without claiming memory for it.
    if (length > kLongestLogFile) return kernel::kOutOfMemory;
    text.resize(static_cast<size_t>(length));
    return kernel::readFile(file.handle(), text.data(), length);
}

void replaceLines(platform::Handle list, const std::vector<std::string>& lines) {
    shell::EmptyListBox(list);
    // Index -1 adds at the end of the list, which keeps the lines in file order.
    for (const std::string& line : lines) platform::user::listBoxInsertLine(list, -1, line);
}

// The path chosen in the file browser for the log, seeded with and kept in
// the log's recent-file slot; "" when cancelled.
QString chooseLogFile(int32_t setupType) {
    shell::ProcessPendingEvents();
    shell::RecentFile& slot = shell::Program().tables.RecentFileSlot[kLogFileSlot];
    const std::unique_ptr<shell::FileBrowser> browser = shell::LoadFileBrowser();
    browser->Setup(shell::kNoOwnerHandle, setupType, slot.folder, slot.name, true, false);
    // The empty path is how both callers recognise a cancelled choice.
    if (browser->PRV_Cancel) return {};
    return shell::CombinePath(browser->PRV_RetPath, browser->PRV_RetName);
}

} // namespace

void SaveSimulationLog() {
    const QString path = chooseLogFile(kSaveLogSetup);
    if (path.isEmpty()) return;
    // The wait pointer starts after the browser has closed and lasts until the file is written.
    const shell::WaitPointer hourglass;
    WriteSimulationLogFile(path);
}

void LoadSimulationLog() {
    const QString path = chooseLogFile(kOpenLogSetup);
    if (path.isEmpty()) return;
    const shell::WaitPointer hourglass;
    ReadSimulationLogFile(path);
}

int32_t WriteSimulationLogFile(const QString& path) {
    const platform::user::Window* list = logList();
    // A missing list window counts as an error, so an existing file is not replaced by an empty
    // one.
    const int32_t error = list == nullptr ? kernel::kIllegalFunctionCall : writeLines(path, list->lines());
    if (error != kernel::kNoError) reportLogError(error, "save");
    return error;
}

int32_t ReadSimulationLogFile(const QString& path) {
    const platform::user::Window* list = logList();
    std::string text;
    std::vector<std::string> lines;
    int32_t error = list == nullptr ? kernel::kIllegalFunctionCall : readText(path, text);
    // Splitting can still refuse text that was read successfully, and it fills a local vector, so
    // the list is untouched at that point.
    if (error == kernel::kNoError) error = SplitSimulationLogText(text, lines);
    if (error != kernel::kNoError) {
        reportLogError(error, "load");
        return error;
    }
    replaceLines(shell::Program().windows.SimulationLogList, lines);
    // The limit is raised but not lowered: 500 lines lift a limit of 200 to 500 and leave one of
    // 1000 alone. The cast is in range because splitting refuses more than kMostLogLines.
    if (GETLOGMAXLINES() < static_cast<int32_t>(lines.size())) SETLOGMAXLINES(static_cast<int32_t>(lines.size()));
    return kernel::kNoError;
}

} // namespace projects
