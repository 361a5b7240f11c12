// A running copy of the program that changes one setting as a user does:
// it starts as the program does on the folders of its environment, opens
// Options > Environment Options, chooses the option its argument names
// ("label": the power switch's I/O label, "indicator": the swapped indicator
// colours, "none": nothing, the dialog not opened), presses Ok, says "ready"
// and runs the program's event loop, which ends on a signal to end as the
// program's does, saving the settings.

#include "app/base/command_bar.h"
#include "app/base/command_ids.h"
#include "app/base/program_state.h"
#include "app/forms/projects/frmSetup.h"
#include "app/forms/shell/frmMain.h"
#include "app/shell/end_on_signal.h"
#include "app/shell/program_services.h"
#include "app/shell/startup.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <cstdio>
#include <string_view>

namespace {

using OptionPair = std::array<QRadioButton*, 2> frmSetup::*;

// The option pair a change names; none for "none".
bool optionNamed(std::string_view name, OptionPair& option) {
    if (name == "label") {
        option = &frmSetup::optPowerSwtLabel;
    } else if (name == "indicator") {
        option = &frmSetup::optPowerIndLight;
    } else {
        option = nullptr;
        return name == "none";
    }
    return true;
}

// Chooses the second option of the pair once the dialog is the active modal
// window, and confirms it; the dialog's own loop runs meanwhile.
void chooseInEnvironmentOptions(OptionPair option) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, option] {
        auto* setup = qobject_cast<frmSetup*>(QApplication::activeModalWidget());
        if (setup == nullptr) return;
        poll->deleteLater();
        ((*setup).*option)[1]->setChecked(true);
        setup->Command2[0]->click();
    });
    poll->start(10);
    QAction* item = shell::Program().windows.MainWindow->commandbarMainMenu->find(commands::kEnvironmentOptions);
    if (item != nullptr) item->trigger();
}

} // namespace

int main(int argc, char* argv[]) {
    OptionPair option = nullptr;
    if (argc != 2 || !optionNamed(argv[1], option)) return 2;
    // The program reads no argument of the copy's: a diagram's path would be one.
    int programArguments = 1;
    QApplication application(programArguments, argv);
    shell::InstallProgramServices(application);
    shell::RunProgram();
    if (shell::Program().windows.MainWindow == nullptr) return 3;
    if (option != nullptr) chooseInEnvironmentOptions(option);
    std::puts("ready");
    std::fflush(stdout);
    return shell::RunEventLoop();
}
