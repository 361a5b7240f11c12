// The dialogs of a placed symbol: the program's dialog frame with the
// panels and swatches they draw their colours in.
#pragma once

#include "app/base/form_dialog.h"

#include <QString>
#include <cstdint>

class QLabel;

class PlacedSymbolDialog : public FormDialog {
    Q_OBJECT
public:
    using FormDialog::FormDialog;

    // 1 once the window was left by Cancel or its close box.
    int32_t Form_Canceled = 0;

protected:
    // Command button 0 is Ok, 1 Cancel.
    void Command1_Click(int32_t index);
    void QueryUnloadByCloseBox() override { Form_Canceled = 1; }
    // A raised panel with a caption, placed and sized in twips, and wider
    // when the caption needs it.
    static QLabel* MakePanel(const QString& name, const QString& caption, int32_t left, int32_t top, int32_t width,
                             int32_t height, QWidget* parent);
    // Moves the swatch's left edge to the gap right of the panel, its right edge staying.
    static void PlaceBeside(QWidget* swatch, const QWidget* panel, int32_t gapTwips);
    // A bordered swatch label, placed and sized in twips.
    static QLabel* MakeSwatch(const QString& name, int32_t left, int32_t top, int32_t width, int32_t height,
                              QWidget* parent);
};

// The pink of the placed-symbol windows, RGB(255, 192, 192), as 0x00BBGGRR.
inline constexpr int32_t kDialogPink = 0xC0C0FF;
// Entries of the screen's colour scheme: the background, the wire colour and the highlight fill.
inline constexpr int32_t kSchemeBackground = 29;
inline constexpr int32_t kSchemeWire = 45;
inline constexpr int32_t kSchemeHighlight = 46;
// An entry of the screen's colour scheme (0x00BBGGRR).
int32_t ScreenSchemeColour(int32_t entry);
