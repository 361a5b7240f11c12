// The paragraph and character styles of a DOCX package (word/styles.xml):
// each style's character marks, alignment, spacing, list and heading level,
// with those of the styles it is based on, and the theme's fonts they name;
// and the styles part we write.
#pragma once

#include "app/documents/word/docx_formatting.h"
#include "app/documents/word/docx_numbering.h"
#include "app/documents/word/docx_table_borders.h"
#include "app/documents/word/docx_table_looks.h"
#include "app/documents/exchange/heading_styles.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <Qt>
#include <map>
#include <optional>

namespace documents::docx {

struct DocxStyle {
    QTextCharFormat characters;
    std::optional<Qt::Alignment> alignment;
    QTextBlockFormat spacing;  // the spacing, indents and line height it sets
    std::optional<ListReference> list;  // the list its paragraphs belong to
    int headingLevel = 0;               // 0: its paragraphs are no headings
    // w:contextualSpacing: no space between its paragraphs and neighbours of the same style.
    std::optional<bool> contextualSpacing;
    WordBorders tableBorders;  // a table style's w:tblBorders
    // Where a table style's cells put their text between top and bottom (w:tcPr/w:vAlign).
    std::optional<QTextCharFormat::VerticalAlignment> cellAlignment;
    TableStyleParts tableParts;  // a table style's conditional formats
    TableBandSizes tableBands;   // and the rows and columns of its bands
};

class DocxStyles {
public:
    // No styles: Word's own defaults, 10 pt characters.
    DocxStyles();
    // The style of the id with what it inherits; null for none.
    const DocxStyle* find(const QString& id) const;
    // The id of the paragraph style a paragraph naming the id (empty for
    // none) is in: that style, else, as in Word, the default paragraph style
    // (w:default); empty when the part has neither.
    QString paragraphStyleId(const QString& id) const;
    // The document's default character marks (w:docDefaults), under every
    // style's and every run's own; 10 pt where they give no size.
    const QTextCharFormat& defaults() const { return m_defaults; }
    // The document's default paragraph spacing (w:pPrDefault), under every style's and paragraph's own.
    const QTextBlockFormat& paragraphDefaults() const { return m_paragraphDefaults; }
    const ThemeFonts& theme() const { return m_theme; }

private:
    friend DocxStyles ReadDocxStyles(const QByteArray& xml, const ThemeFonts& theme);
    std::map<QString, DocxStyle> m_styles;
    QString m_defaultParagraphStyle;
    QTextCharFormat m_defaults;
    QTextBlockFormat m_paragraphDefaults;
    ThemeFonts m_theme;
};

// The styles and defaults of the part, the theme's fonts named where they
// are; none when it cannot be read (the text loads without them). A font the
// defaults leave unset, the text control's own font gives.
DocxStyles ReadDocxStyles(const QByteArray& xml, const ThemeFonts& theme);

// The fonts of the theme part (a:fontScheme's major and minor Latin
// typefaces); none when it cannot be read.
ThemeFonts ReadThemeFonts(const QByteArray& xml);

// The style id of a heading level's paragraph style.
QString HeadingStyleId(int level);

// The styles part: the default font (at 100 %) and paragraphs of single
// lines without spacing, as the control shows them; the Normal paragraph style and one
// heading style of each level in the weight and at the size the text shows that level,
// numbered by the numbering given for its level.
QByteArray WriteDocxStyles(const QFont& font, const HeadingLooks& headingLooks, const HeadingStyleLists& headingLists);

} // namespace documents::docx
