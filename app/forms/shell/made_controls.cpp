// The makers of the main window's controls.

#include "app/forms/shell/made_controls.h"

#include "app/base/twips.h"

#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

// A small icon drawn here: the button's short mark on a light face.
QIcon drawnIcon(const QString& mark) {
    QPixmap picture(20, 20);
    picture.fill(QColor(236, 233, 216));
    QPainter painter(&picture);
    painter.setPen(QColor(40, 40, 120));
    painter.drawRect(0, 0, 19, 19);
    QFont font = painter.font();
    font.setPixelSize(mark.size() > 1 ? 9 : 13);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, mark);
    return QIcon(picture);
}

} // namespace

QFrame* makePanel(QWidget* parent, const QString& name, int32_t widthTwips, int32_t heightTwips) {
    auto* frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->resize(shell::TwipsToPixels(widthTwips), shell::TwipsToPixels(heightTwips));
    return frame;
}

QToolButton* makeToolButton(QWidget* parent, const QString& name, const QString& tip, const QString& mark) {
    auto* button = named(new QToolButton(parent), name);
    button->setToolTip(tip);
    button->setIcon(drawnIcon(mark));
    button->setAutoRaise(true);
    return button;
}
