// Drawing the entries of the font list.

#include "app/forms/editing/font_list_item.h"

#include "app/base/fonts.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/standard_colors.h"
#include "app/forms/editing/drawing_option_pictures.h"

#include <QPainter>

namespace {

constexpr int kMarkLeft = 5;
constexpr int kMarkTop = 1;
constexpr int kNameLeft = 25;
constexpr int kEntryHeight = 22;
constexpr int32_t kSelectionColour = 1;

// An index of 0 counts as not found, just like a negative one, so the entry at position 0 of
// FontList never gets the mark.
bool isTrueType(const QString& name) {
    const int32_t index = shell::FindFontIndex(name);
    return index > 0 && shell::Program().fonts.FontList[static_cast<size_t>(index)].trueType != 0;
}

} // namespace

// Paints in layers: ground, mark, name, focus frame. The ground must come first because the mark
// of a selected entry is combined with the pixels already there.
void FontListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    if (!index.isValid()) return;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const QRect item = option.rect;
    painter->save();
    painter->fillRect(item, selected ? shell::QtColour(shell::QBColor(kSelectionColour))
                                     : option.palette.color(QPalette::Base));
    const QString name = index.data(Qt::DisplayRole).toString();
    if (isTrueType(name)) {
        // The mark's white ground vanishes on the selection colour when ANDed.
        if (selected) painter->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter->drawPixmap(item.topLeft() + QPoint(kMarkLeft, kMarkTop), drawing_options::TrueTypeMark());
        // Back to normal drawing before the name, which would otherwise be ANDed with the ground
        // as well.
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::black));
    painter->drawText(item.adjusted(kNameLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
    if ((option.state & QStyle::State_HasFocus) != 0) {
        // The outline of a one pixel pen falls one pixel beyond the rectangle at the right and
        // bottom, so the rectangle is shrunk by one to keep the dots inside the entry.
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->drawRect(item.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

// Adds the 25 pixels by which paint shifts the name, so that long names are not cut off. The
// height is fixed at 22, whatever the font.
QSize FontListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width() + kNameLeft, kEntryHeight);
}
