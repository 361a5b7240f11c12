// The makers of the main window's controls.

#include "app/forms/shell/made_controls.h"

#include "app/base/twips.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

// Builds raised frames, caption labels and tool buttons, each named through named() and owned by
// the Qt parent it is given. Panel sizes arrive in twips and are converted to pixels here, so
// callers must not convert them first.
QFrame* makePanel(QWidget* parent, const QString& name, int32_t widthTwips, int32_t heightTwips) {
    auto* frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->resize(shell::TwipsToPixels(widthTwips), shell::TwipsToPixels(heightTwips));
    return frame;
}

// Returns the QLabel as its base QFrame, so a caller that later sets the text has to cast it back.
QFrame* makeCaptionPanel(QWidget* parent, const QString& name, int32_t widthTwips, int32_t heightTwips) {
    auto* caption = named(new QLabel(parent), name);
    caption->setFrameShape(QFrame::Panel);
    caption->setFrameShadow(QFrame::Raised);
    caption->setAlignment(Qt::AlignCenter);
    caption->resize(shell::TwipsToPixels(widthTwips), shell::TwipsToPixels(heightTwips));
    return caption;
}

QToolButton* makeToolButton(QWidget* parent, const QString& name, const QString& tip, const QIcon& icon) {
    auto* button = named(new QToolButton(parent), name);
    button->setToolTip(tip);
    button->setIcon(icon);
    button->setAutoRaise(true);
    return button;
}
