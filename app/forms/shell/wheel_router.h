// The mouse wheel goes to the scrollable window under the cursor rather than
// to the focused one: a pane, its bars, the symbol library's symbols. A zoom
// or library combo keeps the wheel only while the cursor is on it or its list
// is dropped down.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

class frmMain;
class QComboBox;
class QScrollBar;
class QWheelEvent;
class QWidget;

class WheelRouter : public QObject {
public:
    explicit WheelRouter(frmMain& window);

    // Watches the main window, its panes, pane bars and zoom combos, and the
    // symbol library window with its library list, zoom combo, symbols and bar
    // (found by their names; the window may be null).
    void Watch(QWidget* symbolLibraryWindow);

    // One wheel notch (+1 away from the user) to the scrollable window under the cursor.
    void RouteMouseWheel(QWidget* under, int32_t direction);

private:
    // The notch's direction and the widget under the cursor.
    struct Notch {
        int32_t direction = 0;
        QWidget* under = nullptr;
    };
    void watchWheel(QWidget* watched, std::function<bool(const Notch&)> handle);
    bool keepsWheel(const QComboBox* combo, bool underCursorKeeps, const Notch& notch) const;

    frmMain& m_window;
    QScrollBar* m_libraryScroll = nullptr;
    QWidget* m_libraryPicture = nullptr;
};
