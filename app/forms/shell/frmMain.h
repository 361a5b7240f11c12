// The main window: the two diagram panes with their scroll bars, the scratch
// picture, the panes' containers and the input-poll timers.
#pragma once

#include "app/shell/pane_buffers.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>

namespace documents {
struct DocumentControls;
}
class PictureBox;
class QScrollBar;
class QTimer;

class frmMain : public QMainWindow, public shell::DiagramPaneWindows {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // 0 and 1 the diagram panes, 2 the hidden scratch picture, 3 and 4 the
    // panes' containers.
    std::array<PictureBox*, 5> picwindow{};
    std::array<QScrollBar*, 2> HScrollWindow{};
    std::array<QScrollBar*, 2> VScrollWindow{};
    // Entry 0 (1 ms) runs the design-mode input poll once started; entry 1
    // (1000 ms) ticks without effect.
    std::array<QTimer*, 2> Timer2{};
    // The document and help controls, kept hidden until the window's layout places them.
    std::unique_ptr<documents::DocumentControls> Documents;

    std::optional<shell::PictureWindow> pictureWindow(int32_t index) const override;
    // Pane 0 fills the client area beside its two scroll bars; pane 1 and the
    // containers stay hidden.
    void placePanes() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Timer2_Timer(int32_t index);

    bool m_inTimer = false;
};
