// Starting to read a part of a DOCX package without a document type, and the
// names of WordprocessingML in reading and writing.

#include "app/documents/word/docx_xml.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <QXmlStreamWriter>

namespace documents::docx {

// On true the reader stands on the root's start tag, so the caller can read its attributes at
// once. Malformed input ends the loop through atEnd() and gives false.
bool OpenRootElement(QXmlStreamReader& xml) {
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A document type comes before the root, so it is met here before any content is read.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) return false;
        if (token == QXmlStreamReader::StartElement) return true;
    }
    return false;
}

// Compares the local name and the namespace URI, so the prefix a document chose does not matter.
bool IsWordElement(const QXmlStreamReader& xml, const char* name) {
    const QStringView space = xml.namespaceUri();
    return xml.name() == QLatin1String(name) &&
           (space == QLatin1String(kWordNamespace) || space == QLatin1String(kStrictWordNamespace));
}

bool IsContentWrapper(const QXmlStreamReader& xml) {
    // Deleted and moved-away content (del, moveFrom) is not listed, so it does not count as a
    // wrapper.
    static constexpr std::array<const char*, 8> kWrappers{"sdt",    "sdtContent", "customXml", "smartTag",
                                                          "ins",    "moveTo",     "dir",       "bdo"};
    return std::any_of(kWrappers.begin(), kWrappers.end(), [&xml](const char* name) { return IsWordElement(xml, name); });
}

QString WordAttribute(const QXmlStreamReader& xml, const char* name) {
    const QXmlStreamAttributes attributes = xml.attributes();
    // Tests for presence, not for a value: an attribute present but empty is returned as empty,
    // without trying the strict namespace.
    if (attributes.hasAttribute(QLatin1String(kWordNamespace), QLatin1String(name))) {
        return attributes.value(QLatin1String(kWordNamespace), QLatin1String(name)).toString();
    }
    return attributes.value(QLatin1String(kStrictWordNamespace), QLatin1String(name)).toString();
}

bool IsToggledOn(const QXmlStreamReader& xml) {
    const QString value = WordAttribute(xml, "val").toLower();
    // A missing w:val reads as "", which matches none of the three, so a bare <w:b/> is on; "OFF"
    // is lowered first and is off.
    return value != "0" && value != "false" && value != "off";
}

QString RelationshipAttribute(const QXmlStreamReader& xml, const char* name) {
    const QXmlStreamAttributes attributes = xml.attributes();
    for (const char* space : {kRelationshipNamespace, kStrictRelationshipNamespace}) {
        const QStringView value = attributes.value(QLatin1String(space), QLatin1String(name));
        // Unlike WordAttribute, an empty value here falls through to the strict namespace. ReadVml
        // relies on the empty result to try "pict" after "id".
        if (!value.isEmpty()) return value.toString();
    }
    return {};
}

// The element stays open: the caller writes its attributes before any content, then ends it.
void StartWordElement(QXmlStreamWriter& xml, const char* name) {
    xml.writeStartElement(QLatin1String(kWordNamespace), QLatin1String(name));
}

void WriteWordAttribute(QXmlStreamWriter& xml, const char* name, const QString& value) {
    xml.writeAttribute(QLatin1String(kWordNamespace), QLatin1String(name), value);
}

void WriteWordValue(QXmlStreamWriter& xml, const char* name, const QString& value) {
    xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String(name));
    // The writer still accepts attributes after writeEmptyElement, until something else is
    // written; no end element is due.
    WriteWordAttribute(xml, "val", value);
}

void StartElementOf(QXmlStreamWriter& xml, const char* space, const char* name) {
    xml.writeStartElement(QLatin1String(space), QLatin1String(name));
}

// Attributes may follow directly, but the caller must not write an end element for it.
void WriteEmptyElementOf(QXmlStreamWriter& xml, const char* space, const char* name) {
    xml.writeEmptyElement(QLatin1String(space), QLatin1String(name));
}

} // namespace documents::docx
