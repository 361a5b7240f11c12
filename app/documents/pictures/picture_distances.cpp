// A floating picture's distances from the text in Qt's layout: Qt's own
// picture drawing wrapped so that a float's box holds its room round it.

#include "app/documents/pictures/picture_distances.h"

#include "app/base/twips.h"
#include "app/documents/pictures/picture_placement.h"

#include <QAbstractTextDocumentLayout>
#include <QObject>
#include <QPainter>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrameFormat>
#include <QTextObjectInterface>
#include <array>
#include <cstdint>
#include <cstring>

namespace documents {
namespace {

// Qt's picture handler, asked for the picture's size and drawing, with the room added round them.
class RoomKeepingPictures final : public QObject, public QTextObjectInterface {
public:
    RoomKeepingPictures(QAbstractTextDocumentLayout& layout, QTextObjectInterface& pictures)
        : QObject(&layout), m_pictures(pictures) {}

    // The layout takes a handler only when this cast finds the interface,
    // which moc would write from Q_INTERFACES.
    void* qt_metacast(const char* name) override {
        if (name != nullptr && std::strcmp(name, qobject_interface_iid<QTextObjectInterface*>()) == 0) {
            return static_cast<QTextObjectInterface*>(this);
        }
        return QObject::qt_metacast(name);
    }

    QSizeF intrinsicSize(QTextDocument* text, int position, const QTextFormat& format) override {
        return m_pictures.intrinsicSize(text, position, format).grownBy(FloatingPictureRoom(*text, format));
    }

    void drawObject(QPainter* painter, const QRectF& box, QTextDocument* text, int position,
                    const QTextFormat& format) override {
        m_pictures.drawObject(painter, box.marginsRemoved(FloatingPictureRoom(*text, format)), text, position, format);
    }

private:
    QTextObjectInterface& m_pictures;
};

} // namespace

QMarginsF FloatingPictureRoom(const QTextDocument& text, const QTextFormat& format) {
    if (!format.isImageFormat()) return {};
    const QTextFrameFormat::Position placement = PlacementOfPicture(text, format.toImageFormat());
    if (placement == QTextFrameFormat::InFlow) return {};
    const std::array<int32_t, 4> distances = PictureDistances(format);
    const bool left = placement == QTextFrameFormat::FloatLeft;
    return {left ? 0.0 : shell::PixelsOfTwips(distances[0]), shell::PixelsOfTwips(distances[1]),
            left ? shell::PixelsOfTwips(distances[2]) : 0.0, shell::PixelsOfTwips(distances[3])};
}

void KeepFloatingPictureRooms(QTextDocument& text) {
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    QTextObjectInterface* pictures = layout->handlerForObject(QTextFormat::ImageObject);
    if (pictures == nullptr || dynamic_cast<RoomKeepingPictures*>(pictures) != nullptr) return;
    layout->registerHandler(QTextFormat::ImageObject, new RoomKeepingPictures(*layout, *pictures));
    // Pictures already laid out take their room too: the whole text is laid
    // out afresh, as Qt lays out a whole text, a piece at a time when asked
    // (or while events run), not all at once here.
    text.setPageSize(text.pageSize());
}

} // namespace documents
