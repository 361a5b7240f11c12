// What the dialogs of a placed symbol share: a fixed modal window without
// minimise and maximise boxes, the interface font and skin when it loads,
// the library's tool tip reset when it is activated, the skin released when
// it unloads, and the close box counted as Cancel.
#pragma once

#include "app/base/skins.h"

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QPushButton;

class PlacedSymbolDialog : public QDialog, public shell::SkinColouredWindow {
    Q_OBJECT
public:
    // A window of the name and caption whose client area is the size in twips.
    PlacedSymbolDialog(const QString& name, const QString& caption, int32_t widthTwips, int32_t heightTwips);

    // Sets the client area's size in twips.
    void SetClientTwips(int32_t widthTwips, int32_t heightTwips);

protected:
    // Called at the end of a window's construction: the interface font, then
    // the skin when one is loaded.
    void FinishLoad();
    // The window was closed with its close box.
    virtual void QueryUnloadByCloseBox() = 0;
    // The window has been activated, after the library's tool tip was reset.
    virtual void Activated() {}

    // A button of a dialog: the caption on a bold 8.25-point "MS Sans Serif"
    // face, placed and sized in twips.
    QPushButton* MakeButton(const QString& name, const QString& caption, int32_t left, int32_t top,
                            int32_t width, int32_t height, QWidget* parent);
    // A raised panel with a caption, placed and sized in twips.
    static QLabel* MakePanel(const QString& name, const QString& caption, int32_t left, int32_t top, int32_t width,
                             int32_t height, QWidget* parent);
    // A bordered swatch label, placed and sized in twips.
    static QLabel* MakeSwatch(const QString& name, int32_t left, int32_t top, int32_t width, int32_t height,
                              QWidget* parent);

    // Unloading: the skin is released from the window.
    void done(int result) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The pink of the placed-symbol windows, RGB(255, 192, 192), as 0x00BBGGRR.
inline constexpr int32_t kDialogPink = 0xC0C0FF;
// Entries of the screen's colour scheme: the background, the wire colour and the highlight fill.
inline constexpr int32_t kSchemeBackground = 29;
inline constexpr int32_t kSchemeWire = 45;
inline constexpr int32_t kSchemeHighlight = 46;
// An entry of the screen's colour scheme (0x00BBGGRR).
int32_t ScreenSchemeColour(int32_t entry);

// Paints a widget's background in a colour (0x00BBGGRR).
void PaintBackground(QWidget* widget, int32_t colour);
// A twips rectangle in pixels.
QRect TwipsRect(int32_t left, int32_t top, int32_t width, int32_t height);
