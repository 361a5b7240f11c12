// A document text control in a window of its own with the dialogs
// registered as start-up registers them, and the messages they show.
#pragma once

#include "app/base/program_state.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/forms/documents/document_dialog.h"
#include "app/forms/documents/documents_windows.h"
#include "platform/user/message_box.h"
#include "tests/support/modal_script.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <QTextCursor>
#include <QWidget>
#include <functional>
#include <memory>

namespace document_dialog_fixture {

class DocumentDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        m_window = std::make_unique<QWidget>();
        m_control = new documents::DocumentTextControl(m_window.get());
        m_control->resize(600, 400);
        m_window->show();
        documents::RegisterDocumentsWindows();
    }
    void TearDown() override { shell::Program().windows.DocumentsWindows.reset(); }

    documents::DocumentTextControl& control() { return *m_control; }
    // Replaces the text and puts the caret at the position.
    void setText(const QString& text, int caret = 0) {
        m_control->setPlainText(text);
        caretAt(caret);
    }
    void caretAt(int position, int anchor = -1) {
        QTextCursor cursor = m_control->textCursor();
        cursor.setPosition(anchor < 0 ? position : anchor);
        if (anchor >= 0) cursor.setPosition(position, QTextCursor::KeepAnchor);
        m_control->setTextCursor(cursor);
    }
    QString selected() const { return m_control->textCursor().selectedText(); }

    // Opens a dialog through the control's own command; the action drives it and must close it.
    template <class Dialog>
    void show(void (documents::DocumentTextControl::*open)(), const std::function<void(Dialog&)>& action) {
        testing_support::WhileShown<Dialog>([this, open] { (m_control->*open)(); }, action);
    }

    static void click(QAbstractButton* button) { button->click(); }
    std::string lastMessage() const {
        return m_messages.requests().empty() ? std::string() : m_messages.requests().back().text;
    }

    platform::user::MessageBoxRecorder m_messages;
    std::unique_ptr<QWidget> m_window;
    documents::DocumentTextControl* m_control = nullptr;
};

} // namespace document_dialog_fixture
