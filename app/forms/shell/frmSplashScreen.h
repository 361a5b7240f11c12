// The splash window: the program's picture with its version, shown while the
// program starts. A click on it lets start-up end its wait early.
#pragma once

#include <QWidget>
#include <array>

class QLabel;

class frmSplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit frmSplashScreen(QWidget* parent = nullptr);

    // Picture1: the picture, sized to itself; the window takes its size.
    QLabel* Picture1;
    // SSPanel1(0) the version, SSPanel1(1) and SSPanel1(2) hidden.
    std::array<QLabel*, 3> SSPanel1{};
    // WinHook1: the window's message hook. A press on the version panel, or
    // anywhere else on the window, dismisses the splash.
    QObject* WinHook1;

private:
    void setUpPanel(int index, int topTwips, const QColor& textColour, int points);
};
