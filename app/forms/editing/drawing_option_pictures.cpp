// Drawing the pictures of the Drawing Tool Options window.

#include "app/forms/editing/drawing_option_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>
#include <QTransform>

namespace drawing_options {

namespace {

constexpr int kArrowSide = 13;
constexpr int kMainSide = 32;
constexpr int kStyleSide = 16;
constexpr int kMarkSide = 20;
const QColor kDisabledGrey(128, 128, 128);
const QColor kLightGrey(192, 192, 192);

QPixmap transparentPixmap(int side) {
    // A new pixmap has undefined contents, so it is cleared before anything is drawn on it.
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The turn (degrees) from an arrow pointing up to the direction.
int turnOf(ArrowDirection direction) {
    // The degrees run clockwise, as QPainter::rotate turns them with y pointing down.
    switch (direction) {
    case ArrowDirection::Up: return 0;
    case ArrowDirection::UpRight: return 45;
    case ArrowDirection::Right: return 90;
    case ArrowDirection::DownRight: return 135;
    case ArrowDirection::Down: return 180;
    case ArrowDirection::DownLeft: return 225;
    case ArrowDirection::Left: return 270;
    case ArrowDirection::UpLeft: return 315;
    }
    return 0;
}

void drawBoxShape(QPainter& painter, const QRect& box, bool round) {
    if (round) painter.drawEllipse(box);
    else painter.drawRect(box);
}

// The shape of the picture inside the picture's square: large when growing.
QRect shapeBox(bool grow, int inset) {
    // The further 1 taken off the size makes up for the one-pixel outline, which reaches a pixel
    // past the rectangle. Growing gives 32 - 6 - 1 = 25 and so an even margin of 3 all round;
    // otherwise the side is 13. The inset comes off both top and bottom, which flattens the shape.
    const int margin = grow ? 3 : 9;
    return QRect(margin, margin + inset, kMainSide - 2 * margin - 1, kMainSide - 2 * margin - 1 - 2 * inset);
}

void drawLinePicture(QPainter& painter, bool grow, bool firstPoint) {
    const QRect box = shapeBox(grow, 0);
    painter.drawLine(box.topLeft(), box.bottomRight());
    // The black square marks the end of the line that the picture stands for. It is 5 pixels wide
    // and centred on that end: at (3, 3) it covers 1 to 5, so it stays inside the pixmap.
    const QPoint handle = firstPoint ? box.topLeft() : box.bottomRight();
    painter.fillRect(QRect(handle - QPoint(2, 2), QSize(5, 5)), Qt::black);
}

} // namespace

QPixmap SizeArrowPicture(ArrowDirection direction, bool enabled) {
    QPixmap pixmap = transparentPixmap(kArrowSide);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the centre before the turn, so the arrow spins in place; the other way
    // round it would swing about the corner. The shape is drawn around that origin, from -6 to 6,
    // and so fits the 13 pixels in all eight directions.
    painter.translate(kArrowSide / 2.0, kArrowSide / 2.0);
    painter.rotate(turnOf(direction));
    const QColor colour = enabled ? QColor(Qt::black) : kLightGrey;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({QPointF(0, -6), QPointF(5, -1), QPointF(-5, -1)}));
    painter.fillRect(QRectF(-1.5, -1, 3, 7), colour);
    return pixmap;
}

QPixmap SizeMainPicture(int32_t picture, bool grow) {
    QPixmap pixmap = transparentPixmap(kMainSide);
    QPainter painter(&pixmap);
    painter.setPen(QPen(picture == kDisabledPicture ? kDisabledGrey : QColor(Qt::black), 1));
    switch (picture) {
    case kLineFirstPointPicture: drawLinePicture(painter, grow, true); break;
    case kLineSecondPointPicture: drawLinePicture(painter, grow, false); break;
    case kProportionalPicture:
        painter.setBrush(kLightGrey);
        drawBoxShape(painter, shapeBox(grow, 0), true);
        break;
    default:
        // Any picture not named above lands here as a rectangle, including the disabled one, which
        // is a grey outline without filling. The inset makes it wider than high: 25 by 17 when
        // growing, 13 by 9 otherwise.
        painter.setBrush(picture == kDisabledPicture ? Qt::NoBrush : QBrush(kLightGrey));
        drawBoxShape(painter, shapeBox(grow, grow ? 4 : 2), false);
        break;
    }
    return pixmap;
}

QPixmap TextStylePicture(TextStyle style, bool mixed) {
    QPixmap pixmap = transparentPixmap(kStyleSide);
    QPainter painter(&pixmap);
    // A selection with differing styles gets a dotted ground under a grey letter, drawn first so
    // that the letter stays on top.
    if (mixed) painter.fillRect(pixmap.rect(), QBrush(kLightGrey, Qt::Dense5Pattern));
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(13);
    font.setBold(style == TextStyle::Bold);
    font.setItalic(style == TextStyle::Italic);
    font.setUnderline(style == TextStyle::Underline);
    painter.setFont(font);
    painter.setPen(mixed ? kDisabledGrey : QColor(Qt::black));
    const char* letter = style == TextStyle::Bold ? "B" : style == TextStyle::Italic ? "I" : "U";
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromLatin1(letter));
    return pixmap;
}

// Two overlapping T's, the back one grey, as font lists mark scalable fonts.
QPixmap TrueTypeMark() {
    QPixmap pixmap(kMarkSide, kMarkSide);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kDisabledGrey);
    // The grey letter goes first so that the black one, 5 pixels right and 4 down, covers it where
    // they meet. Both rectangles end within the 20-pixel side.
    painter.drawText(QRect(1, 1, 12, 14), Qt::AlignCenter, QStringLiteral("T"));
    painter.setPen(Qt::black);
    painter.drawText(QRect(6, 5, 12, 14), Qt::AlignCenter, QStringLiteral("T"));
    return pixmap;
}

} // namespace drawing_options
