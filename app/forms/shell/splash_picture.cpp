// Draws the splash picture: a dark blueprint ground with the program's name on
// the left, room for the version panels under it, and a small ladder diagram
// on the right whose top rung carries power.

#include "app/forms/shell/splash_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

constexpr int kPictureWidth = 600;
constexpr int kPictureHeight = 450;
constexpr int kGridStep = 15;
constexpr int kLeftRail = 372;
constexpr int kRightRail = 566;
constexpr int kRailTop = 46;
constexpr int kRailBottom = 404;
constexpr std::array<int, 5> kRungs = {88, 156, 224, 292, 360};

constexpr QRgb kWiringInk = qRgb(224, 178, 88);       // copper wiring
constexpr QRgb kPowered = qRgb(120, 226, 130);  // a rung that carries power
constexpr QRgb kTitle = qRgb(246, 236, 206);
constexpr QRgb kSubtle = qRgb(150, 176, 196);

void drawGround(QPainter& painter) {
    QLinearGradient ground(0, 0, kPictureWidth, kPictureHeight);
    ground.setColorAt(0, QColor(14, 30, 58));
    ground.setColorAt(1, QColor(10, 52, 60));
    painter.fillRect(0, 0, kPictureWidth, kPictureHeight, ground);
    painter.setPen(QPen(QColor(255, 255, 255, 14), 1));
    for (int x = 0; x < kPictureWidth; x += kGridStep) painter.drawLine(x, 0, x, kPictureHeight);
    for (int y = 0; y < kPictureHeight; y += kGridStep) painter.drawLine(0, y, kPictureWidth, y);
    painter.setPen(QPen(QColor(224, 178, 88, 120), 1));
    painter.drawRect(8, 8, kPictureWidth - 17, kPictureHeight - 17);
}

void drawTitle(QPainter& painter) {
    QFont small(QStringLiteral("Times New Roman"));
    small.setPixelSize(26);
    small.setItalic(true);
    painter.setFont(small);
    painter.setPen(QColor(kSubtle));
    painter.drawText(QRect(22, 62, 320, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("The"));
    QFont large(QStringLiteral("Times New Roman"));
    large.setPixelSize(54);
    large.setBold(true);
    painter.setFont(large);
    painter.setPen(QColor(kTitle));
    painter.drawText(QRect(20, 88, 340, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Trellisande"));
    painter.setPen(QPen(QColor(kWiringInk), 2));
    painter.drawLine(22, 160, 330, 160);
}

void drawMotto(QPainter& painter) {
    QFont motto(QStringLiteral("Arial"));
    motto.setPixelSize(13);
    painter.setFont(motto);
    painter.setPen(QColor(kSubtle));
    painter.drawText(QRect(22, 372, 330, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Draw, document and simulate relay ladder diagrams"));
}

// A normally-open contact between x and x + 18, with a slash when it is closed.
void drawContact(QPainter& painter, int x, int y, bool normallyClosed) {
    painter.drawLine(x, y - 10, x, y + 10);
    painter.drawLine(x + 18, y - 10, x + 18, y + 10);
    if (normallyClosed) painter.drawLine(x - 4, y + 12, x + 22, y - 12);
}

// A coil: two arcs facing each other between x and x + 24.
void drawCoil(QPainter& painter, int x, int y) {
    painter.drawArc(QRect(x, y - 12, 14, 24), 100 * 16, 160 * 16);
    painter.drawArc(QRect(x + 10, y - 12, 14, 24), -80 * 16, 160 * 16);
}

// One rung: two contacts in series into a coil beside the right rail.
void drawRung(QPainter& painter, int y, bool secondClosed, QRgb colour) {
    painter.setPen(QPen(QColor(colour), 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(kLeftRail, y, 396, y);
    drawContact(painter, 396, y, false);
    painter.drawLine(414, y, 446, y);
    drawContact(painter, 446, y, secondClosed);
    painter.drawLine(464, y, 508, y);
    drawCoil(painter, 508, y);
    painter.drawLine(532, y, kRightRail, y);
}

void drawLadder(QPainter& painter) {
    for (size_t n = 0; n < kRungs.size(); ++n) {
        drawRung(painter, kRungs[n], n % 2 == 1, n == 0 ? kPowered : kWiringInk);
    }
    painter.setPen(QPen(QColor(kWiringInk), 4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(kLeftRail, kRailTop, kLeftRail, kRailBottom);
    painter.drawLine(kRightRail, kRailTop, kRightRail, kRailBottom);
    painter.setBrush(QColor(kWiringInk));
    painter.drawEllipse(QPoint(kLeftRail, kRailTop), 4, 4);
    painter.drawEllipse(QPoint(kRightRail, kRailTop), 4, 4);
    painter.setBrush(Qt::NoBrush);
}

} // namespace

QPixmap MakeSplashPicture() {
    QPixmap picture(kPictureWidth, kPictureHeight);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawGround(painter);
    drawTitle(painter);
    drawMotto(painter);
    drawLadder(painter);
    return picture;
}
