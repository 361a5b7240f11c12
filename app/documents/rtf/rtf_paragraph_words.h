// The control words of a paragraph's layout as the RTF export writes them,
// and the paragraph styles it gives the notes' paragraphs.
#pragma once

#include "app/documents/exchange/imported_notes.h"

#include <QByteArray>
#include <Qt>
#include <vector>

class QTextBlock;

namespace documents::rtf {

// The paragraph's alignment: left where it names none RTF has.
QByteArray AlignmentWord(Qt::Alignment alignment);

// The paragraph's tab stops, spacing and line spacing, and its indents where its list's level gives none.
QByteArray SpacingWords(const QTextBlock& block);

// A heading names its level's style; any other paragraph nothing.
QByteArray HeadingWords(const QTextBlock& block);

// The paragraph styles of the notes' paragraphs, one for each kind of note
// and layout they have, each holding that layout, the first of a kind under
// Word's name for the kind: LibreOffice takes the layout of a note's last
// paragraph, which no \par ends, from its style alone, and only from the
// style of that name.
class NoteParagraphStyles {
public:
    // The word naming the style of a note's paragraph with the layout (SpacingWords), added where new.
    QByteArray styleOf(NoteKind kind, const QByteArray& layout);
    // The styles as the style sheet defines them, after Normal's.
    QByteArray definitions() const;

private:
    struct Style {
        NoteKind kind;
        QByteArray layout;
    };
    std::vector<Style> m_styles;
};

} // namespace documents::rtf
