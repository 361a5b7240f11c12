// What the small grid windows share: a fixed modal window without minimise
// and maximise boxes and without a task-bar entry, centred on the screen, the
// interface font and skin when it loads, the library's tool tip reset when it
// is activated, and the skin released when it unloads.
#pragma once

#include "app/base/form_helpers.h"
#include "app/base/skins.h"

#include <QDialog>
#include <QString>
#include <cstdint>

class QPushButton;

class GridDialog : public QDialog, public shell::SkinColouredWindow {
    Q_OBJECT
public:
    // A window of the name and caption whose client area is the size in twips.
    GridDialog(const QString& name, const QString& caption, int32_t widthTwips, int32_t heightTwips);

protected:
    // Called at the end of a window's construction: the interface font, then
    // the skin when one is loaded, then the window centred.
    void FinishLoad();
    // The window was closed with its close box.
    virtual void QueryUnloadByCloseBox() {}
    // A bold button of the window, placed in twips.
    QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent);

    void done(int result) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

using shell::TextValue;
// Rounded to a whole number, halves to the even neighbour.
int32_t RoundHalfEven(double value);
