// Heading levels as the styles dialog makes them, and the sizes that Qt's
// size steps give their characters, resolved as the text shows them.

#include "app/documents/exchange/heading_styles.h"

#include <QFont>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>

namespace documents {

// Level 1 is three steps up, level 4 the body's size, levels 5 and 6 smaller.
QTextCharFormat HeadingCharFormat(int level) {
    QTextCharFormat format;
    format.setProperty(QTextFormat::FontSizeAdjustment, level <= 0 ? 0 : kStyledHeadingLevels + 1 - level);
    format.setFontWeight(level <= 0 ? QFont::Normal : QFont::Bold);
    return format;
}

void ApplyHeadingLevel(QTextCursor cursor, int level) {
    QTextBlockFormat blockFormat;
    blockFormat.setHeadingLevel(level);
    const QTextCharFormat characters = HeadingCharFormat(level);
    cursor.beginEditBlock();
    cursor.mergeBlockFormat(blockFormat);
    cursor.mergeBlockCharFormat(characters);
    QTextCursor whole = cursor;
    whole.setPosition(cursor.document()->findBlock(cursor.selectionStart()).position());
    const QTextBlock last = cursor.document()->findBlock(cursor.selectionEnd());
    whole.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    whole.mergeCharFormat(characters);
    cursor.endEditBlock();
}

// A fragment's format resolves its size step against the text's default
// font: its font is the one shown. A size step, even none, overrides the
// format's own point size.
QTextCharFormat WrittenCharFormat(const QTextCharFormat& fragmentFormat, int zoom) {
    QTextCharFormat written = fragmentFormat;
    if (!fragmentFormat.hasProperty(QTextFormat::FontSizeAdjustment)) return written;
    written.clearProperty(QTextFormat::FontSizeAdjustment);
    written.setFontPointSize(fragmentFormat.font().pointSizeF() * 100 / (zoom > 0 ? zoom : 100));
    return written;
}

// Laid into a text of that default font, the level's characters show their size.
double HeadingPointSize(int level, const QFont& font) {
    QTextDocument text;
    text.setDefaultFont(font);
    QTextCursor(&text).insertText(QStringLiteral("x"), HeadingCharFormat(level));
    return text.begin().begin().fragment().charFormat().font().pointSizeF();
}

namespace {

// The look of a heading's first characters as written, none while it has no characters.
std::optional<HeadingLook> writtenLookOfFirstCharacters(const QTextBlock& heading, int zoom,
                                                       const QFont& fullSizeFont) {
    for (auto it = heading.begin(); !it.atEnd(); ++it) {
        if (it.fragment().length() == 0) continue;
        const QTextCharFormat written = WrittenCharFormat(it.fragment().charFormat(), zoom);
        const double size =
            written.hasProperty(QTextFormat::FontPointSize) ? written.fontPointSize() : fullSizeFont.pointSizeF();
        return HeadingLook{size, written.fontWeight() > QFont::Medium};
    }
    return std::nullopt;
}

} // namespace

HeadingLooks ShownHeadingLooks(const QTextDocument& text, int zoom, const QFont& fullSizeFont) {
    std::array<std::optional<HeadingLook>, kWrittenHeadingLevels> shown;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level < 1 || level > kWrittenHeadingLevels || shown[size_t(level - 1)]) continue;
        shown[size_t(level - 1)] = writtenLookOfFirstCharacters(block, zoom, fullSizeFont);
    }
    HeadingLooks looks{};
    for (int level = 1; level <= kWrittenHeadingLevels; ++level) {
        const HeadingLook ofTheLevel{HeadingPointSize(level, fullSizeFont), true};
        looks[size_t(level - 1)] = shown[size_t(level - 1)].value_or(ofTheLevel);
    }
    return looks;
}

int HeadingLevelOfStyleName(const QString& name) {
    static const QRegularExpression heading(QStringLiteral("^heading ([1-9])$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = heading.match(name.trimmed());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace documents
