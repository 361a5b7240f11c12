// Small makers of the main window's controls: a control under its name, a
// raised panel of a size in twips, and a tool button with a drawn mark.
#pragma once

#include <QString>
#include <cstdint>

class QFrame;
class QToolButton;
class QWidget;

template <class Widget>
Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QFrame* makePanel(QWidget* parent, const QString& name, int32_t widthTwips, int32_t heightTwips);

// An auto-raised button with the tool tip, its face the short mark drawn on a light square.
QToolButton* makeToolButton(QWidget* parent, const QString& name, const QString& tip, const QString& mark);
