// The About window: the program's name and version, the engine's version, the
// maker and the terms of use, on the skin's colours when a skin is loaded.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Kind 0, what the Help menu passes, fills and shows the texts and places
    // the Ok button; any other kind leaves the window as it is.
    void Setup(int32_t kind);
    // The skin's window element "Form2", and skin colour 1 on the picture,
    // the frame and its panels.
    void ApplySkin();
    // Unloading: the flag clears, the window hides and the skin lets it go.
    void done(int result) override;

    // 1 while the window is loaded.
    int32_t PRV_FormLoaded = 0;

    QWidget* Picture1;
    QFrame* SSFrame1;
    // Panels 0 (name and version), 4 (engine version), 1 (maker) and 2
    // (terms of use); there is no panel 3.
    std::array<QLabel*, 5> SSPanel1{};
    QFrame* Line1;
    QPushButton* Command1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* makePanel(int index, int32_t left, int32_t top, int32_t width, int32_t height);
};

// "DLL Version 10." and the last two digits of the engine's version number,
// or "DLL Version 10.0" when they are "00".
QString EngineVersionText(int32_t engineVersion);
