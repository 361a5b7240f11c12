// Pictures of a document text control: a picture file inserted at a text
// position, floating or in its line, and the selected picture read and changed.

#include "app/documents/text_control/document_errors.h"
#include "app/documents/formats/document_formats.h"
#include "app/documents/formats/document_page_html.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/documents_window_port.h"
#include "app/documents/pictures/picture_placement.h"

#include "app/base/twips.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>

namespace documents {
namespace text_images {

// What Qt keeps of a picture is its size and float; the rest of its spec is
// kept in properties of its own (lost in an HTML file, which has no room for them).
constexpr int kAlignmentProperty = QTextFormat::UserProperty + 21;
constexpr int kWrapModeProperty = QTextFormat::UserProperty + 22;
constexpr int kXProperty = QTextFormat::UserProperty + 23;
constexpr int kYProperty = QTextFormat::UserProperty + 24;
constexpr int kKeepProportionsProperty = QTextFormat::UserProperty + 29;
constexpr std::array<int32_t ImageSpec::*, 4> kDistances = {&ImageSpec::leftDistance, &ImageSpec::topDistance,
                                                            &ImageSpec::rightDistance, &ImageSpec::bottomDistance};
constexpr double kScreenDotsPerMetre = 96 / 0.0254;
constexpr int kJpegQuality = 85;

struct PictureFile {
    QImage image;
    QByteArray format;  // "png", "jpeg", ...
    QByteArray bytes;
};

std::optional<PictureFile> decoded(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    PictureFile picture{reader.read(), format, bytes};
    if (picture.image.isNull()) return std::nullopt;
    return picture;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, QByteArrayLiteral("jpeg") == format ? kJpegQuality : -1);
    return bytes;
}

// The picture is named by its data in the saving mode's form, so that a file
// of the document keeps exactly those bytes.
QString dataName(const PictureFile& picture, int32_t saveMode) {
    QByteArray format = picture.format;
    QByteArray bytes = picture.bytes;
    if (saveMode != kImageOwnBytes) {
        format = saveMode == kImageCompressed ? QByteArrayLiteral("jpeg") : QByteArrayLiteral("png");
        bytes = encoded(picture.image, format.constData());
    }
    return QStringLiteral("data:image/%1;base64,%2").arg(QString::fromLatin1(format), QString::fromLatin1(bytes.toBase64()));
}

// The picture's own size in screen pixels: by its resolution, else one pixel a pixel.
QSizeF ownSize(const QImage& image) {
    const auto along = [](int pixels, int dotsPerMetre) {
        return dotsPerMetre > 0 ? pixels * kScreenDotsPerMetre / dotsPerMetre : double(pixels);
    };
    return {along(image.width(), image.dotsPerMeterX()), along(image.height(), image.dotsPerMeterY())};
}

QSizeF scaled(const QSizeF& size, const ImageSpec& spec) {
    return {size.width() * spec.scaleX / 100, size.height() * spec.scaleY / 100};
}

// In whole pixels: a resolution of 96 dots per inch is stored as a whole number of dots per metre.
QSizeF wholePixels(const QSizeF& size) { return {std::max(1.0, std::round(size.width())), std::max(1.0, std::round(size.height()))}; }

QSizeF sizeByMode(const QImage& image, const ImageSpec& spec, int32_t sizeMode, double textWidth) {
    switch (sizeMode) {
    case kImagePixels: return QSizeF(image.size());
    case kImageOwnSize: return ownSize(image);
    case kImageFitted: {
        const QSizeF size = scaled(ownSize(image), spec);
        return size.width() > textWidth && textWidth > 0 ? size * (textWidth / size.width()) : size;
    }
    default: return scaled(ownSize(image), spec);
    }
}

bool isValid(const ImageSpec& spec) {
    return spec.scaleX > 0 && spec.scaleY > 0 && spec.leftDistance >= 0 && spec.topDistance >= 0 &&
           spec.rightDistance >= 0 && spec.bottomDistance >= 0;
}

void keepSpec(QTextImageFormat& format, const ImageSpec& spec) {
    format.setProperty(kAlignmentProperty, spec.alignment);
    format.setProperty(kWrapModeProperty, spec.wrapMode);
    format.setProperty(kXProperty, spec.x);
    format.setProperty(kYProperty, spec.y);
    for (size_t side = 0; side < kDistances.size(); ++side) {
        format.setProperty(kPictureDistanceProperties[side], spec.*kDistances[side]);
    }
}

int32_t keptOr(const QTextFormat& format, int property, int32_t fallback) {
    return format.hasProperty(property) ? format.intProperty(property) : fallback;
}

QImage pictureOf(const QTextDocument& document, const QTextImageFormat& format) {
    return ImageOfResource(document.resource(QTextDocument::ImageResource, QUrl(format.name())));
}

// Alignment and wrap as far as Qt's float tells them, the kept ones where it cannot.
void readPlacement(ImageSpec& spec, const QTextImageFormat& format, QTextFrameFormat::Position placement) {
    const ImageSpec defaults;
    const int32_t alignment = keptOr(format, kAlignmentProperty, defaults.alignment);
    const int32_t wrapMode = keptOr(format, kWrapModeProperty, defaults.wrapMode);
    if (placement == QTextFrameFormat::InFlow) {
        spec.wrapMode = kAboveAndBelowWrap;
        spec.alignment = alignment;
        return;
    }
    spec.wrapMode = wrapMode == kAboveAndBelowWrap ? defaults.wrapMode : wrapMode;
    if (placement == QTextFrameFormat::FloatRight) {
        spec.alignment = kRightAlignment;
    } else {
        spec.alignment = alignment == kRightAlignment ? defaults.alignment : alignment;
    }
}

ImageSpec specOf(const QTextDocument& document, int position, const QTextImageFormat& format, bool keepProportions) {
    ImageSpec spec;
    spec.keepProportions = keptOr(format, kKeepProportionsProperty, keepProportions) != 0;
    spec.position = position;
    readPlacement(spec, format, PlacementOfPicture(document, format));
    spec.x = keptOr(format, kXProperty, 0);
    spec.y = keptOr(format, kYProperty, 0);
    const QSizeF own = ownSize(pictureOf(document, format));
    if (own.width() > 0 && format.hasProperty(QTextFormat::ImageWidth)) {
        spec.scaleX = int32_t(std::lround(format.width() * 100 / own.width()));
    }
    if (own.height() > 0 && format.hasProperty(QTextFormat::ImageHeight)) {
        spec.scaleY = int32_t(std::lround(format.height() * 100 / own.height()));
    }
    for (size_t side = 0; side < kDistances.size(); ++side) {
        spec.*kDistances[side] = keptOr(format, kPictureDistanceProperties[side], spec.*kDistances[side]);
    }
    return spec;
}

// The selection when it is exactly one picture: its first position.
std::optional<int> selectedPicture(const QTextCursor& cursor) {
    if (cursor.selectionEnd() - cursor.selectionStart() != 1) return std::nullopt;
    if (!PictureFormatAt(*cursor.document(), cursor.selectionStart()).isValid()) return std::nullopt;
    return cursor.selectionStart();
}

void placePicture(QTextCursor& cursor, const QTextImageFormat& format, const ImageSpec& spec) {
    cursor.insertImage(format, PlacementOf(spec.alignment, spec.wrapMode));
}

// A picture with a frame of its own is changed in place, its frame floating
// it anew: one put in again in its place would leave Qt's layout keeping
// room for the one it replaced beside its float. One without a frame (an
// HTML file's picture in its line) is put in again with one.
void changePicture(QTextCursor& cursor, QTextImageFormat format, const ImageSpec& spec) {
    QTextDocument& text = *cursor.document();
    auto* frame = qobject_cast<QTextFrame*>(text.objectForFormat(format));
    if (frame == nullptr) {
        format.clearProperty(QTextFormat::ObjectIndex);
        return placePicture(cursor, format, spec);
    }
    cursor.setCharFormat(format);
    QTextFrameFormat placement = frame->frameFormat();
    placement.setPosition(PlacementOf(spec.alignment, spec.wrapMode));
    frame->setFrameFormat(placement);
}

} // namespace text_images

using namespace text_images;

DocumentFileStatus DocumentTextControl::InsertImageFile(const QString& path, const ImageSpec& spec) {
    if (!isValid(spec) || spec.position < -1 || spec.position >= document()->characterCount()) {
        return DocumentStatusOf(kDocumentIllegalCall);
    }
    const DocumentFileBytes file = ReadDocumentFileBytes(path, 0, kMostDocumentFileBytes);
    if (file.status.number != 0) return file.status;
    const std::optional<PictureFile> picture = decoded(file.bytes);
    if (!picture) return DocumentStatusOf(kDocumentBadPicture);
    const SectionPage page = SectionPageOf(CurrentSection());
    const double textWidth = double(page.width - page.leftMargin - page.rightMargin) / shell::TwipsPerPixel;
    const QSizeF size = wholePixels(sizeByMode(picture->image, spec, m_imageSizeMode, textWidth));
    QTextImageFormat format;
    format.setName(dataName(*picture, m_imageSaveMode));
    format.setWidth(size.width());
    format.setHeight(size.height());
    keepSpec(format, spec);
    document()->addResource(QTextDocument::ImageResource, QUrl(format.name()), picture->image);
    QTextCursor cursor = textCursor();
    if (spec.position >= 0) cursor.setPosition(spec.position);
    placePicture(cursor, format, spec);
    setTextCursor(cursor);
    // The caret moved with the text: the control reports no move.
    keepTypingInTheTextsFormat();
    return DocumentStatusOf(0);
}

std::optional<ImageSpec> DocumentTextControl::ImageAtCaret() const {
    const std::optional<int> position = selectedPicture(textCursor());
    if (!position) return std::nullopt;
    return specOf(*document(), *position, PictureFormatAt(*document(), *position), m_keepImageProportions);
}

void DocumentTextControl::SetImageAtCaret(const ImageSpec& spec) {
    const std::optional<int> position = selectedPicture(textCursor());
    if (!position) return;
    if (!isValid(spec)) return RaiseError(kDocumentIllegalCall);
    QTextImageFormat format = PictureFormatAt(*document(), *position);
    const QSizeF own = ownSize(pictureOf(*document(), format));
    const QSizeF size = wholePixels(scaled(own, spec));
    format.setWidth(size.width());
    format.setHeight(size.height());
    keepSpec(format, spec);
    format.setProperty(kKeepProportionsProperty, int(spec.keepProportions));
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    changePicture(cursor, format, spec);
    cursor.endEditBlock();
    cursor.setPosition(*position);
    cursor.setPosition(*position + 1, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void DocumentTextControl::ShowImageDialog() { showDialog(&DocumentsWindowPort::ShowImageDialog); }

} // namespace documents
