// The icons of the band's, the second pane's and the document toolbars'
// buttons. Generic commands take the freedesktop names of the icon theme the
// program sets for itself; the diagram's own buttons are drawn through the
// engine, from the shipped symbols, the wire line styles and the drawing
// objects, so they look like what they place.
#pragma once

#include "app/base/drawn_icons.h"

#include <QIcon>
#include <QString>
#include <cstdint>

// The first frame of a symbol of the shipped "Default Library"; a theme icon
// in its place when the library cannot be read.
QIcon SymbolIcon(const QString& symbolName);
// A connecting wire, solid or dashed.
QIcon WireIcon(bool dashed);
// Wires in three colours: wire colours against the scheme's.
QIcon WireColoursIcon();
// Layer buttons 0 grid visible, 1 grid lock, 2 drawing layer visible, 3 drawing layer lock.
QIcon LayerIcon(int32_t button);
// Two symbol boxes joined by their connecting line, with arrows that widen or
// narrow the gap, across (horizontal) or down (vertical).
QIcon SpacingIcon(bool vertical, bool wider);
// Cells framed by their reference boxes.
QIcon ReferenceBoxesIcon();

// The icon of a toolbar table's button picture.
QIcon PictureIcon(const ButtonPicture& picture);
