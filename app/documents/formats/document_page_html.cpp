// One part of a document as an HTML page: links to what other programs
// follow and pictures as data URLs; and the own format's earlier pages read
// back, their fields from their links' targets, without Qt's link look and
// without fetching anything from outside.

#include "app/documents/formats/document_page_html.h"

#include "app/documents/links/link_exchange.h"
#include "app/documents/links/marked_fields.h"
#include "app/documents/text_control/text_copy.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace documents {
namespace document_page_html {
namespace {

constexpr auto kFieldScheme = "trfield:";
constexpr auto kDataUrl = "data:";

// Which look a field had of its own: Qt gives every link it reads its own
// colour and underline, which the reader takes off again where the field had none.
constexpr int kOwnColour = 1;
constexpr int kOwnUnderline = 2;

struct FieldTarget {
    FieldAttributes attributes;
    int look = 0;
};

// "trfield:" type "/" edit attribute "/" own look "/" the data, percent-encoded as UTF-8.
std::optional<FieldTarget> decodedTarget(const QString& target) {
    if (!target.startsWith(QLatin1String(kFieldScheme))) return std::nullopt;
    const QStringList pieces = target.mid(qsizetype(std::char_traits<char>::length(kFieldScheme))).split(u'/');
    if (pieces.size() != 4) return std::nullopt;
    const QString data = QString::fromUtf8(QByteArray::fromPercentEncoding(pieces[3].toLatin1()));
    return FieldTarget{{data, pieces[0].toInt(), pieces[1].toInt()}, pieces[2].toInt()};
}

struct Restyled {
    int start = 0;
    int end = 0;
    QTextCharFormat format;
};

void writeFieldTargets(QTextDocument& copy) {
    QTextCursor cursor(&copy);
    for (const MarkedField& field : MarkedFields(copy)) {
        const QString href = LinkTargetOfField(field.attributes);
        if (href.isEmpty()) {
            DeleteMarkedField(copy, field.id);
            continue;
        }
        cursor.setPosition(field.start);
        cursor.setPosition(field.start + field.length, QTextCursor::KeepAnchor);
        QTextCharFormat target;
        target.setAnchor(true);
        target.setAnchorHref(href);
        cursor.mergeCharFormat(target);
    }
}

bool isInsideName(const QString& name) {
    return name.startsWith(QLatin1String(kDataUrl)) || name.startsWith(u':') || name.startsWith(QLatin1String("qrc:"));
}

QString dataUrlOf(const QImage& image) {
    return QString::fromLatin1(kDataUrl) + "image/png;base64," + QString::fromLatin1(PngOf(image).toBase64());
}

struct Picture {
    int32_t position = 0;
    QTextImageFormat format;
};

std::vector<Picture> picturesOf(const QTextDocument& document) {
    std::vector<Picture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            for (int i = 0; i < it.fragment().length(); ++i) {
                pictures.push_back({it.fragment().position() + i, format.toImageFormat()});
            }
        }
    }
    return pictures;
}

void renamePicture(QTextDocument& document, const Picture& picture, const QString& name) {
    QTextImageFormat renamed = picture.format;
    renamed.setName(name);
    QTextCursor cursor(&document);
    cursor.setPosition(picture.position);
    cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
    cursor.setCharFormat(renamed);
}

// Every picture the original shows goes into the copy as a data URL.
void embedPictures(QTextDocument& copy, const QTextDocument& original) {
    for (const Picture& picture : picturesOf(copy)) {
        if (isInsideName(picture.format.name())) continue;
        const QImage image = ImageOfResource(original.resource(QTextDocument::ImageResource, QUrl(picture.format.name())));
        if (!image.isNull()) renamePicture(copy, picture, dataUrlOf(image));
    }
}

// Qt writes a table's margins and padding only once it has read them: they
// are set from the start, so that a file read back is written the same.
void settleTables(QTextFrame& frame) {
    for (QTextFrame* child : frame.childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setTopMargin(format.topMargin());
            format.setBottomMargin(format.bottomMargin());
            format.setLeftMargin(format.leftMargin());
            format.setRightMargin(format.rightMargin());
            format.setCellPadding(format.cellPadding());
            table->setFormat(format);
        }
        settleTables(*child);
    }
}

// Qt's HTML writer leaves out an empty paragraph right after a table or
// frame, and its reader adds one after a table whose last cell ends in text:
// a paragraph vanished or came in on each save. The page's paragraphs are
// kept as they are: the writer is given one more to leave out, and the
// paragraph the reader adds is taken away (DropParagraphsAddedAfterFrames).

void forEachFrame(QTextFrame& frame, const std::function<void(QTextFrame&)>& visit) {
    for (QTextFrame* child : frame.childFrames()) {
        visit(*child);
        forEachFrame(*child, visit);
    }
}

// Innermost first, from the end: a change after one frame moves none of those before it.
std::vector<QTextFrame*> framesFromTheEnd(QTextDocument& document) {
    std::vector<QTextFrame*> frames;
    forEachFrame(*document.rootFrame(), [&frames](QTextFrame& frame) { frames.push_back(&frame); });
    std::reverse(frames.begin(), frames.end());
    return frames;
}

QTextBlock blockAfter(const QTextFrame& frame) { return frame.document()->findBlock(frame.lastPosition() + 1); }

// An empty paragraph after the frame that more follows in its cell or frame
// (the last one there always stands after a frame, and both keep it).
bool isEmptyBeforeMore(const QTextFrame& frame, const QTextBlock& block) {
    const QTextFrame* parent = frame.parentFrame();
    int end = parent->lastPosition();
    if (const auto* table = qobject_cast<const QTextTable*>(parent)) end = table->cellAt(block.position()).lastPosition();
    return block.length() == 1 && block.position() + block.length() - 1 < end;
}

void keepParagraphsAfterFrames(QTextDocument& copy) {
    for (QTextFrame* frame : framesFromTheEnd(copy)) {
        const QTextBlock after = blockAfter(*frame);
        if (!isEmptyBeforeMore(*frame, after)) continue;
        QTextCursor cursor(&copy);
        cursor.setPosition(after.position());
        cursor.insertBlock(after.blockFormat(), after.charFormat());
    }
}

} // namespace
} // namespace document_page_html

using namespace document_page_html;

QByteArray PngOf(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return png;
}

QImage ImageOfResource(const QVariant& resource) {
    if (resource.canConvert<QImage>()) return resource.value<QImage>();
    if (resource.canConvert<QPixmap>()) return resource.value<QPixmap>().toImage();
    return QImage::fromData(resource.toByteArray());
}

std::optional<FieldAttributes> FieldOfLink(const QTextCharFormat& link) {
    if (const std::optional<FieldTarget> field = decodedTarget(link.anchorHref())) return field->attributes;
    if (link.anchorHref().isEmpty()) return std::nullopt;
    return FieldAttributes{LinkDataOfTarget(link.anchorHref()), kLinkFieldType, 0};
}

QString DocumentPageHtml(const QTextDocument& document) {
    const std::unique_ptr<QTextDocument> copy = copyOfText(document);
    settleTables(*copy->rootFrame());
    keepParagraphsAfterFrames(*copy);
    writeFieldTargets(*copy);
    embedPictures(*copy, document);
    return copy->toHtml();
}

void DropParagraphsAddedAfterFrames(QTextDocument& document) {
    for (QTextFrame* frame : framesFromTheEnd(document)) {
        const QTextBlock after = blockAfter(*frame);
        if (!isEmptyBeforeMore(*frame, after) || !after.blockFormat().properties().isEmpty()) continue;
        QTextCursor cursor(&document);
        cursor.setPosition(after.position());
        cursor.deleteChar();
    }
}

// The changes are gathered first: a changed fragment may merge with its neighbour.
void TakeOffLinkLook(QTextDocument& document) {
    std::vector<Restyled> changes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QTextCharFormat format = it.fragment().charFormat();
            const std::optional<FieldTarget> field = decodedTarget(format.anchorHref());
            if (!field) continue;
            if ((field->look & kOwnColour) == 0) format.clearProperty(QTextFormat::ForegroundBrush);
            if ((field->look & kOwnUnderline) == 0) {
                format.clearProperty(QTextFormat::TextUnderlineStyle);
                format.clearProperty(QTextFormat::FontUnderline);
            }
            changes.push_back({it.fragment().position(), it.fragment().position() + it.fragment().length(), format});
        }
    }
    QTextCursor cursor(&document);
    for (const Restyled& change : changes) {
        cursor.setPosition(change.start);
        cursor.setPosition(change.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
}

void SettlePagePictures(QTextDocument& document, const std::function<QImage(const QString& name)>& outside) {
    for (const Picture& picture : picturesOf(document)) {
        const QString name = picture.format.name();
        if (name.startsWith(u':') || name.startsWith(QLatin1String("qrc:"))) continue;
        QImage image;
        if (name.startsWith(QLatin1String(kDataUrl))) {
            image = QImage::fromData(QByteArray::fromBase64(name.section(u',', 1).toLatin1()));
        } else {
            image = outside(name);
        }
        if (image.isNull()) {
            image = QImage(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        }
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
}

void SetDocumentPageHtml(QTextDocument& document, const QString& page) {
    document.setHtml(page);
    DropParagraphsAddedAfterFrames(document);
    TakeOffLinkLook(document);
    AdoptLinks(document, FieldOfLink);
    SettlePagePictures(document, [](const QString&) { return QImage(); });
    document.clearUndoRedoStacks();
}

} // namespace documents
