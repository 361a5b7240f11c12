// Drawing the items of the font lists of the text styles.

#include "app/forms/projects/font_item_delegate.h"

#include "app/base/fonts.h"
#include "app/base/program_state.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace {

// Draws the rows of a font list: a background, a mark for TrueType fonts, the name and a focus
// frame. The delegate's paint takes the name from the model, looks it up in the program's font
// table and passes the result to DrawTextFontItem, which needs no model. sizeHint reserves the
// space that this drawing uses, so the two must change together.
constexpr int kMarkSide = 20;
constexpr int kMarkLeft = 5;
constexpr int kMarkTop = 1;
// Equals kMarkLeft + kMarkSide, 5 + 20, so the name starts where the mark ends.
constexpr int kNameLeft = 25;

bool isTrueTypeFont(const QString& name) {
    const int32_t entry = shell::FindFontIndex(name);
    const auto& list = shell::Program().fonts.FontList;
    // Entry 0 does not count as a font, and an index outside the list gives false, so such a name
    // is drawn without the mark.
    return entry > 0 && entry < static_cast<int32_t>(list.size()) && list[static_cast<size_t>(entry)].trueType == 1;
}

void drawLetterT(QPainter& painter, int left, int top, const QColor& colour) {
    painter.fillRect(left, top, 9, 2, colour);
    // The stem of 3 starts 3 pixels in, which centres it under the bar of 9.
    painter.fillRect(left + 3, top, 3, 11, colour);
}

} // namespace

QImage TrueTypeMark() {
    QImage mark(kMarkSide, kMarkSide, QImage::Format_RGB32);
    mark.fill(Qt::white);
    QPainter painter(&mark);
    drawLetterT(painter, 2, 3, QColor(128, 128, 128));
    drawLetterT(painter, 8, 7, QColor(0, 0, 0));
    return mark;
}

void DrawTextFontItem(QPainter& painter, const QStyleOptionViewItem& option, const QString& fontName, bool trueType) {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette system = QApplication::palette();
    const QColor background = selected ? system.color(QPalette::Button) : system.color(QPalette::Base);
    const QColor text = selected ? system.color(QPalette::HighlightedText) : QColor(Qt::black);
    const QRect item = option.rect;
    painter.save();
    painter.fillRect(item, background);
    if (trueType) {
        // A bitwise AND makes the mark's white vanish: 255 & 240 leaves a background value of 240,
        // while black stays 0. The normal mode must be back before the text is drawn.
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.drawImage(item.left() + kMarkLeft, item.top() + kMarkTop, TrueTypeMark());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter.setPen(text);
    painter.setFont(option.font);
    // The indent applies without a mark too, so all names line up.
    const QRect nameArea = item.adjusted(kNameLeft, 0, 0, 0);
    painter.drawText(nameArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fontName);
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter.setPen(QPen(text, 1, Qt::DotLine));
        // drawRect with a pen 1 pixel wide reaches one pixel past the rectangle's width and
        // height, so both are reduced to keep the frame inside the item.
        painter.drawRect(item.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

void TextFontItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QString name = index.data(Qt::DisplayRole).toString();
    DrawTextFontItem(*painter, option, name, isTrueTypeFont(name));
}

QSize TextFontItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize text = QStyledItemDelegate::sizeHint(option, index);
    // At least 20 + 2 * 1 = 22 pixels high: text 16 high gives 22, text 30 high gives 30.
    return {text.width() + kNameLeft, std::max(text.height(), kMarkSide + 2 * kMarkTop)};
}
