// The wire toolbar of the band: the line style of new wires, wire colours or
// scheme colours, the current wire style, and clearing and generating wire
// numbers.
#pragma once

#include <QObject>
#include <cstdint>

class frmMain;

class WireToolbar : public QObject {
public:
    // Connects the controls; the wire-colour button starts as the settings keep it.
    explicit WireToolbar(frmMain& window);

    void ribLineStyle_Click(int32_t index, bool value);
    void ribWireColors_Click(bool value);
    void comboWireStyles_DropDown();
    void comboWireStyles_Click(int32_t index);
    void ribWires_MouseUp(int32_t index);

    // Gives the wire-style list a drop-down 500 pixels high.
    void SizeWireStyleDropDown();
    // Fills the wire-style list with the named wire styles and selects the
    // one the settings keep, as a new or opened diagram does.
    void ShowWireStyles();

private:
    // Asks, then removes every wire number (all) or the unlocked ones, with an undo point.
    void clearWireNumbers(bool all);

    frmMain& m_window;
};
