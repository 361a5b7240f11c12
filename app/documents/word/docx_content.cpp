// Choosing among markup compatibility's alternatives, and reading shading and symbols.

#include "app/documents/word/docx_content.h"

#include "app/documents/word/docx_xml.h"
#include "app/documents/exchange/symbol_fonts.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>

namespace documents::docx {
namespace {

// The prefixes Word gives the namespaces whose content we read: shapes and
// their text boxes, groups and canvases (whose pictures and text boxes are
// found wherever they stand), and the later marks of runs, which add nothing we lose.
constexpr std::array<const char*, 10> kUnderstoodPrefixes{"wps", "wpg", "wpc", "wp14", "w14", "w15",
                                                          "w16se", "w16cid", "w16", "a14"};

bool isHexColour(const QString& value) {
    return value.size() == 6 && QColor::isValidColorName(u'#' + value);
}

} // namespace

bool IsCompatibilityElement(const QXmlStreamReader& xml, const char* name) {
    return xml.namespaceUri() == QLatin1String(kCompatibilityNamespace) && xml.name() == QLatin1String(name);
}

bool IsUnderstoodChoice(const QXmlStreamReader& xml) {
    const QStringList prefixes =
        xml.attributes().value(QLatin1String("Requires")).toString().split(u' ', Qt::SkipEmptyParts);
    return !prefixes.isEmpty() && std::all_of(prefixes.begin(), prefixes.end(), [](const QString& prefix) {
        return std::any_of(kUnderstoodPrefixes.begin(), kUnderstoodPrefixes.end(),
                           [&prefix](const char* known) { return prefix == QLatin1String(known); });
    });
}

std::optional<QColor> ShadingColour(const QXmlStreamReader& xml) {
    const QString fill = WordAttribute(xml, "fill");
    if (isHexColour(fill)) return QColor(u'#' + fill);
    const QString colour = WordAttribute(xml, "color");
    if (WordAttribute(xml, "val") == QLatin1String("solid") && isHexColour(colour)) return QColor(u'#' + colour);
    return std::nullopt;
}

QString SymbolLetter(const QXmlStreamReader& xml) {
    bool number = false;
    const uint code = WordAttribute(xml, "char").toUInt(&number, 16);
    if (!number || code < 0x20 || code > 0xFFFF) return {};
    const QChar letter(static_cast<char16_t>(code));
    return SymbolFontText(WordAttribute(xml, "font"), QString(letter));
}

} // namespace documents::docx
