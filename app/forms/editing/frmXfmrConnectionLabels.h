// The "Transformer Connection Labels" window: the seven terminal labels of a
// transformer, each a box of two characters over its terminal in the
// pictures of the primary and secondary windings.
#pragma once

#include "app/forms/editing/placed_symbol_dialog.h"

#include <array>
#include <cstdint>

class DrawingBox;
class QFrame;
class QLineEdit;
class QPushButton;

class frmXfmrConnectionLabels : public PlacedSymbolDialog {
    Q_OBJECT
public:
    frmXfmrConnectionLabels();

    // The type, the primary winding type and labels 1..7 (entries 1..7).
    void Setup(int32_t xfmrStyle, int32_t primaryWindingType, const std::array<QString, 8>& labels);
    void ApplySkin() override;

    // The texts of boxes 1..7 (entries 1..7) when the window unloaded, hidden boxes included.
    std::array<QString, 8> PRV_Label;
    // 1 from loading until the window unloads.
    int32_t PRV_FormLoaded = 0;

    std::array<QPushButton*, 2> Command1{};
    QWidget* Picture1 = nullptr;
    QFrame* SSFrame1 = nullptr;
    std::array<DrawingBox*, 2> picLoadPicture{};
    // Elements 1..7; element 0 is not used.
    std::array<QLineEdit*, 8> Text1{};
    QWidget* Shape2 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBoxes(int32_t xfmrStyle, int32_t primaryWindingType);
    void loadPictures(int32_t xfmrStyle, int32_t primaryWindingType);
    void Text1_Enter(int32_t i);
};
