// The DOCX package around the main part: finding that part, its hyperlink
// targets and its pictures through the package's relationships, and writing
// the content types, relationships, styles and pictures that Word expects beside it.

#include "app/documents/docx_format.h"

#include "app/documents/document_errors.h"
#include "app/documents/docx_body.h"
#include "app/documents/docx_xml.h"
#include "app/documents/zip_package.h"

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QImageReader>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <array>
#include <cmath>

namespace documents {
namespace docx_format {

using docx::RelationshipTargets;

// Turns a DOCX package into a QTextDocument and a text back into a package. Reading goes from the
// root relationships to the main part, then to that part's own relationships, whose ids it
// resolves into link targets and part names before ReadDocxBody runs. Pictures are decoded when
// the body reader asks for them, on one pixel budget shared by the whole package. Faults in the
// package, the main part or its relationships end the read with an error. Writing builds the body
// first, since the relationships and the picture entries come from what it collected.
constexpr auto kMainPartType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
// Packages in the strict variant of Office Open XML name the main part with this type;
// mainPartName takes either, while writing uses only the first.
constexpr auto kStrictMainPartType = "http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument";
constexpr auto kStylesType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr auto kImageType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
constexpr auto kContentTypesNamespace = "http://schemas.openxmlformats.org/package/2006/content-types";
constexpr auto kMainPartContent = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr auto kNumberingType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering";
constexpr auto kStylesContent = "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
constexpr auto kRelationshipsContent = "application/vnd.openxmlformats-package.relationships+xml";
// Both the fallback when reading and the fixed name when writing; contentTypes, pictureTarget and
// the word/ entries of WriteDocxFormat rely on the same folder.
constexpr auto kDefaultMainPart = "word/document.xml";
// The pixels all pictures of a package may have once decoded (four bytes each).
constexpr int64_t kMostPicturePixels = 64LL * 1024 * 1024;

struct Relationship {
    QString id;
    QString type;
    QString target;
    // True for TargetMode External: the target is then kept as it stands and not resolved to a
    // part name.
    bool external = false;
};

struct Relationships {
    bool readable = true;
    std::vector<Relationship> rows;
};

Relationships readRelationships(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    Relationships relationships;
    if (!docx::OpenRootElement(xml)) return {false, {}};
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes a = xml.attributes();
            relationships.rows.push_back({a.value("Id").toString(), a.value("Type").toString(),
                                          a.value("Target").toString(),
                                          a.value("TargetMode") == QLatin1String("External")});
        }
        // Consumes the element's end; without it the next readNextStartElement would meet that end
        // tag, return false and stop the loop after the first row.
        xml.skipCurrentElement();
    }
    // The loop ends the same way at the closing tag and at an error, so only the reader's error
    // state tells a complete list from a broken one.
    relationships.readable = !xml.hasError();
    return relationships;
}

// A package's fault as the control's error number.
int32_t errorOfFault(ZipFault fault) {
    // A missing entry counts as damage here, so a caller that accepts an absent part must test for
    // ZipFault::Missing first, as targetsOf does.
    return fault == ZipFault::TooLarge ? kDocumentFileTooLarge : kDocumentDamagedFile;
}

// A target inside the package, from the folder of the part that names it; "" for one outside it.
QString packageName(const QString& partFolder, const QString& target) {
    // From the folder word/, media/a.png becomes word/media/a.png and ../a.png becomes a.png,
    // while ../../a.png still begins with .. after cleaning and gives an empty name. A leading
    // slash means the package root, so the folder is left out.
    const QString name = QDir::cleanPath(target.startsWith(u'/') ? target.mid(1) : partFolder + target);
    return name.startsWith(QLatin1String("..")) || name.startsWith(u'/') ? QString() : name;
}

// The main part's name: the package's officeDocument relationship, else Word's usual name.
QString mainPartName(ZipPackageReader& package) {
    const ZipEntryRead rels = package.read(QStringLiteral("_rels/.rels"));
    // A list without a matching row leads to the default name rather than an error, and the first
    // matching row wins.
    for (const Relationship& row : readRelationships(rels.bytes).rows) {
        if (!row.external &&
            (row.type == QLatin1String(kMainPartType) || row.type == QLatin1String(kStrictMainPartType))) {
            return packageName(QString(), row.target);
        }
    }
    return QString::fromLatin1(kDefaultMainPart);
}

// "word/document.xml" has its relationships in "word/_rels/document.xml.rels".
QString relationshipsPartOf(const QString& part) {
    // For a part in the package root lastIndexOf gives -1, so the folder is empty and the whole
    // name follows: a.xml leads to _rels/a.xml.rels.
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// The main part's relationships: external ones are its hyperlinks, internal
// ones its pictures and its styles (by their names in the package).
struct PartTargets {
    int32_t error = 0;
    RelationshipTargets links;
    RelationshipTargets parts;
    QString styles;
    QString numbering;
};

// A main part without relationships has none; damaged ones are a damaged package.
PartTargets targetsOf(ZipPackageReader& package, const QString& mainPart) {
    const ZipEntryRead rels = package.read(relationshipsPartOf(mainPart));
    // Must come before the general test, since errorOfFault would report the missing entry as
    // damage.
    if (rels.fault == ZipFault::Missing) return {};
    if (rels.fault != ZipFault::None) return {errorOfFault(rels.fault), {}, {}, {}, {}};
    const Relationships relationships = readRelationships(rels.bytes);
    if (!relationships.readable) return {kDocumentDamagedFile, {}, {}, {}, {}};
    PartTargets targets;
    const QString folder = mainPart.left(mainPart.lastIndexOf(u'/') + 1);
    for (const Relationship& row : relationships.rows) {
        // A repeated id keeps its last target, and so do styles and numbering when several rows
        // have their type.
        if (row.external) targets.links[row.id] = row.target;
        if (!row.external && row.type == QLatin1String(kImageType)) {
            targets.parts[row.id] = packageName(folder, row.target);
        }
        if (!row.external && row.type == QLatin1String(kStylesType)) targets.styles = packageName(folder, row.target);
        if (!row.external && row.type == QLatin1String(kNumberingType)) {
            targets.numbering = packageName(folder, row.target);
        }
    }
    return targets;
}

// Decodes a picture whose pixels fit the budget, which it then uses up; a
// null image for one that does not, or that no decoder reads.
QImage decodedPicture(const QByteArray& bytes, int64_t& pixelBudget) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asks for the size before decoding, so an oversized picture is refused without its pixels
    // being decoded.
    const QSize size = reader.size();
    // Widened before multiplying: 50000 by 50000 is 2,500,000,000, beyond a 32-bit int.
    const int64_t pixels = int64_t(size.width()) * size.height();
    // isValid is needed beside the pixel test: an unknown size is -1 by -1, whose product 1 would
    // pass.
    if (!size.isValid() || pixels <= 0 || pixels > pixelBudget) return {};
    pixelBudget -= pixels;
    return reader.read();
}

FormatRead failed(int32_t error) { return {DocumentStatusOf(error), nullptr, {}}; }

// --- writing ---

// A picture's name from the main part's folder, "word/".
QString pictureTarget(size_t index) { return QStringLiteral("media/picture%1.png").arg(index + 1); }

// Parts get their type by extension, and the two Override rows replace the plain xml type for the
// main part and the styles. A part added to WriteDocxFormat needs a matching extension or row
// here.
QByteArray contentTypes() {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeDefaultNamespace(QLatin1String(kContentTypesNamespace));
    xml.writeStartElement(QLatin1String(kContentTypesNamespace), QLatin1String("Types"));
    xml.writeEmptyElement(QLatin1String(kContentTypesNamespace), QLatin1String("Default"));
    xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("rels"));
    xml.writeAttribute(QStringLiteral("ContentType"), QLatin1String(kRelationshipsContent));
    xml.writeEmptyElement(QLatin1String(kContentTypesNamespace), QLatin1String("Default"));
    xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("xml"));
    xml.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/xml"));
    xml.writeEmptyElement(QLatin1String(kContentTypesNamespace), QLatin1String("Default"));
    xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("png"));
    xml.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("image/png"));
    const std::array<std::array<const char*, 2>, 2> parts{
        {{"/word/document.xml", kMainPartContent}, {"/word/styles.xml", kStylesContent}}};
    for (const std::array<const char*, 2>& part : parts) {
        xml.writeEmptyElement(QLatin1String(kContentTypesNamespace), QLatin1String("Override"));
        xml.writeAttribute(QStringLiteral("PartName"), QLatin1String(part[0]));
        xml.writeAttribute(QStringLiteral("ContentType"), QLatin1String(part[1]));
    }
    xml.writeEndDocument();
    return bytes;
}

QByteArray relationshipsOf(const std::vector<Relationship>& rows) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeDefaultNamespace(QLatin1String(docx::kPackageRelationshipNamespace));
    xml.writeStartElement(QLatin1String(docx::kPackageRelationshipNamespace), QLatin1String("Relationships"));
    for (const Relationship& row : rows) {
        xml.writeEmptyElement(QLatin1String(docx::kPackageRelationshipNamespace), QLatin1String("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), row.id);
        xml.writeAttribute(QStringLiteral("Type"), row.type);
        xml.writeAttribute(QStringLiteral("Target"), row.target);
        // Left out for internal rows, which readRelationships takes as not external.
        if (row.external) xml.writeAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
    }
    xml.writeEndDocument();
    return bytes;
}

// Targets are relative to the main part's folder, so styles.xml means word/styles.xml. The ids
// must be the ones WriteDocxBody put into the XML, which is why links and pictures are numbered by
// their position in its lists.
std::vector<Relationship> mainPartRelationships(const docx::DocxBody& body) {
    std::vector<Relationship> rows{
        {QStringLiteral("rIdStyles"), QLatin1String(kStylesType), QStringLiteral("styles.xml")}};
    for (size_t i = 0; i < body.linkTargets.size(); ++i) {
        rows.push_back(
            {docx::LinkRelationshipId(i), QLatin1String(docx::kHyperlinkRelationship), body.linkTargets[i], true});
    }
    for (size_t i = 0; i < body.pictures.size(); ++i) {
        rows.push_back({docx::PictureRelationshipId(i), QLatin1String(kImageType), pictureTarget(i)});
    }
    return rows;
}

// The document's default font, its size at 100 % (the control shows it
// scaled by the zoom), and paragraphs without spacing, as the control shows them.
QByteArray styles(const FormatSource& source) {
    const QFont font = source.text.defaultFont();
    // A zoom that is not positive counts as 100, which also keeps the division below from dividing
    // by zero.
    const int zoom = source.parts.zoom > 0 ? source.parts.zoom : 100;
    // Half points at 100 %: a font shown at 18 points under 150 % zoom gives 18 * 100 / 150 * 2 =
    // 24, that is 12 points.
    const long halfPoints = std::lround(font.pointSizeF() * 100 / zoom * 2);
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeNamespace(QLatin1String(docx::kWordNamespace), QStringLiteral("w"));
    // Leaves four elements open; the two writeEndElement calls further down close rPr and
    // rPrDefault, and writeEndDocument closes docDefaults and styles with the rest.
    for (const char* element : {"styles", "docDefaults", "rPrDefault", "rPr"}) docx::StartWordElement(xml, element);
    xml.writeEmptyElement(QLatin1String(docx::kWordNamespace), QLatin1String("rFonts"));
    for (const char* script : {"ascii", "hAnsi", "cs"}) docx::WriteWordAttribute(xml, script, font.family());
    // A font set in pixels has a point size of -1, which gives no positive number here, so no size
    // is written.
    if (halfPoints > 0) docx::WriteWordValue(xml, "sz", QString::number(halfPoints));
    xml.writeEndElement();
    xml.writeEndElement();
    for (const char* element : {"pPrDefault", "pPr"}) docx::StartWordElement(xml, element);
    xml.writeEmptyElement(QLatin1String(docx::kWordNamespace), QLatin1String("spacing"));
    docx::WriteWordAttribute(xml, "after", QStringLiteral("0"));
    xml.writeEndDocument();
    return bytes;
}

} // namespace docx_format

using namespace docx_format;

FormatRead ReadDocxFormat(const QByteArray& bytes, const QString&) {
    ZipPackageReader package(bytes);
    if (package.fault() != ZipFault::None) return failed(errorOfFault(package.fault()));
    const QString mainPart = mainPartName(package);
    const ZipEntryRead main = package.read(mainPart);
    if (main.fault != ZipFault::None) return failed(errorOfFault(main.fault));
    const PartTargets targets = targetsOf(package, mainPart);
    if (targets.error != 0) return failed(targets.error);
    // One budget for the whole read; the callback below holds it, the package and the targets by
    // reference, so it may only be called while this function runs.
    int64_t pixelBudget = kMostPicturePixels;
    const docx::PictureSource pictures = [&package, &targets, &pixelBudget](const QString& id) {
        const auto part = targets.parts.find(id);
        if (part == targets.parts.end() || part->second.isEmpty()) return QImage();
        return decodedPicture(package.read(part->second).bytes, pixelBudget);
    };
    // Styles and lists that cannot be read leave the text without them.
    const docx::DocxStyles styles =
        targets.styles.isEmpty() ? docx::DocxStyles() : docx::ReadDocxStyles(package.read(targets.styles).bytes);
    const docx::DocxNumbering numbering = targets.numbering.isEmpty()
                                              ? docx::DocxNumbering()
                                              : docx::ReadDocxNumbering(package.read(targets.numbering).bytes);
    auto text = std::make_unique<QTextDocument>();
    const int32_t error = docx::ReadDocxBody(main.bytes, {targets.links, pictures, styles, numbering}, *text);
    if (error != 0) return failed(error);
    return {DocumentStatusOf(0), std::move(text), {}};
}

DocumentFileStatus WriteDocxFormat(const FormatSource& source, QByteArray& bytes) {
    const docx::DocxBody body = docx::WriteDocxBody(source.text, source.parts);
    std::vector<ZipEntry> entries{
        {QStringLiteral("[Content_Types].xml"), contentTypes()},
        {QStringLiteral("_rels/.rels"),
         relationshipsOf({{QStringLiteral("rIdMain"), QLatin1String(kMainPartType), QLatin1String(kDefaultMainPart)}})},
        {QLatin1String(kDefaultMainPart), body.xml},
        {QStringLiteral("word/_rels/document.xml.rels"), relationshipsOf(mainPartRelationships(body))},
        {QStringLiteral("word/styles.xml"), styles(source)},
    };
    // pictureTarget is relative to word/, so the entry's name needs the folder in front: the first
    // picture is word/media/picture1.png.
    for (size_t i = 0; i < body.pictures.size(); ++i) entries.push_back({"word/" + pictureTarget(i), body.pictures[i]});
    if (!WriteZipPackage(entries, bytes)) return DocumentStatusOf(kDocumentIllegalCall);
    return DocumentStatusOf(0);
}

} // namespace documents
