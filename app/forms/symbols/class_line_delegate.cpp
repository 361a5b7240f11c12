// Drawing the class picker's lines.

#include "app/forms/symbols/class_line_delegate.h"

#include "app/base/palette_grid.h"
#include "app/base/standard_colors.h"
#include "app/symbols/class_picker.h"
#include "platform/gdi/basics.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QStyle>

namespace symbols {

namespace class_line {

// The line's background and text colours.
struct LineColours {
    QColor background;
    QColor text;
};

// The packed colour holds red in its lowest byte, then green, then blue, so the shifts take it
// apart in that order: 0x800000 becomes QColor(0, 0, 128).
QColor standardColour(int32_t n) {
    const int32_t value = shell::QBColor(n);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// A selected heading keeps the list's background and only changes its text colour, so that the
// filled selection bar appears on class lines alone.
LineColours lineColours(const QStyleOptionViewItem& option, bool heading) {
    const QColor window = option.palette.color(QPalette::Base);
    if (!(option.state & QStyle::State_Selected)) return {window, heading ? standardColour(0) : standardColour(1)};
    if (heading) return {window, standardColour(1)};
    // The system's highlight-text colour, which goes with dark blue: the
    // list's own is the skin's selection colour, meant for the skin's light
    // selection, and its inactive one paler still.
    return {standardColour(1), QGuiApplication::palette().color(QPalette::Active, QPalette::HighlightedText)};
}

int32_t colourRef(const QColor& colour) { return platform::gdi::rgb(colour.red(), colour.green(), colour.blue()); }

} // namespace class_line

// The conversion to RGB32 makes each pixel one QRgb, which the loop's cast of the scan line relies
// on. On a background of 0x000080, a white icon pixel turns into the background (0 | 0x000080) and
// a black one into white (0xFFFFFF | 0x000080).
QImage MergePaintedIcon(const QPixmap& icon, const QColor& background) {
    QImage image = icon.toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb under = background.rgb() & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = 0xFF000000u | ((~line[x] | under) & 0xFFFFFFu);
    }
    return image;
}

// Draws the whole line itself without calling the base class, so a state not handled here does not
// show. The background fill has to come first, since the icon, the text and the focus frame go on
// top of it.
void ClassLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    const int32_t picture = index.data(kPictureRole).toInt();
    const class_line::LineColours colours = class_line::lineColours(option, IsClassTypeHeading(text));
    painter->save();
    shell::FillColorSwatch(*painter, option.rect, class_line::colourRef(colours.background));
    QRect textRect = option.rect;
    if (picture > 0) {
        textRect.translate(kIconTextShift, 0);
        const QPixmap icon = m_icons(picture);
        const QPoint place = option.rect.topLeft() + QPoint(kIconLeft, kIconTop);
        if (option.state & QStyle::State_Selected) {
            painter->drawImage(place, MergePaintedIcon(icon, colours.background));
        } else {
            painter->drawPixmap(place, icon);
        }
    }
    painter->setPen(colours.text);
    painter->setFont(option.font);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    if (option.state & QStyle::State_HasFocus) {
        // A dotted frame on the line's outermost pixels, clear of the icon.
        painter->setPen(QPen(colours.text, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // With a one-pixel pen drawRect reaches one pixel past the width and height, so the
        // rectangle is shrunk by one to keep the right and bottom edges inside the line.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

// The width still follows the text through the base class; the fixed height leaves room for an
// icon 27 pixels high placed at kIconTop.
QSize ClassLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kClassLineHeight};
}

} // namespace symbols
