// The DOCX package around the main part: finding that part, its hyperlink
// targets, pictures and header and footer parts through the package's
// relationships, and writing the content types, relationships, styles,
// headers, footers, notes, settings and pictures that Word expects beside it.

#include "app/documents/word/docx_format.h"

#include "app/documents/text_control/document_errors.h"
#include "app/documents/text_control/document_parts.h"
#include "app/documents/word/docx_body.h"
#include "app/documents/exchange/imported_notes.h"
#include "app/documents/exchange/text_notes.h"
#include "app/documents/word/docx_notes.h"
#include "app/documents/word/docx_notes_writer.h"
#include "app/documents/word/docx_numbering.h"
#include "app/documents/word/docx_styles.h"
#include "app/documents/word/docx_xml.h"
#include "app/documents/exchange/left_out_content.h"
#include "app/documents/pictures/picture_decoding.h"
#include "app/documents/word/zip_package.h"

#include <QDir>
#include <QFont>
#include <QTextCursor>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace documents {
namespace docx_format {

using docx::RelationshipTargets;

constexpr auto kMainPartType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr auto kStrictMainPartType = "http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument";
constexpr auto kStylesType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr auto kImageType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
constexpr auto kHeaderType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header";
constexpr auto kFooterType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";
constexpr auto kFootnotesType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes";
constexpr auto kSettingsType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";
constexpr auto kEndnotesType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/endnotes";
constexpr auto kCommentsType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments";
constexpr auto kContentTypesNamespace = "http://schemas.openxmlformats.org/package/2006/content-types";
constexpr auto kMainPartContent = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr auto kThemeType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme";
constexpr auto kNumberingType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering";
constexpr auto kNumberingContent = "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml";
constexpr auto kStylesContent = "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
constexpr auto kHeaderContent = "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml";
constexpr auto kFooterContent = "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml";
constexpr auto kFootnotesContent = "application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml";
constexpr auto kEndnotesContent = "application/vnd.openxmlformats-officedocument.wordprocessingml.endnotes+xml";
constexpr auto kSettingsContent = "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";
constexpr auto kRelationshipsContent = "application/vnd.openxmlformats-package.relationships+xml";
constexpr auto kDefaultMainPart = "word/document.xml";
// The pixels all pictures of a package may have once decoded (four bytes each).
constexpr int64_t kMostPicturePixels = 64LL * 1024 * 1024;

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

// A target inside the package, from the folder of the part that names it; "" for one outside it.
QString packageName(const QString& partFolder, const QString& target) {
    const QString name = QDir::cleanPath(target.startsWith(u'/') ? target.mid(1) : partFolder + target);
    return name.startsWith(QLatin1String("..")) || name.startsWith(u'/') ? QString() : name;
}

// The main part's name: the package's officeDocument relationship, else Word's usual name.
QString mainPartName(ZipPackageReader& package) {
    const ZipEntryRead rels = package.read(QStringLiteral("_rels/.rels"));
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
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// A part's relationships: external ones are its hyperlinks, internal ones
// its pictures and, of the main part, its styles, theme, lists, headers and
// footers, notes, comments and settings (by their names in the package).
struct PartTargets {
    int32_t error = 0;
    RelationshipTargets links;
    RelationshipTargets parts;
    QString styles;
    QString theme;
    QString numbering;
    RelationshipTargets edgeParts;
    std::array<QString, kNoteKinds> notes;
    QString settings;
};

// A part without relationships has none; damaged ones are a damaged package.
PartTargets targetsOf(ZipPackageReader& package, const QString& part) {
    const ZipEntryRead rels = package.read(relationshipsPartOf(part));
    if (rels.fault == ZipFault::Missing) return {};
    if (rels.fault != ZipFault::None) return {errorOfFault(rels.fault), {}, {}, {}, {}, {}, {}, {}, {}};
    const Relationships relationships = readRelationships(rels.bytes);
    if (!relationships.readable) return {kDocumentDamagedFile, {}, {}, {}, {}, {}, {}, {}, {}};
    PartTargets targets;
    const QString folder = part.left(part.lastIndexOf(u'/') + 1);
    for (const Relationship& row : relationships.rows) {
        if (row.external) {
            targets.links[row.id] = row.target;
            continue;
        }
        const QString name = packageName(folder, row.target);
        if (row.type == QLatin1String(kImageType)) targets.parts[row.id] = name;
        if (row.type == QLatin1String(kStylesType)) targets.styles = name;
        if (row.type == QLatin1String(kThemeType)) targets.theme = name;
        if (row.type == QLatin1String(kNumberingType)) targets.numbering = name;
        if (row.type == QLatin1String(kFootnotesType)) targets.notes[size_t(NoteKind::Footnote)] = name;
        if (row.type == QLatin1String(kEndnotesType)) targets.notes[size_t(NoteKind::Endnote)] = name;
        if (row.type == QLatin1String(kCommentsType)) targets.notes[size_t(NoteKind::Comment)] = name;
        if (row.type == QLatin1String(kSettingsType)) targets.settings = name;
        if (row.type == QLatin1String(kHeaderType) || row.type == QLatin1String(kFooterType)) {
            targets.edgeParts[row.id] = name;
        }
    }
    return targets;
}

// The theme's fonts, which styles and runs may name; none without a theme part.
docx::ThemeFonts themeFonts(ZipPackageReader& package, const PartTargets& main) {
    return main.theme.isEmpty() ? docx::ThemeFonts() : docx::ReadThemeFonts(package.read(main.theme).bytes);
}

FormatRead failed(int32_t error) { return {DocumentStatusOf(error), nullptr, {}}; }

int32_t partCodeOf(const docx::EdgeReference& reference) {
    if (reference.footer) return reference.firstPage ? kFirstPageFooterPart : kFooterPart;
    return reference.firstPage ? kFirstPageHeaderPart : kHeaderPart;
}

// Reads the package's parts into texts, each with the pictures and links of
// its own relationships and the main part's styles and lists; all pictures
// together within one budget of pixels. Styles and lists that cannot be read
// leave the texts without them.
class PartTexts {
public:
    PartTexts(ZipPackageReader& package, const PartTargets& main)
        : m_package(package),
          m_styles(main.styles.isEmpty() ? docx::DocxStyles()
                                         : docx::ReadDocxStyles(package.read(main.styles).bytes, themeFonts(package, main))),
          m_numbering(main.numbering.isEmpty() ? docx::DocxNumbering()
                                               : docx::ReadDocxNumbering(package.read(main.numbering).bytes)) {}

    // The main part gives its section's headers and footers to `edges`; a header or footer part, null.
    // The part goes into the text as one edit that keeps no undo steps: Qt
    // would otherwise scan all the text's frames again after each merge of a
    // table's cells.
    int32_t read(const QByteArray& xml, const PartTargets& targets, QTextDocument& text, docx::SectionEdges* edges) {
        text.setUndoRedoEnabled(false);
        QTextCursor whole(&text);
        whole.beginEditBlock();
        const int32_t error = readInto(xml, targets, text, edges);
        whole.endEditBlock();
        return error;
    }
    int32_t readInto(const QByteArray& xml, const PartTargets& targets, QTextDocument& text, docx::SectionEdges* edges) {
        const docx::PictureSource pictures = picturesOf(targets.parts);
        if (edges == nullptr) {
            return docx::ReadDocxEdgePart(xml, {targets.links, pictures, m_styles, m_numbering, &m_leftOut}, text);
        }
        docx::NoteParts notes;
        const auto numbering = targets.settings.isEmpty()
                                   ? std::array<std::optional<NoteNumbering>, kNoteKinds>()
                                   : docx::ReadSettingsNoteNumbering(m_package.read(targets.settings).bytes);
        for (size_t kind = 0; kind < notes.size(); ++kind) {
            const int32_t error = readNotePart(targets.notes[kind], notes[kind]);
            if (error != 0) return error;
            notes[kind].numbering = numbering[kind];
        }
        return docx::ReadDocxBody(xml, {targets.links, pictures, m_styles, m_numbering, &m_leftOut, &notes}, text,
                                  *edges);
    }

    // The header or footer part of the name as the part of the code, unless
    // the code has one already; a part the package lacks is none.
    int32_t readEdge(const QString& name, int32_t code, EdgePartTexts& texts) {
        if (name.isEmpty() || texts.count(code) != 0) return 0;
        const ZipEntryRead entry = m_package.read(name);
        if (entry.fault == ZipFault::Missing) return 0;
        if (entry.fault != ZipFault::None) return errorOfFault(entry.fault);
        const PartTargets targets = targetsOf(m_package, name);
        if (targets.error != 0) return targets.error;
        auto text = std::make_unique<QTextDocument>();
        const int32_t error = read(entry.bytes, targets, *text, nullptr);
        if (error == 0) texts.emplace(code, std::move(text));
        return error;
    }

    const LeftOutContent& leftOut() const { return m_leftOut; }

private:
    docx::PictureSource picturesOf(const RelationshipTargets& parts) {
        return [this, parts](const QString& id) {
            const auto part = parts.find(id);
            if (part == parts.end() || part->second.isEmpty()) return QImage();
            return decodedPicture(m_package.read(part->second).bytes);
        };
    }

    // A notes part with its own links and pictures; one the package lacks holds no notes.
    int32_t readNotePart(const QString& name, docx::NotePart& part) {
        if (name.isEmpty()) return 0;
        const ZipEntryRead entry = m_package.read(name);
        if (entry.fault == ZipFault::Missing) return 0;
        if (entry.fault != ZipFault::None) return errorOfFault(entry.fault);
        const PartTargets targets = targetsOf(m_package, name);
        if (targets.error != 0) return targets.error;
        part = {entry.bytes, targets.links, picturesOf(targets.parts), std::nullopt};
        return 0;
    }

    // A picture part that cannot be drawn is counted as left out, a WMF by its name.
    QImage decodedPicture(const QByteArray& bytes) {
        const QImage image = DecodePicture(bytes, m_pixelBudget);
        if (image.isNull() && !bytes.isEmpty()) {
            m_leftOut.add(KindOfPicture(bytes) == PictureKind::Wmf ? LeftOutKind::WmfPicture : LeftOutKind::OtherPicture);
        }
        return image;
    }

    ZipPackageReader& m_package;
    const docx::DocxStyles m_styles;
    const docx::DocxNumbering m_numbering;
    int64_t m_pixelBudget = kMostPicturePixels;
    LeftOutContent m_leftOut;
};

// --- writing ---

// A picture's name from the folder of the parts, "word/".
QString pictureTarget(size_t index) { return QStringLiteral("media/picture%1.png").arg(index + 1); }

// A part written beside the main part in "word/": its name there, its
// content type, the main part's relationship to it and what it holds.
struct WrittenPart {
    QString name;
    const char* contentType;
    const char* relationshipType;
    QString relationshipId;
    docx::DocxBody body;
};

QString edgeRelationshipId(size_t index) { return QStringLiteral("rIdEdge%1").arg(index + 1); }

// The header and footer parts of the whole document (none for a text of its
// own), each noted in `references` for the main part's section.
std::vector<WrittenPart> edgeParts(const FormatSource& source, std::vector<docx::EdgeReference>& references,
                                   docx::DocxListWriter& lists) {
    std::vector<WrittenPart> parts;
    if (&source.text != &source.parts.mainText()) return parts;
    for (const EdgePartText& edge : EdgePartsOfPages(source.parts)) {
        const QString name = QStringLiteral("%1%2.xml").arg(edge.footer ? "footer" : "header").arg(parts.size() + 1);
        references.push_back({edge.footer, edge.firstPage, edgeRelationshipId(parts.size())});
        parts.push_back({name, edge.footer ? kFooterContent : kHeaderContent, edge.footer ? kFooterType : kHeaderType,
                         edgeRelationshipId(parts.size()),
                         docx::WriteDocxEdgePart(*edge.text, edge.footer, source.parts, lists)});
    }
    return parts;
}

// The footnotes and endnotes parts of the kinds the text has notes of, and
// the settings that number them.
void addNoteParts(const FormatSource& source, const TextNotes& notes, std::vector<WrittenPart>& parts,
                  docx::DocxListWriter& lists) {
    for (const NoteKind kind : kMarkedNoteKinds) {
        if (notes.notesOf(kind).empty()) continue;
        const bool footnotes = kind == NoteKind::Footnote;
        parts.push_back({footnotes ? QStringLiteral("footnotes.xml") : QStringLiteral("endnotes.xml"),
                         footnotes ? kFootnotesContent : kEndnotesContent, footnotes ? kFootnotesType : kEndnotesType,
                         footnotes ? QStringLiteral("rIdFootnotes") : QStringLiteral("rIdEndnotes"),
                         docx::WriteDocxNotesPart(source.text, notes, kind, source.parts, lists)});
    }
    if (!notes.any()) return;
    parts.push_back({QStringLiteral("settings.xml"), kSettingsContent, kSettingsType, QStringLiteral("rIdSettings"),
                     {docx::NoteSettingsPart(notes), {}, {}}});
}

void writeOverride(QXmlStreamWriter& xml, const QString& part, const char* contentType) {
    xml.writeEmptyElement(QLatin1String(kContentTypesNamespace), QLatin1String("Override"));
    xml.writeAttribute(QStringLiteral("PartName"), part);
    xml.writeAttribute(QStringLiteral("ContentType"), QLatin1String(contentType));
}

QByteArray contentTypes(const std::vector<WrittenPart>& written, bool numbering) {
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
    for (const std::array<const char*, 2>& part : parts) writeOverride(xml, QLatin1String(part[0]), part[1]);
    if (numbering) writeOverride(xml, QStringLiteral("/word/numbering.xml"), kNumberingContent);
    for (const WrittenPart& part : written) writeOverride(xml, "/word/" + part.name, part.contentType);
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

// The relationships of a part's links and pictures, its pictures named from `firstPicture` on.
std::vector<Relationship> contentRelationships(const docx::DocxBody& body, size_t firstPicture) {
    std::vector<Relationship> rows;
    for (size_t i = 0; i < body.linkTargets.size(); ++i) {
        rows.push_back(
            {docx::LinkRelationshipId(i), QLatin1String(docx::kHyperlinkRelationship), body.linkTargets[i], true});
    }
    for (size_t i = 0; i < body.pictures.size(); ++i) {
        rows.push_back({docx::PictureRelationshipId(i), QLatin1String(kImageType), pictureTarget(firstPicture + i)});
    }
    return rows;
}

std::vector<Relationship> mainPartRelationships(const docx::DocxBody& body, const std::vector<WrittenPart>& written,
                                                bool numbering) {
    std::vector<Relationship> rows{
        {QStringLiteral("rIdStyles"), QLatin1String(kStylesType), QStringLiteral("styles.xml")}};
    if (numbering) {
        rows.push_back(
            {QStringLiteral("rIdNumbering"), QLatin1String(kNumberingType), QStringLiteral("numbering.xml")});
    }
    for (const WrittenPart& part : written) {
        rows.push_back({part.relationshipId, QLatin1String(part.relationshipType), part.name});
    }
    const std::vector<Relationship> content = contentRelationships(body, 0);
    rows.insert(rows.end(), content.begin(), content.end());
    return rows;
}

// The document's default font at its size at 100 % (the control shows it scaled by the zoom).
QFont fontAtFullSize(const FormatSource& source) {
    QFont font = source.text.defaultFont();
    const int zoom = source.parts.zoom > 0 ? source.parts.zoom : 100;
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * 100 / zoom);
    return font;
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
    PartTexts texts(package, targets);
    FormatRead read{DocumentStatusOf(0), std::make_unique<QTextDocument>(), {}};
    docx::SectionEdges edges;
    const int32_t error = texts.read(main.bytes, targets, *read.text, &edges);
    if (error != 0) return failed(error);
    for (const docx::EdgeReference& reference : edges.references) {
        const auto part = targets.edgeParts.find(reference.relationshipId);
        if (part == targets.edgeParts.end()) continue;
        const int32_t edgeError = texts.readEdge(part->second, partCodeOf(reference), read.edgeParts);
        if (edgeError != 0) return failed(edgeError);
    }
    SettleFirstPageParts(read.edgeParts, edges.firstPageOwn);
    read.leftOut = texts.leftOut().message();
    return read;
}

// The pictures of all parts are numbered on from the main part's; their
// lists share one numbering part.
DocumentFileStatus WriteDocxFormat(const FormatSource& source, QByteArray& bytes) {
    std::vector<docx::EdgeReference> references;
    docx::DocxListWriter lists;
    const TextNotes notes(source.text);
    std::vector<WrittenPart> written = edgeParts(source, references, lists);
    addNoteParts(source, notes, written, lists);
    const docx::DocxBody body = docx::WriteDocxBody(source.text, notes, source.parts, references, lists);
    const bool numbering = !lists.empty();
    const QFont font = fontAtFullSize(source);
    std::vector<ZipEntry> entries{
        {QStringLiteral("[Content_Types].xml"), contentTypes(written, numbering)},
        {QStringLiteral("_rels/.rels"),
         relationshipsOf({{QStringLiteral("rIdMain"), QLatin1String(kMainPartType), QLatin1String(kDefaultMainPart)}})},
        {QLatin1String(kDefaultMainPart), body.xml},
        {QStringLiteral("word/_rels/document.xml.rels"),
         relationshipsOf(mainPartRelationships(body, written, numbering))},
        {QStringLiteral("word/styles.xml"),
         docx::WriteDocxStyles(font, ShownHeadingLooks(source.text, source.parts.zoom, font),
                               lists.headingStyleLists())},
    };
    if (numbering) entries.push_back({QStringLiteral("word/numbering.xml"), lists.numberingPart()});
    std::vector<QByteArray> pictures = body.pictures;
    for (const WrittenPart& part : written) {
        entries.push_back({"word/" + part.name, part.body.xml});
        const std::vector<Relationship> rows = contentRelationships(part.body, pictures.size());
        if (!rows.empty()) entries.push_back({"word/_rels/" + part.name + ".rels", relationshipsOf(rows)});
        pictures.insert(pictures.end(), part.body.pictures.begin(), part.body.pictures.end());
    }
    for (size_t i = 0; i < pictures.size(); ++i) entries.push_back({"word/" + pictureTarget(i), pictures[i]});
    if (!WriteZipPackage(entries, bytes)) return DocumentStatusOf(kDocumentIllegalCall);
    return DocumentStatusOf(0);
}

} // namespace documents
