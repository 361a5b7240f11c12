// How the class picker draws its list lines: headings and class lines in
// their colours, 32 pixels high, with the line's icon merge-painted
// (NOT source OR destination) on a selected line.
#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>

namespace symbols {

// The item data roles of a picker line: the class number (0 for a heading)
// and the icon's number (0 for none).
inline constexpr int kClassRole = Qt::UserRole;
inline constexpr int kPictureRole = Qt::UserRole + 1;
inline constexpr int32_t kClassLineHeight = 32;
// Where a line's icon sits and how far its text moves when it has one.
inline constexpr int32_t kIconLeft = 25;
inline constexpr int32_t kIconTop = 1;
inline constexpr int32_t kIconTextShift = 60;

// The icon as the merge-paint raster operation leaves it on a background of
// one colour: each pixel NOT source OR the background.
QImage MergePaintedIcon(const QPixmap& icon, const QColor& background);

class ClassLineDelegate : public QStyledItemDelegate {
public:
    // icons gives the picture of an icon number.
    explicit ClassLineDelegate(std::function<QPixmap(int32_t)> icons, QObject* parent)
        : QStyledItemDelegate(parent), m_icons(std::move(icons)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<QPixmap(int32_t)> m_icons;
};

} // namespace symbols
