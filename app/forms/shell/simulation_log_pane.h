// The simulation log pane of the main window: its toolbar, whose items act by
// their item ids, and the list kept under the toolbar as the pane is sized.
#pragma once

#include <QObject>
#include <cstdint>
#include <map>

class frmMain;
class QAction;

class SimulationLogPane : public QObject {
public:
    // Fills the toolbar with its items and the status panel and watches the pane's size.
    explicit SimulationLogPane(frmMain& window);

    // What the toolbar item of the id does (ids 1, 2, 3, 5, 6, 7, 8); then
    // the toolbar shows the settings as they are.
    void ctToolBarSimulationLog_Click(int32_t id);
    // "Start " or "Stop " pressed and item 10's check, as the program's settings keep them.
    void ShowLogSettings();
    // The toolbar item of the id; null for none.
    QAction* item(int32_t id) const;

    // The value entry of the log's maximum: unless cancelled, the entered
    // value (at least 1) becomes the program's copy and the engine's maximum.
    static void AskLogMaxLines();
    // The toolbar across the pane's top, the list filling the pane below it.
    void picSimulationLog_Resize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildItems();

    frmMain& m_window;
    std::map<int32_t, QAction*> m_items;
};
