// The windows the menus open, opened from their commands in the program
// started on a real X server: every page (the export window: every format's
// option row) shows each of its texts whole, at the fonts and in the skin
// the program gives them.

#include "app/forms/output/frmExport.h"
#include "app/forms/projects/frmDiagramOptions.h"
#include "app/forms/projects/frmNewProject.h"
#include "app/forms/projects/frmProjectOptions.h"
#include "app/forms/projects/frmSetup.h"
#include "app/shell/command_dispatch.h"
#include "tests/support/control_texts.h"
#include "tests/support/x_server_program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::XServerProgramTest;

// A window's pages, each shown before its texts are checked.
using ShowPages = std::function<void(QWidget& window, const std::function<void()>& check)>;

template <class Window, class Buttons>
ShowPages clickingEach(Buttons Window::*buttons) {
    return [buttons](QWidget& window, const std::function<void()>& check) {
        for (auto* page : static_cast<Window&>(window).*buttons) {
            if (page == nullptr) continue;
            page->click();
            check();
        }
    };
}

// The export window's option row of each format, as choosing it in the list shows it.
void choosingEachFormat(QWidget& window, const std::function<void()>& check) {
    QComboBox* formats = static_cast<frmExport&>(window).Combo1[0];
    for (int entry = 0; entry < formats->count(); ++entry) {
        formats->setCurrentIndex(entry);
        emit formats->activated(entry);
        check();
    }
}

struct MenuWindow {
    int32_t command;
    const char* name;
    ShowPages showPages;
};

class ScreenWindowsTest : public XServerProgramTest {};

TEST_F(ScreenWindowsTest, TheWindowsTheMenusOpenShowTheirTextsWhole) {
    const std::vector<MenuWindow> windows = {
        {102, "Export Preview", choosingEachFormat},
        {97, "New Project Wizard",
         [](QWidget& window, const std::function<void()>& check) {
             for (int32_t page = 0; page < frmNewProject::kPages; ++page) {
                 static_cast<frmNewProject&>(window).ShowWizardPage(page);
                 check();
             }
         }},
        {156, "Ladder Diagram Options", clickingEach(&frmDiagramOptions::Option1)},
        {157, "Environment Options", clickingEach(&frmSetup::Option1)},
        {158, "Project Options", clickingEach(&frmProjectOptions::Option1)},
    };
    for (const MenuWindow& row : windows) {
        SCOPED_TRACE(row.name);
        // The wizard first asks whether to start a new project.
        m_messages.answerNext(platform::user::IDYES);
        bool shown = false;
        // Looked for until the window is up: a busy machine shows it late.
        QTimer watch;
        watch.setInterval(kStepMilliseconds);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* window = QApplication::activeModalWidget();
            if (window == nullptr || shown) return;
            shown = true;
            watch.stop();
            row.showPages(*window, [window] {
                QApplication::processEvents();
                for (const QString& cut : testing_support::CutControlTexts(window)) ADD_FAILURE() << cut.toStdString();
            });
            qobject_cast<QDialog*>(window)->reject();
        });
        watch.start();
        shell::Execute(CommandItem{row.command, "", {}});
        EXPECT_TRUE(shown) << "the command opened no window";
    }
}

} // namespace
