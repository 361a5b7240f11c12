// Multi-cell data files: the engine inserts the symbol; here its answer
// becomes the message the user sees.

#include "app/projects/multi_cell_data_files.h"

#include "app/base/app_message_box.h"
#include "app/base/local_path.h"
#include "app/base/pane_buffers.h"
#include "app/base/paths.h"
#include "app/base/status_texts.h"
#include "app/editing/edit_step.h"
#include "app/editing/object_selection.h"
#include "tr10.h"

#include <array>

namespace projects {
namespace multi_cell_data_files {

using namespace platform::user;

constexpr int32_t kLoadingTemplateText = 9;
constexpr uint32_t kInformation = MB_OK | MB_ICONASTERISK;
constexpr uint32_t kWarning = MB_OK | MB_ICONEXCLAMATION;

enum LoadStatus : int32_t {
    kInserted = 0,
    kNewerVersion = -3,
    kNoRoom = -6,
};

// The refusal of a file that is not of the kind 1..5.
constexpr std::array<const char*, 5> kNotOfKindTexts = {
    "This is not a valid PLC I/O file.",        "This is not a valid terminal strip file.",
    "This is not a variable speed drive file.", "This is not a soft starter file.",
    "This is not a valid legend file.",
};

void showNotOfKind(int32_t kind) {
    if (kind < 1 || kind > static_cast<int32_t>(kNotOfKindTexts.size())) return;
    shell::AppMsgBox(kNotOfKindTexts[static_cast<size_t>(kind - 1)], kWarning, shell::kDefaultMessageTitle);
}

} // namespace multi_cell_data_files


int32_t InsertMultiCellDataFile(const QString& folder, const QString& name, int32_t kind, int32_t rung,
                                int32_t column, int32_t& symbol, int32_t& symbolRung, int32_t& symbolColumn) {
    editing::UnhighlightAll();
    shell::SetStatusText(multi_cell_data_files::kLoadingTemplateText);
    symbol = symbolRung = symbolColumn = 0;
    const std::string path = shell::localPath(shell::CombinePath(folder, name));
    const int32_t status =
        LOADMULTICELLSYMBOLDATAFILE(path.c_str(), kind, rung, column, &symbol, &symbolRung, &symbolColumn);
    shell::RedrawDiagram();
    switch (status) {
    // The insert command around it took the undo point.
    case multi_cell_data_files::kInserted: editing::EditStep::UndoUntouched().Changed(); return 1;
    case multi_cell_data_files::kNoRoom:
        shell::AppMsgBox("The diagram does not have enough available space to add this item. Use the 'Change "
                         "Diagram Size' feature found in the 'Options' menu to increase the size of you diagram.",
                         multi_cell_data_files::kInformation, shell::kDefaultMessageTitle);
        return 1;
    case multi_cell_data_files::kNewerVersion:
        shell::AppMsgBox("This file version is not supported by the version of The Trellisande you are running. "
                         "The program must be upgraded before it will load this file.",
                         multi_cell_data_files::kInformation, shell::kDefaultMessageTitle);
        return 0;
    default:
        // A file that cannot be read or is damaged did nothing either: it is refused as not of its kind.
        multi_cell_data_files::showNotOfKind(kind);
        return 0;
    }
}

} // namespace projects
