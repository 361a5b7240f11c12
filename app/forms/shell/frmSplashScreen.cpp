// The splash window's layout: positions in twips on the picture, the panels'
// fonts and colours, and its dismissal.

#include "app/forms/shell/frmSplashScreen.h"

#include "app/base/fonts.h"
#include "app/base/program_state.h"
#include "app/base/program_version.h"
#include "app/base/twips.h"
#include "app/forms/shell/splash_picture.h"

#include <QEvent>
#include <QLabel>

namespace {

using shell::TwipsToPixels;

// Builds a frameless window the size of its picture, lays three text panels over it and shows the
// version in the first. One event filter, shared by the window, the picture and the panels, sets
// the program's SplashDismissed flag on a mouse press. The window does not close itself; it only
// leaves that flag. At 96 dpi, where a pixel is 15 twips, the panels start at x = 19 and are 324
// by 18 pixels.
constexpr int kPanelLeft = 285;
constexpr int kPanelWidth = 4860;
constexpr int kPanelHeight = 270;
constexpr std::array<int, 3> kPanelTops = {2580, 2955, 3390};

// Every press the window or one of its controls receives dismisses the splash.
class SplashHook : public QObject {
public:
    explicit SplashHook(QObject* parent) : QObject(parent) { setObjectName("WinHook1"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) shell::Program().flags.SplashDismissed = true;
        // The base class returns false, so the press is noted but still reaches the control.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

frmSplashScreen::frmSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      Picture1(new QLabel(this)),
      WinHook1(new SplashHook(this)) {
    setObjectName("frmSplashScreen");
    // Showing the splash does not take the focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPointSizeF(8.25);
    setFont(designFont);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);
    Picture1->setObjectName("Picture1");
    Picture1->setPixmap(MakeSplashPicture());
    Picture1->move(0, 0);
    // The label takes the pixmap's size here, and the window copies it on the next line, so the
    // picture has to be set before both.
    Picture1->adjustSize();
    setFixedSize(Picture1->size());
    setUpPanel(0, kPanelTops[0], QColor(215, 215, 115), 11);
    setUpPanel(1, kPanelTops[1], QColor(235, 255, 235), 10);
    setUpPanel(2, kPanelTops[2], QColor(235, 255, 235), 10);
    SSPanel1[0]->setText("Version " + shell::ProgramVersionText());
    SSPanel1[1]->hide();
    SSPanel1[2]->hide();
    // A filter sees only the events of the object it is installed on, so the window, the picture
    // and each panel need their own call.
    installEventFilter(WinHook1);
    Picture1->installEventFilter(WinHook1);
    shell::ReplaceFormFont(this, QStringLiteral("MS Sans Serif"), shell::Program().fonts.InterfaceFont);
}

// A panel shows its text left-aligned over the picture, in Arial bold.
void frmSplashScreen::setUpPanel(int index, int topTwips, const QColor& textColour, int points) {
    // As a child of the picture, the panel is drawn over it and placed from its top left corner.
    auto* panel = new QLabel(Picture1);
    panel->setObjectName(QStringLiteral("SSPanel1(%1)").arg(index));
    panel->setGeometry(TwipsToPixels(kPanelLeft), TwipsToPixels(topTwips), TwipsToPixels(kPanelWidth),
                       TwipsToPixels(kPanelHeight));
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setItalic(false);
    font.setPointSize(points);
    panel->setFont(font);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::WindowText, textColour);
    panel->setPalette(colours);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // WinHook1 is made in the constructor's initialiser list, so it exists before any panel is set
    // up.
    panel->installEventFilter(WinHook1);
    SSPanel1[static_cast<size_t>(index)] = panel;
}
