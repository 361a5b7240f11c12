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
// time the message returns. Given "--end-over" and a state's name last, it
// first brings a window into a state in which its close would ask something
// (or a window that refuses every close), or enters a wait loop of the
// program with a modal window over it and the release dropped (see
// enterWaitLoop), and says "ready" once it is there; it ends with code 6
// when a window is deleted while its own loop runs.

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
#include "app/base/ini_values.h"
#include "app/documents/downloads/download_transfer.h"
#include "app/forms/documents/frmDownloadWizard.h"
#include "app/forms/projects/frmSetup.h"
#include "app/forms/shell/frmAbout.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/frmMsgBox.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/symbols/frmClassTypes.h"
#include "app/forms/symbols/frmSymbolEditor.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/end_on_signal.h"
#include "app/shell/message_presenter.h"
#include "app/shell/startup.h"
#include "app/shell/startup_seams.h"
#include "app/symbols/symbols_window_port.h"
#include "platform/kernel/clock.h"
#include "platform/user/window_system_buttons.h"
#include "tests/support/pane_cells.h"
#include "tests/support/scripted_input.h"
#include "tr10.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace {

using shell::Program;

constexpr int32_t kConnectingLine = 7;

// The first of every third point of the area, row by row, that lies over a
// connecting line of an empty cell below the rung, as the engine finds it.
std::optional<QPoint> connectingLineIn(const PictureBox& pane, const QRect& area, int32_t belowRung) {
    for (int y = area.top(); y <= area.bottom(); y += 3) {
        for (int x = area.left(); x <= area.right(); x += 3) {
            const std::array<int32_t, 4> part = testing_support::PartAtPanePoint(pane, {x, y});
            if (part[3] == kConnectingLine && part[0] > belowRung && part[2] > 1) return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// A point of the pane over a connecting line of an empty cell below the
// rung: looked for around the next rung's second cell, where a new
// diagram has one, before the whole pane, whose every point costs a search
// of the cells.
QPoint pointOverConnectingLine(const PictureBox& pane, int32_t belowRung) {
    constexpr int kAround = 24;
    const QRect whole(2, 2, pane.width() - 2, pane.height() - 2);
    const QRect nextRung = testing_support::SymbolBoxOfCell({belowRung + 1, 1, 2});
    if (const auto found = connectingLineIn(pane, nextRung.adjusted(-kAround, -kAround, kAround, kAround) & whole,
                                            belowRung)) {
        return *found;
    }
    return connectingLineIn(pane, whole, belowRung).value_or(QPoint());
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
Window* activeModal() {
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
    {"modal window", [] { fireCommand(commands::kAbout); }, []() -> QWidget* { return activeModal<frmAbout>(); }},
    {"symbol library", [] { shell::ShowSymbolLibrary(true); },
     [] { return static_cast<QWidget*>(Program().windows.SymbolLibraryWindow); }},
    {"panel buttons", [] { shell::ShowPanelButtons(true); },
     [] { return shell::WidgetOf(Program().windows.PanelButtonsWindow); }},
    {"sound volume", [] { shell::ShowVolumeControls(true); }, [] { return shell::LoadedForm("frmSoundEffectsVolume"); }},
    {"drawing options", [] { editing::ShowDrawingToolOptions(1, -1, -1); },
     [] { return shell::WidgetOf(Program().windows.DrawingOptionsWindow); }},
    {"symbol editor", openNewSymbolInEditor, []() -> QWidget* { return activeModal<frmSymbolEditor>(); }},
};

const MessageOwner* ownerNamed(std::string_view name) {
    for (const MessageOwner& owner : kOwners) {
        if (name == owner.name) return &owner;
    }
    return nullptr;
}

void sayReady() {
    std::puts("ready");
    std::fflush(stdout);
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
        sayReady();
    });
    poll->start(10);
    shown->start(10);
    QTimer::singleShot(0, qApp, owner.open);
}

// Steps run one after another from a repeating timer, each once its
// condition holds. A step that opens a modal window posts the opening, so
// that the timer is free to run the steps on it.
class Steps {
public:
    using Ready = std::function<bool()>;
    using Act = std::function<void()>;

    Steps& then(Ready ready, Act act) {
        m_steps.emplace_back(std::move(ready), std::move(act));
        return *this;
    }
    void start() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(10);
    }

private:
    void tick() {
        if (m_steps.empty() || !m_steps.front().first()) return;
        const Act act = std::move(m_steps.front().second);
        m_steps.pop_front();
        if (m_steps.empty()) m_timer.stop();
        act();
    }

    QTimer m_timer;
    std::deque<std::pair<Ready, Act>> m_steps;
};

template <class Window>
bool isActiveModal() {
    return activeModal<Window>() != nullptr && QApplication::activeWindow() == QApplication::activeModalWidget();
}

bool libraryActive() {
    QWidget* library = Program().windows.SymbolLibraryWindow;
    if (library == nullptr || !library->isVisible()) return false;
    if (QApplication::activeWindow() != library) library->activateWindow();
    return QApplication::activeWindow() == library;
}

QMenu* libraryMenu(const QString& title) {
    for (QMenu* menu : Program().windows.SymbolLibraryWindow->findChildren<QMenu*>()) {
        if (menu->title() == title) return menu;
    }
    return nullptr;
}

// File > New Symbol chosen in the library window by its key, so that the
// class picker and the editor run their loops inside the menu's key press.
void newSymbolFromLibraryMenu(Steps& steps) {
    shell::ShowSymbolLibrary(true);
    steps.then(libraryActive, [] {
        QTimer::singleShot(0, qApp, [] {
            QMenu* file = libraryMenu(QStringLiteral("&File"));
            if (file == nullptr) std::_Exit(7);
            file->popup(Program().windows.SymbolLibraryWindow->mapToGlobal(QPoint(10, 10)));
            QTest::keyClick(file, Qt::Key_N);
        });
    });
    steps.then(isActiveModal<frmClassTypes>, [] {
        auto* picker = activeModal<frmClassTypes>();
        picker->lstOwnerDraw[1]->setCurrentRow(picker->GetListIndexFromSymbolClassID(kSymbolClass));
        QTimer::singleShot(0, picker->Command1[0], &QPushButton::click);
    });
}

// A part number typed into the symbol's properties.
void changeTheSymbol() { Program().symbols.CurrentSymbolProperties.propertyText2[3] = 'Q'; }

// A window that holds out against every close, its close box and Escape
// included, owned by the library window, which the program's unload deletes.
class RefusingWindow : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// A server on 127.0.0.1 that never takes its connections, so that a
// transfer to it waits for an answer; its socket and port.
struct SilentServer {
    int socket = -1;
    uint16_t port = 0;

    // Whether a connection waits to be taken: a transfer has begun.
    bool called() const {
        pollfd waiting{socket, POLLIN, 0};
        return ::poll(&waiting, 1, 0) == 1;
    }
};

SilentServer silentServer() {
    SilentServer server;
    server.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (server.socket < 0 || ::bind(server.socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(server.socket, 4) != 0 || ::getsockname(server.socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::_Exit(7);
    }
    server.port = ntohs(address.sin_port);
    return server;
}

// The window system's mouse buttons as the wait loops below play them: a
// press goes down there and reaches the program, its release goes up there
// only, dropped as Qt drops a release over a window a modal one blocks.
platform::user::MouseButtonsDown& systemButtons() {
    static platform::user::MouseButtonsDown buttons;
    return buttons;
}

void pressHeld(QWidget* widget, QPoint point) {
    systemButtons().left = true;
    QTest::mousePress(widget, Qt::LeftButton, {}, point);
}

// A wait loop of the program entered as a user enters it: the window it runs
// in brought up, the press or key that starts it (which returns once the
// loop has ended), and a modal window opened over it from the loop's own turns.
struct WaitLoop {
    const char* name;
    void (*bringUp)(Steps& steps);
    bool (*windowReady)();
    void (*enter)();
    void (*openModal)();
};

bool waitLoopRunning = false;

// Whether a modal window other than the one given is up and has the input.
bool activeModalOver(QWidget* under) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != under && QApplication::activeWindow() == modal;
}

QWidget* loopWindow() {
    QWidget* editor = activeModal<frmSymbolEditor>();
    return editor != nullptr ? editor : Program().windows.MainWindow;
}

// Each loop is entered twice, and "loop ended" is said each time it ends.
// The first time the release is dropped once the modal window is up, which
// is then closed with Escape: the loop must end. The second time the button
// stays down, as a user may hold it, and "ready" is said with the modal
// window up, for the signal that ends the run from inside the loop.
void enterWaitLoop(Steps& steps, const WaitLoop& loop) {
    loop.bringUp(steps);
    for (const bool signalled : {false, true}) {
        steps.then(loop.windowReady, [&loop] {
            QTimer::singleShot(0, qApp, [&loop] {
                waitLoopRunning = true;
                loop.enter();
                waitLoopRunning = false;
                std::puts("loop ended");
                std::fflush(stdout);
            });
        });
        steps.then([] { return waitLoopRunning; }, [&loop] { QTimer::singleShot(0, qApp, loop.openModal); });
        steps.then([] { return waitLoopRunning && activeModalOver(loopWindow()); }, [signalled] {
            if (signalled) {
                sayReady();
                return;
            }
            systemButtons().left = false;
            QTimer::singleShot(0, qApp, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        });
        if (!signalled) steps.then([] { return !waitLoopRunning; }, [] {});
    }
}

frmSymbolEditor* editor() { return activeModal<frmSymbolEditor>(); }

void symbolEditorWithTool(Steps& steps, int32_t tool) {
    newSymbolFromLibraryMenu(steps);
    steps.then(isActiveModal<frmSymbolEditor>, [tool] { editor()->SSRibbon1_MouseDown(tool); });
}

// Whether the window is the active one; asks for it when not, as nothing
// gives the activation back to the window a closed one covered.
bool activated(QWidget* window) {
    if (window == nullptr) return false;
    if (QApplication::activeWindow() != window) window->activateWindow();
    return QApplication::activeWindow() == window;
}

bool mainWindowActive() { return activated(Program().windows.MainWindow); }

bool editorActive() { return activated(editor()); }

// The design poll's timer stops: the loop plays its tick that takes the press or key.
void playThePollsTicks(Steps&) { Program().windows.MainWindow->Timer2[0]->stop(); }

QPoint gridMiddle() { return editor()->PicDrawingGrid->rect().center(); }

constexpr int32_t kLineTool = 2;
constexpr int32_t kArcTool = 7;

const WaitLoop kWaitLoops[] = {
    {"symbol editor drawing", [](Steps& steps) { symbolEditorWithTool(steps, kLineTool); },
     editorActive, [] { pressHeld(editor()->PicDrawingGrid, gridMiddle()); },
     [] { editor()->Command1->click(); }},
    {"symbol editor arc points", [](Steps& steps) { symbolEditorWithTool(steps, kArcTool); }, editorActive,
     [] {
         PanePoint start{}, end{};
         editor()->PickArcPoints({2, 2}, {12, 10}, start, end);
     },
     [] { editor()->Command1->click(); }},
    {"diagram press", playThePollsTicks, mainWindowActive,
     [] {
         PictureBox& pane = *Program().windows.MainWindow->picwindow[0];
         pressHeld(&pane, pointOverConnectingLine(pane, 1));
         editing::TrackDiagramMouse();
     },
     [] { fireCommand(commands::kAbout); }},
    {"diagram key", playThePollsTicks, mainWindowActive,
     [] {
         PictureBox& pane = *Program().windows.MainWindow->picwindow[0];
         QTest::keyPress(&pane, Qt::Key_Control, Qt::ControlModifier);
         QTest::keyPress(&pane, Qt::Key_Tab, Qt::ControlModifier);
         editing::TrackDiagramMouse();
     },
     [] { fireCommand(commands::kAbout); }},
};

struct EndState {
    const char* name;
    void (*enter)(Steps& steps);
};

const EndState kEndStates[] = {
    {"changed symbol editor",
     [](Steps& steps) {
         newSymbolFromLibraryMenu(steps);
         steps.then(isActiveModal<frmSymbolEditor>, [] {
             changeTheSymbol();
             sayReady();
         });
     }},
    {"changed symbol editor asking",
     [](Steps& steps) {
         newSymbolFromLibraryMenu(steps);
         steps.then(isActiveModal<frmSymbolEditor>, [] {
             changeTheSymbol();
             QTimer::singleShot(0, activeModal<frmSymbolEditor>()->mnuFileExit, &QAction::trigger);
         });
         steps.then(isActiveModal<frmMsgBox>, sayReady);
     }},
    {"environment options check",
     [](Steps& steps) {
         QTimer::singleShot(0, qApp, [] { fireCommand(commands::kEnvironmentOptions); });
         steps.then(isActiveModal<frmSetup>, [] {
             frmSetup* options = activeModal<frmSetup>();
             options->Text2->setFocus();
             options->Text2->setText(QStringLiteral("0"));
             sayReady();
         });
     }},
    {"download wizard waiting",
     [](Steps& steps) {
         const SilentServer server = silentServer();
         shell::WriteINIValue(Program().ApplicationFolders.DownloadWizardIniFile, documents::kDownloadWizardSection,
                              documents::kServerUrlKey, QStringLiteral("http://127.0.0.1:%1").arg(server.port));
         QTimer::singleShot(0, qApp, [] { fireCommand(commands::kDownloadWizard); });
         steps.then([server] { return isActiveModal<frmDownloadWizard>() && server.called(); }, sayReady);
     }},
    {"refusing window",
     [](Steps& steps) {
         shell::ShowSymbolLibrary(true);
         steps.then(libraryActive, [] {
             QTimer::singleShot(0, qApp, [] {
                 auto* window = new RefusingWindow(Program().windows.SymbolLibraryWindow, Qt::Dialog);
                 const QPointer<QDialog> kept(window);
                 window->exec();
                 if (kept.isNull()) std::_Exit(kOwnerGoneCode);
             });
         });
         steps.then([] { return dynamic_cast<RefusingWindow*>(QApplication::activeModalWidget()) != nullptr; },
                    sayReady);
     }},
};

// The end states and the wait loops, by their names.
std::function<void(Steps&)> endStateNamed(std::string_view name) {
    for (const EndState& state : kEndStates) {
        if (name == state.name) return state.enter;
    }
    for (const WaitLoop& loop : kWaitLoops) {
        if (name == loop.name) return [&loop](Steps& steps) { enterWaitLoop(steps, loop); };
    }
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const MessageOwner* owner = nullptr;
    std::function<void(Steps&)> endState;
    if (argc > 3 && std::strcmp(argv[argc - 2], "--message-over") == 0) {
        owner = ownerNamed(argv[argc - 1]);
        if (owner == nullptr) return 2;
        argc -= 2;
    } else if (argc > 3 && std::strcmp(argv[argc - 2], "--end-over") == 0) {
        endState = endStateNamed(argv[argc - 1]);
        if (!endState) return 2;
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
    Steps steps;
    if (owner != nullptr) {
        messageOver(*owner);
    } else if (endState) {
        shell::installProgramMessageBoxPresenter();
        platform::user::setWindowSystemMouseButtonsSource([] { return systemButtons(); });
        endState(steps);
        steps.start();
    } else {
        sayReady();
    }
    return shell::RunEventLoop();
}
