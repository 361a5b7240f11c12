// Reading format 3's earlier form: the element is taken out of the page
// before Qt sees it; its check value is a hash of the whole file written
// with an empty check.

#include "app/documents/own_format/earlier_document_html.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <map>
#include <vector>

namespace documents {
namespace earlier_document_html {
namespace {

// Turns the bytes of an earlier HTML file into document content. The bytes are decoded strictly as
// UTF-8, the element is located and its check value compared, its settings, sections and parts are
// read, and the table nesting of the resulting pages is measured last. Settings must be read
// before parts, because a part is accepted only when the set already read contains its code. A
// failed step gives no content at all, so a half-read result does not reach the caller.
constexpr auto kFileElement = "trellisande-document";

// Keeps 16 of the 64 hex digits, in lower case, which is what the pattern for the check attribute
// accepts.
QString checkOf(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

using Attributes = std::map<QString, QString>;

Attributes attributesIn(const QString& tag) {
    static const QRegularExpression pair(QStringLiteral("([a-z]+)=\"([^\"]*)\""));
    Attributes found;
    for (auto it = pair.globalMatch(tag); it.hasNext();) {
        const auto match = it.next();
        // A name given twice keeps its last value.
        found[match.captured(1)] = match.captured(2);
    }
    return found;
}

// A number of the element within its limits; none for anything else.
std::optional<int32_t> numberIn(const Attributes& attributes, const char* name, int32_t low, int32_t high) {
    const auto found = attributes.find(QLatin1String(name));
    if (found == attributes.end()) return std::nullopt;
    bool ok = false;
    // toInt clears ok for empty text, trailing letters and numbers too large for an int, so these
    // fail before the limits are compared.
    const int value = found->second.toInt(&ok);
    if (!ok || value < low || value > high) return std::nullopt;
    return value;
}

// The returned reader refers to the attributes instead of copying them, so it must not outlive
// them.
DocumentFileNumber numbersOf(const Attributes& attributes) {
    return [&attributes](const char* name, int32_t low, int32_t high) { return numberIn(attributes, name, low, high); };
}

// An unreadable section stays in the list as an empty entry, so SetDocumentSections refuses the
// whole element instead of skipping one section. No section tag at all gives an empty list, which
// is refused too.
bool readSections(const QString& element, DocumentFileContent& content) {
    static const QRegularExpression tag(QStringLiteral("<section [^>]*>"));
    std::vector<std::optional<DocumentSection>> sections;
    for (auto it = tag.globalMatch(element); it.hasNext();) {
        const Attributes attributes = attributesIn(it.next().captured());
        sections.push_back(DocumentSectionOf(numbersOf(attributes)));
    }
    return SetDocumentSections(sections, content);
}

// A part's page is Base64 and so holds no '<' that would end the match early. An element without
// parts is accepted.
bool readParts(const QString& element, DocumentFileContent& content) {
    static const QRegularExpression tag(QStringLiteral("<part ([^>]*)>([^<]*)</part>"));
    for (auto it = tag.globalMatch(element); it.hasNext();) {
        const auto match = it.next();
        const auto code = numberIn(attributesIn(match.captured(1)), "code", 1, kAllHeaderFooterParts);
        const auto page = QByteArray::fromBase64Encoding(match.captured(2).toLatin1(),
                                                         QByteArray::AbortOnBase64DecodingErrors);
        // The code's bits must all be in the set: with set 5, code 4 passes since 4 & 5 is 4,
        // while code 2 fails since 2 & 5 is 0.
        if (!code || (*code & content.headerFooterSet) != *code || !page) return false;
        content.texts[*code] = QString::fromUtf8(*page);
    }
    return true;
}

bool readElement(const QString& element, DocumentFileContent& content) {
    // Only the opening tag is searched, so attributes of the sections and parts inside are not
    // taken for the document's own.
    const Attributes attributes = attributesIn(element.left(element.indexOf(u'>')));
    return ReadDocumentSettings(numbersOf(attributes), content) && readSections(element, content) &&
           readParts(element, content);
}

// The content of the file's text; an earlier writer's page is the main text.
std::optional<DocumentFileContent> contentOf(const QString& text) {
    DocumentFileContent content;
    const QString opening = QLatin1Char('<') + QLatin1String(kFileElement) + QLatin1Char(' ');
    const qsizetype start = text.indexOf(opening);
    if (start < 0) {
        content.texts[kMainTextPartCode] = text;
        content.sections.emplace_back();
        return content;
    }
    const QString closing = QLatin1String("</") + QLatin1String(kFileElement) + QLatin1String(">\n");
    // The search begins at the opening tag, and the line break after the closing tag counts as
    // part of the element.
    const qsizetype end = text.indexOf(closing, start);
    if (end < 0) return std::nullopt;
    const QString element = text.mid(start, end + closing.size() - start);
    static const QRegularExpression check(QStringLiteral("check=\"([0-9a-f]{16})\""));
    const auto written = check.match(element);
    if (!written.hasMatch()) return std::nullopt;
    // The hash covers the file with empty check digits, so they are blanked in a copy before
    // hashing; the element itself stays intact for readElement.
    const QString unchecked = text.left(start) + QString(element).replace(written.capturedStart(), written.capturedLength(),
                                                                           QStringLiteral("check=\"\"")) +
                              text.mid(end + closing.size());
    if (checkOf(unchecked) != written.captured(1) || !readElement(element, content)) return std::nullopt;
    content.texts[kMainTextPartCode] = text.left(start) + text.mid(end + closing.size());
    return content;
}

// The deepest nesting of tables (and frames, which Qt writes as tables) in a page.
int tableNesting(const QString& page) {
    static const QRegularExpression tag(QStringLiteral("<(/?)table\\b"), QRegularExpression::CaseInsensitiveOption);
    int depth = 0;
    int deepest = 0;
    for (auto found = tag.globalMatch(page); found.hasNext();) {
        // A stray closing tag leaves the depth at 0, so it cannot offset a later opening one. Two
        // opening tags, a closing one and another opening one give depths 1, 2, 1, 2, so the
        // result is 2.
        depth = found.next().capturedLength(1) > 0 ? std::max(depth - 1, 0) : depth + 1;
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

bool nestsTooDeeply(const DocumentFileContent& content) {
    return std::any_of(content.texts.begin(), content.texts.end(), [](const auto& text) {
        // The texts read in this form are all pages; std::get would throw for a StoredText.
        return tableNesting(std::get<QString>(text.second)) > kMostFrameNesting;
    });
}

std::optional<QString> utf8Text(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end an error instead of waiting for more bytes.
    // Decoding runs when the result becomes a QString, so hasError is asked after that.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

} // namespace
} // namespace earlier_document_html

using namespace earlier_document_html;

std::optional<DocumentFileContent> EarlierDocumentContent(const QByteArray& bytes) {
    const std::optional<QString> text = utf8Text(bytes);
    std::optional<DocumentFileContent> content = text ? contentOf(*text) : std::nullopt;
    if (!content || nestsTooDeeply(*content)) return std::nullopt;
    return content;
}

} // namespace documents
