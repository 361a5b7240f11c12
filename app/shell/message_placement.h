// Where a message box opens: centred over the window it belongs to, and
// whole on that window's screen.
#pragma once

class QWidget;

namespace shell {

// The window a message raised now belongs to: the modal window that holds
// the input, else the shown window whose command runs (a tool window may be
// the active one while a main-window command runs), else the active window,
// else the shown main window; none before there is any.
QWidget* MessageOwner();

// Places the box, not shown yet, so that its centre is the owner's centre
// (the screen's when there is no owner), kept inside the screen's free area;
// and again as it shows, once the window system has framed it.
void OpenOverOwner(QWidget& box, const QWidget* owner);

} // namespace shell
