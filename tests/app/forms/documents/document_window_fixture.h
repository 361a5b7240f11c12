// The main window over a new diagram with its menu built and connected and
// the main document shown, holding "Before after": the documents' commands
// are chosen from the menu as a user would.
#pragma once

#include "app/base/command_bar.h"
#include "app/documents/document_controls.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/forms/shell/frmMain.h"
#include "app/shell/command_dispatch.h"
#include "platform/user/message_box.h"
#include "tests/support/program_window.h"

#include <QTextCursor>

namespace testing_support {

class DocumentWindowTest : public ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        m_window->BuildMenu();
        shell::ConnectMainCommands(*m_window);
        m_window->ShowMainView(kMainDocumentView);
        document().setPlainText("Before after");
        placeCaret(7);
    }

    documents::DocumentTextControl& document() const { return *m_window->Documents->txMainDocument[0]; }
    void placeCaret(int position) const {
        QTextCursor caret = document().textCursor();
        caret.setPosition(position);
        document().setTextCursor(caret);
    }
    void choose(int32_t id) const { m_window->commandbarMainMenu->find(id)->trigger(); }

    static constexpr int32_t kMainDocumentView = 1;
    platform::user::MessageBoxRecorder m_messages;
};

} // namespace testing_support
