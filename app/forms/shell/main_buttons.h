// The main toolbar's sixteen buttons and the current-symbol panel: a press
// runs the button's command, shows its help topic and leaves the button up;
// a click on the current symbol opens or closes the symbol library.
#pragma once

#include <QObject>
#include <cstdint>

class frmMain;

class MainButtons : public QObject {
public:
    // Enables and connects the buttons and watches the current-symbol panel.
    explicit MainButtons(frmMain& window);

    void ribToolBar_MouseDown(int32_t index);
    void ribToolBar_MouseUp(int32_t index);
    // A click on picSymbol(index); a click on its panel counts as one on element 0.
    void picSymbol_Click(int32_t index);

private:
    frmMain& m_window;
};
