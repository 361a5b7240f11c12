// The mouse wheel goes to the scrollable window under the cursor rather than
// to the focused one: a pane, its bars, the symbol library's symbols, the
// print preview's overview. A zoom or library combo keeps the wheel only
// while the cursor is on it or its list is dropped down.
#pragma once

#include "app/base/wheel_windows.h"

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

class frmMain;
class QComboBox;
class QScrollBar;
class QWheelEvent;
class QWidget;

class WheelRouter : public QObject, public shell::WheelWindows {
public:
    // Registers itself as the program's wheel routing while it lives.
    explicit WheelRouter(frmMain& window);
    ~WheelRouter() override;

    // Watches the main window, its panes, pane bars and zoom combos, and the
    // symbol library window with its library list, zoom combo, symbols and bar
    // (found by their names; the window may be null).
    void Watch(QWidget* symbolLibraryWindow);

    // The print preview while it is open: its overview frame and thumbnail
    // picture, "picOverview(0)" and "picOverview(1)", and its bars
    // "VScroll1(1)" and "HScroll1(1)" scroll by their large change.
    void AddWheelWindow(QWidget* window) override;
    void RemoveWheelWindow(QWidget* window) override;

    // One wheel notch (+1 away from the user) to the scrollable window under the cursor.
    void RouteMouseWheel(QWidget* under, int32_t direction);

private:
    // The notch's direction and the widget under the cursor.
    struct Notch {
        int32_t direction = 0;
        QWidget* under = nullptr;
    };
    // The bar a notch moves and by how much; no bar when nothing scrolls.
    struct WheelStep {
        QScrollBar* bar = nullptr;
        int32_t step = 0;
    };
    // The watching ends with the owner.
    void watchWheel(QWidget* watched, QObject* owner, std::function<bool(const Notch&)> handle);
    bool keepsWheel(const QComboBox* combo, bool underCursorKeeps, const Notch& notch) const;
    WheelStep stepFor(const QWidget* under) const;
    WheelStep previewStepFor(const QWidget* under) const;

    frmMain& m_window;
    QScrollBar* m_libraryScroll = nullptr;
    QWidget* m_libraryPicture = nullptr;
    // The open print preview's parts; the watcher owns its filters.
    QPointer<QWidget> m_preview;
    QPointer<QWidget> m_previewFrame;
    QPointer<QWidget> m_previewPicture;
    QPointer<QScrollBar> m_previewVertical;
    QPointer<QScrollBar> m_previewHorizontal;
    std::unique_ptr<QObject> m_previewWatcher;
};
