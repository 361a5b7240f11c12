// The "Set Symbol Connecting Wires and Wire Styles" window: the wires of one
// cell around its symbol (or the two halves of a plain wire), each clicked
// between solid and dotted, each with a list of wire styles.
#pragma once

#include "app/editing/placed_symbol_edits.h"
#include "app/forms/editing/placed_symbol_dialog.h"

#include <array>
#include <cstdint>
#include <optional>

class DrawingBox;
class LineShape;
class QComboBox;
class QLabel;
class QPushButton;

class frmSymbolConnectingLines : public PlacedSymbolDialog {
    Q_OBJECT
public:
    frmSymbolConnectingLines();

    // Prepares the window for the cell (side 1 a rung cell, 0 a column cell):
    // -1 when the rung or column is below 1, -2 when the cell is neither a
    // wire nor a symbol cell (nothing is shown), else 0.
    int32_t Setup(int32_t r, int32_t h, int32_t c);
    void ApplySkin() override;
    // What Ok chose for wires 1..6 (entries 0..5): only the wires shown.
    std::array<std::optional<editing::WireChoice>, 6> ChosenWires() const;

    // True after Cancel or the close box.
    bool PRV_Cancel = false;

    std::array<QPushButton*, 2> Command1{};
    std::array<QWidget*, 2> Picture1{};
    DrawingBox* picSymbol = nullptr;
    // Elements 1..6; element 0 is not used.
    std::array<DrawingBox*, 7> picConnectingLine{};
    std::array<LineShape*, 7> Line1{};
    std::array<QWidget*, 7> picComboWireStyle{};
    std::array<QComboBox*, 7> comboWireStyles{};
    LineShape* lineLineSymbol = nullptr;
    // Element 0 the template; 1..6 are made by Setup.
    std::array<LineShape*, 7> lineWireStylePointer{};
    QLabel* SSPanel1 = nullptr;

protected:
    void QueryUnloadByCloseBox() override { PRV_Cancel = true; }
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeWire(int32_t i);
    void layOut();
    void setupWireCell(const LadIndexCell& cell);
    void setupSymbolCell(const LadIndexCell& cell);
    void placeSymbolWire(int32_t i);
    void showWireLine(int32_t i, const LadIndexCell& cell);
    void bridgeWireHalves();
    void selectStyle(int32_t i, int32_t style);
    bool isWireCell() const;
    void picConnectingLine_MouseDown(int32_t i);
    void comboWireStyles_Click(int32_t i);
    void Command1_Click(int32_t index);

    int32_t m_rung = 0;
    int32_t m_side = 0;
    int32_t m_column = 0;
    std::array<bool, 7> m_shown{};  // the tags "1" of the wire boxes
};
