// The tab toolbar chooses what the main window shows: the diagram or one of
// the documents; the wire-label sheet is built on its first visit.
#pragma once

#include <QObject>
#include <cstdint>

class frmMain;

class ViewTabs : public QObject {
public:
    explicit ViewTabs(frmMain& window);

    // From now on a chosen tab changes the view; the tabs report changes while
    // they are made, which change nothing.
    void Listen();

    // A tab was chosen.
    void TabToolbar_SelectedChanged(int32_t index);

private:
    void buildWireLabelSheet();

    frmMain& m_window;
    bool m_listening = false;
};
