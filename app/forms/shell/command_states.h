// What the diagram's menus, the main window's toolbars and the view tabs
// offer: worked out afresh from the engine, the permissions, the layers, the
// selection and the shown view whenever a menu opens or the mode changes;
// nothing is kept between calls.
#pragma once

#include "app/base/command_states.h"

#include <QObject>
#include <cstdint>

class frmMain;

class CommandStates : public QObject, public shell::CommandStateWindow {
public:
    // Refreshes each menu of the main command bar as it opens; registered while it lives.
    explicit CommandStates(frmMain& window);
    ~CommandStates() override;

    // A menu of the main command bar is about to open.
    void InitPopup(int32_t menuId);

    void UpdateFileMenu();
    void UpdateEditMenu();
    void UpdateViewMenu();
    void UpdateOptionsMenu();
    // Mode -1 reads the power state from the engine (and settles the switch
    // at off or disabled), 0..2 assumes that state; reset layers -1 also
    // resets the layer buttons. A switch that is on or tripped is never changed.
    void UpdateCommandStates(int32_t mode, int32_t resetLayers) override;
    void UpdateSplitCommands() override;
    // Releases the eight drawing-tool buttons and enables them and the Draw menu alike.
    void EnableDrawingToolButtons(bool enabled) override;
    // Places the second pane's toolbar buttons the permissions offer, its
    // divider and caption, and shows those the toolbar holds whole.
    void LayOutSecondPaneToolbar();

private:
    void updateMenuSet();
    void updateLayerButtons(bool locked, bool design, int32_t resetLayers);
    void updateMainControls(bool open, bool design);
    void updateViewTabs();
    void updateDocumentButtonBar();
    void refillWireStyles();

    frmMain& m_window;
};
