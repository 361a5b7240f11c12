// A run of the program that is ended once it has autosaved: it starts as
// the program does on the folders of its environment, draws a wire with
// scripted input, ticks the poll on the manual clock until the autosave copy
// exists and saves pane 0's picture to the first path it is given. Given a
// second path, it then draws a second wire, which no copy holds yet, and
// saves the picture there too. It says "ready" and runs the program's event
// loop, which ends on a signal to end as the program's does. Given
// "--message-over" and a window's name last, it first opens that window as a
// user would and raises a message over it, and says "ready" once the box
// waits for its answer; it ends with code 6 when the window is gone by the
// time the message returns.

#include "app/base/app_message_box.h"
#include "app/base/command_ids.h"
#include "app/base/fonts.h"
#include "app/base/form_helpers.h"
#include "app/base/input_filter.h"
#include "app/base/program_state.h"
#include "app/base/registered_window.h"
#include "app/base/tool_windows.h"
#include "app/editing/drawing_object_commands.h"
#include "app/editing/input_poll.h"
#include "app/forms/shell/frmAbout.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/frmMsgBox.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/symbols/frmSymbolEditor.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/end_on_signal.h"
#include "app/shell/message_presenter.h"
#include "app/shell/startup.h"
#include "app/shell/startup_seams.h"
#include "app/symbols/symbols_window_port.h"
#include "platform/kernel/clock.h"
#include "tests/support/scripted_input.h"
#include "tr10.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

using shell::Program;

constexpr int32_t kConnectingLine = 7;

// A point of the pane over a connecting line of an empty cell below the
// rung, found as the engine finds it.
QPoint pointOverConnectingLine(QWidget& pane, int32_t belowRung) {
    for (int y = 2; y < pane.height(); y += 3) {
        for (int x = 2; x < pane.width(); x += 3) {
            const QPoint screen = pane.mapToGlobal(QPoint(x, y));
            platform::user::setCursorPosition({screen.x(), screen.y()});
            int32_t rung = 0, side = 0, column = 0, hot = 0;
            PaneRect box{};
            GETHOTAREA(static_cast<int32_t>(static_cast<PictureBox&>(pane).hWnd()), 0, 0, &rung, &side, &column, &hot,
                       &box, 0, 0);
            if (hot == kConnectingLine && rung > belowRung && column > 1) return {x, y};
        }
    }
    return {};
}

// The class of the new symbol the editor opens on.
constexpr int32_t kSymbolClass = 6;
constexpr int kOwnerGoneCode = 6;

void fireCommand(int32_t id) {
    if (const shell::CommandRow* row = shell::FindCommand(id)) shell::RunCommand(*row, {id, {}, {}});
}

void openNewSymbolInEditor() {
    shell::SymbolHandover& handover = Program().symbols;
    handover.NewSymbolFlag = 1;
    handover.CurrentSymbolName.clear();
    handover.CurrentSymbolClass = kSymbolClass;
    symbols::ShowSymbolEditor();
}

template <class Window>
QWidget* activeModal() {
    return qobject_cast<Window*>(QApplication::activeModalWidget());
}

// A window a message can belong to: how a user opens it and where it is then.
struct MessageOwner {
    const char* name;
    void (*open)();
    QWidget* (*window)();
};

const MessageOwner kOwners[] = {
    {"main window", [] {}, [] { return static_cast<QWidget*>(Program().windows.MainWindow); }},
    {"modal window", [] { fireCommand(commands::kAbout); }, activeModal<frmAbout>},
    {"symbol library", [] { shell::ShowSymbolLibrary(true); },
     [] { return static_cast<QWidget*>(Program().windows.SymbolLibraryWindow); }},
    {"panel buttons", [] { shell::ShowPanelButtons(true); },
     [] { return shell::WidgetOf(Program().windows.PanelButtonsWindow); }},
    {"sound volume", [] { shell::ShowVolumeControls(true); }, [] { return shell::LoadedForm("frmSoundEffectsVolume"); }},
    {"drawing options", [] { editing::ShowDrawingToolOptions(1, -1, -1); },
     [] { return shell::WidgetOf(Program().windows.DrawingOptionsWindow); }},
    {"symbol editor", openNewSymbolInEditor, activeModal<frmSymbolEditor>},
};

const MessageOwner* ownerNamed(std::string_view name) {
    for (const MessageOwner& owner : kOwners) {
        if (name == owner.name) return &owner;
    }
    return nullptr;
}

// Opens the owner (a modal one runs its loop from here), makes it the active
// window once it is shown and raises a message over it from its events, in
// the program's own box as the program shows it; says "ready" once the box is up.
void messageOver(const MessageOwner& owner) {
    shell::installProgramMessageBoxPresenter();
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &owner] {
        QWidget* window = owner.window();
        if (window == nullptr || !window->isVisible()) return;
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            return;
        }
        poll->stop();
        poll->deleteLater();
        const QPointer<QWidget> kept(window);
        shell::AppMsgBox(QStringLiteral("A message over the %1.").arg(owner.name));
        if (kept.isNull()) std::_Exit(kOwnerGoneCode);
    });
    auto* shown = new QTimer(qApp);
    QObject::connect(shown, &QTimer::timeout, shown, [shown] {
        QWidget* box = activeModal<frmMsgBox>();
        if (box == nullptr || !box->isVisible()) return;
        shown->stop();
        shown->deleteLater();
        std::puts("ready");
        std::fflush(stdout);
    });
    poll->start(10);
    shown->start(10);
    QTimer::singleShot(0, qApp, owner.open);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const MessageOwner* owner = nullptr;
    if (argc > 3 && std::strcmp(argv[argc - 2], "--message-over") == 0) {
        owner = ownerNamed(argv[argc - 1]);
        if (owner == nullptr) return 2;
        argc -= 2;
    }
    if (argc != 2 && argc != 3) return 2;
    QApplication::setQuitOnLastWindowClosed(false);
    shell::InstallFontSubstitutions();
    shell::InstallMessageLogFromEnvironment();
    shell::installInputStateFilter(&application);
    platform::kernel::useManualClock(0, {9, 0, 0, 0});
    Program().seams.ProcessEvents = [] {
        platform::kernel::advanceManualClock(10);
        QCoreApplication::processEvents();
    };
    shell::StartProgram();
    frmMain* window = Program().windows.MainWindow;
    if (window == nullptr) return 3;
    PictureBox& pane = *window->picwindow[0];
    const auto drawWire = [&pane](int32_t belowRung) {
        testing_support::ScriptedInput input;
        input.play({{1, {}, &pane, pointOverConnectingLine(pane, belowRung), 3}});
        while (!input.done()) editing::TrackDiagramMouse();
    };
    drawWire(1);
    const QString copy = Program().ApplicationFolders.TempFolder + "/autosave.tmp";
    for (int minute = 0; minute < 10 && !QFile::exists(copy); ++minute) {
        platform::kernel::advanceManualClock(60 * 1000);
        editing::TrackDiagramMouse();
    }
    if (!QFile::exists(copy) || !shell::SaveStartUpPictures(QString::fromLocal8Bit(argv[1]))) return 4;
    if (argc == 3) {
        drawWire(3);
        if (!shell::SaveStartUpPictures(QString::fromLocal8Bit(argv[2]))) return 5;
    }
    shell::EndOnSignals();
    if (owner != nullptr) {
        messageOver(*owner);
    } else {
        std::puts("ready");
        std::fflush(stdout);
    }
    return QApplication::exec();
}
