// The items of the text-style windows' font lists: each font name drawn 25
// pixels from the left, after the TrueType mark when the font list marks the
// font as scalable.
#pragma once

#include <QImage>
#include <QStyledItemDelegate>

class QPainter;

// The 20 by 20 pixel TrueType mark: two overlapping letters T on white.
QImage TrueTypeMark();

// Draws one font-list item: the background and text colours by its
// selection, the mark, the name centred down the item, the focus frame.
void DrawTextFontItem(QPainter& painter, const QStyleOptionViewItem& option, const QString& fontName, bool trueType);

class TextFontItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
