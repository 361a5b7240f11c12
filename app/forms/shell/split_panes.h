// One pane or two: the split modes, what the second pane shows and whether
// the main area shows the diagram or a document.
#pragma once

#include <QObject>
#include <cstdint>

class frmMain;
class QButtonGroup;

class SplitPanes : public QObject {
public:
    // Connects the second pane's selector buttons.
    explicit SplitPanes(frmMain& window);

    // Switches between one pane and two; the caller rebuilds and redraws the panes.
    void SetSplitMode(int32_t mode);
    // Shows one content in the second pane (0..4); -1 hides them all.
    void ShowSecondPane(int32_t view);
    void ShowSecondPaneCaption();
    // Switches the main area between the diagram (0) and a document (1..4).
    void ShowMainView(int32_t view);
    void ribToolbarSecondWindow_Click(int32_t index);

private:
    frmMain& m_window;
    QButtonGroup* m_secondPaneSelectors = nullptr;
};
