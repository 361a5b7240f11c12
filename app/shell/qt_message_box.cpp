// The Qt presenter of the message-box service: maps the classic style bits to
// a QMessageBox and its answer back to the classic button code.

#include "app/shell/qt_message_box.h"

#include "platform/text/cp1252.h"
#include "platform/user/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace shell {
namespace {

using namespace platform::user;

struct ButtonChoice {
    QMessageBox::StandardButton qtButton;
    int32_t code;
};

std::vector<ButtonChoice> buttonsOf(uint32_t style) {
    switch (style & kButtonsMask) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon iconOf(uint32_t style) {
    switch (style & kIconMask) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int32_t presentWithQt(const MessageBoxRequest& request) {
    QMessageBox box(iconOf(request.style), platform::text::fromCp1252(request.caption),
                    platform::text::fromCp1252(request.text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    const std::vector<ButtonChoice> buttons = buttonsOf(request.style);
    for (const ButtonChoice& choice : buttons) box.addButton(choice.qtButton);
    const size_t defaultIndex = std::min<size_t>((request.style & kDefaultButtonMask) >> 8, buttons.size() - 1);
    box.setDefaultButton(buttons[defaultIndex].qtButton);
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonChoice& choice : buttons) {
        if (choice.qtButton == answer) return choice.code;
    }
    // Closing the box with Escape or its close button counts as Cancel where
    // the box has one, else as its only answer.
    return buttons.size() == 1 ? buttons.front().code : IDCANCEL;
}

} // namespace

void installQtMessageBoxPresenter() { setMessageBoxPresenter(presentWithQt); }

} // namespace shell
