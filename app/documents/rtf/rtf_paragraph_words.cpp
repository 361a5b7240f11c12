// The control words of a paragraph's layout, and the notes' paragraph styles.

#include "app/documents/rtf/rtf_paragraph_words.h"

#include "app/documents/exchange/heading_styles.h"
#include "app/documents/exchange/paragraph_spacing.h"
#include "app/documents/rtf/rtf_numbers.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextFormat>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace documents::rtf {
namespace {

// \sl with \slmult1 counts in 240ths of a single line.
constexpr double kTwipsPerSingleLine = 240;
// The notes' paragraph styles are numbered on from here, after the headings' styles.
constexpr int64_t kFirstNoteStyle = 10;

// Turns a Qt paragraph's layout into RTF control words: alignment, indents, tabs, spacing and
// heading level. Lengths go out as twips, and properties the block does not set are mostly left
// out, so that an explicit zero is still written. The layout words also serve as the key by which
// NoteParagraphStyles finds or adds a note's style, so styleOf must have been called for the
// notes' paragraphs before definitions is asked for the style sheet.
QByteArray tabKindWord(QTextOption::TabType type) {
    switch (type) {
    case QTextOption::RightTab: return "\\tqr";
    case QTextOption::CenterTab: return "\\tqc";
    case QTextOption::DelimiterTab: return "\\tqdec";
    default: return {};
    }
}

} // namespace

QByteArray AlignmentWord(Qt::Alignment alignment) {
    // Drops the vertical flags.
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignRight) return "\\qr";
    if (horizontal & Qt::AlignHCenter) return "\\qc";
    if (horizontal & Qt::AlignJustify) return "\\qj";
    return "\\ql";
}

QByteArray SpacingWords(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    QByteArray words;
    const auto add = [&format, &words](QTextFormat::Property property, const char* word, double pixels) {
        if (format.hasProperty(property)) words += word + TwipsOfPixels(pixels);
    };
    // A list item's left and first line indents are left to its list's level; written here they
    // would compete with it.
    if (block.textList() == nullptr) {
        add(QTextFormat::BlockLeftMargin, "\\li", format.leftMargin());
        add(QTextFormat::TextIndent, "\\fi", format.textIndent());
    }
    add(QTextFormat::BlockRightMargin, "\\ri", format.rightMargin());
    if (const std::optional<double> before = OwnSpaceBefore(format)) words += "\\sb" + TwipsOfPixels(*before);
    add(QTextFormat::BlockBottomMargin, "\\sa", format.bottomMargin());
    // The kind's word must stand before its \tx, as it applies to the next stop; a left tab has no
    // word.
    for (const QTextOption::Tab& tab : format.tabPositions()) words += tabKindWord(tab.type) + "\\tx" + TwipsOfPixels(tab.position);
    if (!format.hasProperty(QTextFormat::LineHeight)) return words;
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // The height is in percent: 150 gives 150 * 240 / 100 = 360, one and a half lines.
        return words + "\\sl" + Decimal(std::lround(format.lineHeight() * kTwipsPerSingleLine / 100)) + "\\slmult1";
    // RTF reads a negative \sl as an exact height and a positive one as the least height; 20
    // pixels give \sl-300 here and \sl300 below.
    case QTextBlockFormat::FixedHeight: return words + "\\sl-" + TwipsOfPixels(format.lineHeight()) + "\\slmult0";
    case QTextBlockFormat::MinimumHeight: return words + "\\sl" + TwipsOfPixels(format.lineHeight()) + "\\slmult0";
    default: return words;
    }
}

QByteArray HeadingWords(const QTextBlock& block) {
    const int level = std::min(block.blockFormat().headingLevel(), kWrittenHeadingLevels);
    if (level <= 0) return {};
    // RTF counts outline levels from 0: a heading of level 2 gives \s2\outlinelevel1.
    return "\\s" + Decimal(level) + "\\outlinelevel" + Decimal(level - 1);
}

QByteArray NoteParagraphStyles::styleOf(NoteKind kind, const QByteArray& layout) {
    auto found = std::find_if(m_styles.begin(), m_styles.end(),
                              [&](const Style& style) { return style.kind == kind && style.layout == layout; });
    if (found == m_styles.end()) found = m_styles.insert(m_styles.end(), {kind, layout});
    // The number is the style's place plus 10, so styles may only be added at the end; moving or
    // removing one would change what words already handed out mean.
    return "\\s" + Decimal(kFirstNoteStyle + (found - m_styles.begin()));
}

QByteArray NoteParagraphStyles::definitions() const {
    QByteArray styles;
    std::array<int, kNoteKinds> ofKind{};
    for (std::size_t index = 0; index < m_styles.size(); ++index) {
        const Style& style = m_styles[index];
        // Counts within the kind, while the style's number counts over all. A footnote layout, an
        // endnote layout and a second footnote layout become 10 "footnote text", 11 "endnote text"
        // and 12 "footnote text 2".
        const int number = ++ofKind[std::size_t(style.kind)];
        const QByteArray name = style.kind == NoteKind::Endnote ? "endnote text" : "footnote text";
        styles += "{\\s" + Decimal(kFirstNoteStyle + int64_t(index)) + style.layout + "\\sbasedon0 " + name +
                  (number == 1 ? QByteArray() : ' ' + Decimal(number)) + ";}";
    }
    return styles;
}

} // namespace documents::rtf
