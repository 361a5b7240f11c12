// Reading the styles part: the document's default marks, each w:style's own
// marks, alignment and list first, then each resolved along its chain of
// w:basedOn, which a damaged part may make endless: the chain is followed a
// fixed number of steps.

#include "app/documents/docx_styles.h"

#include "app/documents/docx_formatting.h"
#include "app/documents/docx_xml.h"

#include <QXmlStreamReader>
#include <vector>

namespace documents::docx {
namespace docx_styles {

// Word nests styles a few deep; a longer chain is cut there.
constexpr int kMostAncestors = 16;

struct OwnStyle {
    QString basedOn;
    DocxStyle own;
};

void readParagraphProperties(QXmlStreamReader& xml, DocxStyle& style) {
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "jc")) style.alignment = AlignmentOfJustification(WordAttribute(xml, "val"));
        if (IsWordElement(xml, "numPr")) {
            style.list = ReadListReference(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
}

OwnStyle readStyle(QXmlStreamReader& xml) {
    OwnStyle style;
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "basedOn")) style.basedOn = WordAttribute(xml, "val");
        if (IsWordElement(xml, "rPr")) {
            ReadRunProperties(xml, style.own.characters, nullptr);
        } else if (IsWordElement(xml, "pPr")) {
            readParagraphProperties(xml, style.own);
        } else {
            xml.skipCurrentElement();
        }
    }
    return style;
}

// w:docDefaults: the marks of its w:rPrDefault.
QTextCharFormat readDefaults(QXmlStreamReader& xml) {
    QTextCharFormat defaults;
    while (xml.readNextStartElement()) {
        if (!IsWordElement(xml, "rPrDefault")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (IsWordElement(xml, "rPr")) {
                ReadRunProperties(xml, defaults, nullptr);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    return defaults;
}

struct OwnStyles {
    std::map<QString, OwnStyle> styles;
    QTextCharFormat defaults;
};

OwnStyles readOwnStyles(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    OwnStyles own;
    if (!OpenRootElement(xml) || !IsWordElement(xml, "styles")) return {};
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "style")) {
            const QString id = WordAttribute(xml, "styleId");
            own.styles[id] = readStyle(xml);
        } else if (IsWordElement(xml, "docDefaults")) {
            own.defaults = readDefaults(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    return xml.hasError() ? OwnStyles() : own;
}

// The style's ancestors' marks first, its own last, so that its own win.
DocxStyle resolved(const std::map<QString, OwnStyle>& styles, const OwnStyle& style) {
    std::vector<const OwnStyle*> chain{&style};
    for (int step = 0; step < kMostAncestors; ++step) {
        const auto parent = styles.find(chain.back()->basedOn);
        if (chain.back()->basedOn.isEmpty() || parent == styles.end()) break;
        chain.push_back(&parent->second);
    }
    DocxStyle result;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        result.characters.merge((*it)->own.characters);
        if ((*it)->own.alignment) result.alignment = (*it)->own.alignment;
        if ((*it)->own.list) result.list = (*it)->own.list;
    }
    return result;
}

} // namespace docx_styles

const DocxStyle* DocxStyles::find(const QString& id) const {
    const auto style = m_styles.find(id);
    return style == m_styles.end() ? nullptr : &style->second;
}

DocxStyles ReadDocxStyles(const QByteArray& xml) {
    const docx_styles::OwnStyles own = docx_styles::readOwnStyles(xml);
    DocxStyles styles;
    for (const auto& entry : own.styles) styles.m_styles[entry.first] = docx_styles::resolved(own.styles, entry.second);
    styles.m_defaults = own.defaults;
    return styles;
}

} // namespace documents::docx
