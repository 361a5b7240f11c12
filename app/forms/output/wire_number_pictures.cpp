// Drawing the generator's illustrations: one wire joining three contacts at a
// connection point, labelled as each choice labels it.

#include "app/forms/output/wire_number_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <array>

namespace output {
namespace wire_number_pictures {

// Pixels.
constexpr int32_t kWidth = 160;
constexpr int32_t kHeight = 84;
constexpr int32_t kWireY = 24;
constexpr int32_t kJunctionX = 80;
constexpr int32_t kLeftEnd = 24;
constexpr int32_t kRightEnd = 136;
constexpr int32_t kBottomEnd = 62;
// Half the space between a contact's two bars: they lie 4 pixels to each side of its centre, so 8
// apart.
constexpr int32_t kContactGap = 4;
constexpr int32_t kContactHalf = 7;
constexpr int32_t kStub = 8;
constexpr QColor kWireColour{0, 0, 160};
constexpr QColor kLabelColour{192, 0, 0};

// A contact as two bars across its wire, its gap centred on the point.
void drawContact(QPainter& painter, QPoint centre, bool vertical) {
    // The vertical flag gives the direction of the wire, not of the bars: a vertical wire gets
    // horizontal bars above and below the centre.
    for (const int32_t side : {-kContactGap, kContactGap}) {
        if (vertical) {
            painter.drawLine(centre.x() - kContactHalf, centre.y() + side, centre.x() + kContactHalf,
                             centre.y() + side);
        } else {
            painter.drawLine(centre.x() + side, centre.y() - kContactHalf, centre.x() + side,
                             centre.y() + kContactHalf);
        }
    }
}

// Draws the wire, its junction square and the outer stubs first, then the contacts in black, so
// that the bars cover the wire ends they touch. The left contact, for example, is centred at 24 -
// 4 = 20, which puts its bars at 16 and 24: the wire starts at 24 and the stub runs from 8 to 16.
void drawWire(QPainter& painter) {
    painter.setPen(QPen(kWireColour, 2));
    painter.drawLine(kLeftEnd, kWireY, kRightEnd, kWireY);
    painter.drawLine(kJunctionX, kWireY, kJunctionX, kBottomEnd);
    painter.setBrush(kWireColour);
    painter.drawRect(kJunctionX - 3, kWireY - 3, 6, 6);
    // The wires beyond the contacts.
    painter.drawLine(kLeftEnd - 2 * kContactGap - kStub, kWireY, kLeftEnd - 2 * kContactGap, kWireY);
    painter.drawLine(kRightEnd + 2 * kContactGap, kWireY, kRightEnd + 2 * kContactGap + kStub, kWireY);
    // This stub ends at 62 + 8 + 8 = 78, inside the picture's height of 84; larger gaps or stubs
    // must still fit.
    painter.drawLine(kJunctionX, kBottomEnd + 2 * kContactGap, kJunctionX, kBottomEnd + 2 * kContactGap + kStub);
    painter.setPen(QPen(Qt::black, 2));
    drawContact(painter, {kLeftEnd - kContactGap, kWireY}, false);
    drawContact(painter, {kRightEnd + kContactGap, kWireY}, false);
    drawContact(painter, {kJunctionX, kBottomEnd + kContactGap}, true);
}

// x and y are the left end of the text's baseline, as QPainter::drawText takes them, so a label at
// kWireY - 6 stands above the wire.
struct Label {
    int32_t x;
    int32_t y;
    const char* text;
};

// The ends' labels, then the one at the connection point.
constexpr std::array<Label, 4> kSingleWire = {{{kLeftEnd + 4, kWireY - 6, "1"},
                                               {kRightEnd - 12, kWireY - 6, "1"},
                                               {kJunctionX + 6, kBottomEnd - 4, "1"},
                                               {kJunctionX - 4, kWireY - 6, "1"}}};
// Each branch numbered at both of its ends.
constexpr std::array<Label, 6> kBranches = {{{kLeftEnd + 4, kWireY - 6, "1"},
                                             {kJunctionX - 14, kWireY - 6, "1"},
                                             {kRightEnd - 12, kWireY - 6, "2"},
                                             {kJunctionX + 8, kWireY - 6, "2"},
                                             {kJunctionX + 6, kBottomEnd - 4, "3"},
                                             {kJunctionX + 6, kWireY + 16, "3"}}};

// Draws only the first count labels, so the order within an array decides which are left out.
// count must not exceed N.
template <size_t N>
void drawLabels(QPainter& painter, const std::array<Label, N>& labels, size_t count) {
    QFont face(QStringLiteral("Arial"));
    // A size in pixels, not points, keeps the text in proportion to the fixed pixel coordinates at
    // any screen resolution.
    face.setPixelSize(11);
    face.setBold(true);
    painter.setFont(face);
    painter.setPen(kLabelColour);
    for (size_t n = 0; n < count; ++n) painter.drawText(labels[n].x, labels[n].y, QString::fromLatin1(labels[n].text));
}

} // namespace wire_number_pictures

QPixmap DrawWireNumberPicture(int32_t picture) {
    namespace pictures = wire_number_pictures;
    QPixmap pixmap(pictures::kWidth, pictures::kHeight);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    pictures::drawWire(painter);
    if (picture == kSeparateWires) {
        pictures::drawLabels(painter, pictures::kBranches, pictures::kBranches.size());
    } else {
        // The fourth label of kSingleWire is the one at the connection point, so a count of 3
        // leaves it out. An index other than 1 and 2 also ends up here with 3 labels.
        const size_t count = picture == kLabelsAtConnectionPoints ? 4 : 3;
        pictures::drawLabels(painter, pictures::kSingleWire, count);
    }
    return pixmap;
}

} // namespace output
