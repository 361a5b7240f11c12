// What the parts of a DOCX package share: their XML namespaces and
// relationship types, and the careful start of reading one of them.
#pragma once

#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace documents::docx {

inline constexpr auto kWordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr auto kStrictWordNamespace = "http://purl.oclc.org/ooxml/wordprocessingml/main";
inline constexpr auto kRelationshipNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr auto kStrictRelationshipNamespace = "http://purl.oclc.org/ooxml/officeDocument/relationships";
inline constexpr auto kPackageRelationshipNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr auto kHyperlinkRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";

// Reads up to the root element. False for XML that declares a document type
// (no DTD and so no entity of any kind is ever expanded) or is not well formed.
bool OpenRootElement(QXmlStreamReader& xml);

// The element is WordprocessingML's of the name, in either of its namespaces.
bool IsWordElement(const QXmlStreamReader& xml, const char* name);
// The element only wraps content that stands where it stands (content
// controls and their content, custom XML, smart tags, insertions, text
// direction): in a body, a paragraph, a table or a row alike.
bool IsContentWrapper(const QXmlStreamReader& xml);
// The value of the element's attribute of the name in WordprocessingML's namespace.
QString WordAttribute(const QXmlStreamReader& xml, const char* name);
// A toggle element (w:b, w:titlePg, ...) is on unless its w:val says otherwise.
bool IsToggledOn(const QXmlStreamReader& xml);
// The element's attribute of the name in the relationships' namespace,
// transitional or strict (r:id, r:embed); "" for none.
QString RelationshipAttribute(const QXmlStreamReader& xml, const char* name);

// Writing in WordprocessingML's namespace: an element, an attribute, and an
// empty element with the one value w:val.
void StartWordElement(QXmlStreamWriter& xml, const char* name);
void WriteWordAttribute(QXmlStreamWriter& xml, const char* name, const QString& value);
void WriteWordValue(QXmlStreamWriter& xml, const char* name, const QString& value);

// Writing in another namespace (`space`, as drawings use): an element, and an empty element.
void StartElementOf(QXmlStreamWriter& xml, const char* space, const char* name);
void WriteEmptyElementOf(QXmlStreamWriter& xml, const char* space, const char* name);

} // namespace documents::docx
