// The main window.

#include "app/forms/shell/frmMain.h"

#include "app/documents/document_controls.h"
#include "app/editing/editing_pending.h"
#include "app/forms/shell/picture_box.h"
#include "app/shell/startup.h"
#include "tr10.h"

#include <QLayout>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int32_t kScratchPicture = 2;
constexpr int32_t kScratchSide = 15;
constexpr int32_t kPollInterval = 10;   // a 1 ms timer fires every 10 ms
constexpr int32_t kSecondInterval = 1000;

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle(QStringLiteral("Trellisande - engine version %1").arg(GETDLLVERSION()));
    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    setCentralWidget(client);
    for (int32_t n = 0; n < static_cast<int32_t>(picwindow.size()); ++n) {
        picwindow[n] = new PictureBox(n, client);
        picwindow[n]->setObjectName(QStringLiteral("picwindow(%1)").arg(n));
        picwindow[n]->Paint = shell::PaintPane;
        picwindow[n]->hide();
    }
    picwindow[kScratchPicture]->resize(kScratchSide, kScratchSide);
    for (int32_t n = 0; n < 2; ++n) {
        HScrollWindow[n] = new QScrollBar(Qt::Horizontal, client);
        HScrollWindow[n]->setObjectName(QStringLiteral("HScrollWindow(%1)").arg(n));
        VScrollWindow[n] = new QScrollBar(Qt::Vertical, client);
        VScrollWindow[n]->setObjectName(QStringLiteral("VScrollWindow(%1)").arg(n));
        HScrollWindow[n]->hide();
        VScrollWindow[n]->hide();
    }
    Documents = std::make_unique<documents::DocumentControls>(client);
    for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<PictureBox*>(control) == nullptr && qobject_cast<QScrollBar*>(control) == nullptr) {
            control->hide();
        }
    }
    const std::array<int32_t, 2> intervals = {kPollInterval, kSecondInterval};
    for (int32_t n = 0; n < 2; ++n) {
        Timer2[n] = new QTimer(this);
        Timer2[n]->setObjectName(QStringLiteral("Timer2(%1)").arg(n));
        Timer2[n]->setTimerType(Qt::PreciseTimer);
        Timer2[n]->setInterval(intervals[n]);
        connect(Timer2[n], &QTimer::timeout, this, [this, n] { Timer2_Timer(n); });
    }
    shell::SetDiagramPaneWindows(this);
}

frmMain::~frmMain() {
    if (shell::CurrentDiagramPaneWindows() == this) shell::SetDiagramPaneWindows(nullptr);
}

std::optional<shell::PictureWindow> frmMain::pictureWindow(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(picwindow.size())) return std::nullopt;
    const PictureBox* box = picwindow[index];
    return shell::PictureWindow{box->hDC(), box->hWnd(), box->ScaleWidth(), box->ScaleHeight()};
}

void frmMain::placePanes() {
    // The window may still be hidden, when its layout has not run yet.
    layout()->activate();
    const QWidget* client = centralWidget();
    const int32_t barWidth = VScrollWindow[0]->sizeHint().width();
    const int32_t barHeight = HScrollWindow[0]->sizeHint().height();
    const int32_t width = std::max(client->width() - barWidth, 0);
    const int32_t height = std::max(client->height() - barHeight, 0);
    picwindow[0]->setGeometry(0, 0, width, height);
    VScrollWindow[0]->setGeometry(width, 0, barWidth, height);
    HScrollWindow[0]->setGeometry(0, height, width, barHeight);
    picwindow[0]->show();
    VScrollWindow[0]->show();
    HScrollWindow[0]->show();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!shell::MainWindowReady) return;
    shell::ResizeDiagramWindows(false, false, true);
    shell::RedrawDiagram();
}

// A tick that comes while the previous one still runs is dropped.
void frmMain::Timer2_Timer(int32_t index) {
    if (m_inTimer || index != 0) return;
    m_inTimer = true;
    editing::TrackDiagramMouse();
    m_inTimer = false;
}
