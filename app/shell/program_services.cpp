// The services the program's entry installs before its start-up.

#include "app/shell/program_services.h"

#include "app/base/fonts.h"
#include "app/base/input_filter.h"
#include "app/shell/end_on_signal.h"
#include "app/shell/message_presenter.h"
#include "app/shell/program_file_browser.h"
#include "app/shell/startup_seams.h"

#include <QApplication>

namespace shell {

void InstallProgramServices(QApplication& application) {
    // Before the start-up's first message, which may wait for an answer.
    EndOnSignals();
    QApplication::setApplicationName("Trellisande");
    // The program ends when the main window has unloaded, not when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
    installProgramMessageBoxPresenter();
    InstallProgramFileBrowser();
    InstallMessageLogFromEnvironment();
    installInputStateFilter(&application);
}

} // namespace shell
