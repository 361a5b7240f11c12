// The list-box window that mirrors its lines into a QListWidget.

#include "app/base/list_box_window.h"

#include "platform/text/cp1252.h"
#include "platform/user/windows.h"

#include <QListWidget>

namespace shell {
namespace {

class ShownListBox : public platform::user::Window {
public:
    explicit ShownListBox(QListWidget& list) : Window(platform::user::WindowKind::ListBox), m_list(list) {}

    int32_t insertLine(int32_t index, const std::string& line) override {
        const int32_t position = Window::insertLine(index, line);
        // The widget gets the row that the base class returned, not the index asked for, so both
        // lists keep the same order. A negative position leaves the widget untouched.
        if (position >= 0) m_list.insertItem(position, platform::text::fromCp1252(line));
        return position;
    }
    bool deleteLine(int32_t index) override {
        if (!Window::deleteLine(index)) return false;
        // takeItem only detaches the item and hands its ownership to the caller, so it is deleted
        // here.
        delete m_list.takeItem(index);
        return true;
    }

private:
    QListWidget& m_list;
};

} // namespace

ListBoxWindow::ListBoxWindow(QListWidget& list)
    : m_handle(platform::user::registerWindow(std::make_unique<ShownListBox>(list))) {}

ListBoxWindow::~ListBoxWindow() { platform::user::unregisterWindow(m_handle); }

void EmptyListBox(platform::Handle window) {
    // Goes from the last line to the first, because a deletion moves later lines down by one:
    // three lines go as 2, 1, 0. A count of 0 runs no turn.
    for (int32_t line = platform::user::listBoxLineCount(window) - 1; line >= 0; --line) {
        platform::user::listBoxDeleteLine(window, line);
    }
}

} // namespace shell
