// Format 3: the main text's page with one element after the body tag that
// holds the check value, the view, the sections and the header and footer parts.

#include "app/documents/document_html.h"

#include "app/base/local_path.h"
#include "app/documents/document_errors.h"
#include "app/documents/document_page_html.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>
#include <algorithm>
#include <climits>

namespace documents {
namespace document_html {
namespace {

namespace kernel = platform::kernel;

// The element the reader takes out before Qt sees the page; its check value
// is a hash of the whole file written with an empty check.
constexpr auto kFileElement = "trellisande-document";

DocumentFileStatus statusOf(int32_t number) { return DocumentStatusOf(number); }

// The leading space lets calls be chained straight after a tag name: "start" with 0 gives '
// start="0"'.
QString attribute(const char* name, int32_t value) {
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name)).arg(value);
}

QString sectionElement(const DocumentSection& section) {
    const SectionPage& p = section.page;
    // The attribute names must stay the same as those sectionIn asks for, since a section lacking
    // one of them is refused on reading.
    return "<section" + attribute("start", section.start) + attribute("width", p.width) +
           attribute("height", p.height) + attribute("orientation", p.orientation) +
           attribute("left", p.leftMargin) + attribute("right", p.rightMargin) + attribute("top", p.topMargin) +
           attribute("bottom", p.bottomMargin) + "></section>\n";
}

QString partElement(int32_t code, const QString& page) {
    // Base64 keeps "<" and quotes out of the part's text. The reader relies on this: it takes a
    // part's content up to the next "<", and a page stored as plain HTML would end it early.
    return "<part" + attribute("code", code) + ">" + QString::fromLatin1(page.toUtf8().toBase64()) + "</part>\n";
}

// The check is a parameter because the element is built twice, once with it empty for hashing and
// once with the result.
QString fileElement(const DocumentParts& parts, const QString& check) {
    QString element = QStringLiteral("<%1 check=\"%2\"").arg(QLatin1String(kFileElement), check) +
                      attribute("set", parts.headerFooterSet()) + attribute("header", parts.headerDistance) +
                      attribute("footer", parts.footerDistance) + attribute("view", parts.viewMode) +
                      attribute("zoom", parts.zoom) + ">\n";
    for (const DocumentSection& section : parts.sections) element += sectionElement(section);
    for (const int32_t code : kHeaderFooterParts) {
        // A code without a part writes nothing; on reading, a part the set names but the file
        // lacks becomes empty.
        if (const QTextDocument* part = parts.part(code)) element += partElement(code, DocumentPageHtml(*part));
    }
    return element + "</" + kFileElement + ">\n";
}

QString checkOf(const QString& text) {
    // Keeps the first 16 hex digits, 64 bits, of the SHA-256 hash. The pattern in contentOf
    // expects exactly this length in lower case.
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

// The main page with the element after its body tag, checked.
QString fileText(const DocumentParts& parts) {
    QString page = DocumentPageHtml(parts.mainText());
    const qsizetype body = page.indexOf(QLatin1String("<body"));
    // The position just past the tag's ">": a six-character "<body>" at 40 gives 46. Without a
    // body tag it is 0 and the element goes to the front of the page.
    const qsizetype afterBody = body < 0 ? 0 : page.indexOf(u'>', body) + 1;
    // The hash covers the page with the element already in place, so a change to the main text, a
    // number or a part alters it.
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
        // When a name occurs twice in a tag, the later value wins.
        found[match.captured(1)] = match.captured(2);
    }
    return found;
}

// A number of the element within its limits; none for anything else.
std::optional<int32_t> numberIn(const Attributes& attributes, const char* name, int32_t low, int32_t high) {
    const auto found = attributes.find(QLatin1String(name));
    if (found == attributes.end()) return std::nullopt;
    bool ok = false;
    // Text such as "12a", an empty value or a number too large for an int leaves ok false.
    const int value = found->second.toInt(&ok);
    if (!ok || value < low || value > high) return std::nullopt;
    return value;
}

// At 1440 twips to the inch this is 200 inches, or 288000 twips.
constexpr int32_t kMostTwips = 1440 * 200;

std::optional<DocumentSection> sectionIn(const QString& tag) {
    const Attributes a = attributesIn(tag);
    const auto start = numberIn(a, "start", 0, INT32_MAX);
    // A page side must be at least 1, while the margins below may be 0.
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
        // Starts must rise strictly: 0, 120, 300 passes, but 0, 120, 120 is refused. The test for
        // an empty list comes first because back() needs an element.
        if (!content.sections.empty() && section->start <= content.sections.back().start) return false;
        content.sections.push_back(*section);
    }
    // The first section must begin at 0, so that no text lies before the first section.
    return !content.sections.empty() && content.sections.front().start == 0;
}

bool readParts(const QString& element, DocumentFileContent& content) {
    static const QRegularExpression tag(QStringLiteral("<part ([^>]*)>([^<]*)</part>"));
    for (auto it = tag.globalMatch(element); it.hasNext();) {
        const auto match = it.next();
        const auto code = numberIn(attributesIn(match.captured(1)), "code", 1, kAllHeaderFooterParts);
        const auto page = QByteArray::fromBase64Encoding(match.captured(2).toLatin1(),
                                                         QByteArray::AbortOnBase64DecodingErrors);
        // Each bit of the code must also be in the set: with set 5, code 4 passes because 4 & 5 is
        // 4, while code 2 gives 0 and is refused. Text that isn't strict Base64 is refused too.
        if (!code || (*code & content.headerFooterSet) != *code || !page) return false;
        content.headerFooterParts[*code] = QString::fromUtf8(*page);
    }
    return true;
}

bool readElement(const QString& element, DocumentFileContent& content) {
    // Only the opening tag is searched, up to its ">"; otherwise attributes of the sections and
    // parts inside would be mixed in.
    const Attributes a = attributesIn(element.left(element.indexOf(u'>')));
    const auto set = numberIn(a, "set", 0, kAllHeaderFooterParts);
    const auto header = numberIn(a, "header", 0, kMostTwips), footer = numberIn(a, "footer", 0, kMostTwips);
    const auto view = numberIn(a, "view", 0, 3), zoom = numberIn(a, "zoom", 1, 10000);
    if (!set || !header || !footer || !view || !zoom) return false;
    // The set must be stored before readParts runs, which tests each part's code against it.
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
    // The space at the end belongs to the match, so a longer tag name that merely begins the same
    // way isn't taken for the element.
    const QString opening = QLatin1Char('<') + QLatin1String(kFileElement) + QLatin1Char(' ');
    const qsizetype start = text.indexOf(opening);
    // A page without the element has no check to compare: the whole text is the main text, with
    // one default section and no header or footer parts.
    if (start < 0) {
        content.mainText = text;
        content.sections.emplace_back();
        return content;
    }
    // Includes the line break that fileElement writes, so cutting the element out gives back the
    // page as it was before the insertion.
    const QString closing = QLatin1String("</") + QLatin1String(kFileElement) + QLatin1String(">\n");
    const qsizetype end = text.indexOf(closing, start);
    if (end < 0) return std::nullopt;
    const QString element = text.mid(start, end + closing.size() - start);
    static const QRegularExpression check(QStringLiteral("check=\"([0-9a-f]{16})\""));
    const auto written = check.match(element);
    if (!written.hasMatch()) return std::nullopt;
    // Restores the text that fileText hashed by emptying the check value. The replacement works on
    // a copy, because the element itself is still needed for reading.
    const QString unchecked = text.left(start) + QString(element).replace(written.capturedStart(), written.capturedLength(),
                                                                           QStringLiteral("check=\"\"")) +
                              text.mid(end + closing.size());
    // The check is compared first, so the element's numbers and parts are read only from text that
    // matches its hash.
    if (checkOf(unchecked) != written.captured(1) || !readElement(element, content)) return std::nullopt;
    content.mainText = text.left(start) + text.mid(end + closing.size());
    return content;
}

// The deepest nesting of tables (and frames, which Qt writes as tables) in a page.
int tableNesting(const QString& page) {
    static const QRegularExpression tag(QStringLiteral("<(/?)table\\b"), QRegularExpression::CaseInsensitiveOption);
    int depth = 0;
    int deepest = 0;
    for (auto found = tag.globalMatch(page); found.hasNext();) {
        // A closing tag has "/" in the first capture and lowers the depth, but not below 0, so a
        // stray one can't hide later nesting. Open, open, close, open runs 1, 2, 1, 2 and the
        // deepest is 2.
        depth = found.next().capturedLength(1) > 0 ? std::max(depth - 1, 0) : depth + 1;
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

bool nestsTooDeeply(const DocumentFileContent& content) {
    // A depth of 10 still passes and 11 is refused. The header and footer pages are held to the
    // same limit, since they are laid out by Qt as well.
    if (tableNesting(content.mainText) > kMostFrameNesting) return true;
    return std::any_of(content.headerFooterParts.begin(), content.headerFooterParts.end(),
                       [](const auto& part) { return tableNesting(part.second) > kMostFrameNesting; });
}

std::optional<QString> utf8Text(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion happens when the result becomes a QString, so hasError has an answer only
    // after this line.
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

// Closes the file whatever happened; the first failure is the one reported.
int32_t closeAfter(kernel::FileHandle handle, int32_t number) {
    const int32_t closed = kernel::closeFile(handle);
    // A failure of the close is reported only when the work before it succeeded.
    return number != 0 ? number : closed;
}

} // namespace
} // namespace document_html

using namespace document_html;

DocumentFileStatus DocumentStatusOf(int32_t number) {
    // Success carries an empty description and looks up no text.
    if (number == 0) return {};
    return {number, DocumentErrorText(number)};
}

DocumentFileBytes ReadDocumentFileBytes(const QString& path, int64_t offset, int64_t most) {
    kernel::FileHandle handle = 0;
    // A failed open returns at once with no handle to close; the later returns go through
    // closeAfter.
    if (const int32_t opened = kernel::openFile(shell::localPath(path), kernel::FileMode::Read, handle)) {
        return {statusOf(opened), {}};
    }
    // Counts the bytes left after the offset: a file of 100 with offset 20 leaves 80. An offset
    // exactly at the end leaves 0 and gives an empty result without an error.
    const int64_t length = kernel::fileLength(handle) - offset;
    if (offset < 0 || length < 0) return {statusOf(closeAfter(handle, kDocumentDamagedFile)), {}};
    // The size is tested before the buffer is made, so an oversized file costs no memory.
    if (length > most) return {statusOf(closeAfter(handle, kDocumentFileTooLarge)), {}};
    QByteArray bytes(static_cast<qsizetype>(length), '\0');
    int32_t read = kernel::seekFile(handle, offset);
    // Reads only after the seek worked; otherwise the seek's error number is passed on to
    // closeAfter.
    if (read == 0) read = kernel::readFile(handle, bytes.data(), bytes.size());
    if (const int32_t failed = closeAfter(handle, read)) return {statusOf(failed), {}};
    return {statusOf(0), std::move(bytes)};
}

DocumentFileStatus WriteDocumentFileBytes(const QString& path, const QByteArray& bytes) {
    return statusOf(kernel::replaceFileContents(shell::localPath(path), bytes.constData(), bytes.size()));
}

QByteArray DocumentHtmlBytes(const DocumentParts& parts) { return fileText(parts).toUtf8(); }

DocumentFileStatus WriteDocumentHtml(const DocumentParts& parts, const QString& path) {
    return WriteDocumentFileBytes(path, DocumentHtmlBytes(parts));
}

DocumentFileRead ReadDocumentHtmlFile(const QString& path, int64_t offset) {
    const DocumentFileBytes file = ReadDocumentFileBytes(path, offset, kMostOwnFormatBytes);
    if (file.status.number != 0) return {file.status, {}};
    const std::optional<QString> text = utf8Text(file.bytes);
    // Bytes that aren't valid UTF-8 end up without content, just like a failed check, and both are
    // reported as a damaged file.
    std::optional<DocumentFileContent> content = text ? contentOf(*text) : std::nullopt;
    if (!content || nestsTooDeeply(*content)) return {statusOf(kDocumentDamagedFile), {}};
    return {statusOf(0), std::move(*content)};
}

void ApplyDocumentHtml(const DocumentFileContent& content, DocumentParts& parts) {
    // The set goes first, because the loop below asks for the parts by code and must meet those of
    // the new set.
    parts.setHeaderFooterSet(content.headerFooterSet);
    SetDocumentPageHtml(parts.mainText(), content.mainText);
    for (const int32_t code : kHeaderFooterParts) {
        QTextDocument* part = parts.part(code);
        const auto page = content.headerFooterParts.find(code);
        // A part without a page in the file is given an empty one, so text from the previous
        // document doesn't remain in it.
        if (part != nullptr) SetDocumentPageHtml(*part, page == content.headerFooterParts.end() ? QString() : page->second);
    }
    parts.headerDistance = content.headerDistance;
    parts.footerDistance = content.footerDistance;
    parts.sections = content.sections;
    parts.viewMode = content.viewMode;
    parts.zoom = content.zoom;
}

DocumentFileStatus ReadDocumentHtml(DocumentParts& parts, const QString& path) {
    const DocumentFileRead read = ReadDocumentHtmlFile(path);
    // The whole file is read and checked before the first change to the parts, which is what
    // leaves them intact on failure.
    if (read.status.number == 0) ApplyDocumentHtml(read.content, parts);
    return read.status;
}

} // namespace documents
