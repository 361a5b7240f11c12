// The modeless tool windows that a modal window blocks while it is open, and
// their enabled states given back when it closes.
#pragma once

#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace shell {

class BlockedToolWindows {
public:
    // Disables the symbol library window, the rung and column window while it
    // is open, and the drawing-tool options and panel-buttons windows while
    // their placements say they are shown, remembering the state each one
    // was given itself, whatever its owner's.
    void block();
    // Gives each window blocked its remembered state; a window closed meanwhile is passed over.
    void restore();

private:
    void blockOne(QWidget* window);

    std::vector<std::pair<QPointer<QWidget>, bool>> m_windows;
};

} // namespace shell
