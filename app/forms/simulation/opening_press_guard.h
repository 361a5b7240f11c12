// Keeps a window from taking the mouse press that opened it: the buttons that
// were down when the window opened, and a double click whose first click
// was that press, do nothing in it.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

class OpeningPressGuard : public QObject {
public:
    // Watches the window's mouse events from now on; with no mouse button
    // down (GETMOUSEBUTTON 0) it lets everything through.
    explicit OpeningPressGuard(QWidget* window);
    ~OpeningPressGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isInWindow(QObject* watched) const;

    QPointer<QWidget> m_window;
    // A button of the opening press is still down.
    bool m_openingPressHeld = false;
    // No click of the window's own has ended yet, so a double click is the
    // opening press's second click.
    bool m_watchDoubleClick = false;
};
