// The stored place of the resizable output windows: reading, applying,
// remembering and writing it, and the on-screen rule.

#include "app/forms/output/stored_placement.h"

#include "app/base/form_dialog.h"
#include "app/base/program_state.h"
#include "app/base/settings_keys.h"
#include "app/base/twips.h"
#include "app/base/window_position_rule.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace stored_placement {

// Twips: the default size, and how far the stored place may reach.
constexpr int32_t kDefaultWidth = 14460;
constexpr int32_t kDefaultHeight = 9000;
// On a screen 19200 twips wide this puts the upper limit of the stored left at 18600.
constexpr int32_t kStoredScreenLess = 600;
constexpr int32_t kStoredLeast = 3000;
constexpr int32_t kMinimised = 1;
constexpr int32_t kMaximised = 2;

} // namespace stored_placement

// Fills the five fields from the INI section, each key with its own default, then turns the twips
// into pixels through TwipsRect. The place is applied even when the window opens maximised, so
// that restoring it has a normal place to go back to.
void StoredFormPlacement::readAndApply(QWidget& window) {
    using shell::settings::KeyForm;
    using shell::settings::readKey;
    using namespace stored_placement;
    const shell::ScreenTwips screen = shell::CurrentScreenTwips();
    const QString file = shell::Program().ApplicationFolders.MainIniFile;
    const QString section = QString::fromLatin1(m_section);
    readKey(file, section, {"Form State", KeyForm::Number, kMaximised}, &m_state, screen);
    // A window that was minimised when last remembered opens maximised. The field changes too, so
    // a write with no remember in between stores 2.
    if (m_state == kMinimised) m_state = kMaximised;
    // The default left centres a window of the default width: on a screen 19200 twips wide it is
    // (19200 - 14460) / 2 = 2370.
    readKey(file, section,
            {"Form Left", KeyForm::Number, (screen.width - kDefaultWidth) / 2, 0, screen.width - kStoredScreenLess},
            &m_left, screen);
    readKey(file, section,
            {"Form Top", KeyForm::Number, (screen.height - kDefaultHeight) / 2, 0, screen.height - kStoredScreenLess},
            &m_top, screen);
    readKey(file, section, {"Form Width", KeyForm::Number, kDefaultWidth, kStoredLeast, screen.width}, &m_width,
            screen);
    readKey(file, section, {"Form Height", KeyForm::Number, kDefaultHeight, kStoredLeast, screen.height}, &m_height,
            screen);
    const QRect placed = TwipsRect(m_left, m_top, m_width, m_height);
    window.move(placed.topLeft());
    window.resize(placed.size());
    if (m_state == kMaximised) window.setWindowState(Qt::WindowMaximized);
}

void StoredFormPlacement::write() const {
    using shell::settings::writeKey;
    const QString file = shell::Program().ApplicationFolders.MainIniFile;
    const QString section = QString::fromLatin1(m_section);
    // Values and keys pair by position, so both lists must keep the same order. For a maximised or
    // minimised window the place written is still the last normal one the fields hold.
    int32_t values[] = {m_state, m_left, m_top, m_width, m_height};
    const char* keys[] = {"Form State", "Form Left", "Form Top", "Form Width", "Form Height"};
    for (size_t n = 0; n < std::size(keys); ++n) writeKey(file, section, keys[n], &values[n]);
}

void StoredFormPlacement::remember(const QWidget& window) {
    if (!window.isVisible()) return;
    // Minimised is tested first because a Qt window can carry both states at once.
    m_state = window.isMinimized()   ? stored_placement::kMinimised
              : window.isMaximized() ? stored_placement::kMaximised
                                     : 0;
    if (m_state != 0) return;
    // x and y include the window frame while width and height do not, which is also how move and
    // resize take them in readAndApply.
    m_left = shell::PixelsToTwips(window.x());
    m_top = shell::PixelsToTwips(window.y());
    m_width = shell::PixelsToTwips(window.width());
    m_height = shell::PixelsToTwips(window.height());
}

void StoredFormPlacement::keepOnScreen(QWidget& window, int32_t leastWidth, int32_t leastHeight) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (m_keeping || screen == nullptr || !window.isVisible() || window.isMinimized() || window.isMaximized()) return;
    shell::WindowPlacement proposal{window.x(), window.y(), window.width(), window.height()};
    // The rule changes the proposal in place. It works in pixels and gets the full size of the
    // primary screen.
    shell::ApplyWindowPositionRule(proposal, false, screen->size().width(), screen->size().height(), leastWidth,
                                   leastHeight);
    if (QRect(proposal.x, proposal.y, proposal.cx, proposal.cy) ==
        QRect(window.x(), window.y(), window.width(), window.height())) {
        return;
    }
    // move and resize can send events before they return, and a handler of these may call back
    // here; the flag makes such a nested call return at once.
    m_keeping = true;
    window.move(proposal.x, proposal.y);
    window.resize(proposal.cx, proposal.cy);
    m_keeping = false;
}
