// Undo and redo by whole-diagram snapshots: each is a diagram file written at
// zoom 1 without documents, and read back in place of the diagram.

#include "app/editing/undo_redo.h"

#include "app/base/command_bar.h"
#include "app/base/design_input.h"
#include "app/base/diagram_load.h"
#include "app/base/local_path.h"
#include "app/base/pane_buffers.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/editing/edit_step.h"
#include "tr10.h"

#include <QFile>
#include <array>
#include <string>

namespace editing {
namespace {

using shell::Program;

constexpr int32_t kUndoCommand = 127;
constexpr int32_t kRedoCommand = 128;
constexpr int32_t kPasteAction = 3;
constexpr int32_t kSaveErrorTextBlanks = 250;
constexpr int32_t kPanes = 2;

QString snapshotPath(const char* name) { return shell::CombinePath(Program().ApplicationFolders.TempFolder, name); }

// Both panes at zoom 1 while a snapshot is written or read; the destructor
// gives each its zoom back with its drawing objects placed for it.
class FullZoom {
public:
    FullZoom() {
        for (int32_t pane = 0; pane < kPanes; ++pane) {
            m_zooms[static_cast<size_t>(pane)] = SETSCREENZOOMVALUE(pane, 1.0f);
            SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane);
        }
    }
    ~FullZoom() {
        for (int32_t pane = 0; pane < kPanes; ++pane) {
            SETSCREENZOOMVALUE(pane, m_zooms[static_cast<size_t>(pane)]);
            SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane);
        }
    }
    FullZoom(const FullZoom&) = delete;
    FullZoom& operator=(const FullZoom&) = delete;

private:
    std::array<float, kPanes> m_zooms{};
};

// True when the whole diagram was written to the file.
bool writeSnapshot(const QString& path) {
    const FullZoom fullZoom;
    std::string error(kSaveErrorTextBlanks, ' ');
    int32_t status = 0;
    SAVEDIAGRAM(shell::localPath(path).c_str(), "", "", "", "", 0, &status, error.data());
    return status == 0;
}

void loadSnapshot(const QString& path) {
    const FullZoom fullZoom;
    int32_t kind = 0;
    int32_t status = 0;
    std::array<QString, 4> documents;
    QString errorText;
    shell::LoadDiagramFile(path, kind, 0, documents[0], documents[1], documents[2], documents[3], status, errorText);
    // The documents beside the diagram stay as they are.
    for (const QString& document : documents) {
        if (!document.isEmpty()) QFile::remove(document);
    }
    // The diagram changed, so a close still asks to save it; undo and redo
    // keep the levels their caller set.
    if (status == 0) EditStep::UndoUntouched().Changed();
}

const QString& captionOf(int32_t action, int32_t redo) {
    return Program().tables.UndoCaptions.captions.at(static_cast<size_t>(action)).at(static_cast<size_t>(redo));
}

// Each level's caption for its action; a level enabled while it has one.
void showLevels(int32_t undoAction, int32_t redoAction) {
    CommandBar* menu = Program().windows.MainMenu;
    if (menu == nullptr) return;
    menu->setCaption(kUndoCommand, captionOf(undoAction, 0));
    menu->enable(kUndoCommand, undoAction != 0);
    menu->setCaption(kRedoCommand, captionOf(redoAction, 1));
    menu->enable(kRedoCommand, redoAction != 0);
}

enum class Level { Undo, Redo };

// Saves the snapshot and offers its level with the action.
void saveSnapshot(const char* name, int32_t action, Level level) {
    // Without the private folder there is nowhere a snapshot may go.
    if (Program().ApplicationFolders.TempFolder.isEmpty()) {
        DisableUndoRedo();
        return;
    }
    const QString path = snapshotPath(name);
    if (!writeSnapshot(path)) {
        QFile::remove(path);
        DisableUndoRedo();
        return;
    }
    showLevels(level == Level::Undo ? action : 0, level == Level::Redo ? action : 0);
    Program().tables.UndoCaptions.currentKind = static_cast<uint8_t>(action);
}

void clearSelections() {
    DELETEDOGROUPCONTAINER();
    RESETALLHIGHLIGHTEDCELLS(&Program().CurrentHighlightArea);
    RESETALLRESIZEFLAGSTOOFF(GETDRAWINGOBJECTARRAYPTR(0), GETUBDRAWINGOBJECTS(0));
}

void setCutCopyButtons(bool enabled) {
    if (shell::DiagramInputWindow* window = Program().windows.InputWindow) window->SetCutCopyButtonsEnabled(enabled);
}

int32_t lastAction() { return Program().tables.UndoCaptions.currentKind; }

} // namespace

void SaveUndoSnapshot(int32_t action) { saveSnapshot(kUndoSnapshotName, action, Level::Undo); }

void SaveRedoSnapshot(int32_t action) { saveSnapshot(kRedoSnapshotName, action, Level::Redo); }

void UndoLastEdit() {
    if (lastAction() == 0) return;
    clearSelections();
    SaveRedoSnapshot(lastAction());
    setCutCopyButtons(false);
    loadSnapshot(snapshotPath(kUndoSnapshotName));
    clearSelections();
    shell::RedrawDiagram();
}

void RedoLastEdit() {
    if (lastAction() == 0) return;
    clearSelections();
    SaveUndoSnapshot(lastAction());
    const bool pasted = lastAction() == kPasteAction;
    // The pasted block, which the highlight record still describes, counts as highlighted again.
    if (pasted) Program().CurrentHighlightArea.set = 1;
    setCutCopyButtons(pasted);
    loadSnapshot(snapshotPath(kRedoSnapshotName));
    shell::RedrawDiagram();
}

void DisableUndoRedo() {
    showLevels(0, 0);
    Program().tables.UndoCaptions.currentKind = 0;
}

} // namespace editing
