// Small makers of the main window's controls: a control under its name, a
// raised panel of a size in twips, and a tool button with its icon.
#pragma once

#include <QString>
#include <cstdint>

class QFrame;
class QIcon;
class QToolButton;
class QWidget;

template <class Widget>
Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QFrame* makePanel(QWidget* parent, const QString& name, int32_t widthTwips, int32_t heightTwips);
// A panel whose caption is its text, centred.
QFrame* makeCaptionPanel(QWidget* parent, const QString& name, int32_t widthTwips, int32_t heightTwips);

// An auto-raised button with the tool tip and the icon.
QToolButton* makeToolButton(QWidget* parent, const QString& name, const QString& tip, const QIcon& icon);
