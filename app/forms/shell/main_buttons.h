// The main toolbar's sixteen buttons and the current-symbol panel: a press
// fires the button's command id through the window's command bar, shows its
// help topic and leaves the button up; a click on the current symbol fires
// the symbol library's command.
#pragma once

#include "app/forms/shell/toolbar_icons.h"

#include <QObject>
#include <cstdint>
#include <vector>

class frmMain;

// A button of the main toolbar as the command table gives it: its index in
// ribToolBar (commands::kReferenceBoxesButton the reference-box toggle), left
// edge in twips, tool tip, picture, and the command id it fires with the
// parameter that names what the button asks beyond the menu item of that id.
// The reference-box toggle fires no id (0): its own Click acts, as the
// menu's "Reference Boxes" item presses it.
struct MainToolbarButton {
    int32_t index;
    int32_t left;
    const char* tip;
    ButtonPicture picture;
    int32_t command;
    const char* parameter;
};

// The buttons left to right.
std::vector<MainToolbarButton> MainToolbarButtons();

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
