// Format 3: the main text's HTML page with one element after the body tag
// that holds the check value, the view, the sections and the header and
// footer parts; fields ride in their links' targets, pictures as data URLs.

#include "app/documents/document_html.h"

#include "app/documents/document_errors.h"
#include "app/documents/marked_fields.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"

#include <QBuffer>
#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <climits>
#include <memory>
#include <string>

namespace documents {
namespace document_html {
namespace {

namespace kernel = platform::kernel;

// The element the reader takes out before Qt sees the page; its check value
// is a hash of the whole file written with an empty check.
constexpr auto kFileElement = "trellisande-document";
constexpr auto kFieldScheme = "trfield:";
constexpr auto kDataUrl = "data:";

DocumentFileStatus statusOf(int32_t number) {
    if (number == 0) return {};
    return {number, DocumentErrorText(number)};
}

// --- fields and pictures in a copy of a part ---------------------------------

// Which look a field had of its own: Qt gives every link it reads its own
// colour and underline, which the reader takes off again where the field had none.
constexpr int kOwnColour = 1;
constexpr int kOwnUnderline = 2;

int ownLook(const QTextCharFormat& format) {
    const bool underline = format.hasProperty(QTextFormat::TextUnderlineStyle) ||
                           format.hasProperty(QTextFormat::FontUnderline);
    return (format.hasProperty(QTextFormat::ForegroundBrush) ? kOwnColour : 0) | (underline ? kOwnUnderline : 0);
}

// "trfield:" type "/" edit attribute "/" own look "/" the data, percent-encoded as UTF-8.
QString encodedTarget(const FieldAttributes& attributes, int look) {
    return QString::fromLatin1(kFieldScheme) + QString::number(attributes.type) + u'/' +
           QString::number(attributes.editAttribute) + u'/' + QString::number(look) + u'/' +
           QString::fromLatin1(QUrl::toPercentEncoding(attributes.data));
}

struct FieldTarget {
    FieldAttributes attributes;
    int look = 0;
};

std::optional<FieldTarget> decodedTarget(const QString& target) {
    if (!target.startsWith(QLatin1String(kFieldScheme))) return std::nullopt;
    const QStringList pieces = target.mid(qsizetype(std::char_traits<char>::length(kFieldScheme))).split(u'/');
    if (pieces.size() != 4) return std::nullopt;
    const QString data = QString::fromUtf8(QByteArray::fromPercentEncoding(pieces[3].toLatin1()));
    return FieldTarget{{data, pieces[0].toInt(), pieces[1].toInt()}, pieces[2].toInt()};
}

// A field's target gives its attributes; a plain link's target is a hyperlink's data.
std::optional<FieldAttributes> fieldOfLink(const QTextCharFormat& link) {
    if (const std::optional<FieldTarget> field = decodedTarget(link.anchorHref())) return field->attributes;
    if (link.anchorHref().isEmpty()) return std::nullopt;
    return FieldAttributes{link.anchorHref(), kLinkFieldType, 0};
}

// Takes Qt's link look off the fields whose own look did not have it.
void takeOffLinkLook(QTextDocument& document) {
    QTextCursor cursor(&document);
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
            cursor.setPosition(it.fragment().position());
            cursor.setPosition(it.fragment().position() + it.fragment().length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

// The format of the character at the position.
QTextCharFormat formatAt(QTextDocument& document, int32_t position) {
    QTextCursor cursor(&document);
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

void writeFieldTargets(QTextDocument& copy) {
    QTextCursor cursor(&copy);
    for (const MarkedField& field : MarkedFields(copy)) {
        cursor.setPosition(field.start);
        cursor.setPosition(field.start + field.length, QTextCursor::KeepAnchor);
        QTextCharFormat target;
        target.setAnchor(true);
        target.setAnchorHref(encodedTarget(field.attributes, ownLook(formatAt(copy, field.start))));
        cursor.mergeCharFormat(target);
    }
}

bool isInsideName(const QString& name) {
    return name.startsWith(QLatin1String(kDataUrl)) || name.startsWith(u':') || name.startsWith(QLatin1String("qrc:"));
}

QImage imageOf(const QVariant& resource) {
    if (resource.canConvert<QImage>()) return resource.value<QImage>();
    if (resource.canConvert<QPixmap>()) return resource.value<QPixmap>().toImage();
    return QImage::fromData(resource.toByteArray());
}

QString dataUrlOf(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(kDataUrl) + "image/png;base64," + QString::fromLatin1(png.toBase64());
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
        const QImage image = imageOf(original.resource(QTextDocument::ImageResource, QUrl(picture.format.name())));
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

QString pageOf(const QTextDocument& document) {
    const std::unique_ptr<QTextDocument> copy(document.clone());
    settleTables(*copy->rootFrame());
    writeFieldTargets(*copy);
    embedPictures(*copy, document);
    return copy->toHtml();
}

// Pictures named by data URLs are decoded now; any other name outside Qt's
// resources, and a picture that does not decode, gets an empty one: Qt loads
// a picture file by its name whenever the document holds no picture for it.
void settlePictures(QTextDocument& document) {
    for (const Picture& picture : picturesOf(document)) {
        const QString name = picture.format.name();
        if (name.startsWith(u':') || name.startsWith(QLatin1String("qrc:"))) continue;
        QImage image;
        if (name.startsWith(QLatin1String(kDataUrl))) {
            image = QImage::fromData(QByteArray::fromBase64(name.section(u',', 1).toLatin1()));
        }
        if (image.isNull()) {
            image = QImage(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        }
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
}

void applyPage(QTextDocument& document, const QString& page) {
    document.setHtml(page);
    takeOffLinkLook(document);
    AdoptLinks(document, fieldOfLink);
    settlePictures(document);
    document.clearUndoRedoStacks();
}

// --- the element ---------------------------------------------------------------

QString attribute(const char* name, int32_t value) {
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name)).arg(value);
}

QString sectionElement(const DocumentSection& section) {
    const SectionPage& p = section.page;
    return "<section" + attribute("start", section.start) + attribute("width", p.width) +
           attribute("height", p.height) + attribute("orientation", p.orientation) +
           attribute("left", p.leftMargin) + attribute("right", p.rightMargin) + attribute("top", p.topMargin) +
           attribute("bottom", p.bottomMargin) + "></section>\n";
}

QString partElement(int32_t code, const QString& page) {
    return "<part" + attribute("code", code) + ">" + QString::fromLatin1(page.toUtf8().toBase64()) + "</part>\n";
}

QString fileElement(const DocumentParts& parts, const QString& check) {
    QString element = QStringLiteral("<%1 check=\"%2\"").arg(QLatin1String(kFileElement), check) +
                      attribute("set", parts.headerFooterSet()) + attribute("header", parts.headerDistance) +
                      attribute("footer", parts.footerDistance) + attribute("view", parts.viewMode) +
                      attribute("zoom", parts.zoom) + ">\n";
    for (const DocumentSection& section : parts.sections) element += sectionElement(section);
    for (const int32_t code : kHeaderFooterParts) {
        if (const QTextDocument* part = parts.part(code)) element += partElement(code, pageOf(*part));
    }
    return element + "</" + kFileElement + ">\n";
}

QString checkOf(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

// The main page with the element after its body tag, checked.
QString fileText(const DocumentParts& parts) {
    QString page = pageOf(parts.mainText());
    const qsizetype body = page.indexOf(QLatin1String("<body"));
    const qsizetype afterBody = body < 0 ? 0 : page.indexOf(u'>', body) + 1;
    const QString unchecked = page.left(afterBody) + fileElement(parts, QString()) + page.mid(afterBody);
    return page.left(afterBody) + fileElement(parts, checkOf(unchecked)) + page.mid(afterBody);
}

// --- reading the element back ------------------------------------------------

using Attributes = std::map<QString, QString>;

Attributes attributesIn(const QString& tag) {
    static const QRegularExpression pair(QStringLiteral("([a-z]+)=\"([^\"]*)\""));
    Attributes found;
    for (auto it = pair.globalMatch(tag); it.hasNext();) {
        const auto match = it.next();
        found[match.captured(1)] = match.captured(2);
    }
    return found;
}

// A number of the element within its limits; none for anything else.
std::optional<int32_t> numberIn(const Attributes& attributes, const char* name, int32_t low, int32_t high) {
    const auto found = attributes.find(QLatin1String(name));
    if (found == attributes.end()) return std::nullopt;
    bool ok = false;
    const int value = found->second.toInt(&ok);
    if (!ok || value < low || value > high) return std::nullopt;
    return value;
}

constexpr int32_t kMostTwips = 1440 * 200;

std::optional<DocumentSection> sectionIn(const QString& tag) {
    const Attributes a = attributesIn(tag);
    const auto start = numberIn(a, "start", 0, INT32_MAX);
    const auto width = numberIn(a, "width", 1, kMostTwips), height = numberIn(a, "height", 1, kMostTwips);
    const auto orientation = numberIn(a, "orientation", 0, 1);
    const auto left = numberIn(a, "left", 0, kMostTwips), right = numberIn(a, "right", 0, kMostTwips);
    const auto top = numberIn(a, "top", 0, kMostTwips), bottom = numberIn(a, "bottom", 0, kMostTwips);
    if (!start || !width || !height || !orientation || !left || !right || !top || !bottom) return std::nullopt;
    return DocumentSection{*start, {*width, *height, *orientation, *left, *right, *top, *bottom}};
}

bool readSections(const QString& element, DocumentFileContent& content) {
    static const QRegularExpression tag(QStringLiteral("<section [^>]*>"));
    for (auto it = tag.globalMatch(element); it.hasNext();) {
        const std::optional<DocumentSection> section = sectionIn(it.next().captured());
        if (!section) return false;
        if (!content.sections.empty() && section->start <= content.sections.back().start) return false;
        content.sections.push_back(*section);
    }
    return !content.sections.empty() && content.sections.front().start == 0;
}

bool readParts(const QString& element, DocumentFileContent& content) {
    static const QRegularExpression tag(QStringLiteral("<part ([^>]*)>([^<]*)</part>"));
    for (auto it = tag.globalMatch(element); it.hasNext();) {
        const auto match = it.next();
        const auto code = numberIn(attributesIn(match.captured(1)), "code", 1, kAllHeaderFooterParts);
        const auto page = QByteArray::fromBase64Encoding(match.captured(2).toLatin1(),
                                                         QByteArray::AbortOnBase64DecodingErrors);
        if (!code || (*code & content.headerFooterSet) != *code || !page) return false;
        content.headerFooterParts[*code] = QString::fromUtf8(*page);
    }
    return true;
}

bool readElement(const QString& element, DocumentFileContent& content) {
    const Attributes a = attributesIn(element.left(element.indexOf(u'>')));
    const auto set = numberIn(a, "set", 0, kAllHeaderFooterParts);
    const auto header = numberIn(a, "header", 0, kMostTwips), footer = numberIn(a, "footer", 0, kMostTwips);
    const auto view = numberIn(a, "view", 0, 3), zoom = numberIn(a, "zoom", 1, 10000);
    if (!set || !header || !footer || !view || !zoom) return false;
    content.headerFooterSet = *set;
    content.headerDistance = *header;
    content.footerDistance = *footer;
    content.viewMode = *view;
    content.zoom = *zoom;
    return readSections(element, content) && readParts(element, content);
}

// The content of the file's text; an earlier writer's page is the main text.
std::optional<DocumentFileContent> contentOf(const QString& text) {
    DocumentFileContent content;
    const QString opening = QLatin1Char('<') + QLatin1String(kFileElement) + QLatin1Char(' ');
    const qsizetype start = text.indexOf(opening);
    if (start < 0) {
        content.mainText = text;
        content.sections.emplace_back();
        return content;
    }
    const QString closing = QLatin1String("</") + QLatin1String(kFileElement) + QLatin1String(">\n");
    const qsizetype end = text.indexOf(closing, start);
    if (end < 0) return std::nullopt;
    const QString element = text.mid(start, end + closing.size() - start);
    static const QRegularExpression check(QStringLiteral("check=\"([0-9a-f]{16})\""));
    const auto written = check.match(element);
    if (!written.hasMatch()) return std::nullopt;
    const QString unchecked = text.left(start) + QString(element).replace(written.capturedStart(), written.capturedLength(),
                                                                           QStringLiteral("check=\"\"")) +
                              text.mid(end + closing.size());
    if (checkOf(unchecked) != written.captured(1) || !readElement(element, content)) return std::nullopt;
    content.mainText = text.left(start) + text.mid(end + closing.size());
    return content;
}

std::optional<QString> utf8Text(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

// Closes the file whatever happened; the first failure is the one reported.
int32_t closeAfter(kernel::FileHandle handle, int32_t number) {
    const int32_t closed = kernel::closeFile(handle);
    return number != 0 ? number : closed;
}

} // namespace
} // namespace document_html

using namespace document_html;

DocumentFileStatus WriteDocumentHtml(const DocumentParts& parts, const QString& path) {
    const QByteArray bytes = fileText(parts).toUtf8();
    return statusOf(kernel::replaceFileContents(QFile::encodeName(path).toStdString(), bytes.constData(), bytes.size()));
}

DocumentFileRead ReadDocumentHtmlFile(const QString& path) {
    kernel::FileHandle handle = 0;
    if (const int32_t opened = kernel::openFile(QFile::encodeName(path).toStdString(), kernel::FileMode::Read, handle)) {
        return {statusOf(opened), {}};
    }
    QByteArray bytes(static_cast<qsizetype>(kernel::fileLength(handle)), '\0');
    if (const int32_t read = closeAfter(handle, kernel::readFile(handle, bytes.data(), bytes.size()))) {
        return {statusOf(read), {}};
    }
    const std::optional<QString> text = utf8Text(bytes);
    std::optional<DocumentFileContent> content = text ? contentOf(*text) : std::nullopt;
    if (!content) return {statusOf(kDocumentDamagedFile), {}};
    return {statusOf(0), std::move(*content)};
}

void ApplyDocumentHtml(const DocumentFileContent& content, DocumentParts& parts) {
    parts.setHeaderFooterSet(content.headerFooterSet);
    applyPage(parts.mainText(), content.mainText);
    for (const int32_t code : kHeaderFooterParts) {
        QTextDocument* part = parts.part(code);
        const auto page = content.headerFooterParts.find(code);
        if (part != nullptr) applyPage(*part, page == content.headerFooterParts.end() ? QString() : page->second);
    }
    parts.headerDistance = content.headerDistance;
    parts.footerDistance = content.footerDistance;
    parts.sections = content.sections;
    parts.viewMode = content.viewMode;
    parts.zoom = content.zoom;
}

DocumentFileStatus ReadDocumentHtml(DocumentParts& parts, const QString& path) {
    const DocumentFileRead read = ReadDocumentHtmlFile(path);
    if (read.status.number == 0) ApplyDocumentHtml(read.content, parts);
    return read.status;
}

} // namespace documents
