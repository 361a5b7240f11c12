// Format 3: a lead line naming the form with the check value of what follows,
// then one JSON object with the header and footer set and distances, the
// view, the sections and each part as a stored text. Files of the earlier
// form, HTML pages, are read by earlier_document_html.

#include "app/documents/own_format/own_document.h"

#include "app/base/local_path.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/formats/document_page_html.h"
#include "app/documents/own_format/earlier_document_html.h"
#include "app/documents/own_format/text_format_json.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cstdint>

namespace documents {
namespace own_document {
namespace {

namespace kernel = platform::kernel;

// The lead: the form's name and version, then the check value and a line break.
constexpr char kFormName[] = "Trellisande document ";
// Must begin with kFormName. A file with that name but another version is then still recognised as
// this form and refused, not read as an HTML page.
constexpr char kLead[] = "Trellisande document 1 ";
constexpr qsizetype kCheckDigits = 16;
// A twip is 1/1440 inch, so the limit is 288000 twips or 200 inches.
constexpr int32_t kMostTwips = 1440 * 200;
// Both writing and applying go through this list; a part left out of it would be neither saved nor
// given its text.
constexpr std::array<int32_t, 5> kTextCodes{kMainTextPartCode, kHeaderPart, kFirstPageHeaderPart, kFooterPart,
                                            kFirstPageFooterPart};

DocumentFileStatus statusOf(int32_t number) { return DocumentStatusOf(number); }

QByteArray checkOf(const QByteArray& body) {
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex().left(kCheckDigits);
}

// --- writing -----------------------------------------------------------------

QJsonObject sectionJson(const DocumentSection& section) {
    const SectionPage& p = section.page;
    return {{QStringLiteral("start"), section.start},    {QStringLiteral("width"), p.width},
            {QStringLiteral("height"), p.height},        {QStringLiteral("orientation"), p.orientation},
            {QStringLiteral("left"), p.leftMargin},      {QStringLiteral("right"), p.rightMargin},
            {QStringLiteral("top"), p.topMargin},        {QStringLiteral("bottom"), p.bottomMargin}};
}

QJsonObject fileJson(const DocumentParts& parts) {
    QJsonArray sections;
    for (const DocumentSection& section : parts.sections) sections.append(sectionJson(section));
    QJsonObject texts;
    for (const int32_t code : kTextCodes) {
        // A part that does not exist is left out of the file.
        if (const QTextDocument* part = parts.part(code)) {
            // JSON keys are strings, so the code is written in decimal and readTexts turns it back
            // into a number.
            texts[QString::number(code)] = StoredTextJson(StoredTextOf(*part));
        }
    }
    return {{QStringLiteral("set"), parts.headerFooterSet()},
            {QStringLiteral("header"), parts.headerDistance},
            {QStringLiteral("footer"), parts.footerDistance},
            {QStringLiteral("view"), parts.viewMode},
            {QStringLiteral("zoom"), parts.zoom},
            {QStringLiteral("sections"), sections},
            {QStringLiteral("texts"), texts}};
}

// --- reading -----------------------------------------------------------------

DocumentFileNumber numbersOf(const QJsonObject& object) {
    // The reader refers to the object, so the object has to live as long as the reader is used;
    // readSections keeps each section in a variable for that reason.
    return [&object](const char* name, int32_t low, int32_t high) {
        return JsonInteger(object[QLatin1String(name)], low, high);
    };
}

// A missing or wrongly typed "sections" value becomes an empty array, which is refused for having
// no first section. An entry that is no object becomes an empty one and is refused for its missing
// numbers.
bool readSections(const QJsonValue& json, DocumentFileContent& content) {
    std::vector<std::optional<DocumentSection>> sections;
    for (const QJsonValue& sectionJson : json.toArray()) {
        const QJsonObject section = sectionJson.toObject();
        sections.push_back(DocumentSectionOf(numbersOf(section)));
    }
    return SetDocumentSections(sections, content);
}

// The bit test alone is not enough: with set 3, a code of 3 passes it since 3 & 3 is 3, so the
// list has to confirm that the code names one part.
bool isPartOf(int32_t code, int32_t set) {
    const auto& parts = kHeaderFooterParts;
    const bool headerOrFooter = std::find(parts.begin(), parts.end(), code) != parts.end();
    return code == kMainTextPartCode || (headerOrFooter && (code & set) == code);
}

// The main text, and texts of parts of the set only.
bool readTexts(const QJsonObject& texts, DocumentFileContent& content) {
    // One count runs through all texts of the file, so many middling tables are limited just as
    // one huge table is.
    int64_t cellsLeft = kMostTableCells;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        bool ok = false;
        const int32_t code = it.key().toInt(&ok);
        if (!ok || !isPartOf(code, content.headerFooterSet)) return false;
        std::optional<StoredText> text = StoredTextOfJson(it.value().toObject(), cellsLeft);
        if (!text) return false;
        content.texts[code] = std::move(*text);
    }
    // Header and footer texts may be missing, and are then applied as empty; the main text may
    // not.
    return content.texts.count(kMainTextPartCode) == 1;
}

// The settings come first because readTexts judges each code by the headerFooterSet they fill in.
std::optional<DocumentFileContent> contentOfJson(const QJsonObject& json) {
    DocumentFileContent content;
    if (!ReadDocumentSettings(numbersOf(json), content)) return std::nullopt;
    if (!readSections(json[QLatin1String("sections")], content)) return std::nullopt;
    if (!readTexts(json[QLatin1String("texts")].toObject(), content)) return std::nullopt;
    return content;
}

// The lead, the check value of the body and a line break, then the body; a
// version this reader does not know is refused.
std::optional<DocumentFileContent> storedContentOf(const QByteArray& bytes) {
    if (!bytes.startsWith(kLead)) return std::nullopt;
    // sizeof also counts the closing zero byte. The lead is 23 bytes long, so with 16 check digits
    // and the line break the body starts at byte 40.
    const qsizetype lead = qsizetype(sizeof(kLead) - 1);
    const qsizetype bodyStart = lead + kCheckDigits + 1;
    // The size is tested first, which keeps the index of the line break within the bytes.
    if (bytes.size() < bodyStart || bytes[bodyStart - 1] != '\n') return std::nullopt;
    const QByteArray body = bytes.mid(bodyStart);
    // Comparing before parsing means that a body altered by accident does not get as far as the
    // JSON parser.
    if (bytes.mid(lead, kCheckDigits) != checkOf(body)) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(body, &error);
    // A matching check value says nothing about structure, so the JSON and then each number are
    // still checked.
    if (error.error != QJsonParseError::NoError || !json.isObject()) return std::nullopt;
    return contentOfJson(json.object());
}

// The variant tells the two forms apart: a stored text is rebuilt exactly, a page goes through the
// HTML import.
void applyText(const std::variant<StoredText, QString>& text, QTextDocument& part) {
    if (const auto* stored = std::get_if<StoredText>(&text)) {
        BuildStoredText(*stored, part);
    } else {
        SetDocumentPageHtml(part, std::get<QString>(text));
    }
}

// Closes the file whatever happened; the first failure is the one reported.
int32_t closeAfter(kernel::FileHandle handle, int32_t number) {
    const int32_t closed = kernel::closeFile(handle);
    return number != 0 ? number : closed;
}

} // namespace
} // namespace own_document

using namespace own_document;

// All five numbers are read before one is stored, so a false return leaves the content unchanged.
// The zoom starts at 1, so 0 is refused.
bool ReadDocumentSettings(const DocumentFileNumber& number, DocumentFileContent& content) {
    const auto set = number("set", 0, kAllHeaderFooterParts);
    const auto header = number("header", 0, kMostTwips), footer = number("footer", 0, kMostTwips);
    const auto view = number("view", 0, 3), zoom = number("zoom", 1, 10000);
    if (!set || !header || !footer || !view || !zoom) return false;
    content.headerFooterSet = *set;
    content.headerDistance = *header;
    content.footerDistance = *footer;
    content.viewMode = *view;
    content.zoom = *zoom;
    return true;
}

// Width and height start at 1 while margins may be 0. One missing or refused number makes the
// whole section none.
std::optional<DocumentSection> DocumentSectionOf(const DocumentFileNumber& number) {
    const auto start = number("start", 0, INT32_MAX);
    const auto width = number("width", 1, kMostTwips), height = number("height", 1, kMostTwips);
    const auto orientation = number("orientation", 0, 1);
    const auto left = number("left", 0, kMostTwips), right = number("right", 0, kMostTwips);
    const auto top = number("top", 0, kMostTwips), bottom = number("bottom", 0, kMostTwips);
    if (!start || !width || !height || !orientation || !left || !right || !top || !bottom) return std::nullopt;
    // The values are positional and must keep the member order of SectionPage; two of them swapped
    // would still compile.
    return DocumentSection{*start, {*width, *height, *orientation, *left, *right, *top, *bottom}};
}

// When this returns false, the content may already hold the sections before the refused one, so
// callers have to discard it, as both readers do.
bool SetDocumentSections(const std::vector<std::optional<DocumentSection>>& sections, DocumentFileContent& content) {
    content.sections.clear();
    for (const std::optional<DocumentSection>& section : sections) {
        if (!section) return false;
        // Starts must rise strictly: 0, 40, 40 fails at the third section.
        if (!content.sections.empty() && section->start <= content.sections.back().start) return false;
        content.sections.push_back(*section);
    }
    // The first section has to start at 0 so that no text lies before it.
    return !content.sections.empty() && content.sections.front().start == 0;
}

DocumentFileStatus DocumentStatusOf(int32_t number) {
    if (number == 0) return {};
    return {number, DocumentErrorText(number)};
}

DocumentFileBytes ReadDocumentFileBytes(const QString& path, int64_t offset, int64_t most) {
    kernel::FileHandle handle = 0;
    // A failed open returns at once, without a close; the later returns go through closeAfter.
    if (const int32_t opened = kernel::openFile(shell::localPath(path), kernel::FileMode::Read, handle)) {
        return {statusOf(opened), {}};
    }
    // For a file of 100 bytes, offset 30 leaves 70, offset 100 leaves 0 and gives empty bytes
    // without an error, and offset 101 leaves -1 and counts as damaged.
    const int64_t length = kernel::fileLength(handle) - offset;
    if (offset < 0 || length < 0) return {statusOf(closeAfter(handle, kDocumentDamagedFile)), {}};
    // Tested before the buffer is made, so an oversized file costs no memory.
    if (length > most) return {statusOf(closeAfter(handle, kDocumentFileTooLarge)), {}};
    QByteArray bytes(static_cast<qsizetype>(length), '\0');
    int32_t read = kernel::seekFile(handle, offset);
    // A failed seek skips the read and keeps its own error number.
    if (read == 0) read = kernel::readFile(handle, bytes.data(), bytes.size());
    // A failed close discards the bytes too, even when the read itself worked.
    if (const int32_t failed = closeAfter(handle, read)) return {statusOf(failed), {}};
    return {statusOf(0), std::move(bytes)};
}

DocumentFileStatus WriteDocumentFileBytes(const QString& path, const QByteArray& bytes) {
    return statusOf(kernel::replaceFileContents(shell::localPath(path), bytes.constData(), bytes.size()));
}

QByteArray OwnDocumentBytes(const DocumentParts& parts) {
    const QByteArray body = QJsonDocument(fileJson(parts)).toJson(QJsonDocument::Compact);
    // The check value is taken from the very bytes appended here. Readers hash bytes, not JSON
    // values, so writing the same object with other spacing would need a new check value.
    return QByteArray(kLead) + checkOf(body) + '\n' + body;
}

DocumentFileStatus WriteOwnDocument(const DocumentParts& parts, const QString& path) {
    return WriteDocumentFileBytes(path, OwnDocumentBytes(parts));
}

DocumentFileRead ReadOwnDocumentFile(const QString& path, int64_t offset) {
    const DocumentFileBytes file = ReadDocumentFileBytes(path, offset, kMostOwnFormatBytes);
    if (file.status.number != 0) return {file.status, {}};
    // Anything that does not start with the form's name is tried as an earlier page, so an empty
    // file reads as a document with an empty main text.
    std::optional<DocumentFileContent> content =
        file.bytes.startsWith(kFormName) ? storedContentOf(file.bytes) : EarlierDocumentContent(file.bytes);
    if (!content) return {statusOf(kDocumentDamagedFile), {}};
    return {statusOf(0), std::move(*content)};
}

void ApplyOwnDocument(const DocumentFileContent& content, DocumentParts& parts) {
    // The set goes first, so that the loop below finds the parts the file's set calls for.
    parts.setHeaderFooterSet(content.headerFooterSet);
    for (const int32_t code : kTextCodes) {
        QTextDocument* part = parts.part(code);
        if (part == nullptr) continue;
        const auto text = content.texts.find(code);
        // A part without a text in the file is given an empty page, which replaces what it held
        // before.
        applyText(text == content.texts.end() ? std::variant<StoredText, QString>(QString()) : text->second, *part);
    }
    parts.headerDistance = content.headerDistance;
    parts.footerDistance = content.footerDistance;
    parts.sections = content.sections;
    parts.viewMode = content.viewMode;
    parts.zoom = content.zoom;
}

// Reading works on a content of its own and finishes before the first change, which is what keeps
// the parts intact on failure.
DocumentFileStatus ReadOwnDocument(DocumentParts& parts, const QString& path) {
    const DocumentFileRead read = ReadOwnDocumentFile(path);
    if (read.status.number == 0) ApplyOwnDocument(read.content, parts);
    return read.status;
}

} // namespace documents
