// The File menus' own handlers: the recent diagrams, the login and the
// diagram clip.

#include "app/base/app_message_box.h"
#include "app/base/key_state.h"
#include "app/base/program_state.h"
#include "app/editing/symbol_commands.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "app/projects/diagram_files.h"
#include "app/projects/diagram_password.h"
#include "app/shell/command_handlers.h"

#include <QCursor>
#include <QPainter>
#include <QPixmap>

namespace shell::handlers {
namespace {

constexpr int32_t kLoginGranted = 1;
constexpr int32_t kClipToBitmapFile = 1;
constexpr int32_t kSuspendToolWindows = 0;
constexpr int32_t kClipCursorSide = 32;

} // namespace

// A recent diagram replaces the current one only once its changes are dealt with.
void openRecentDiagram(int32_t slot) {
    if (projects::PromptSaveChanges() == -1) return;
    projects::OpenDiagram(Program().Settings.recentDiagrams[slot]);
}

void logIn(const CommandItem&) {
    int32_t& state = Program().session.DiagramLoginState;
    state = projects::CheckDiagramPassword(true);
    if (state == kLoginGranted) {
        AppMsgBox("You have successfully logged into this project.", platform::user::MB_ICONASTERISK);
    }
}

namespace {

// The pointer over the panes while a clip waits: a cross of thin lines with
// the corners of a frame round its centre, its hot spot in the middle.
QCursor clipCursor() {
    QPixmap picture(kClipCursorSide, kClipCursorSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    const int middle = kClipCursorSide / 2;
    painter.drawLine(middle, 0, middle, kClipCursorSide - 1);
    painter.drawLine(0, middle, kClipCursorSide - 1, middle);
    for (const int x : {middle - 10, middle + 10}) {
        for (const int y : {middle - 10, middle + 10}) {
            painter.drawLine(x, y, x + (x < middle ? 4 : -4), y);
            painter.drawLine(x, y, x, y + (y < middle ? 4 : -4));
        }
    }
    return QCursor(picture, middle, middle);
}

} // namespace

// The next press in a pane grabs a clip, which is then saved as a bitmap file.
void armDiagramClip(const CommandItem&) {
    DiagramSession& session = Program().session;
    session.DiagramClipSaveKind = kClipToBitmapFile;
    editing::SuspendToolWindows(kSuspendToolWindows);
    if (frmMain* window = Program().windows.MainWindow) {
        const QCursor cursor = clipCursor();
        for (const int32_t pane : {0, 1}) window->picwindow[pane]->setCursor(cursor);
    }
    session.DiagramClipMode = true;
    WaitMouseRelease();
}

} // namespace shell::handlers
