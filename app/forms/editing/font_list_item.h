// The owner-drawn entries of the options window's font list: the name after
// the TrueType mark of a scalable font, in the selection's or the list's colours.
#pragma once

#include <QStyledItemDelegate>

class FontListItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // DrawFontListItem: draws one entry of the list.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
