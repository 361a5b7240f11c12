// The skin file's reader, which checks every part before it takes it, and
// its writer.

#include "app/base/skin_file.h"

#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace shell {
namespace {

namespace kernel = platform::kernel;

constexpr char kFirstLine[] = "TRELLISANDE SKIN 1\n";
constexpr char kChecksumLabel[] = "SHA-256 ";
constexpr int kChecksumDigits = 64;
constexpr int64_t kLargestFile = 4 * 1024 * 1024;
constexpr int kLongestName = 64;
constexpr int kLongestSheet = 64 * 1024;
constexpr int kWidestPicture = 1024;

// Thrown by the checks below at the first fault and caught in ReadSkinBytes and WriteSkinFile, so
// it does not leave this file.
struct Refusal {
    QString reason;
};

// toHex gives lower-case digits and the reader compares them as text, so the same checksum in
// capitals is refused.
QByteArray checksumOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

std::optional<QByteArray> fileBytes(const std::string& path, QString& error) {
    kernel::ScopedFile file;
    if (const int32_t number = file.open(path, kernel::FileMode::Read); number != kernel::kNoError) {
        error = QString("it cannot be opened (%1)").arg(QString::fromUtf8(kernel::runtimeErrorText(number)));
        return std::nullopt;
    }
    const int64_t length = kernel::fileLength(file.handle());
    // The length is checked before the buffer is made, so an oversized file is never loaded:
    // 4194304 bytes still pass, one more does not.
    if (length < 0 || length > kLargestFile) {
        error = "it is not a skin file of a size the program takes";
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(length), '\0');
    if (const int32_t number = kernel::readFile(file.handle(), bytes.data(), length); number != kernel::kNoError) {
        error = QString("it cannot be read (%1)").arg(QString::fromUtf8(kernel::runtimeErrorText(number)));
        return std::nullopt;
    }
    return bytes;
}

// The body after the two header lines, when they are there and the checksum holds.
QByteArray checkedBody(const QByteArray& bytes) {
    if (!bytes.startsWith(kFirstLine)) throw Refusal{"it is not a skin file"};
    // sizeof counts the closing null, hence the - 1. The first line takes 19 bytes with its line
    // feed, the label 8 and the digits 64, so in a well-formed file the second line feed is at
    // offset 91 and the body starts at 92.
    const qsizetype checksumLine = sizeof kFirstLine - 1;
    const qsizetype lineEnd = bytes.indexOf('\n', checksumLine);
    const QByteArray line = bytes.mid(checksumLine, lineEnd - checksumLine);
    const QByteArray digits = line.mid(sizeof kChecksumLabel - 1);
    // Without a second line feed lineEnd is -1, which is tested first. The exact digit count also
    // refuses a line that ends in a carriage return, as that would make 65.
    if (lineEnd < 0 || !line.startsWith(kChecksumLabel) || digits.size() != kChecksumDigits) {
        throw Refusal{"its checksum line is missing"};
    }
    const QByteArray body = bytes.mid(lineEnd + 1);
    if (checksumOf(body) != digits) throw Refusal{"it is cut or altered (its checksum does not match)"};
    return body;
}

// Checks both ways, so the object holds exactly these names. Missing ones are looked for first; a
// new member of the format must be added to the caller's set or files that have it are refused.
void expectMembers(const QJsonObject& object, const QSet<QString>& names) {
    for (const QString& name : names) {
        if (!object.contains(name)) throw Refusal{QString("\"%1\" is missing").arg(name)};
    }
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (!names.contains(member.key())) throw Refusal{QString("it has an unknown part \"%1\"").arg(member.key())};
    }
}

QString skinName(const QJsonValue& value) {
    const QString name = value.toString();
    // toString gives an empty text for a value of another type. A name of blanks alone is refused,
    // but blanks around a name are kept and count towards the 64, which are UTF-16 units.
    if (!value.isString() || name.trimmed().isEmpty() || name.size() > kLongestName) {
        throw Refusal{"its name is not a text of 1 to 64 characters"};
    }
    return name;
}

std::map<QString, QString> skinSheets(const QJsonValue& value) {
    if (!value.isObject()) throw Refusal{"its sheets are not a list of elements"};
    const QRegularExpression elementName(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    std::map<QString, QString> sheets;
    const QJsonObject elements = value.toObject();
    for (auto element = elements.begin(); element != elements.end(); ++element) {
        if (!elementName.match(element.key()).hasMatch()) {
            throw Refusal{QString("\"%1\" is not an element name").arg(element.key())};
        }
        if (!element.value().isString() || element.value().toString().size() > kLongestSheet) {
            throw Refusal{QString("the sheet of \"%1\" is not a text of at most 64 KiB").arg(element.key())};
        }
        // The map orders the sheets by element name, not by their place in the file, and the
        // dressing code joins them in that order.
        sheets.emplace(element.key(), element.value().toString());
    }
    // These two are what DressInSkin falls back on when it is given no element name, so a skin has
    // to bring both.
    for (const char* needed : {kSkinWindowElement, kSkinControlElement}) {
        if (!sheets.count(needed)) throw Refusal{QString("the element \"%1\" is missing").arg(needed)};
    }
    return sheets;
}

QImage colorReference(const QJsonValue& value) {
    // Without the abort option Qt would skip characters outside the base 64 alphabet and decode
    // the rest. An empty text still decodes, to no bytes, and is refused when the picture is
    // loaded.
    const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!value.isString() || !decoded) throw Refusal{"its \"ColorRef\" picture is not base 64"};
    QImage picture;
    if (!picture.loadFromData(*decoded, "PNG") || picture.width() < 1 || picture.height() < 1) {
        throw Refusal{"its \"ColorRef\" picture cannot be read"};
    }
    if (picture.width() > kWidestPicture || picture.height() > kWidestPicture) {
        throw Refusal{"its \"ColorRef\" picture is larger than 1024 pixels"};
    }
    return picture;
}

SkinFile skinOf(const QByteArray& body) {
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        throw Refusal{"its contents are not well formed"};
    }
    const QJsonObject object = document.object();
    // Comes before the parts are read, so each lookup below finds its member. The braces then
    // evaluate left to right: a bad name is reported before a bad sheet, and that before a bad
    // picture.
    expectMembers(object, {"name", "sheets", "ColorRef"});
    return {skinName(object["name"]), skinSheets(object["sheets"]), colorReference(object["ColorRef"])};
}

// A null picture leaves the bytes empty, which WriteSkinFile then catches when it checks its body.
QByteArray pngOf(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

} // namespace

SkinFileResult ReadSkinFile(const std::string& path) {
    QString error;
    const std::optional<QByteArray> bytes = fileBytes(path, error);
    if (!bytes) return {std::nullopt, error};
    return ReadSkinBytes(*bytes);
}

// Only a Refusal becomes an error text here; other exceptions pass through to the caller.
SkinFileResult ReadSkinBytes(const QByteArray& bytes) {
    try {
        return {skinOf(checkedBody(bytes)), QString()};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.reason};
    }
}

QByteArray SealSkinBody(const QByteArray& body) {
    // The QByteArray around the label is needed, as two character arrays cannot be added. The body
    // goes in byte for byte, since any change after the checksum is taken would make checkedBody
    // refuse it.
    return kFirstLine + QByteArray(kChecksumLabel) + checksumOf(body) + '\n' + body;
}

int32_t WriteSkinFile(const std::string& path, const SkinFile& skin) {
    QJsonObject sheets;
    for (const auto& [element, sheet] : skin.sheets) sheets[element] = sheet;
    const QString colorRef = QString::fromLatin1(pngOf(skin.colorRef).toBase64());
    const QByteArray body = QJsonDocument(QJsonObject{{"name", skin.name}, {"sheets", sheets}, {"ColorRef", colorRef}})
                                .toJson(QJsonDocument::Indented);
    try {
        // Runs the finished body through the reader's own content checks before the disk is
        // touched, so a skin with, say, no "Control" sheet leaves the file at the path as it was.
        skinOf(body);
    } catch (const Refusal&) {
        return kernel::kIllegalFunctionCall;
    }
    const QByteArray bytes = SealSkinBody(body);
    return kernel::replaceFileContents(path, bytes.constData(), bytes.size());
}

} // namespace shell
