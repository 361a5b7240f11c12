// The DOCX package around the main part: finding that part and its hyperlink
// targets through the package's relationships, and writing the content
// types, relationships and styles that Word expects beside it.

#include "app/documents/docx_format.h"

#include "app/documents/document_errors.h"
#include "app/documents/docx_body.h"
#include "app/documents/docx_xml.h"
#include "app/documents/zip_package.h"

#include <QFont>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <array>
#include <cmath>

namespace documents {
namespace docx_format {

using docx::RelationshipTargets;

constexpr auto kMainPartType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr auto kStrictMainPartType = "http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument";
constexpr auto kStylesType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr auto kContentTypesNamespace = "http://schemas.openxmlformats.org/package/2006/content-types";
constexpr auto kMainPartContent = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr auto kStylesContent = "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
constexpr auto kRelationshipsContent = "application/vnd.openxmlformats-package.relationships+xml";
constexpr auto kDefaultMainPart = "word/document.xml";

struct Relationship {
    QString id;
    QString type;
    QString target;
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
        xml.skipCurrentElement();
    }
    relationships.readable = !xml.hasError();
    return relationships;
}

// A package's fault as the control's error number.
int32_t errorOfFault(ZipFault fault) {
    return fault == ZipFault::TooLarge ? kDocumentFileTooLarge : kDocumentDamagedFile;
}

// The main part's name: the package's officeDocument relationship, else Word's usual name.
QString mainPartName(ZipPackageReader& package) {
    const ZipEntryRead rels = package.read(QStringLiteral("_rels/.rels"));
    for (const Relationship& row : readRelationships(rels.bytes).rows) {
        if (!row.external &&
            (row.type == QLatin1String(kMainPartType) || row.type == QLatin1String(kStrictMainPartType))) {
            return row.target.startsWith(u'/') ? row.target.mid(1) : row.target;
        }
    }
    return QString::fromLatin1(kDefaultMainPart);
}

// "word/document.xml" has its relationships in "word/_rels/document.xml.rels".
QString relationshipsPartOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

struct LinkTargets {
    int32_t error = 0;
    RelationshipTargets targets;
};

// A main part without relationships has no hyperlinks; damaged ones are a damaged package.
LinkTargets linkTargetsOf(ZipPackageReader& package, const QString& mainPart) {
    const ZipEntryRead rels = package.read(relationshipsPartOf(mainPart));
    if (rels.fault == ZipFault::Missing) return {};
    if (rels.fault != ZipFault::None) return {errorOfFault(rels.fault), {}};
    const Relationships relationships = readRelationships(rels.bytes);
    if (!relationships.readable) return {kDocumentDamagedFile, {}};
    LinkTargets links;
    for (const Relationship& row : relationships.rows) {
        if (row.external) links.targets[row.id] = row.target;
    }
    return links;
}

FormatRead failed(int32_t error) { return {DocumentStatusOf(error), nullptr}; }

// --- writing ---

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
        if (row.external) xml.writeAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
    }
    xml.writeEndDocument();
    return bytes;
}

std::vector<Relationship> mainPartRelationships(const std::vector<QString>& linkTargets) {
    std::vector<Relationship> rows{
        {QStringLiteral("rIdStyles"), QLatin1String(kStylesType), QStringLiteral("styles.xml")}};
    for (size_t i = 0; i < linkTargets.size(); ++i) {
        rows.push_back(
            {docx::LinkRelationshipId(i), QLatin1String(docx::kHyperlinkRelationship), linkTargets[i], true});
    }
    return rows;
}

// The document's default font, its size at 100 % (the control shows it
// scaled by the zoom), and paragraphs without spacing, as the control shows them.
QByteArray styles(const FormatSource& source) {
    const QFont font = source.text.defaultFont();
    const int zoom = source.parts.zoom > 0 ? source.parts.zoom : 100;
    const long halfPoints = std::lround(font.pointSizeF() * 100 / zoom * 2);
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeNamespace(QLatin1String(docx::kWordNamespace), QStringLiteral("w"));
    for (const char* element : {"styles", "docDefaults", "rPrDefault", "rPr"}) docx::StartWordElement(xml, element);
    xml.writeEmptyElement(QLatin1String(docx::kWordNamespace), QLatin1String("rFonts"));
    for (const char* script : {"ascii", "hAnsi", "cs"}) docx::WriteWordAttribute(xml, script, font.family());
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
    const LinkTargets links = linkTargetsOf(package, mainPart);
    if (links.error != 0) return failed(links.error);
    auto text = std::make_unique<QTextDocument>();
    const int32_t error = docx::ReadDocxBody(main.bytes, links.targets, *text);
    if (error != 0) return failed(error);
    return {DocumentStatusOf(0), std::move(text)};
}

DocumentFileStatus WriteDocxFormat(const FormatSource& source, QByteArray& bytes) {
    const docx::DocxBody body = docx::WriteDocxBody(source.text, source.parts);
    const std::vector<ZipEntry> entries{
        {QStringLiteral("[Content_Types].xml"), contentTypes()},
        {QStringLiteral("_rels/.rels"),
         relationshipsOf({{QStringLiteral("rIdMain"), QLatin1String(kMainPartType), QLatin1String(kDefaultMainPart)}})},
        {QLatin1String(kDefaultMainPart), body.xml},
        {QStringLiteral("word/_rels/document.xml.rels"), relationshipsOf(mainPartRelationships(body.linkTargets))},
        {QStringLiteral("word/styles.xml"), styles(source)},
    };
    if (!WriteZipPackage(entries, bytes)) return DocumentStatusOf(kDocumentIllegalCall);
    return DocumentStatusOf(0);
}

} // namespace documents
