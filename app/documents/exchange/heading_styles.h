// Headings: paragraphs of a heading level whose characters are bold and
// larger, and the point sizes the word-processor writers give them and any run.
#pragma once

#include <QString>
#include <QTextCharFormat>
#include <array>

class QFont;
class QTextCursor;
class QTextDocument;

namespace documents {

// The heading levels the styles dialog offers; files name headings down to the ninth.
inline constexpr int kStyledHeadingLevels = 3;
// The levels whose paragraph styles the writers define, HTML's h1 to h6.
inline constexpr int kWrittenHeadingLevels = 6;

// The characters of a heading level (0 for body text): bold and larger by
// Qt's size steps, the first level three steps up, as HTML's h1 is.
QTextCharFormat HeadingCharFormat(int level);

// Makes each paragraph of the cursor's selection, whole, a paragraph of the
// level with its characters, in one undo step.
void ApplyHeadingLevel(QTextCursor cursor, int level);

// The format of a fragment as a file holds it: the size its characters are
// shown at with the zoom at 100 %, as its own point size. A size step of a
// heading scales the text's default font, which the zoom scales too.
QTextCharFormat WrittenCharFormat(const QTextCharFormat& fragmentFormat, int zoom);

// The point size of a heading level's characters in a text whose default font is `font`.
double HeadingPointSize(int level, const QFont& font);

// The look of each written heading level (level n at index n - 1) as the
// text shows it at the zoom of 100 %: the point size and weight of its
// first heading with characters, else those of the level's characters in a
// text of the default font at 100 % (`fullSizeFont`). The writers give their
// heading styles this look, so that a word processor applying a style again keeps it.
struct HeadingLook {
    double pointSize = 0;
    bool bold = true;
};
using HeadingLooks = std::array<HeadingLook, kWrittenHeadingLevels>;
HeadingLooks ShownHeadingLooks(const QTextDocument& text, int zoom, const QFont& fullSizeFont);

// The level of a paragraph style named as Word names its headings
// ("heading 1", in any case); 0 for any other name.
int HeadingLevelOfStyleName(const QString& name);

} // namespace documents
