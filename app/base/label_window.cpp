// The label window that mirrors its text into a QLabel.

#include "app/base/label_window.h"

#include "platform/text/cp1252.h"
#include "platform/user/windows.h"

#include <QLabel>

namespace shell {
namespace {

// Holds the label by reference, so the window has to be unregistered while the label still exists.
class ShownLabel : public platform::user::Window {
public:
    explicit ShownLabel(QLabel& label) : Window(platform::user::WindowKind::Label), m_label(label) {}

    void setText(const std::string& text) override {
        Window::setText(text);
        // The base call above keeps the text as the bytes it was given; the label needs them
        // decoded from Windows-1252 into a QString.
        m_label.setText(platform::text::fromCp1252(text));
    }

private:
    QLabel& m_label;
};

} // namespace

LabelWindow::LabelWindow(QLabel& label)
    : m_handle(platform::user::registerWindow(std::make_unique<ShownLabel>(label))) {}

LabelWindow::~LabelWindow() { platform::user::unregisterWindow(m_handle); }

} // namespace shell
