// The File menus of the diagram and of the documents: new projects, opening,
// saving, exporting, printing and printer set-up, the login, the diagram
// clip, the recent diagrams and exit.

#include "app/base/app_message_box.h"
#include "app/base/key_state.h"
#include "app/base/program_state.h"
#include "app/editing/symbol_commands.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "app/output/document_print_preview.h"
#include "app/projects/diagram_files.h"
#include "app/projects/diagram_password.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/file_commands.h"

#include <QCursor>
#include <QPainter>
#include <QPixmap>

namespace shell {
namespace {

constexpr int32_t kLoginGranted = 1;
constexpr int32_t kClipToBitmapFile = 1;
constexpr int32_t kSuspendToolWindows = 0;
constexpr int32_t kClipCursorSide = 32;

template <int32_t Code>
void fileMenu(const CommandItem&) {
    FileMenuCommand(Code);
}

template <int32_t Code>
void documentFile(const CommandItem&) {
    DocumentFileCommand(Code);
}

template <int32_t UseWizard>
void newProject(const CommandItem&) {
    NewProjectCommand(UseWizard);
}

template <int32_t Document>
void printPreview(const CommandItem&) {
    output::ShowDocumentPrintPreview(Document);
}

// A recent diagram replaces the current one only once its changes are dealt with.
template <int32_t Slot>
void openRecentDiagram(const CommandItem&) {
    if (projects::PromptSaveChanges() == -1) return;
    projects::OpenDiagram(Program().Settings.recentDiagrams[Slot]);
}

void logIn(const CommandItem&) {
    int32_t& state = Program().session.DiagramLoginState;
    state = projects::CheckDiagramPassword(true);
    if (state == kLoginGranted) {
        AppMsgBox("You have successfully logged into this project.", platform::user::MB_ICONASTERISK);
    }
}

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

constexpr CommandRow kFileMenuRows[] = {
    {96, newProject<0>},
    {97, newProject<-1>},
    {98, fileMenu<1>},
    {99, fileMenu<4>},
    {100, fileMenu<5>},
    {101, logIn},
    {102, fileMenu<6>},
    {103, armDiagramClip},
    {104, fileMenu<8>},
    {106, fileMenu<9>},
    {107, printPreview<0>},
    {108, printPreview<1>},
    {109, printPreview<2>},
    {110, printPreview<3>},
    {117, fileMenu<10>},
    {118, fileMenu<11>},
    {119, fileMenu<12>},
    {120, fileMenu<13>},
    {121, fileMenu<14>},
    {122, openRecentDiagram<0>},
    {123, openRecentDiagram<1>},
    {124, openRecentDiagram<2>},
    {125, openRecentDiagram<3>},
    {126, fileMenu<15>},
    {1081, newProject<0>},
    {1082, newProject<-1>},
    {1083, documentFile<1>},
    {1084, documentFile<4>},
    {1085, documentFile<5>},
    {1086, documentFile<6>},
    {1087, documentFile<8>},
    {1089, fileMenu<9>},
    {1090, printPreview<0>},
    {1091, printPreview<1>},
    {1092, printPreview<2>},
    {1093, printPreview<3>},
    {1100, fileMenu<10>},
    {1101, fileMenu<11>},
    {1102, fileMenu<12>},
    {1103, fileMenu<13>},
    {1104, fileMenu<14>},
    {1105, documentFile<10>},
    {1106, openRecentDiagram<0>},
    {1107, openRecentDiagram<1>},
    {1108, openRecentDiagram<2>},
    {1109, openRecentDiagram<3>},
    {1110, documentFile<11>},
};

} // namespace

std::span<const CommandRow> FileMenuRows() { return kFileMenuRows; }

} // namespace shell
