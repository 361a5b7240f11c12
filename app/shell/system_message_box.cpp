// The classic style bits mapped to a QMessageBox, and its answer back to the
// classic button code.

#include "app/shell/system_message_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace shell {
namespace {

using namespace platform::user;

// Read in both directions, by standardButtonOf and codeOf, so each code and each button may appear
// only once. A button missing here would be shown as OK and answered as IDOK.
constexpr std::pair<int32_t, QMessageBox::StandardButton> kStandardButtons[] = {
    {IDOK, QMessageBox::Ok},       {IDCANCEL, QMessageBox::Cancel},   {IDABORT, QMessageBox::Abort},
    {IDRETRY, QMessageBox::Retry}, {IDIGNORE, QMessageBox::Ignore},   {IDYES, QMessageBox::Yes},
    {IDNO, QMessageBox::No},       {IDYESTOALL, QMessageBox::YesToAll}, {IDNOTOALL, QMessageBox::NoToAll},
};

// A code outside the table becomes the OK button, so the box still gets a button for it.
QMessageBox::StandardButton standardButtonOf(int32_t code) {
    for (const auto& [classic, standard] : kStandardButtons) {
        if (classic == code) return standard;
    }
    return QMessageBox::Ok;
}

// QMessageBox reports NoButton when no standard button was clicked; that is not in the table and
// so ends as IDOK.
int32_t codeOf(QMessageBox::StandardButton button) {
    for (const auto& [classic, standard] : kStandardButtons) {
        if (standard == button) return classic;
    }
    return IDOK;
}

QMessageBox::Icon messageBoxIcon(uint32_t style) {
    // The mask drops the other style bits, such as the button set, which would otherwise keep a
    // combined style from matching a case.
    switch (style & kIconMask) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// QMessageBox answers its close box like Escape; this one tells them apart.
class SystemBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool closedByCloseBox() const { return m_closedByCloseBox; }

protected:
    void closeEvent(QCloseEvent* event) override {
        // Noted before the base class handles the event, because that records the escape button as
        // the clicked one and the difference is then lost.
        m_closedByCloseBox = true;
        QMessageBox::closeEvent(event);
    }

private:
    bool m_closedByCloseBox = false;
};

} // namespace

MessageBoxAnswer presentSystemBox(const MessageBoxRequest& request) {
    const ButtonSet set = buttonSetOf(request.style);
    SystemBox box(messageBoxIcon(request.style), QString::fromStdString(request.caption),
                  QString::fromStdString(request.text), QMessageBox::NoButton, QApplication::activeWindow());
    // The buttons must be added before the next two calls, which look up the default and escape
    // buttons among those already in the box.
    for (const int32_t code : set.buttons) box.addButton(standardButtonOf(code));
    // The index counts from 0 in the set's own order: in a set of Yes, No, Cancel, index 1 makes
    // No the default.
    box.setDefaultButton(standardButtonOf(set.buttons[defaultButtonIndexOf(request.style)]));
    box.setEscapeButton(box.button(standardButtonOf(set.escapeButton)));
    box.exec();
    // The flag is tested first, since after the close box clickedButton would give the escape
    // button, whose code may differ from the set's closeButton.
    const int32_t button = box.closedByCloseBox() ? set.closeButton : codeOf(box.standardButton(box.clickedButton()));
    return {button, std::nullopt};
}

} // namespace shell
