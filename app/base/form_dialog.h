// What the program's dialogs share: a fixed modal window without minimise
// and maximise boxes, the interface font and skin when it loads, the
// library's tool tip reset when it is activated, the skin released when it
// unloads, and the close box counted as Cancel.
#pragma once

#include "app/base/number_box.h"
#include "app/base/skins.h"

#include <QDialog>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

class QFontMetrics;
class QLabel;
class QLineEdit;
class QPushButton;

class FormDialog : public QDialog, public shell::SkinColouredWindow {
    Q_OBJECT
public:
    // A window of the name and caption whose client area is the size in twips.
    FormDialog(const QString& name, const QString& caption, int32_t widthTwips, int32_t heightTwips);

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

    // Unloading: the skin is released from the window.
    void done(int result) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// Paints a widget's background in a colour (0x00BBGGRR).
void PaintBackground(QWidget* widget, int32_t colour);
// A twips rectangle in pixels.
QRect TwipsRect(int32_t left, int32_t top, int32_t width, int32_t height);
// The text with blanks added until it is at least the width (pixels) in the
// font: a caption spaced with blanks keeps clear of a box placed after it.
QString PaddedToWidth(QString text, const QFontMetrics& metrics, int width);
// A label and a one-line text box of a window, named and placed (in pixels).
QLabel* MakeLabel(const QString& name, const QString& text, const QRect& place, QWidget* parent);
QLineEdit* MakeTextBox(const QString& name, int32_t maxLength, const QRect& place, QWidget* parent);
// The same for a box whose text a file stores as Windows-1252 (a single-byte box).
QLineEdit* MakeSingleByteTextBox(const QString& name, int32_t maxLength, const QRect& place, QWidget* parent);
// The same for a number box of the rule; Enter runs `enter` where given.
shell::NumberBox* MakeNumberBox(const QString& name, int32_t maxLength, const QRect& place, QWidget* parent,
                                shell::NumberBoxRule rule = {}, std::function<void()> enter = {});
