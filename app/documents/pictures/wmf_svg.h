// WMF pictures of imported documents as SVG, written by libwmf's SVG device
// for Qt's SVG renderer to draw as an EMF's SVG is drawn.
#pragma once

#include <QByteArray>

namespace documents {

// The SVG of the WMF, sized at 96 pixels an inch; empty when libwmf cannot read it.
QByteArray SvgOfWmf(const QByteArray& wmf);

} // namespace documents
