// Format 4: Qt's HTML of a text written with its fields and pictures, and
// an HTML page read without reaching anything outside the page's folder.

#include "app/documents/formats/html_format.h"

#include "app/documents/text_control/document_errors.h"
#include "app/documents/formats/document_page_html.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/exchange/paragraph_spacing.h"
#include "app/documents/text_control/text_copy.h"
#include "app/documents/formats/text_formats.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace documents {
namespace html_format {
namespace {

// A text whose resources are never loaded by name: Qt would read style
// sheets, background pictures and picture files of any path or address.
class ClosedTextDocument final : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// The most bytes one picture file beside the page may have.
constexpr qint64 kMostPictureBytes = 32 * 1024 * 1024;

// The file a picture's name gives when it is a relative path that stays
// inside the folder, links resolved; none for any other name.
std::optional<QString> pictureFileIn(const QString& folder, const QString& name) {
    const QUrl url(name);
    if (!url.isRelative() || name.startsWith(u'/') || name.startsWith(u'\\') || url.path().isEmpty()) return std::nullopt;
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString file = QFileInfo(QDir(folder).filePath(url.path())).canonicalFilePath();
    if (root.isEmpty() || file.isEmpty() || !file.startsWith(root + u'/')) return std::nullopt;
    return file;
}

QImage pictureBeside(const QString& folder, const QString& name) {
    const std::optional<QString> file = pictureFileIn(folder, name);
    if (!file) return {};
    const DocumentFileBytes read = ReadDocumentFileBytes(*file, 0, kMostPictureBytes);
    return read.status.number == 0 ? QImage::fromData(read.bytes) : QImage();
}

// The body's font family and size are taken out of its style: Qt would give
// them to every character as its own, and the text would then keep that
// size whatever the document's zoom.
QString withoutBodyFont(QString page) {
    const QRegularExpression body(QStringLiteral("<body\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression font(QStringLiteral("font-(family|size)\\s*:[^;\"]*;?"),
                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch tag = body.match(page);
    if (!tag.hasMatch()) return page;
    return page.replace(tag.capturedStart(), tag.capturedLength(), tag.captured().remove(font));
}

// Text, in any encoding, holds no control characters but the line and page breaks and tabs.
bool holdsText(const QString& page) {
    return std::none_of(page.begin(), page.end(), [](QChar c) {
        return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\v' && c != u'\f' && c != u'\r';
    });
}

} // namespace
} // namespace html_format

using namespace html_format;

DocumentFileStatus WriteHtmlPage(const FormatSource& source, QByteArray& bytes) {
    const std::unique_ptr<QTextDocument> text = copyOfText(source.text);
    unzoomDefaultFont(*text, source.parts.zoom);
    DropParagraphSpacing(*text);
    bytes = DocumentPageHtml(*text).toUtf8();
    return {};
}

FormatRead ReadHtmlPage(const QByteArray& bytes, const QString& folder) {
    const std::optional<QString> page = TextOfUnmarkedBytes(bytes);
    if (!page) return {DocumentStatusOf(kDocumentDamagedFile), nullptr, {}};
    if (!holdsText(*page)) return {DocumentStatusOf(kDocumentNotText), nullptr, {}};
    auto text = std::make_unique<ClosedTextDocument>();
    text->setHtml(withoutBodyFont(*page));
    DropParagraphsAddedAfterFrames(*text);
    TakeOffLinkLook(*text);
    SettlePagePictures(*text, [&folder](const QString& name) { return pictureBeside(folder, name); });
    return {DocumentStatusOf(0), std::move(text), {}};
}

} // namespace documents
